// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of control-to-handler connections: each window's controls reach their handlers
// as the window comes into being, and each window's load handler runs at its first use.
//
// Names in this file: none transliterated.
#pragma once

namespace handlers {

/// Connects the handlers to the windows' controls as each window comes into being, and sets the
/// load handlers. Once; the front end adds its own view of each window after it.
void connectHandlers();

} // namespace handlers
