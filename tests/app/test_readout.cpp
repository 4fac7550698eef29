// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the readout where the pointer rests: its text for a few scenes as a table, its
// numbers against skiafoto-profile's rows for one and two sources and the linear source, the
// places that have a readout, and the tooltip that a resting pointer brings up.
//
// Names in this file (transliterated Greek):
//   apotelesma   αποτέλεσμα   "result": the cylindrical-sources window
//   eikona       εικόνα       "picture": the graph's picture box
//   aktina       ακτίνα       source radius (not "ray")
//   xkentro      x κέντρο     x of the first source's centre
#include "../cylindrical/fixture.h"
#include "handlers/eisagogiki.h"
#include "app/readout.h"
#include "handlers/readout.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <cstdio>
#include <memory>
#include <string>

#ifndef SKIAFOTO_PROFILE_EXE
#error "SKIAFOTO_PROFILE_EXE must name the built skiafoto-profile"
#endif

namespace {

// The core's readouts, as the tooltip shows them.
QString cylindricalReadout(const kernel::CylindricalScene &scene, bool haitham, double y)
{
    // Qt's fromStdString reads the core's text as UTF-8, so the true minus signs and φ in it
    // arrive as single characters and compare equal to the literals below.
    return QString::fromStdString(handlers::cylindricalReadout(scene, haitham, y));
}

// The linear source's readout, converted the same way so the tests compare QStrings throughout.
QString linearReadout(const kernel::LinearScene &scene, double y)
{
    return QString::fromStdString(handlers::linearReadout(scene, y));
}

// The standard view fixture supplies the shown windows whose controls, pixels and tooltips the
// tests below work on.
class ReadoutTest : public testsupport::StandardViewTest
{
};

// skiafoto-profile's output for the arguments.
QString profile(const QString &arguments)
{
    // The arguments are appended after one space and handed to the shell unquoted, so each value
    // must be a single word.
    const std::string command = std::string(SKIAFOTO_PROFILE_EXE) + " " + arguments.toStdString();
    // pclose as the deleter closes the pipe and waits for the process on every return. If popen
    // fails the pointer is null, the loop never runs and the empty result leaves firstRow with no
    // cells, which the callers' ASSERT_FALSE catches.
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    // fgets stops after 4095 characters or a newline; a longer line comes in several pieces, and
    // appending them in order keeps it whole.
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    return QString::fromStdString(out);
}

// The cells of the first data row, by the header's names.
QMap<QString, QString> firstRow(const QString &csv)
{
    // Skipping empty parts drops the piece after the final newline and any blank line, so lines[0]
    // is the header and lines[1] the first data row.
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QMap<QString, QString> cells;
    if (lines.size() < 2)
        return cells;
    const QStringList names = lines[0].split(QLatin1Char(','));
    const QStringList values = lines[1].split(QLatin1Char(','));
    // Extra names or values past the shorter list are ignored; a column the output lacks is later
    // looked up as an empty QString.
    for (int i = 0; i < names.size() && i < values.size(); ++i)
        cells[names[i]] = values[i];
    return cells;
}

// A cell of skiafoto-profile's data as the readout writes it: true minus signs.
QString shown(const QString &cell)
{
    // Every hyphen becomes U+2212, so "-33.07" becomes "−33.07" as the readout writes it.
    return QString(cell).replace(QLatin1Char('-'), QChar(0x2212));
}

} // namespace

