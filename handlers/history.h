// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo over everything the user changes in the two scenes: a bar's step, a whole drag
// (one step, at the release), a check box, an option, ZOOM and BACK; a scene opened and the
// reset are one step each. Each step keeps the scene as it stood when the step was done (after
// the handlers, pushes and corrections it set off), and undo shows the one before as an opened
// scene is shown.
//
// Names in this file: none transliterated.
#pragma once

#include "scenestate.h"

#include <cstddef>
#include <vector>

namespace handlers {

class History
{
public:
    /// Follows the user's events on the windows as they come into being (after their handlers).
    void attach();
    /// Forgets every step; the scene as it stands is the first.
    void restart();

    /// Notes the scene as it stands as a step, when it differs from the one now kept.
    void note();
    bool canUndo() const { return m_at > 0; }
    bool canRedo() const { return m_at + 1 < m_steps.size(); }
    /// Shows the scene of the step before (after); false when there is none.
    bool undo();
    bool redo();

    /// Shows a scene as one step of its own: an opened scene, the start scene of the reset.
    void show(const SceneState &scene);

    const std::vector<SceneState> &steps() const { return m_steps; }
    std::size_t at() const { return m_at; }

    /// At most this many steps are kept; the oldest go first.
    static constexpr std::size_t kMostSteps = 1000;

private:
    void showQuietly(const SceneState &scene);
    /// Keeps the scene as the newest step, when it differs from the one now kept; the steps that
    /// could be redone go.
    void keep(const SceneState &now);

    std::vector<SceneState> m_steps;
    std::size_t m_at = 0;
    bool m_quiet = false;
};

/// The program's history.
History &history();

} // namespace handlers
