// SPDX-License-Identifier: GPL-3.0-or-later
// What the standard and the zoom view share: the scene read from the controls, its frame, the
// outlines and rays of the sources, the obstacle and the pushing apart of two overlapping sources.
//
// Names in this file: none transliterated beyond the controls' names.
#pragma once

#include "model/form.h"
#include "model/surface.h"

#include <functional>
#include <optional>

namespace cylindrical {

constexpr model::Colour kBlack = model::RGB(0, 0, 0);
constexpr model::Colour kRed = model::RGB(255, 0, 0);
constexpr model::Colour kGreen = model::RGB(0, 255, 0);

/// The scene's frame reaches this far from its centre, stretched (Stretch), along each axis; the
/// graph's frame shares its vertical extent, so that a height of the screen is one of the graph.
constexpr double kFrameHalf = 200;

/// Where the examined point's scroll bar `thesiy` stands in the scene's frame: its left edge on
/// x = 350, right of the band.
constexpr double kExaminedPointBarX = 350;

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

/// How much a window's frame of half-size 200 is stretched so that its units are equal along
/// both axes: kx = (W + H)/H and ky = (W + H)/W of the window's outer size in twips.
struct Stretch
{
    double kx, ky;
};
Stretch stretchOf(const model::Form &window);

/// Sets the frame of `apotelesma` from its outer size, (−200·kx, 200·ky)–(200·kx, −200·ky),
/// moves `thesiy` to x = 350 and returns ky.
double sceneFrame();

/// Reads the controls.
Scene readScene();

/// The rays of the sources in their colours: black, or red (first) and green (second) when
/// coloured.
void raysOfSources(const Scene &s);

/// The obstacle on x = 100 from −m to m in black, and `apotelesma` shown.
void obstacle(const Scene &s);

/// The controls' scene with a second source that overlaps the first placed where the overlap
/// correction would push it (its centre 2R above the first's when its bar is at 0 or below and can
/// stand for that centre, otherwise 2R below), without writing the bars: the scene as the zoom
/// view's build draws it and as the readout tells it.
Scene shownScene();

/// Pushes two overlapping sources apart until they touch, writing the scroll bars (their change
/// handlers run nested) and the labels "yc = " and "Yc2 =". Updates s.y and s.y2.
void overlapCorrection(Scene &s);

/// The first source as a red disc (colored), setting the fill and foreground colours to red.
void redDisc(const Scene &s);

/// The second source's disc: green when coloured (fill and foreground green), otherwise filled
/// with RGB(250, 250, 250) and outlined in the given colour.
void secondDisc(const Scene &s, model::Colour uncolouredOutline);

/// The chord i (1 to 100) of the outline of the source at (x, y), in the foreground colour.
void chord(double x, double y, double R, int i);

/// What the standard view repaints under each chord of the first source: a lone source's chords
/// are black, and the first source's red disc is repainted under them when coloured.
void underFirstChord(const Scene &s);

/// The outline of the sources, a polygon of 100 chords each, drawn with FillStyle solid over the
/// discs repainted at every step: before each chord of the first source `underFirst` repaints
/// what lies under it; with two sources, before each chord of the second its disc is repainted
/// (secondDisc) outlined in `secondOutline` when uncoloured, or in the foreground colour of the
/// moment when that is empty. An uncoloured second source thus ends as a near-white disc that
/// keeps only its last chord.
void outline(const Scene &s, const std::function<void()> &underFirst,
             std::optional<model::Colour> secondOutline);

} // namespace cylindrical