TEST_F(ReadoutTest, TextForAFewScenes)
{
    struct Row
    {
        const char *name;
        kernel::CylindricalScene scene;
        bool haitham;
        double y;
        QStringList expected;
    };
    // The start scene's zones line; its full-shadow edge 8.90 is the profile's 8.89899073392
    // rounded to two places.
    const QString startZones = QStringLiteral(
        "  full shadow from −8.90 to 8.90 (width 17.80); half-shadow from −131.10 to −8.90 "
        "and from 8.90 to 131.10");
    const Row rows[] = {
        {"start scene, full shadow",
         {},
         false,
         0,
         {QStringLiteral("y = 0"), QStringLiteral("Source: full shadow"),
          QStringLiteral("  relative photometric light 0"),
          QStringLiteral("  light by the ratio of angles at the centre 0"),
          QStringLiteral("  Al Haytham's ratio φ/θ 0"), startZones}},
        {"start scene, half-shadow", {}, false, 50, {QStringLiteral("Source: half-shadow")}},
        {"start scene, full light",
         {},
         false,
         -200,
         {QStringLiteral("Source: full light"), QStringLiteral("  Al Haytham's ratio φ/θ 1")}},
        {"two sources",
         {50, {{0, 0}, {0, -100}}, 30},
         true,
         -120,
         {QStringLiteral("Source 1: half-shadow"), QStringLiteral("Source 2: full light"),
          QStringLiteral("Mean of the two sources, as the band shows it: ")}},
        {"source touching the obstacle's line",
         {100, {{0, 0}}, 30},
         false,
         250,
         {QStringLiteral("Source: half-shadow"),
          QStringLiteral("  half-shadow along the whole screen"),
          QStringLiteral("A source reaches the obstacle's line: the measures here assume that "
                         "the obstacle stands between the whole source and the screen.")}},
        {"obstacle of size 0",
         {50, {{0, 0}}, 0},
         false,
         0,
         {QStringLiteral("Source: full light"),
          QStringLiteral("  no shadow: the obstacle hides nothing")}},
    };
    // Each row lists only some of the lines it expects; the rest of the readout is checked only by
    // the line count below.
    for (const Row &row : rows) {
        const QStringList lines
            = cylindricalReadout(row.scene, row.haitham, row.y).split(QLatin1Char('\n'));
        for (const QString &line : row.expected) {
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString &l) {
                // An expected line ending in a space is a prefix, so "Mean of the two sources, as
                // the band shows it: " matches whatever mean follows; any other expected line must
                // match a whole line exactly.
                return line.endsWith(QLatin1Char(' ')) ? l.startsWith(line) : l == line;
            });
            EXPECT_TRUE(found) << row.name << ": " << line.toStdString() << "\nin\n"
                               << lines.join(QLatin1Char('\n')).toStdString();
        }
        // One source gives six lines (y, source zone, three measures, zones), as the first row
        // shows; the r == 100 row adds the line about the source reaching the obstacle's line, and
        // two sources give twelve.
        EXPECT_EQ(lines.size(),
                  row.scene.sources.size() == 2 ? 12 : 6 + (row.scene.r == 100 ? 1 : 0))
            << row.name;
    }
    // With the default linear scene at y = 20 the whole text is fixed: half the source is seen and
    // the half-shadow runs from 5 to 35 on each side.
    EXPECT_EQ(linearReadout({}, 20),
              QStringLiteral("y = 20\nFraction of the source seen 0.5\nZone: half-shadow\nfull "
                             "shadow from −5.00 to 5.00 (width 10.00); half-shadow from −35.00 "
                             "to −5.00 and from 5.00 to 35.00"));
}

TEST_F(ReadoutTest, NumbersAreTheCommandLines)
{
    struct Row
    {
        const char *name;
        kernel::CylindricalScene scene;
        double y;
        QString arguments;
    };
    // Each scene is given to the profile in its own words, with --from equal to --to so the output
    // has a single data row at that y.
    const Row rows[] = {
        {"start scene", {}, 12.35, QStringLiteral("cylindrical --from 12.35 --to 12.35")},
        {"two sources, radius 30",
         {30, {{-20, 40}, {-20, -60}}, 45},
         -33.07,
         QStringLiteral("cylindrical --radius 30 --source -20,40 --source -20,-60 --obstacle 45 "
                        "--from -33.07 --to -33.07")},
    };
    for (const Row &row : rows) {
        const QMap<QString, QString> cells = firstRow(profile(row.arguments));
        ASSERT_FALSE(cells.isEmpty()) << row.name;
        const QString text = cylindricalReadout(row.scene, false, row.y);
        // The profile's y cell, with its minus converted, must open the text, e.g. "y = −33.07".
        EXPECT_TRUE(text.startsWith(QStringLiteral("y = ") + shown(cells["y"]))) << row.name;
        const int n = int(row.scene.sources.size());
        for (int i = 1; i <= n; ++i) {
            const QString k = QString::number(i);
            for (const auto &[column, label] :
                 {std::pair {QStringLiteral("relative_"), "relative photometric light "},
                  std::pair {QStringLiteral("arc_"), "light by the ratio of angles at the centre "},
                  std::pair {QStringLiteral("ratio_"), "Al Haytham's ratio φ/θ "}}) {
                // Columns are numbered by source, e.g. relative_1 and arc_2, and each value must
                // appear after its label in the readout.
                const QString expected = QString::fromUtf8(label) + shown(cells[column + k]);
                EXPECT_TRUE(text.contains(expected))
                    << row.name << ": " << expected.toStdString() << "\nin\n"
                    << text.toStdString();
            }
        }
        // Only a scene with two sources has the arc_mean column and the band's mean line.
        if (n == 2) {
            EXPECT_TRUE(
                text.contains(QStringLiteral("as the band shows it: ") + shown(cells["arc_mean"])))
                << row.name;
        }
    }

    // The fields in order match --screen, --obstacle-at, --obstacle-half and --source-half below.
    const kernel::LinearScene scene {-60, -20, 5, 25};
    const QMap<QString, QString> cells
        = firstRow(profile(QStringLiteral("linear --screen -60 --obstacle-at -20 --obstacle-half 5 "
                                          "--source-half 25 --from 3.3 --to 3.3")));
    EXPECT_TRUE(
        linearReadout(scene, 3.3)
            .contains(QStringLiteral("Fraction of the source seen ") + shown(cells["fraction"])));

    const QString zones = profile(QStringLiteral("zones"));
    // The profile's zones output for the start scene carries the unrounded edge that the readout
    // shows as ±8.90.
    EXPECT_TRUE(zones.contains(QStringLiteral("1,full shadow,-8.89899073392,8.89899073392")));
}

