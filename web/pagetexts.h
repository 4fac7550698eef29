// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own texts: what it shows before the core has started (loading, a failure), after
// the program has ended, in its messages and in the drawings' menu; the items the desktop's menu
// has too are its own ("Export", "Scenes"). The page shows them before
// the WebAssembly is there, so they are not asked of the core: web/site/catalogue.py reads this
// list and the Greek catalogue and writes both into the site's texts.js, and fails the build
// when one has no finished Greek. This header is the list lupdate and that script read; nothing
// compiles it.
//
// Names in this file: none transliterated.
#pragma once

#include "model/desktop.h"

namespace web {

inline constexpr const char *kPageTexts[] = {
    SKIAFOTO_TRANSLATE_NOOP("Page", "Loading Skiafoto…"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "This browser cannot run Skiafoto: it has no WebAssembly. "
                                    "Open the page in a current Firefox, Chromium, Chrome, Edge or "
                                    "Safari."),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Skiafoto could not be loaded"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Check the connection and reload the page."),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Reload"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Skiafoto has ended."),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Start again"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "OK"),
    SKIAFOTO_TRANSLATE_NOOP("Export", "Copy picture"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Save picture as PNG"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Save picture as SVG"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Save data as CSV"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "The picture could not be copied: %1"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Undo"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Redo"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Open scene…"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Save scene…"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Lessons…"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Reset"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Lessons"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Open"),
    SKIAFOTO_TRANSLATE_NOOP("Page", "Cancel"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Cannot open %1: %2"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Copy link to this scene"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Copy this link (Ctrl+C) and send it:"),
    SKIAFOTO_TRANSLATE_NOOP("Scenes", "Cannot open the link: %1"),
};

} // namespace web
