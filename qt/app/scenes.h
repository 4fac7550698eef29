// SPDX-License-Identifier: GPL-3.0-or-later
// Scenes kept and replayed on the desktop: open and save a scene file (the right-click menu,
// Ctrl+O and Ctrl+Shift+S, a file dropped on a window, the command line), undo and redo
// (Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y), the reset to the start scene, and the lessons.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"

#include <QString>

#include <functional>

class QMenu;

namespace app {

/// Adds the scene's actions to a window's right-click menu.
void addSceneActions(QMenu &menu);

/// The shortcuts and the dropping of files on the window from now on.
void attachScenes(forms::FormId id);

/// Opens a scene file as one step: shows it, or tells why it cannot and changes nothing. A file
/// that leaves values out is opened with their start values, and the user is told which. A
/// title or note is shown to the user. False when the file was refused.
bool openSceneFile(const QString &path);
/// Asks for a file and saves the scene as it stands there, whole or not at all.
void saveScene();
/// Asks for a file and opens it.
void openScene();
/// The lessons: their titles, the note of the one chosen, and Open.
void showLessons();
/// The start scene, as one step.
void resetScene();

/// Asks for a file to open: the dialog, or what tests install (nullptr restores the dialog).
using OpenFileNameAsker = std::function<QString(const QString &caption, const QString &filters)>;
void setOpenFileNameAsker(OpenFileNameAsker asker);

/// Where a scene's title and note are told: a message box, or what tests install.
void setNoteSink(std::function<void(const QString &)> sink);

/// The address of the site where the browser edition is served (`--site URL`): the menu then
/// has "Copy link to this scene", a link that opens the scene as it stands in the page. Empty
/// (the start) leaves the item out.
void setSiteAddress(const QString &address);
QString siteAddress();
/// The link to the scene as it stands at the site; empty without a site or the scenes.
QString sceneLink();
/// Puts that link on the clipboard.
void copyLink();

/// Opens the scene file given on the command line, after CONTINUE, when there is one.
void setSceneToOpen(const QString &path);
void openSceneGivenAtStart();

} // namespace app
