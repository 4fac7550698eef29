// SPDX-License-Identifier: GPL-3.0-or-later
// The light along the screen of the cylindrical sources, as curves on the graph's picture box and
// as a band of coloured slabs beside the screen line.
//
// Names in this file (transliterated Greek):
//   entasimias   ένταση μιας    "intensity, one (source)"
//   entasidyo    ένταση δύο     "intensity, two (sources)"
#pragma once

namespace cylindrical {

/// Intensity, one source: samples the screen x = xs from the top of `apotelesma` (y = 200·ky,
/// ky = (W + H)/W of the window) downwards in steps of a 500th of that, twice. The first pass
/// plots on `eikona` the relative photometric light p = fotometriko/N (blue), the ratio of
/// angles A = logosgonion (white) and the vertical axis (olive), with grey slabs from xs + 50 to
/// xs + 150 in the grey of F, Al Haytham's ratio at the top sample; then prints A at the bottom
/// at (xs, 0). The second pass draws the band from xs + 77 (grey of A) or xs + 75 (red, when
/// "colored") to xs + 150, with A·d/d0 in yellow on `eikona` and in the band under "Al
/// Haytham's method". A box in the background colour clears the strip from xs + xs/100 to xs + 75.
/// N is the photometric light at the screen point level with the source's centre, without
/// obstacle; d and d0 the distances from the centre to the screen point and to that foot point.
void entasimias(double xs, double cx, double cy, double R, double xo, double m);

/// Intensity, two sources: as entasimias, with the first pass plotting p1 (blue) and p2
/// (RGB 25, 200, 180) under PARTIAL, or their mean (magenta) under TOTAL LIGHT, dotted; the
/// printed value is (A1(bottom) + A2(0))/2, or (A1 + A2)/2 at the bottom under "Al Haytham's
/// method"; the band from xs + 75 is the grey of the mean, or red and green from each source
/// under "colored". No clearing box.
void entasidyo(double xs, double cx, double cy, double cx2, double cy2, double R, double xo,
               double m);

} // namespace cylindrical
