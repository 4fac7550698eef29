// SPDX-License-Identifier: GPL-3.0-or-later
// Files replaced whole or not at all, one file or several together: each is written to a
// temporary file beside its target, flushed to the disk, and only when all are complete renamed
// into place; a failure on the way leaves every target as it was and says why, in the system's
// words for the failing call.
//
// Names in this file: none transliterated.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace app {

/// One file to write: where, and its whole content.
struct WholeFile
{
    QString path;
    QByteArray bytes;
};

/// Writes every file whole, or none: on success each target holds its bytes; on any failure
/// every target holds exactly what it held before (or is still absent), no temporary file is
/// left, and `error` gets one line for the user naming the file and the cause ("No space left
/// on device"). Only regular files (or absent ones) are replaced, never a device or a folder,
/// and only those the user may write ("Permission denied" for a read-only file or another
/// user's, as a direct write would say); a replaced file keeps its mode, and its owner and
/// group where the user may give them. A symbolic link is followed and its target replaced.
/// The temporary names are short, so any name the file system takes can be saved. Files are committed in the given order,
/// the earlier ones kept as hard links beside them until the last is in place, so that a
/// failure at a later rename puts the earlier files back.
bool writeWholeFiles(const std::vector<WholeFile> &files, QString *error);

/// The steps of writing one file, where a test can make the system's call fail.
enum class WriteStep { Create, Write, Sync, Close, Rename };
/// A fault to inject: given the step and the target, the error number the call should fail
/// with (as errno), or 0 to let it run. nullptr (the default) injects nothing.
using WriteFault = std::function<int(WriteStep step, const QString &target)>;
void setWriteFault(WriteFault fault);

} // namespace app