TEST_F(ReadoutTest, ShownSceneFollowsTheControls)
{
    // After the radius and first centre bars are set, the scene read back carries them while the
    // obstacle stays at 30 and the linear source's scene keeps its defaults.
    quietly(a().aktina, 40);
    quietly(a().xkentro, -10);
    const kernel::CylindricalScene scene = handlers::shownCylindricalScene();
    EXPECT_EQ(scene.r, 40);
    ASSERT_EQ(scene.sources.size(), 1u);
    EXPECT_EQ(scene.sources[0].cx, -10);
    EXPECT_EQ(scene.m, 30);
    const kernel::LinearScene linear = handlers::shownLinearScene();
    EXPECT_EQ(linear.s, -30);
    EXPECT_EQ(linear.p, -15);
    EXPECT_EQ(linear.h, 10);
    EXPECT_EQ(linear.L, 15);
}

TEST_F(ReadoutTest, PlacesThatHaveAReadout)
{
    using forms::FormId;
    platform::Form &A = app::shown(a());
    // toPixels maps scene coordinates to pixels, so a readout height within one unit of the y
    // given shows that the two mappings agree; the source's centre at (0, 0) has no readout.
    const QPointF onBand = A.toPixels(300, 8);
    const QPointF onScreen = A.toPixels(200, -50);
    const QPointF onSource = A.toPixels(0, 0);
    ASSERT_TRUE(app::readoutHeight(FormId::apotelesma, &A, onBand).has_value());
    EXPECT_NEAR(*app::readoutHeight(FormId::apotelesma, &A, onBand), 8, 1);
    EXPECT_NEAR(*app::readoutHeight(FormId::apotelesma, &A, onScreen), -50, 1);
    EXPECT_FALSE(app::readoutHeight(FormId::apotelesma, &A, onSource).has_value());

    platform::PictureBox &e = *app::shown(forms::grafiki().eikona);
    EXPECT_NEAR(*app::readoutHeight(FormId::grafiki, &e, e.toPixels(0.5, 120)), 120, 1);

    platform::Form &ls = app::shown(forms::linearsource());
    EXPECT_NEAR(*app::readoutHeight(FormId::linearsource, &ls, ls.toPixels(-30, 12)), 12, 0.5);
    // x = −30 is where shownLinearScene puts the screen in the test above; −50 lies off it and
    // gives no readout.
    EXPECT_FALSE(app::readoutHeight(FormId::linearsource, &ls, ls.toPixels(-50, 12)).has_value());
    platform::Form &dl = app::shown(forms::diagrlinear());
    EXPECT_NEAR(*app::readoutHeight(FormId::diagrlinear, &dl, dl.toPixels(0.3, -7)), -7, 0.5);
}

TEST_F(ReadoutTest, ARestingPointerShowsTheReadout)
{
    platform::Form &A = app::shown(a());
    const QPoint pos = A.toPixels(300, 0).toPoint();
    // A ToolTip help event stands for the pointer coming to rest; at (300, 0) the start scene is
    // in full shadow.
    QHelpEvent help(QEvent::ToolTip, pos, A.mapToGlobal(pos));
    QApplication::sendEvent(&A, &help);
    const QString expected = app::readoutAt(forms::FormId::apotelesma, &A, pos);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(expected.contains(QStringLiteral("Source: full shadow")));
    EXPECT_EQ(QToolTip::text(), expected);

    const QPoint away = A.toPixels(0, 0).toPoint();
    QHelpEvent nothing(QEvent::ToolTip, away, A.mapToGlobal(away));
    QApplication::sendEvent(&A, &nothing);
    // Over a place without a readout the tooltip must go, and qWaitFor polls for up to 5000 ms in
    // case it hides after a delay.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}
