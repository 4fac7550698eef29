// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible names and descriptions of the controls and the drawings.
#include "accessibility.h"

#include "handlers/eisagogiki.h"
#include "readout.h"

#include "kernel/places.h"
#include "kernel/zones.h"
#include "platform/format.h"
#include "shown.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace app {

namespace {

using forms::FormId;
using platform::format;

void name(QWidget *control, const QString &text)
{
    control->setAccessibleName(text);
}

// A description that changed is announced to a screen reader.
void describe(QWidget *w, const QString &text)
{
    if (w->accessibleDescription() == text)
        return;
    w->setAccessibleDescription(text);
    QAccessibleEvent event(w, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString number(double v)
{
    return format(v, "0");
}

void nameApotelesma()
{
    auto &f = forms::apotelesma();
    name(&shown(f), QCoreApplication::translate("Accessibility", "Cylindrical sources"));
    name(shown(f.aktina), QCoreApplication::translate("Accessibility", "Radius of the sources"));
    name(shown(f.xkentro),
         QCoreApplication::translate("Accessibility", "Horizontal position of the sources"));
    name(shown(f.ykentro), QCoreApplication::translate("Accessibility", "Height of the first source"));
    name(shown(f.ykentro2), QCoreApplication::translate("Accessibility", "Position of the second source"));
    name(shown(f.megethos), QCoreApplication::translate("Accessibility", "Size of the obstacle"));
    name(shown(f.thesiy), QCoreApplication::translate("Accessibility", "Examined point on the screen"));
    shown(f.Command1)->setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Ends the program"));
    shown(f.Command2)->setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Shows the scene on the whole screen"));
    shown(f.Command3)->setAccessibleDescription(QCoreApplication::translate(
        "Accessibility", "Returns from the whole screen to the four windows"));
    shown(f.Command4)->setAccessibleDescription(QCoreApplication::translate(
        "Accessibility",
        "Draws the light along the screen: the band beside it and the curves of the graph"));
    shown(f.piges2)->setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Adds a second source below the first"));
    shown(f.xromata)->setAccessibleDescription(QCoreApplication::translate(
        "Accessibility", "Sources and band in colour: red the first source, green the second"));
    shown(f.xaitham)->setAccessibleDescription(QCoreApplication::translate(
        "Accessibility",
        "The band and the graph show the ratio of angles rescaled by the distance"));
    shown(f.synolikofos)->setAccessibleDescription(QCoreApplication::translate(
        "Accessibility", "With two sources the graph shows their mean light"));
    shown(f.epimerous)->setAccessibleDescription(QCoreApplication::translate(
        "Accessibility", "With two sources the graph shows each source's light"));
}

void nameLinearsource()
{
    auto &l = forms::linearsource();
    name(&shown(l), QCoreApplication::translate("Accessibility", "Linear source"));
    name(shown(l.thesiempodio), QCoreApplication::translate("Accessibility", "Position of the obstacle"));
    name(shown(l.diastasipigis), QCoreApplication::translate("Accessibility", "Size of the source"));
    name(shown(l.thesiothoni), QCoreApplication::translate("Accessibility", "Position of the screen"));
    name(shown(l.diastasiemp), QCoreApplication::translate("Accessibility", "Size of the obstacle"));
    // Each bar's value as its label shows it: the positions left of the source negated, the
    // half-sizes doubled.
    l.thesiempodio->setShownScale(-1);
    l.thesiothoni->setShownScale(-1);
    l.diastasiemp->setShownScale(2);
    l.diastasipigis->setShownScale(2);
}

// The curves on the graph's picture box, told by their colours.
QStringList curvesShown()
{
    using platform::RGB;
    // A few colours among thousands of dots, at every event: a short list, looked through.
    std::vector<platform::Colour> colours;
    for (const platform::DrawOp &op : forms::grafiki().eikona->ops()) {
        if (op.kind == platform::DrawOp::Cls)
            colours.clear(); // what was drawn before is gone
        else if (op.kind == platform::DrawOp::PSet
                 && std::find(colours.begin(), colours.end(), op.colour) == colours.end())
            colours.push_back(op.colour);
    }
    const auto shows = [&colours](platform::Colour c) {
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    };
    const bool two = forms::apotelesma().piges2->value() == 1;
    QStringList curves;
    if (shows(RGB(0, 0, 255)))
        curves << (two ? QCoreApplication::translate(
                       "Accessibility", "blue: the relative photometric light of the first source")
                       : QCoreApplication::translate("Accessibility",
                                                     "blue: the relative photometric light"));
    if (shows(RGB(25, 200, 180)))
        curves << QCoreApplication::translate(
            "Accessibility", "green-blue: the relative photometric light of the second source");
    if (shows(RGB(255, 0, 255)))
        curves << QCoreApplication::translate(
            "Accessibility", "purple: the mean relative photometric light of the two sources");
    if (shows(RGB(255, 255, 255)))
        curves << QCoreApplication::translate("Accessibility", "white: the ratio of angles");
    if (shows(RGB(255, 255, 0)))
        curves << QCoreApplication::translate(
            "Accessibility", "yellow: the ratio of angles rescaled by the distance");
    return curves;
}

// The light that the zoom view prints at the examined point, as it stands printed there; nothing
// when it is not (the standard view, or a drawing not yet made).
QString printedAtExaminedPoint()
{
    const auto &f = forms::apotelesma();
    const double y = f.thesiy->value();
    QString printed;
    for (const platform::DrawOp &op : f.ops()) {
        if (op.kind == platform::DrawOp::Cls)
            printed.clear();
        else if (op.kind == platform::DrawOp::Print && op.x1 == kernel::kScreenX && op.y1 == y)
            printed = QString::fromStdString(op.text);
    }
    return printed;
}

} // namespace

QString describeIntroduction()
{
    QStringList texts;
    for (const std::string &text : handlers::eisagogikiTexts())
        texts << QString::fromStdString(text);
    return texts.join(QLatin1Char('\n')) + QLatin1Char('\n')
        + QCoreApplication::translate(
               "Accessibility",
               "The diagram: a light source, a point of the screen and an obstacle between them. "
               "The two tangent rays from the point to the source form the angle θ. The obstacle's "
               "upper end hides part of the source: the extreme ray past it, in red, and the upper "
               "tangent ray form the angle φ, and the part of the source that the point sees is "
               "drawn in red. The light at the point is φ/θ.");
}

QString describeCylindricalScene()
{
    const kernel::CylindricalScene scene = shownCylindricalScene();
    QStringList parts;
    for (size_t i = 0; i < scene.sources.size(); ++i) {
        const kernel::SourceCentre &c = scene.sources[i];
        const QString which = scene.sources.size() > 1
            ? (i == 0 ? QCoreApplication::translate("Accessibility", "First source")
                      : QCoreApplication::translate("Accessibility", "Second source"))
            : QCoreApplication::translate("Accessibility", "Source");
        const kernel::Zones zones = kernel::cylindricalZones(
            c.cx, c.cy, scene.r, kernel::kObstacleX, scene.m, kernel::kScreenX);
        parts << which
                + QCoreApplication::translate(
                      "Accessibility", " of radius %1 centred at (%2, %3); on the screen: %4")
                      .arg(number(scene.r), number(c.cx), number(c.cy),
                           zones.empty()
                               ? QCoreApplication::translate("Accessibility", "full light")
                               : zonesInWords(zones));
    }
    parts << QCoreApplication::translate("Accessibility",
                                         "Obstacle on x = 100 from %1 to %2; screen on x = 200")
                 .arg(number(-scene.m), number(scene.m));
    if (forms::zoomflag != 0) {
        const QString printed = printedAtExaminedPoint();
        if (!printed.isEmpty())
            parts << QCoreApplication::translate("Accessibility",
                                                 "Light at the examined point (200, %1): %2")
                         .arg(number(forms::apotelesma().thesiy->value()), printed);
    }
    return parts.join(QStringLiteral(". ")) + QStringLiteral(".");
}

QString describeGraph()
{
    const QStringList curves = curvesShown();
    if (curves.isEmpty())
        return QCoreApplication::translate(
            "Accessibility",
            "The light along the screen: axes only; CALCULATIONS draws the curves.");
    return QCoreApplication::translate(
               "Accessibility", "The light along the screen, from 0 to 1 against the height: ")
        + curves.join(QCoreApplication::translate("Accessibility", "; ", "between clauses"))
        + QStringLiteral(".");
}

QString describeLinearScene()
{
    const kernel::LinearScene s = shownLinearScene();
    const kernel::Zones zones = kernel::linearZones(s.s, s.h, -s.h, s.p, s.L);
    QString full = QCoreApplication::translate("Accessibility", "no full shadow");
    for (const kernel::ZoneInterval &z : zones)
        if (z.zone == kernel::Zone::FullShadow)
            full = QCoreApplication::translate("Accessibility", "full shadow from %1 to %2")
                       .arg(format(z.from, "0.00"), format(z.to, "0.00"));
    return QCoreApplication::translate(
               "Accessibility",
               "Source on x = 0 from %1 to %2; obstacle on x = %3 from %4 to %5; screen on x = %6; "
               "%7.")
        .arg(number(-s.L), number(s.L), number(s.p), number(-s.h), number(s.h), number(s.s), full);
}

void updateDescriptions()
{
    if (forms::isLoaded(FormId::apotelesma)) {
        auto &f = forms::apotelesma();
        describe(&shown(f), describeCylindricalScene());
        // Each bar as its label shows it; the two without a label in words.
        describe(shown(f.aktina), QString::fromStdString(f.Label3->caption()));
        describe(shown(f.xkentro), QString::fromStdString(f.Label2->caption()));
        describe(shown(f.ykentro), QString::fromStdString(f.Label1->caption()));
        describe(shown(f.ykentro2), QString::fromStdString(f.Label5->caption()));
        describe(shown(f.megethos),
                 QCoreApplication::translate("Accessibility", "half-height %1")
                     .arg(number(f.megethos->value())));
        describe(shown(f.thesiy),
                 QCoreApplication::translate("Accessibility", "y = %1")
                     .arg(number(f.thesiy->value())));
    }
    if (forms::isLoaded(FormId::grafiki))
        describe(shown(forms::grafiki().eikona), describeGraph());
    if (forms::isLoaded(FormId::linearsource)) {
        auto &l = forms::linearsource();
        describe(&shown(l), describeLinearScene());
        describe(shown(l.thesiempodio), QString::fromStdString(l.Label1->caption()));
        describe(shown(l.diastasipigis), QString::fromStdString(l.Label2->caption()));
        describe(shown(l.thesiothoni), QString::fromStdString(l.Label3->caption()));
        describe(shown(l.diastasiemp), QString::fromStdString(l.Label4->caption()));
    }
    if (forms::isLoaded(FormId::diagrlinear))
        describe(&shown(forms::diagrlinear()),
                 QCoreApplication::translate(
                     "Accessibility", "The part of the source each point of the screen sees: ")
                     + describeLinearScene());
}

void makeAccessible(FormId id)
{
    QWidget *window = nullptr;
    switch (id) {
    case FormId::apotelesma:
        nameApotelesma();
        window = &shown(forms::apotelesma());
        // The description tells the light printed at the examined point from the drawing.
        forms::apotelesma().recordCurrentDrawing();
        break;
    case FormId::linearsource:
        nameLinearsource();
        window = &shown(forms::linearsource());
        break;
    case FormId::grafiki:
        // The description of the graph tells the curves from its drawing as it stands.
        forms::grafiki().eikona->recordCurrentDrawing();
        name(shown(forms::grafiki().eikona),
             QCoreApplication::translate("Accessibility", "Graph of the light along the screen"));
        return;
    case FormId::diagrlinear:
        name(&shown(forms::diagrlinear()),
             QCoreApplication::translate("Accessibility",
                                         "Diagram of the light of the linear source"));
        return;
    case FormId::eisagogiki:
        describe(&shown(forms::eisagogiki()), describeIntroduction());
        // CONTINUE builds the four windows.
        QObject::connect(shown(forms::eisagogiki().Command1), &platform::Button::clickEvent,
                         shown(forms::eisagogiki().Command1), updateDescriptions);
        return;
    }
    // Connected after the handlers, so the descriptions tell the state the handler left.
    for (auto *bar : window->findChildren<platform::ScrollBar *>()) {
        QObject::connect(bar, &platform::ScrollBar::change, bar, updateDescriptions);
        // A dragged thumb moves the scene as it goes, and the descriptions with it.
        QObject::connect(bar, &platform::ScrollBar::dragged, bar, updateDescriptions);
    }
    for (auto *box : window->findChildren<platform::CheckBox *>())
        QObject::connect(box, &platform::CheckBox::clickEvent, box, updateDescriptions);
    for (auto *option : window->findChildren<platform::OptionButton *>())
        QObject::connect(option, &platform::OptionButton::clickEvent, option, updateDescriptions);
    for (auto *button : window->findChildren<platform::Button *>())
        QObject::connect(button, &platform::Button::clickEvent, button, updateDescriptions);
}

} // namespace app
