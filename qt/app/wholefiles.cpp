// SPDX-License-Identifier: GPL-3.0-or-later
// Files replaced whole or not at all, through temporary files beside their targets and renames.
#include "wholefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

WriteFault g_fault;

// The injected error of a step, or 0.
int injected(WriteStep step, const QString &target)
{
    return g_fault ? g_fault(step, target) : 0;
}

QString cannotWrite(const QString &target, int error)
{
    return QCoreApplication::translate("Export", "Cannot write %1: %2")
        .arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(std::strerror(error)));
}

// One file on its way: the target as the user named it, the path renamed onto (a symbolic
// link's target), the temporary file and the old content kept aside until every file is in
// place.
struct Staged
{
    QString target;
    QByteArray where;
    QByteArray temporary;
    QByteArray kept;
    bool existed = false;
    bool keptByLink = false; // kept is a second name of the old file, which is still in place
    bool committed = false;
};

// A short name beside `where`, ".skiafoto-XXXXXXXX": 18 bytes whatever the target's name, so
// that every name the file system takes (up to its 255 bytes) can be saved. The caller creates
// it exclusively and draws again when a file has it.
QByteArray besideName(const QByteArray &where)
{
    const QFileInfo info(QFile::decodeName(where));
    const QString name = QStringLiteral(".skiafoto-%1")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return QFile::encodeName(info.dir().filePath(name));
}

// Retries a call that a signal interrupted.
template<class Call> auto retried(Call call)
{
    decltype(call()) result;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}

// Writes the bytes to a new temporary file beside the target, flushed to the disk. Returns 0
// or the error number of the call that failed; the temporary file is gone on failure.
int stage(Staged &s, const QByteArray &bytes)
{
    struct stat old {};
    mode_t mode = 0666; // the umask applies, as to any new file
    if (::stat(s.where.constData(), &old) == 0) {
        s.existed = true;
        mode = old.st_mode & 07777;
    }
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        s.temporary = besideName(s.where);
        if (const int e = injected(WriteStep::Create, s.target)) {
            s.temporary.clear();
            return e;
        }
        fd = retried([&] {
            return ::open(s.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          s.existed ? 0600 : mode);
        });
        if (fd < 0 && errno != EEXIST) {
            const int e = errno;
            s.temporary.clear();
            return e;
        }
    }
    if (fd < 0) {
        s.temporary.clear();
        return EEXIST;
    }
    int failed = 0;
    if (s.existed) {
        // The file in place keeps its owner and group where the user may give them (root, or a
        // group the user is in), and its mode in any case; the mode after, as a change of owner
        // clears the set-id bits.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0
            && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
            // Neither: the file has the user's group, as a new file would.
        }
        if (::fchmod(fd, mode) != 0)
            failed = errno;
    }
    const char *data = bytes.constData();
    qsizetype done = 0;
    while (!failed && done < bytes.size()) {
        if ((failed = injected(WriteStep::Write, s.target)))
            break;
        const size_t chunk = size_t(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        const ssize_t n = retried([&] { return ::write(fd, data + done, chunk); });
        if (n < 0)
            failed = errno;
        else if (n == 0)
            failed = ENOSPC;
        else
            done += n;
    }
    if (!failed && !(failed = injected(WriteStep::Sync, s.target)) && ::fsync(fd) != 0)
        failed = errno;
    // A full disk may show only when the file is closed (network file systems).
    if (const int e = injected(WriteStep::Close, s.target)) {
        ::close(fd);
        failed = failed ? failed : e;
    } else if (::close(fd) != 0 && !failed) {
        failed = errno;
    }
    if (failed) {
        ::unlink(s.temporary.constData());
        s.temporary.clear();
    }
    return failed;
}

// Keeps the old content of a target under a second name until the files after it are in place:
// a hard link, or where the file system has none, the old file moved aside.
int keep(Staged &s)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        s.kept = besideName(s.where);
        if (::link(s.where.constData(), s.kept.constData()) == 0) {
            s.keptByLink = true;
            return 0;
        }
        if (errno == EEXIST)
            continue;
        if (::rename(s.where.constData(), s.kept.constData()) == 0)
            return 0;
        const int e = errno;
        s.kept.clear();
        return e;
    }
    s.kept.clear();
    return EEXIST;
}

int commit(Staged &s, bool keepOld)
{
    if (keepOld && s.existed)
        if (const int e = keep(s))
            return e;
    int e = injected(WriteStep::Rename, s.target);
    if (!e && ::rename(s.temporary.constData(), s.where.constData()) != 0)
        e = errno;
    if (e) {
        // This target is as it was: drop its second name, or move it back.
        if (!s.kept.isEmpty()) {
            if (s.keptByLink)
                ::unlink(s.kept.constData());
            else
                ::rename(s.kept.constData(), s.where.constData());
            s.kept.clear();
        }
        return e;
    }
    s.temporary.clear();
    s.committed = true;
    return 0;
}

// Puts back what a failure found: the committed targets get their old content (or go, when
// there was none), the temporary files go.
void undo(std::vector<Staged> &staged)
{
    for (auto s = staged.rbegin(); s != staged.rend(); ++s) {
        if (!s->temporary.isEmpty())
            ::unlink(s->temporary.constData());
        if (!s->committed)
            continue;
        if (!s->kept.isEmpty())
            ::rename(s->kept.constData(), s->where.constData());
        else
            ::unlink(s->where.constData());
    }
}

void syncFolder(const QByteArray &file)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void setWriteFault(WriteFault fault)
{
    g_fault = std::move(fault);
}

bool writeWholeFiles(const std::vector<WholeFile> &files, QString *error)
{
    std::vector<Staged> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        Staged &s = staged[i];
        s.target = files[i].path;
        const QFileInfo info(s.target);
        s.where = QFile::encodeName(info.isSymLink() ? info.symLinkTarget() : s.target);
        struct stat st {};
        if (::stat(s.where.constData(), &st) != 0)
            continue;
        // Only a regular file is replaced: a device such as /dev/full or a folder stays as it is.
        if (!S_ISREG(st.st_mode)) {
            if (error)
                *error = QCoreApplication::translate("Export",
                                                     "Cannot write %1: it is not a regular file")
                             .arg(QDir::toNativeSeparators(s.target));
            return false;
        }
        // A file the user may not write (read-only, or another user's) is refused as a direct
        // write would be, though the folder would let a new file take its place.
        if (::faccessat(AT_FDCWD, s.where.constData(), W_OK, AT_EACCESS) != 0) {
            if (error)
                *error = cannotWrite(s.target, errno);
            return false;
        }
    }
    auto fail = [&](const Staged &s, int e) {
        undo(staged);
        if (error)
            *error = cannotWrite(s.target, e);
        return false;
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        if (const int e = stage(staged[i], files[i].bytes))
            return fail(staged[i], e);
    for (std::size_t i = 0; i < staged.size(); ++i)
        if (const int e = commit(staged[i], i + 1 < staged.size()))
            return fail(staged[i], e);
    for (const Staged &s : staged) {
        if (!s.kept.isEmpty())
            ::unlink(s.kept.constData());
        syncFolder(s.where);
    }
    return true;
}

} // namespace app
