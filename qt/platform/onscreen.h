// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows kept usable where the window manager or compositor places them itself
// (a Wayland compositor's X server, a tiling window manager's floating windows): asked again for
// their place, moved within the work area, or cut to it.
//
// Names in this file: none transliterated.
#pragma once

#include <QRect>

namespace platform {

class Form;

/// The outer frame the program asks for a window: its model's place in twips, in pixels from
/// the top-left corner of the work area `area`, edges rounded as the window is placed.
QRect askedFrame(const Form &window, const QRect &area);

/// From now on, each time the window is shown or given its place by the program (its client
/// area the size asked), and the window manager then puts it elsewhere while it settles: the
/// place is asked for again; if the window still runs past the work area, it is moved within it;
/// if the window manager moves it no more (a Wayland compositor's X server), its size is cut to
/// what the work area leaves from where it stands, its drawing cut at the right and the bottom.
/// Moves by the user, after the settling, are left alone.
void keepOnScreen(Form &window);

} // namespace platform
