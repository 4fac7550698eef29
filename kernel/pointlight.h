// SPDX-License-Identifier: GPL-3.0-or-later
// The light at one point of a scene's screen, every measure and the zone at once: what the
// readout, skiafoto-profile's rows, the zoom view's printed value and the examined point's
// value show, each taken from here so that they agree to the bit.
//
// The glossary of the light measures; the files that show them refer here. Names in this file
// (transliterated Greek): none defined; it builds on
//   fotometriko   φωτομετρικό    "photometric": the light at a screen point past the obstacle
//   logosgonion   λόγος γωνιών   "ratio of angles": the visible fraction of the facing arc
//   kataskevi     κατασκευή      "construction": Al Haytham's ratio φ/θ at a screen point
//   logos         λόγος          "ratio": the field of the construction that holds φ/θ
//   grammiki      γραμμική       "linear": the light fraction of the linear source
#pragma once

#include "kernel/profiletext.h"
#include "kernel/zones.h"

#include <cstddef>

namespace kernel {

/// Every measure of the light at the screen point P = (kScreenX, y) of a cylindrical scene,
/// from one of its sources (centre C, radius r, obstacle on kObstacleX from −m to m), with the
/// zone of P. Each field is, bit for bit, what its own kernel function gives for P.
struct PointLight
{
    /// `fotometriko`(P): the photometric light, the sum of `fotismosF` over the seen arcs, in
    /// units of 1/length (π/(2·|P − C|) for a half-circle seen whole); 0 inside the circle.
    double photometric = 0;
    /// `relativePhotometric`(P): photometric over its value at the foot point (kScreenX, cy)
    /// with no obstacle; a fraction in [0, 1].
    double relative = 0;
    /// `logosgonion`(P) = A: the seen angle over the facing angle, times d0/d (d = |P − C|,
    /// d0 = |kScreenX − cx|); a fraction in [0, 1].
    double arc = 0;
    /// `kataskevi`(P).`logos`: Al Haytham's ratio φ/θ, the angle between the tangent ray and
    /// the ray past the obstacle's end over the angle between the two tangent rays; in [0, 1].
    double ratio = 0;
    /// `ratioTimesDistanceRatio`(P) = A·d/d0: the visible fraction itself, in [0, 1]; Al
    /// Haytham's method in the band and at the examined point after a move.
    double arcTimesDistance = 0;
    /// `ratioOverDistanceRatio`(P) = A·d0/d, in [0, 1]: the value the zoom view's build prints.
    double arcOverDistance = 0;
    /// `zoneAt` of P in the source's `cylindricalZones`.
    Zone zone = Zone::FullLight;
};

/// The light at height y of the screen from the source numbered `source` (from 0) of the
/// scene, every measure and the zone (see PointLight). Reports as `kataskevi` does where P has
/// no tangent to the source (P inside or on the circle, or straight right of the centre at its
/// height with r ≤ 0), never for the scenes the program's bars allow, whose sources stay left
/// of x = 130. A source number out of range gives the record as declared: every measure 0 and
/// full light.
PointLight lightAt(const CylindricalScene &scene, std::size_t source, double y);

/// `lightAt` with the source's zones given (`cylindricalSceneZones`(scene)[source]), for a
/// caller that has them already or takes many heights: the same record.
PointLight lightAt(const CylindricalScene &scene, std::size_t source, double y,
                   const Zones &zones);

/// The light at a screen point of the linear scene: the fraction of the source seen and the
/// zone.
struct LinearPointLight
{
    /// `grammiki`(s, y): the part of the source from −L to L that (s, y) sees past the
    /// obstacle, u + v of its projected ends; a fraction in [0, 1].
    double fraction = 0;
    /// `zoneAt` of y in `linearSceneZones`.
    Zone zone = Zone::FullLight;
};

/// The light at height y of the linear scene's screen (see LinearPointLight). Never reports.
LinearPointLight lightAt(const LinearScene &scene, double y);

} // namespace kernel
