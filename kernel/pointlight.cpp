// SPDX-License-Identifier: GPL-3.0-or-later
// The light at one point of a scene's screen, every measure and the zone at once.
//
// Names in this file (transliterated Greek): none defined; it builds on the measures glossed in
// kernel/pointlight.h.
#include "kernel/pointlight.h"

#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "kernel/linear.h"
#include "kernel/photometry.h"
#include "kernel/places.h"
#include "kernel/tangents.h"

namespace kernel {

PointLight lightAt(const CylindricalScene &scene, std::size_t source, double y,
                   const Zones &zones)
{
    if (source >= scene.sources.size())
        return {};
    constexpr double xs = kScreenX;
    constexpr double xo = kObstacleX;
    const SourceCentre &c = scene.sources[source];
    const double r = scene.r, m = scene.m;
    PointLight light;
    light.photometric = fotometriko(xs, y, c.cx, c.cy, r, xo, m);
    light.relative = relativePhotometric(xs, y, c.cx, c.cy, r, xo, m);
    light.arc = logosgonion(xs, y, c.cx, c.cy, r, xo, m);
    light.ratio = kataskevi(c.cx, c.cy, r, xs, y, xo, m).logos;
    light.arcTimesDistance = timesDistanceRatio(light.arc, xs, y, c.cx, c.cy);
    light.arcOverDistance = overDistanceRatio(light.arc, xs, y, c.cx, c.cy);
    light.zone = zoneAt(zones, y);
    return light;
}

PointLight lightAt(const CylindricalScene &scene, std::size_t source, double y)
{
    if (source >= scene.sources.size())
        return {};
    const SourceCentre &c = scene.sources[source];
    return lightAt(scene, source, y,
                   cylindricalZones(c.cx, c.cy, scene.r, kObstacleX, scene.m, kScreenX));
}

LinearPointLight lightAt(const LinearScene &scene, double y)
{
    return {grammiki(scene.s, y, scene.h, -scene.h, scene.p, scene.L),
            zoneAt(linearSceneZones(scene), y)};
}

} // namespace kernel
