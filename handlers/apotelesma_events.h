// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the cylindrical-sources window: each control clears the drawings, writes its
// label and redraws or rebuilds the view that `zoomflag` names.
//
// Names in this file (transliterated Greek):
//   apotelesma_Form_Load   the window's load: the first labels
//   aktina_Change          ακτίνα          radius bar moved
//   xkentro_Change         x κέντρο        first source's x bar moved
//   ykentro_Change         y κέντρο        first source's y bar moved
//   ykentro2_Change        y κέντρο 2      second source's bar moved
//   megethos_Change        μέγεθος         obstacle size bar moved
//   thesiy_Change          θέση y          examined point moved (zoom view)
//   piges2_Click           πηγές 2         TWO sources
//   xromata_Click          χρώματα         colored
//   xaitham_Click                          Al Haytham's method
//   synolikofos_Click      συνολικό φως    TOTAL LIGHT
//   epimerous_Click        επιμέρους       PARTIAL
//   Command1_Click … Command4_Click        END, ZOOM, BACK, CALCULATIONS
#pragma once

namespace handlers {

/// Redraw of the current view: allagi in the standard view (zoomflag 0), allagimegenthysis in the
/// zoom view (zoomflag −1), nothing otherwise.
void redraw();
/// Rebuild of the current view: ypologismoi in the standard view, megenthysi otherwise.
void rebuild();

void apotelesma_Form_Load();
/// The labels of the bars R, X, Y and Yc as each bar's change handler writes its own ("Y=60",
/// "Yc = 20"), the one code for both: a moved bar and a scene shown whole read alike.
void writeRadiusLabel();
void writeXLabel();
void writeYLabel();
void writeYcLabel();
/// All four.
void writeBarLabels();
void aktina_Change();
void xkentro_Change();
void ykentro_Change();
void ykentro2_Change();
void megethos_Change();
void piges2_Click();
void xromata_Click();
void xaitham_Click();
void synolikofos_Click();
void epimerous_Click();
/// END: ends the program.
void Command1_Click();
/// ZOOM: the whole screen, the examined point's bar shown, the options and the graph hidden.
void Command2_Click();
/// BACK: the standard view again.
void Command3_Click();
/// CALCULATIONS: rebuilds the current view.
void Command4_Click();
/// Examined point moved: redraws, then prints at (200, py) the relative photometric light (the
/// mean of the two sources), or Al Haytham's ratio of angles times d/e under his method, where
/// d is the distance from the point to the centre and e that from the foot point.
void thesiy_Change();

} // namespace handlers
