// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's load.
//
// Names in this file (transliterated Greek):
//   grafiki_Form_Load   γραφική     the graph window's load handler
#pragma once

namespace handlers {

/// The graph window's load: the top-right quarter of the screen, left of it `apotelesma`; the
/// graph's frame with its two base axes on the window and on `eikona`, with k = (W + H)/W of the
/// graph window.
void grafiki_Form_Load();

} // namespace handlers
