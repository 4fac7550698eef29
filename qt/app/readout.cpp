// SPDX-License-Identifier: GPL-3.0-or-later
// The readout where the pointer rests, as a tooltip.
//
// Names in this file (transliterated Greek): none defined; it builds on
//   fotometriko    φωτομετρικό     "photometric": the light at a screen point past the obstacle
//   logosgonion    λόγος γωνιών    "ratio of angles": the visible fraction of the facing arc
//   kataskevi      κατασκευή       "construction": Al Haytham's ratio φ/θ at a screen point
//   grammiki       γραμμική        "linear": the light fraction of the linear source
//   apotelesma     αποτέλεσμα      "result": the cylindrical-sources window
//   grafiki/eikona γραφική/εικόνα  the graph window and its picture box
//   diagrlinear                    the linear source's diagram window
#include "readout.h"

#include "cylindrical/scene_parts.h"
#include "kernel/angles.h"
#include "kernel/lightvalues.h"
#include "kernel/linear.h"
#include "kernel/tangents.h"
#include "platform/format.h"
#include "shown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

#include <cmath>

namespace app {

namespace {

using forms::FormId;

constexpr double xs = kernel::kScreenX;
constexpr double xo = kernel::kObstacleX;

// The number as skiafoto-profile prints it, to its 12 digits, written as the user reads it.
QString number(double value)
{
    return platform::shownNumber(QString::fromStdString(kernel::csvNumber(value)));
}

// Two decimals, as the zones are written in words.
QString twoDecimals(double value)
{
    return platform::shownNumber(QString::number(value + 0.0, 'f', 2));
}

// The zones' names as the kernel writes them, for the translation.
[[maybe_unused]] constexpr const char *kZoneNames[] = {
    QT_TRANSLATE_NOOP("Readout", "full light"),
    QT_TRANSLATE_NOOP("Readout", "half-shadow"),
    QT_TRANSLATE_NOOP("Readout", "full shadow"),
};

QString zoneWord(kernel::Zone zone)
{
    return QCoreApplication::translate("Readout", kernel::zoneName(zone));
}

// The point of the surface's user frame under a pointer at pos (logical pixels).
QPointF userPoint(const platform::Surface &s, QPointF pos)
{
    const QPointF origin = s.toPixels(0, 0);
    const QPointF unit = s.toPixels(1, 1);
    const double sx = unit.x() - origin.x();
    const double sy = unit.y() - origin.y();
    if (sx == 0 || sy == 0)
        return {qQNaN(), qQNaN()};
    return {(pos.x() - origin.x()) / sx, (pos.y() - origin.y()) / sy};
}

// The pointer's height rounded to hundredths, as a reader would type it to the command line.
double tidy(double y)
{
    return std::round(y * 100) / 100 + 0.0;
}

// A pointer within this many pixels of a line rests on it.
constexpr double kReach = 4;

class ReadoutFilter : public QObject
{
public:
    ReadoutFilter(FormId id, QObject *parent)
        : QObject(parent)
        , m_id(id)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *w = static_cast<QWidget *>(watched);
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = readoutAt(m_id, w, help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, w, QRect(help->pos(), QSize(1, 1)));
        return true;
    }

private:
    FormId m_id;
};

void watch(FormId id, QWidget &w)
{
    w.setAttribute(Qt::WA_AlwaysShowToolTips);
    w.installEventFilter(new ReadoutFilter(id, &w));
}

} // namespace

kernel::CylindricalScene shownCylindricalScene()
{
    const cylindrical::Scene s = cylindrical::shownScene();
    kernel::CylindricalScene scene;
    scene.r = s.R;
    scene.m = s.m;
    scene.sources = {{s.x, s.y}};
    if (s.two)
        scene.sources.push_back({s.x2, s.y2});
    return scene;
}

bool bandUsesHaitham()
{
    return forms::apotelesma().xaitham->value() == 1;
}

kernel::LinearScene shownLinearScene()
{
    const auto &f = forms::linearsource();
    kernel::LinearScene scene;
    scene.p = -f.thesiempodio->value();
    scene.L = f.diastasipigis->value();
    scene.s = -f.thesiothoni->value();
    scene.h = f.diastasiemp->value();
    return scene;
}

QString zonesInWords(const kernel::Zones &zones)
{
    if (zones.empty())
        return QCoreApplication::translate("Readout", "no shadow: the obstacle hides nothing");
    QStringList parts;
    QString current;
    kernel::Zone zone = kernel::Zone::FullLight;
    for (const kernel::ZoneInterval &z : zones) {
        QString span;
        if (std::isinf(z.from) && std::isinf(z.to))
            span = QCoreApplication::translate("Readout", "along the whole screen");
        else if (std::isinf(z.from))
            span = QCoreApplication::translate("Readout", "below %1").arg(twoDecimals(z.to));
        else if (std::isinf(z.to))
            span = QCoreApplication::translate("Readout", "above %1").arg(twoDecimals(z.from));
        else
            span = QCoreApplication::translate("Readout", "from %1 to %2")
                       .arg(twoDecimals(z.from), twoDecimals(z.to));
        if (z.zone == kernel::Zone::FullShadow && std::isfinite(z.to - z.from))
            span += QCoreApplication::translate("Readout", " (width %1)")
                        .arg(twoDecimals(z.to - z.from));
        if (!current.isEmpty() && z.zone == zone) {
            current += QCoreApplication::translate("Readout", " and ") + span;
        } else {
            if (!current.isEmpty())
                parts << current;
            current = zoneWord(z.zone) + QLatin1Char(' ') + span;
            zone = z.zone;
        }
    }
    parts << current;
    return parts.join(QCoreApplication::translate("Readout", "; ", "between clauses"));
}

