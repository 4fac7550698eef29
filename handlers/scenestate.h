// SPDX-License-Identifier: GPL-3.0-or-later
// A scene as one value: every control's value of both scenes and the view, to compare, keep and
// show again.
//
// Names in this file (transliterated Greek; the fields are the controls they keep):
//   aktina, xkentro, ykentro, ykentro2, megethos, thesiy    the cylindrical sources' bars
//   piges2, xromata, xaitham                                its check boxes
//   synolikofos                                             TOTAL LIGHT chosen (PARTIAL if not)
//   thesiothoni, thesiempodio, diastasiemp, diastasipigis   the linear source's bars
#pragma once

namespace handlers {

struct SceneState
{
    int aktina = 50, xkentro = 0, ykentro = 0, ykentro2 = 0, megethos = 30, thesiy = 100;
    int piges2 = 0, xromata = 0, xaitham = 0;
    bool synolikofos = true;
    /// The zoom view (the standard view if not).
    bool zoom = false;
    int thesiothoni = 30, thesiempodio = 15, diastasiemp = 10, diastasipigis = 15;

    friend bool operator==(const SceneState &, const SceneState &) = default;
};

/// The scene as it stands: the values of the controls and the view.
SceneState currentScene();

/// Shows a scene: every control takes its value without its handler, the labels and the second
/// source's bar follow, the drawings are cleared as a moved control clears them, and the view is
/// built as CALCULATIONS (or ZOOM) builds it. The linear
/// source's screen is kept left of its obstacle by the build, as a moved bar keeps it.
void showScene(const SceneState &scene);

} // namespace handlers
