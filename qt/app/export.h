// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and data out of the windows: a right-click menu and Ctrl+C / Ctrl+S that copy the
// drawing, save it as PNG or SVG, and save the numbers behind the graph and the linear diagram
// as CSV. Files are written whole or not at all.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"
#include "platform/surface.h"
#include "wholefiles.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace app {

/// The drawing as PNG, at the screen's device resolution: the surface's image itself.
QByteArray pngOf(const platform::Surface &s);

/// The drawing as SVG: the surface's recorded operations since its last erasure, replayed
/// as one vector path each (text as its outlines) in the surface's logical pixels, mapped
/// through the surface's present user frame.
QByteArray svgOf(const platform::Surface &s);

/// The CSV that skiafoto-profile prints for the cylindrical scene now shown (heights −300 to
/// 300 in steps of 1), and for its zones.
QByteArray cylindricalProfileCsv();
QByteArray cylindricalZonesCsv();
/// The same for the linear scene (heights −40 to 40 in steps of 0.5).
QByteArray linearProfileCsv();
QByteArray linearZonesCsv();

/// The file that holds the zones beside a data file: "name.csv" gives "name-zones.csv".
QString zonesFileFor(const QString &dataFile);

/// Writes the bytes to the file: the file is replaced whole or, on any failure, left as it was
/// (no partial file, no temporary file). On failure, `error` gets one line for the user with
/// the cause. See writeWholeFiles.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error);

/// Asks the user for a file to save to, with a filter such as "PNG picture (*.png)"; an empty
/// string when cancelled. The platform's native dialog, opening in the last folder used in
/// this session.
using FileNameAsker
    = std::function<QString(const QString &caption, const QString &filters, QString *chosenFilter)>;
/// Replaces the dialog (tests answer with a file name); nullptr restores the dialog.
void setFileNameAsker(FileNameAsker asker);

/// Where the failures are told: a message box, or what tests install (nullptr restores the box).
void setFailureSink(std::function<void(const QString &)> sink);
/// Tells the user of a failure, there.
void tell(const QString &text);

/// Asks for a file to save to: the dialog in the last folder used, or what tests install.
QString askSaveFileName(const QString &caption, const QString &filters, QString *chosenFilter);
/// The folder of a file the user chose, where the next dialog opens; the home folder at first.
void rememberFolder(const QString &path);
QString lastFolder();

/// The three actions, on the surface `s` of the window `id`. Each failure is told in one
/// message box; the program goes on.
void copyPicture(const platform::Surface &s);
void savePicture(const platform::Surface &s);
/// Only on the graph window and the linear diagram; elsewhere it does nothing.
void saveData(forms::FormId id);

/// The right-click menu and the shortcuts on the window's surfaces from now on.
void attachExport(forms::FormId id);

} // namespace app