QString cylindricalReadout(const kernel::CylindricalScene &scene, bool haitham, double y)
{
    QStringList lines;
    lines << QStringLiteral("y = ") + number(y);
    const std::vector<kernel::Zones> zones = kernel::cylindricalSceneZones(scene);
    const bool two = scene.sources.size() == 2;
    double bandSum = 0;
    bool reachesObstacle = false;
    for (std::size_t k = 0; k < scene.sources.size(); ++k) {
        const kernel::SourceCentre &s = scene.sources[k];
        const double r = scene.r, m = scene.m;
        const QString name = two ? QCoreApplication::translate("Readout", "Source %1").arg(k + 1)
                                 : QCoreApplication::translate("Readout", "Source");
        lines << name + QStringLiteral(": ") + zoneWord(kernel::zoneAt(zones[k], y));
        lines << QCoreApplication::translate("Readout", "  relative photometric light ")
                + number(kernel::relativePhotometric(xs, y, s.cx, s.cy, r, xo, m));
        const double arc = kernel::logosgonion(xs, y, s.cx, s.cy, r, xo, m);
        lines << QCoreApplication::translate("Readout",
                                             "  light by the ratio of angles at the centre ")
                + number(arc);
        lines << QCoreApplication::translate("Readout", "  Al Haytham's ratio φ/θ ")
                + number(kernel::kataskevi(s.cx, s.cy, r, xs, y, xo, m).logos);
        bandSum += haitham ? kernel::ratioTimesDistanceRatio(xs, y, s.cx, s.cy, r, xo, m) : arc;
        lines << QStringLiteral("  ") + zonesInWords(zones[k]);
        reachesObstacle = reachesObstacle || s.cx + r >= xo;
    }
    if (two)
        lines << QCoreApplication::translate("Readout",
                                             "Mean of the two sources, as the band shows it: ")
                + number(bandSum / 2);
    if (reachesObstacle)
        lines << QCoreApplication::translate(
            "Readout",
            "A source reaches the obstacle's line: the measures here "
            "assume that the obstacle stands between the whole source "
            "and the screen.");
    return lines.join(QLatin1Char('\n'));
}

QString linearReadout(const kernel::LinearScene &scene, double y)
{
    const kernel::Zones zones = kernel::linearSceneZones(scene);
    QStringList lines;
    lines << QStringLiteral("y = ") + number(y);
    lines << QCoreApplication::translate("Readout", "Fraction of the source seen ")
            + number(kernel::grammiki(scene.s, y, scene.h, -scene.h, scene.p, scene.L));
    lines << QCoreApplication::translate("Readout", "Zone: ") + zoneWord(kernel::zoneAt(zones, y));
    lines << zonesInWords(zones);
    return lines.join(QLatin1Char('\n'));
}

std::optional<double> readoutHeight(FormId id, QWidget *w, QPointF pos)
{
    auto *surface = qobject_cast<platform::Surface *>(w);
    if (!surface || !w->rect().contains(pos.toPoint()))
        return std::nullopt;
    const QPointF p = userPoint(*surface, pos);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
        return std::nullopt;
    const double reach = kReach / std::fabs(surface->pixelsPerUnitX());
    switch (id) {
    case FormId::apotelesma:
        // The screen line x = 200 and the band beside it, out to x = 350.
        if (p.x() >= xs - reach && p.x() <= xs + 150 && std::fabs(p.y()) <= 300)
            return tidy(p.y());
        return std::nullopt;
    case FormId::grafiki:
        if (w == shown(forms::grafiki().eikona))
            return tidy(p.y());
        return std::nullopt;
    case FormId::linearsource: {
        const double s = shownLinearScene().s;
        if (std::fabs(p.x() - s) <= reach && std::fabs(p.y()) <= 40)
            return tidy(p.y());
        return std::nullopt;
    }
    case FormId::diagrlinear:
        if (std::fabs(p.y()) <= 40)
            return tidy(p.y());
        return std::nullopt;
    case FormId::eisagogiki:
        return std::nullopt;
    }
    return std::nullopt;
}

QString readoutAt(FormId id, QWidget *w, QPointF pos)
{
    const std::optional<double> y = readoutHeight(id, w, pos);
    if (!y)
        return {};
    if (id == FormId::linearsource || id == FormId::diagrlinear)
        return linearReadout(shownLinearScene(), *y);
    return cylindricalReadout(shownCylindricalScene(), bandUsesHaitham(), *y);
}

void attachReadout(FormId id)
{
    switch (id) {
    case FormId::apotelesma:
        watch(id, shown(forms::apotelesma()));
        break;
    case FormId::grafiki:
        watch(id, *shown(forms::grafiki().eikona));
        break;
    case FormId::linearsource:
        watch(id, shown(forms::linearsource()));
        break;
    case FormId::diagrlinear:
        watch(id, shown(forms::diagrlinear()));
        break;
    case FormId::eisagogiki:
        break;
    }
}

} // namespace app
