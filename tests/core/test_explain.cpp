// SPDX-License-Identifier: GPL-3.0-or-later
// What the core tells about its drawings without a toolkit, as the browser asks for it: the
// readout where a pointer rests, the names and descriptions a screen reader reads, and the
// numbers behind the graph and the linear diagram.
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
#include "model/format.h"

#include <algorithm>
#include <cmath>

namespace {

using coretest::CoreTest;
using forms::FormId;

class Explained : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        forms::eisagogiki().Command1->press(); // CONTINUE
    }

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
