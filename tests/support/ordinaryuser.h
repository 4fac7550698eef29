// SPDX-License-Identifier: GPL-3.0-or-later
// An act run as a user who is not root, for the checks that root, who may write anything, would
// pass whatever the program does: run as it is when the test is not root, and in a child
// process given the ids of "nobody" (65534) when it is, the child's answer read through a pipe.
//
// Names in this file: none transliterated.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

/// The ids the act runs with.
inline uid_t ordinaryUid()
{
    return ::geteuid() == 0 ? uid_t(65534) : ::geteuid();
}
inline gid_t ordinaryGid()
{
    return ::geteuid() == 0 ? gid_t(65534) : ::getegid();
}

/// Makes a file or folder the ordinary user's own, so that the act may write in the folder and
/// the file is "one's own". Nothing to do when the test is not root.
inline bool giveToOrdinaryUser(const QString &path)
{
    return ::geteuid() != 0
        || ::chown(QFile::encodeName(path).constData(), ordinaryUid(), ordinaryGid()) == 0;
}

/// Runs `act` as a user who is not root, in `folder`, and returns its answer, or nothing with
/// the reason in `whyNot` when no such user can be had here or cannot write in the folder (a
/// temporary folder under one that only root may enter). In the child only the act runs; it
/// ends with _exit, so that nothing of the test's own is torn down twice.
inline std::optional<QString> asOrdinaryUser(const QString &folder,
                                             const std::function<QString()> &act,
                                             std::string *whyNot)
{
    const QByteArray where = QFile::encodeName(folder);
    if (::geteuid() != 0) {
        if (::access(where.constData(), W_OK | X_OK) != 0) {
            *whyNot = "the folder cannot be written: " + std::string(std::strerror(errno));
            return std::nullopt;
        }
        return act();
    }
    int ends[2];
    if (::pipe(ends) != 0) {
        *whyNot = std::string("no pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        *whyNot = std::string("no child process: ") + std::strerror(errno);
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(ends[0]);
        const gid_t g = ordinaryGid();
        const uid_t u = ordinaryUid();
        if (::setgroups(0, nullptr) != 0 || ::setresgid(g, g, g) != 0 || ::setresuid(u, u, u) != 0
            || ::geteuid() == 0) {
            const std::string why = std::string("cannot become nobody: ") + std::strerror(errno);
            (void)!::write(ends[1], why.data(), why.size());
            ::_exit(77);
        }
        if (::access(where.constData(), W_OK | X_OK) != 0) {
            const std::string why
                = std::string("nobody cannot write in the folder: ") + std::strerror(errno);
            (void)!::write(ends[1], why.data(), why.size());
            ::_exit(77);
        }
        const QByteArray answer = act().toUtf8();
        qsizetype done = 0;
        while (done < answer.size()) {
            const ssize_t n = ::write(ends[1], answer.constData() + done, size_t(answer.size() - done));
            if (n <= 0)
                ::_exit(1);
            done += n;
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    QByteArray answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n > 0)
            answer.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return QString::fromUtf8(answer);
    *whyNot = WIFEXITED(status) && WEXITSTATUS(status) == 77
        ? answer.toStdString()
        : "the child process failed (status " + std::to_string(status) + ")";
    return std::nullopt;
}

} // namespace testsupport
