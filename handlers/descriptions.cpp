// SPDX-License-Identifier: GPL-3.0-or-later
// Names and descriptions of the windows, the controls and the drawings.
//
// Names in this file (transliterated Greek): none defined; it builds on
//   apotelesma     αποτέλεσμα      "result": the cylindrical-sources window
//   grafiki/eikona γραφική/εικόνα  the graph window and its picture box
//   eisagogiki     εισαγωγική      "introductory": the introduction
//   aktina, xkentro, ykentro, ykentro2, megethos, thesiy: the cylindrical window's bars
//   thesiempodio, diastasipigis, thesiothoni, diastasiemp: the linear window's bars
#include "descriptions.h"

#include "eisagogiki.h"
#include "readout.h"

#include "kernel/places.h"
#include "kernel/zones.h"
#include "model/desktop.h"
#include "model/format.h"

#include <algorithm>

namespace handlers {

namespace {

using forms::FormId;
using model::translate;

// Formats through model::format with the pattern "0". This is the form used below for every bar
// value, radius and coordinate.
std::string number(double v)
{
    return model::format(v, "0");
}


// The curves on the graph's picture box, told by their colours.
std::vector<std::string> curvesShown()
{
    // A few colours among thousands of dots, at every event: a short list, looked through.
    std::vector<model::Colour> colours;
    // Walks the picture box's drawing operations in order. A Cls empties the list, so only the
    // colours of PSet dots drawn since the last clear count as shown.
    for (const model::DrawOp &op : forms::grafiki().eikona->ops()) {
        if (op.kind == model::DrawOp::Cls)
            colours.clear(); // what was drawn before is gone
        else if (op.kind == model::DrawOp::PSet
                 && std::find(colours.begin(), colours.end(), op.colour) == colours.end())
            colours.push_back(op.colour);
    }
    const auto shows = [&colours](model::Colour c) {
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    };
    // With piges2 at 1 the blue curve belongs to the first of two sources, so its wording names
    // that source.
    const bool two = forms::apotelesma().piges2->value() == 1;
    std::vector<std::string> curves;
    // Each known colour stands for one curve. The sentences follow this fixed order, not the order
    // in which the curves were drawn.
    if (shows(model::RGB(0, 0, 255)))
        curves.push_back(two ? translate("Accessibility",
                                         "blue: the relative photometric light of the first source")
                             : translate("Accessibility", "blue: the relative photometric light"));
    if (shows(model::RGB(25, 200, 180)))
        curves.push_back(translate(
            "Accessibility", "green-blue: the relative photometric light of the second source"));
    if (shows(model::RGB(255, 0, 255)))
        curves.push_back(translate(
            "Accessibility", "purple: the mean relative photometric light of the two sources"));
    if (shows(model::RGB(255, 255, 255)))
        curves.push_back(translate("Accessibility", "white: the ratio of angles"));
    if (shows(model::RGB(255, 255, 0)))
        curves.push_back(
            translate("Accessibility", "yellow: the ratio of angles rescaled by the distance"));
    return curves;
}

// The light that the zoom view prints at the examined point, as it stands printed there; nothing
// when it is not (the standard view, or a drawing not yet made).
std::string printedAtExaminedPoint()
{
    const auto &f = forms::apotelesma();
    const double y = f.thesiy->value();
    std::string printed;
    // The last Print whose position is exactly (kScreenX, the thesiy value) since the last Cls
    // wins. A print at any other height, or one cleared since, is not reported.
    for (const model::DrawOp &op : f.ops()) {
        if (op.kind == model::DrawOp::Cls)
            printed.clear();
        else if (op.kind == model::DrawOp::Print && op.x1 == kernel::kScreenX && op.y1 == y)
            printed = op.text;
    }
    return printed;
}

// The window itself comes first, with no control. Four bars take their description from the
// caption their label already shows. The obstacle bar and the examined-point bar have no worded
// label, so their text is built from the bar's value.
std::vector<Described> apotelesmaParts()
{
    const auto &f = forms::apotelesma();
    return {
        {nullptr, translate("Accessibility", "Cylindrical sources"), describeCylindricalScene()},
        // Each bar as its label shows it; the two without a label in words.
        {f.aktina, translate("Accessibility", "Radius of the sources"), f.Label3->caption()},
        {f.xkentro, translate("Accessibility", "Horizontal position of the sources"),
         f.Label2->caption()},
        {f.ykentro, translate("Accessibility", "Height of the first source"), f.Label1->caption()},
        {f.ykentro2, translate("Accessibility", "Position of the second source"),
         f.Label5->caption()},
        {f.megethos, translate("Accessibility", "Size of the obstacle"),
         model::fill(translate("Accessibility", "half-height %1"), {number(f.megethos->value())})},
        {f.thesiy, translate("Accessibility", "Examined point on the screen"),
         model::fill(translate("Accessibility", "y = %1"), {number(f.thesiy->value())})},
        {f.Command1, {}, translate("Accessibility", "Ends the program")},
        {f.Command2, {}, translate("Accessibility", "Shows the scene on the whole screen")},
        {f.Command3,
         {},
         translate("Accessibility", "Returns from the whole screen to the four windows")},
        {f.Command4,
         {},
         translate("Accessibility",
                   "Draws the light along the screen: the band beside it and the curves of the "
                   "graph")},
        {f.piges2, {}, translate("Accessibility", "Adds a second source below the first")},
        {f.xromata,
         {},
         translate("Accessibility",
                   "Sources and band in colour: red the first source, green the second")},
        {f.xaitham,
         {},
         translate("Accessibility",
                   "The band and the graph show the ratio of angles rescaled by the distance")},
        {f.synolikofos,
         {},
         translate("Accessibility", "With two sources the graph shows their mean light")},
        {f.epimerous,
         {},
         translate("Accessibility", "With two sources the graph shows each source's light")},
    };
}

// Each of the four bars is described by the caption of its own label, as the linear window shows
// it.
std::vector<Described> linearsourceParts()
{
    const auto &l = forms::linearsource();
    return {
        {nullptr, translate("Accessibility", "Linear source"), describeLinearScene()},
        {l.thesiempodio, translate("Accessibility", "Position of the obstacle"),
         l.Label1->caption()},
        {l.diastasipigis, translate("Accessibility", "Size of the source"), l.Label2->caption()},
        {l.thesiothoni, translate("Accessibility", "Position of the screen"), l.Label3->caption()},
        {l.diastasiemp, translate("Accessibility", "Size of the obstacle"), l.Label4->caption()},
    };
}

} // namespace

std::vector<Described> described(FormId id)
{
    // A window that is not loaded yields an empty list, before any of its controls is read.
    if (!forms::isLoaded(id))
        return {};
    switch (id) {
    case FormId::eisagogiki:
        return {{nullptr, {}, describeIntroduction()}};
    case FormId::apotelesma:
        return apotelesmaParts();
    case FormId::grafiki:
        return {{forms::grafiki().eikona,
                 translate("Accessibility", "Graph of the light along the screen"),
                 describeGraph()}};
    case FormId::linearsource:
        return linearsourceParts();
    case FormId::diagrlinear:
        return {
            {nullptr, translate("Accessibility", "Diagram of the light of the linear source"),
             translate("Accessibility", "The part of the source each point of the screen sees: ")
                 + describeLinearScene()}};
    }
    // Reached only for a value outside the enumerators handled above.
    return {};
}

std::string describeIntroduction()
{
    std::string text;
    // Every introduction line is followed by a newline. The paragraph about the diagram comes
    // after the last line.
    for (const std::string &line : eisagogikiTexts())
        text += line + '\n';
    return text
        + translate(
               "Accessibility",
               "The diagram: a light source, a point of the screen and an obstacle between them. "
               "The two tangent rays from the point to the source form the angle θ. The obstacle's "
               "upper end hides part of the source: the extreme ray past it, in red, and the upper "
               "tangent ray form the angle φ, and the part of the source that the point sees is "
               "drawn in red. The light at the point is φ/θ.");
}

std::string describeCylindricalScene()
{
    const kernel::CylindricalScene scene = shownCylindricalScene();
    std::vector<std::string> parts;
    // One Zones entry per source, read below at the same index as the source it belongs to.
    const std::vector<kernel::Zones> sceneZones = kernel::cylindricalSceneZones(scene);
    for (std::size_t i = 0; i < scene.sources.size(); ++i) {
        const kernel::SourceCentre &c = scene.sources[i];
        // A lone source is called just "Source". With two sources, index 0 is "First source" and
        // index 1 is "Second source".
        const std::string which = scene.sources.size() > 1
            ? (i == 0 ? translate("Accessibility", "First source")
                      : translate("Accessibility", "Second source"))
            : translate("Accessibility", "Source");
        const kernel::Zones &zones = sceneZones[i];
        parts.push_back(
            which
            + model::fill(
                translate("Accessibility", " of radius %1 centred at (%2, %3); on the screen: %4"),
                {number(scene.r), number(c.cx), number(c.cy),
                 zones.empty() ? translate("Accessibility", "full light") : zonesInWords(zones)}));
    }
    // The obstacle's extent is given as −m to m, so a half-height m = 50 reads "from -50 to 50".
    parts.push_back(model::fill(
        translate("Accessibility", "Obstacle on x = 100 from %1 to %2; screen on x = 200"),
        {number(-scene.m), number(scene.m)}));
    // Only away from the standard view, and only once a value has actually been printed at the
    // examined point.
    if (forms::zoomflag != 0) {
        const std::string printed = printedAtExaminedPoint();
        if (!printed.empty())
            parts.push_back(
                model::fill(translate("Accessibility", "Light at the examined point (200, %1): %2"),
                            {number(forms::apotelesma().thesiy->value()), printed}));
    }
    // The parts are joined by ". " and closed with a final period, giving one sentence per source,
    // then the obstacle, then the printed light if any.
    return model::joined(parts, ". ") + ".";
}

std::string describeGraph()
{
    const std::vector<std::string> curves = curvesShown();
    // No curve colour has been drawn since the last clear, so only the axes are on the graph.
    if (curves.empty())
        return translate("Accessibility",
                         "The light along the screen: axes only; CALCULATIONS draws the curves.");
    //: Between clauses.
    return translate("Accessibility",
                     "The light along the screen, from 0 to 1 against the height: ")
        + model::joined(curves, translate("Accessibility", "; ")) + ".";
}

std::string describeLinearScene()
{
    const kernel::LinearScene s = shownLinearScene();
    const kernel::Zones zones = kernel::linearSceneZones(s);
    std::string full = translate("Accessibility", "no full shadow");
    // If several FullShadow intervals are present, the last one overwrites the text. Its ends are
    // given to two decimals, for example "full shadow from -3.25 to 3.25".
    for (const kernel::ZoneInterval &z : zones)
        if (z.zone == kernel::Zone::FullShadow)
            full = model::fill(translate("Accessibility", "full shadow from %1 to %2"),
                               {model::format(z.from, "0.00"), model::format(z.to, "0.00")});
    // Fills the seven places in order: the source from −L to L, the obstacle at p from −h to h,
    // the screen at s, and the full-shadow clause.
    return model::fill(
        translate("Accessibility",
                  "Source on x = 0 from %1 to %2; obstacle on x = %3 from %4 to %5; screen on x = "
                  "%6; %7."),
        {number(-s.L), number(s.L), number(s.p), number(-s.h), number(s.h), number(s.s), full});
}

} // namespace handlers
