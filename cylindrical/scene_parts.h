// SPDX-License-Identifier: GPL-3.0-or-later
// What the standard and the zoom view share: the scene read from the controls, its frame, the
// rays of the sources and the pushing apart of two overlapping sources.
//
// Names in this file: none transliterated beyond the controls' names.
#pragma once

#include "platform/surface.h"

namespace cylindrical {

constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kRed = platform::RGB(255, 0, 0);
constexpr platform::Colour kGreen = platform::RGB(0, 255, 0);

/// The scene's numbers as the controls give them at one moment.
struct Scene
{
    double R; ///< radius of both sources (aktina)
    double x, y; ///< first source's centre (xkentro, ykentro)
    double x2, y2; ///< second source's centre: x, and ykentro2 − 2R
    double m; ///< obstacle's half-height (megethos)
    double py; ///< examined screen point's height (thesiy)
    bool two; ///< TWO sources
    bool coloured; ///< colored
};

/// Sets the frame of `apotelesma` from its outer size, (−200·kx, 200·ky)–(200·kx, −200·ky),
/// moves `thesiy` to x = 350 and returns ky.
double sceneFrame();

/// Reads the controls.
Scene readScene();

/// The rays of the sources in their colours: black, or red (first) and green (second) when
/// coloured.
void raysOfSources(const Scene &s);

/// Where a second source that overlaps the first goes: its centre 2R above the first's (y) when
/// its bar (y2bar) is at 0 or below and can stand for that centre, otherwise 2R below.
double secondAboveOrBelow(double y, double y2bar, double R);

/// Pushes two overlapping sources apart until they touch, writing the scroll bars (their change
/// handlers run nested) and the labels "yc = " and "Yc2 =". Updates s.y and s.y2.
void overlapCorrection(Scene &s);

/// The first source as a red disc (colored), setting the fill and foreground colours to red.
void redDisc(const Scene &s);

/// The second source's disc: green when coloured (fill and foreground green), otherwise filled
/// with RGB(250, 250, 250) and outlined in the given colour.
void secondDisc(const Scene &s, platform::Colour uncolouredOutline);

/// The chord i (1 to 100) of the outline of the source at (x, y), in the foreground colour.
void chord(double x, double y, double R, int i);

} // namespace cylindrical
