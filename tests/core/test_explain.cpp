// SPDX-License-Identifier: GPL-3.0-or-later
// What the core tells about its drawings without a toolkit, as the browser asks for it: the
// readout where a pointer rests (its height to hundredths and its numbers as skiafoto-profile
// prints them, the mean of two sources as the band is drawn), the names and descriptions a
// screen reader reads, and the numbers behind the graph and the linear diagram.
//
// Names in this file (transliterated Greek):
//   apotelesma  αποτέλεσμα  "result": the cylindrical-sources window;  aktina  ακτίνα  its radius bar
//   grafiki/eikona  the graph window and its picture box;  linearsource, diagrlinear: the linear
//   source's window and its diagram;  eisagogiki  εισαγωγική  the introduction
#include "fixture.h"

#include "handlers/datafiles.h"
#include "handlers/descriptions.h"
#include "handlers/readout.h"
#include "kernel/places.h"
#include "model/colour.h"
#include "model/format.h"
#include "model/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef SKIAFOTO_PROFILE_EXE
#error "SKIAFOTO_PROFILE_EXE must name the built skiafoto-profile"
#endif

namespace {

using coretest::CoreTest;
using forms::FormId;

// The cells of the one row skiafoto-profile prints for the scene and the height, as the
// readout writes them (true minus signs).
std::vector<std::string> profileRow(const std::string &scene, const std::string &y)
{
    const std::string command
        = std::string(SKIAFOTO_PROFILE_EXE) + " " + scene + " --from " + y + " --to " + y;
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    std::istringstream lines(out);
    std::string header, row, cell;
    std::getline(lines, header);
    std::getline(lines, row);
    std::vector<std::string> cells;
    std::istringstream cellsOf(row);
    while (std::getline(cellsOf, cell, ','))
        cells.push_back(model::shownNumber(cell));
    return cells;
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The number a readout line ends with, read back (true minus signs and the English point).
double endingNumber(const std::string &line)
{
    std::string tail = line.substr(line.rfind(' ') + 1);
    const std::string minus = "\u2212";
    if (tail.rfind(minus, 0) == 0)
        tail.replace(0, minus.size(), 1, '-');
    return std::stod(tail);
}

class Explained : public coretest::ContinuedTest
{
protected:
    // The pixel of a surface where a user point lies.
    static model::PointF pixelOf(const model::Surface &s, double x, double y)
    {
        return s.toPixels(x, y);
    }
};

TEST_F(Explained, TheReadoutAnswersOnTheScreenLineTheBandTheGraphAndTheLinearScreenOnly)
{
    const auto &a = forms::apotelesma();
    const auto &ls = forms::linearsource();
    const double xs = kernel::kScreenX;
    struct Row
    {
        const char *where;
        FormId id;
        const model::Surface *surface;
        model::PointF at;
        bool answers;
        double y;
    };
    const Row rows[] = {
        {"the screen line", FormId::apotelesma, &a, pixelOf(a, xs, -50), true, -50},
        {"the band", FormId::apotelesma, &a, pixelOf(a, xs + 60, 8), true, 8},
        {"the source", FormId::apotelesma, &a, pixelOf(a, 0, 0), false, 0},
        {"outside the window", FormId::apotelesma, &a, {-5, 10}, false, 0},
        {"the graph's picture", FormId::grafiki, forms::grafiki().eikona,
         pixelOf(*forms::grafiki().eikona, 0.5, 120), true, 120},
        {"the graph's window round the picture",
         FormId::grafiki,
         &forms::grafiki(),
         {3, 3},
         false,
         0},
        {"the linear screen", FormId::linearsource, &ls, pixelOf(ls, -ls.thesiothoni->value(), 12),
         true, 12},
        {"beside the linear screen", FormId::linearsource, &ls,
         pixelOf(ls, -ls.thesiothoni->value() - 20, 12), false, 0},
        {"the introduction", FormId::eisagogiki, &forms::eisagogiki(), {100, 100}, false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.where);
        const std::optional<double> y = handlers::readoutHeight(row.id, *row.surface, row.at);
        ASSERT_EQ(y.has_value(), row.answers);
        const std::string text = handlers::readoutAt(row.id, *row.surface, row.at);
        if (!row.answers) {
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_NEAR(*y, row.y, 0.5);
        const bool linear = row.id == FormId::linearsource;
        EXPECT_EQ(text,
                  linear
                      ? handlers::linearReadout(handlers::shownLinearScene(), *y)
                      : handlers::cylindricalReadout(handlers::shownCylindricalScene(), false, *y));
    }
    // A pointer at no number: nothing.
    EXPECT_EQ(handlers::readoutAt(FormId::apotelesma, a, {std::nan(""), 10}), "");
}

TEST_F(Explained, TheReadoutsHeightAndNumbersAreTheCommandLinesAtHundredths)
{
    // The pointer resting at a height given to hundredths, on each drawing that answers: the
    // readout says that height and the numbers skiafoto-profile prints for it.
    const auto &a = forms::apotelesma();
    const auto &ls = forms::linearsource();
    const auto &dl = forms::diagrlinear();
    const model::Surface &e = *forms::grafiki().eikona;
    struct Place
    {
        const char *where;
        FormId id;
        const model::Surface *surface;
        double x; // the user abscissa the pointer rests at
        double highest; // the heights that answer there
    };
    const Place places[] = {
        {"the screen line", FormId::apotelesma, &a, kernel::kScreenX, 199.99},
        {"the band", FormId::apotelesma, &a, kernel::kScreenX + 100, 199.99},
        {"the graph's picture", FormId::grafiki, &e, 0.5, 199.99},
        {"the linear screen", FormId::linearsource, &ls, double(-ls.thesiothoni->value()), 39.99},
        {"the linear diagram", FormId::diagrlinear, &dl, std::nan(""), 39.99},
    };
    const char *heights[] = {"12.34", "-12.34", "0.01", "-0.07", "0.29", "1.1", "37.5",
                             "-39.99", "123.45", "-199.99"};
    for (const Place &place : places) {
        for (const char *written : heights) {
            const double y = std::stod(written);
            if (std::fabs(y) > place.highest)
                continue;
            SCOPED_TRACE(std::string(place.where) + " at " + written);
            model::PointF at = place.surface->toPixels(std::isnan(place.x) ? 0 : place.x, y);
            if (std::isnan(place.x))
                at.x = place.surface->pixelSize().width / 2.0;
            const std::optional<double> answered
                = handlers::readoutHeight(place.id, *place.surface, at);
            ASSERT_TRUE(answered.has_value());
            EXPECT_EQ(*answered, y);
            const std::vector<std::string> lines
                = linesOf(handlers::readoutAt(place.id, *place.surface, at));
            const bool linear = place.id == FormId::linearsource || place.id == FormId::diagrlinear;
            const std::vector<std::string> row = profileRow(linear ? "linear" : "cylindrical", written);
            ASSERT_EQ(row.size(), linear ? 2u : 5u);
            ASSERT_GE(lines.size(), linear ? 2u : 5u);
            EXPECT_EQ(lines[0], "y = " + row[0]);
            EXPECT_EQ(lines[0], "y = " + model::shownNumber(written));
            if (linear) {
                EXPECT_EQ(lines[1], "Fraction of the source seen " + row[1]);
            } else {
                EXPECT_EQ(lines[2], "  relative photometric light " + row[2]);
                EXPECT_EQ(lines[3], "  light by the ratio of angles at the centre " + row[3]);
                EXPECT_EQ(lines[4], "  Al Haytham's ratio φ/θ " + row[4]);
            }
        }
    }
}

TEST_F(Explained, WithTwoSourcesTheMeanIsTheValueTheBandIsDrawnWith)
{
    // At the height of each slab of the band (its lower edge, where its colour was taken), the
    // readout's mean of the two sources gives the slab's grey: Int(255 · mean).
    struct Row
    {
        const char *name;
        int xaitham, ykentro, ykentro2, xkentro;
        bool zoom;
    };
    const Row rows[] = {
        {"Al Haytham's method, the start places", 1, 0, 0, 0, false},
        {"Al Haytham's method, the sources high and low", 1, 60, -80, 0, false},
        {"Al Haytham's method, the sources near the obstacle", 1, -40, 100, 30, false},
        {"Al Haytham's method in the zoom view", 1, 60, -80, 0, true},
        {"the ratio of angles", 0, 60, -80, 0, false},
    };
    auto &a = forms::apotelesma();
    const double xs = kernel::kScreenX;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        if (forms::zoomflag != 0)
            a.Command3->press(); // BACK
        if (a.piges2->value() == 0)
            a.piges2->toggle();
        if (a.xaitham->value() != row.xaitham)
            a.xaitham->toggle();
        if (a.xromata->value() != 0)
            a.xromata->toggle();
        a.ykentro->setValue(row.ykentro);
        a.ykentro2->setValue(row.ykentro2);
        a.xkentro->setValue(row.xkentro);
        ASSERT_EQ(handlers::shownCylindricalScene().sources.size(), 2u);
        ASSERT_EQ(handlers::bandUsesHaitham(), row.xaitham == 1);
        (row.zoom ? a.Command2 : a.Command4)->press(); // ZOOM or CALCULATIONS: the band
        // The band as it stands: the slabs since the window was last cleared.
        std::vector<model::DrawOp> band;
        for (const model::DrawOp &op : a.ops()) {
            if (op.kind == model::DrawOp::Cls)
                band.clear();
            else if (op.kind == model::DrawOp::Box && op.filled && op.x1 == xs + 75
                     && op.x2 == xs + 150 && op.y1 < op.y2)
                band.push_back(op);
        }
        int slabs = 0, off = 0;
        for (const model::DrawOp &op : band) {
            if (++slabs % 7 != 0)
                continue;
            const std::vector<std::string> lines = linesOf(handlers::cylindricalReadout(
                handlers::shownCylindricalScene(), handlers::bandUsesHaitham(), op.y1));
            const auto mean = std::find_if(lines.begin(), lines.end(), [](const std::string &l) {
                return l.rfind("Mean of the two sources, as the band shows it: ", 0) == 0;
            });
            ASSERT_NE(mean, lines.end());
            const double value = endingNumber(*mean);
            const int grey = model::red(op.fillColour);
            ASSERT_EQ(model::green(op.fillColour), grey);
            // The mean is written to 12 digits: a value a hair from a step of the grey may
            // round either way.
            const double scaled = 255 * value;
            const bool atStep = std::fabs(scaled - std::round(scaled)) < 1e-7;
            if (int(std::floor(scaled)) != grey
                && !(atStep && std::abs(int(std::round(scaled)) - grey) <= 1)) {
                if (++off == 1)
                    ADD_FAILURE() << "at y = " << op.y1 << " the readout's mean " << value
                                  << " gives grey " << std::floor(scaled) << ", the band "
                                  << grey;
            }
        }
        EXPECT_GT(slabs, 500);
        EXPECT_EQ(off, 0) << "slabs whose grey the mean does not give, of " << slabs / 7;
    }
}

TEST_F(Explained, EveryBarIsNamedAndTheDescriptionsFollowTheScene)
{
    const auto &a = forms::apotelesma();
    const std::vector<handlers::Described> parts = handlers::described(FormId::apotelesma);
    const auto partOf = [&parts](const model::Control *c) {
        return std::find_if(parts.begin(), parts.end(),
                            [c](const handlers::Described &d) { return d.control == c; });
    };
    for (const model::Control *bar : a.createdControls())
        if (bar->kind() == model::Control::ScrollBarKind) {
            ASSERT_NE(partOf(bar), parts.end());
            EXPECT_FALSE(partOf(bar)->name.empty());
            EXPECT_FALSE(partOf(bar)->description.empty());
        }
    EXPECT_EQ(partOf(a.aktina)->description, a.Label3->caption());
    const std::string before = partOf(nullptr)->description;
    EXPECT_EQ(before.rfind("Source of radius 50 centred at (0, 0); on the screen: full shadow from "
                           "\u22128.90 to 8.90 (width 17.80)",
                           0),
              0u)
        << before;
    a.aktina->arrow(1);
    const std::vector<handlers::Described> after = handlers::described(FormId::apotelesma);
    EXPECT_NE(after.front().description, before);
    EXPECT_EQ(after.front().description.rfind("Source of radius 51 ", 0), 0u)
        << after.front().description;
    // The graph shows its curves after CALCULATIONS and says so.
    EXPECT_NE(handlers::described(FormId::grafiki).front().description.find("axes only"),
              std::string::npos);
    a.Command4->press();
    EXPECT_NE(handlers::described(FormId::grafiki).front().description.find("blue"),
              std::string::npos);
}

TEST_F(Explained, TheLinearSceneIsDescribedByTheSourcesOwnEnds)
{
    // The source's half-length is its own bar's, not the obstacle's: in the start scene 15 and
    // 10, and either may be the longer.
    struct Row
    {
        const char *name;
        int source, obstacle; // the half-lengths
    };
    const Row rows[] = {
        {"the start scene", 15, 10},
        {"a source shorter than the obstacle", 5, 25},
        {"a long source, a short obstacle", 30, 1},
    };
    auto &l = forms::linearsource();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        l.diastasipigis->setValue(row.source);
        l.diastasiemp->setValue(row.obstacle);
        const auto shown = [](int v) { return model::shownNumber(std::to_string(v)); };
        const std::string expected = "Source on x = 0 from " + shown(-row.source) + " to "
            + shown(row.source) + "; obstacle on x = " + shown(-l.thesiempodio->value())
            + " from " + shown(-row.obstacle) + " to " + shown(row.obstacle) + "; screen on x = "
            + shown(-l.thesiothoni->value()) + "; ";
        const std::string scene = handlers::described(FormId::linearsource).front().description;
        EXPECT_EQ(scene.rfind(expected, 0), 0u) << scene;
        const std::string diagram = handlers::described(FormId::diagrlinear).front().description;
        EXPECT_NE(diagram.find(expected), std::string::npos) << diagram;
    }
}

TEST_F(Explained, TheDataIsTheProfileOfTheSceneShownAndItsZones)
{
    const std::string data = handlers::cylindricalProfileCsv();
    EXPECT_EQ(data.rfind("y,photometric_1,relative_1,arc_1,ratio_1\n-300,", 0), 0u);
    EXPECT_EQ(std::count(data.begin(), data.end(), '\n'), 602);
    EXPECT_EQ(handlers::cylindricalZonesCsv(),
              "source,zone,from,to,width\n"
              "1,full shadow,-8.89899073392,8.89899073392,17.7979814678\n"
              "1,half-shadow,-131.101009266,-8.89899073392,122.202018532\n"
              "1,half-shadow,8.89899073392,131.101009266,122.202018532\n");
    const std::string linear = handlers::linearProfileCsv();
    EXPECT_EQ(std::count(linear.begin(), linear.end(), '\n'), 162);
    EXPECT_EQ(handlers::linearZonesCsv().rfind("source,zone,from,to,width\n1,", 0), 0u);
}

TEST(Fill, PlacesTakeTheirValuesInTheOrderTheTextPutsThem)
{
    struct Row
    {
        const char *pattern;
        std::initializer_list<std::string_view> values;
        const char *filled;
    };
    const Row rows[] = {
        {"from %1 to %2", {"a", "b"}, "from a to b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        {"100% and %3", {"a"}, "100% and %3"},
        {"%", {}, "%"},
        {"%1", {"%2"}, "%2"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(model::fill(row.pattern, row.values), row.filled) << row.pattern;
}

} // namespace
