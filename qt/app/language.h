// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: the system's or the one the command line asks for, the Greek
// translation loaded from the program's resources, and the command line's help.
//
// Names in this file: none transliterated.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace app {

/// The language of the user's locale that the program speaks: "el" when the locale's first
/// interface language is Greek (LANG=el_GR.UTF-8), otherwise "en".
QString systemLanguage();

/// Makes the program speak `language` ("en" or "el"): installs the translations that the build
/// embeds, the program's texts and Qt's own (the save dialog, the buttons), or removes them for
/// English. Call before any window is created; texts already shown
/// stay as they are. Returns false (and leaves English) for another code or a missing
/// translation.
bool useLanguage(const QString &language);

/// Reads the program's command line (`arguments` as QCoreApplication::arguments() gives them,
/// the program's name first): `--lang en|el` (or `--lang=el`) chooses the language, otherwise
/// the system's; `--site URL` (or SKIAFOTO_SITE) the browser edition's site, an http or https
/// address, for links to the scene; `--help` (`-h`) prints the usage in that language, `--version` the program's
/// version. Returns the exit status when the program should end at once (0 after the help or
/// the version, 2 after a wrong argument, which is reported on the standard error), otherwise
/// nothing.
std::optional<int> applyCommandLine(const QStringList &arguments);

/// Whether the command line (main's arguments) asks for the usage or the version: the program
/// then answers without a display, from an application object that shows no window.
bool answersWithoutWindows(int argc, char *argv[]);

/// A kernel message in the program's language: the kernel reports in English and the
/// translation is looked up by that text; an unknown text is shown as it is.
QString kernelMessage(const std::string &text);

} // namespace app
