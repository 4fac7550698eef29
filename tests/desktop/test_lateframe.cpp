// SPDX-License-Identifier: GPL-3.0-or-later
// A frame that the window manager reports only after the windows were drawn (fluxbox, fvwm and
// awesome do so): each window is placed again on it and shows, at its new size, what the user's
// steps so far showed, nothing more and nothing drawn again by the program; the controls placed in
// a window's units go back to their places in them.
//
// Names in this file: none transliterated.
#include "../cylindrical/fixture.h"
#include "cylindrical/scene_parts.h"
#include "handlers/apotelesma_events.h"
#include "model/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"

#include <QApplication>
#include <QScreen>

#include <cmath>

using app::shown;
using model::DrawOp;

namespace {

// A title bar of 23 pixels and a border of 5 around the client area.
const QMargins kLateFrame(5, 23, 5, 5);

struct Kept
{
    platform::Form *window;
    std::vector<DrawOp> drawing;
    std::size_t recorded;
    QSize size;
};

class LateFrameTest : public testsupport::StandardViewTest
{
protected:
    void TearDown() override
    {
        platform::pretendFrameMargins(std::nullopt);
        StandardViewTest::TearDown();
    }
    std::vector<platform::Form *> four()
    {
        return {&shown(forms::apotelesma()), &shown(forms::grafiki()),
                &shown(forms::linearsource()), &shown(forms::diagrlinear())};
    }
    // What each visible window shows and recorded, before the report.
    std::vector<Kept> keep()
    {
        QApplication::processEvents();
        std::vector<Kept> kept;
        for (platform::Form *w : four())
            if (w->isVisible())
                kept.push_back({w, w->drawingAsItStands(), w->ops().size(), w->size()});
        return kept;
    }
    // The window manager reports its frame for every window, as the X11 event filter passes it on.
    void reportLateFrame()
    {
        platform::pretendFrameMargins(kLateFrame);
        for (platform::Form *w : four())
            w->frameReported();
        QApplication::processEvents();
    }
    // The drawing as it stands, drawn on a fresh surface of the window's size.
    static QImage drawnAfresh(const platform::Form &w, const std::vector<DrawOp> &drawing)
    {
        platform::Surface fresh;
        fresh.resize(w.size());
        fresh.setBackColor(w.backColor());
        const model::UserFrame frame(w.frame(), w.width(), w.height());
        for (const DrawOp &op : drawing)
            fresh.draw(op, frame);
        return fresh.image().copy(QRect(QPoint(0, 0), w.size()));
    }
    // Checks each window against what it showed before the report.
    void expectDrawnAsBefore(const std::vector<Kept> &kept)
    {
        for (const Kept &k : kept) {
            const platform::Form &w = *k.window;
            SCOPED_TRACE(w.windowTitle().toStdString());
            EXPECT_EQ(w.size(), k.size.shrunkBy(kLateFrame)) << "placed again on the frame";
            EXPECT_EQ(w.ops().size(), k.recorded) << "the program drew again";
            const std::vector<DrawOp> now = w.drawingAsItStands();
            ASSERT_EQ(now.size(), k.drawing.size());
            for (std::size_t i = 0; i < now.size(); ++i)
                EXPECT_TRUE(model::drawsTheSame(now[i], k.drawing[i])) << "operation " << i;
            const QImage shownNow = w.image().copy(QRect(QPoint(0, 0), w.size()));
            EXPECT_TRUE(shownNow == drawnAfresh(w, now))
                << "the window shows more or less than its drawing";
        }
    }
    // The colour at the first source's centre.
    QRgb sourceCentre()
    {
        const platform::Form &w = shown(a());
        const cylindrical::Scene s = cylindrical::readScene();
        const QPointF p = w.toPixels(s.x, s.y);
        return w.image().pixel(int(std::floor(p.x())), int(std::floor(p.y())));
    }
};

} // namespace

TEST_F(LateFrameTest, AfterContinueTheWindowsShowTheFirstDrawingAtTheirNewSize)
{
    const QRgb centre = sourceCentre();
    const std::vector<Kept> kept = keep();
    ASSERT_EQ(kept.size(), 4u);
    reportLateFrame();
    expectDrawnAsBefore(kept);
    // The first drawing outlines the source; a build run again would fill it.
    for (const DrawOp &op : shown(a()).drawingAsItStands())
        EXPECT_FALSE(op.kind == DrawOp::Circle && op.filled
                     && op.fillColour == model::RGB(100, 100, 100))
            << "a filled disc at " << op.x1 << ", " << op.y1;
    EXPECT_EQ(sourceCentre(), centre);
    EXPECT_NE(sourceCentre(), qRgb(100, 100, 100));
}

TEST_F(LateFrameTest, TheLinearSourcesBarsGoBackToTheirPlacesInTheWindowsUnits)
{
    auto &l = forms::linearsource();
    const model::Control *controls[]
        = {l.thesiempodio, l.diastasipigis, l.thesiothoni, l.diastasiemp,
           l.Label1,       l.Label2,        l.Label3,      l.Label4};
    reportLateFrame();
    const double unitsPerPixel = std::fabs(1 / l.pixelsPerUnitY());
    double top = 8 - 20;
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        if (i == 4)
            top = 8 - 20;
        EXPECT_NEAR(model::controlTop(*controls[i]), top, unitsPerPixel) << "control " << i;
        top -= 5;
    }
}

TEST_F(LateFrameTest, InTheZoomViewTheDrawingAndTheExaminedPointsBarStay)
{
    handlers::Command2_Click();
    const std::vector<Kept> kept = keep();
    reportLateFrame();
    expectDrawnAsBefore(kept);
    EXPECT_NEAR(model::controlLeft(*a().thesiy), cylindrical::kExaminedPointBarX,
                std::fabs(1 / shown(a()).pixelsPerUnitX()));
}

TEST_F(LateFrameTest, AWindowKeptAtAnotherSizeIsDrawnWholeAtItNothingLeftFromBefore)
{
    // A window manager that keeps every window on all of the screen (matchbox) keeps the
    // cylindrical-sources window there after ZOOM and BACK, under the drawing made for a quarter.
    handlers::Command2_Click();
    handlers::Command3_Click();
    const std::vector<Kept> kept = keep();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    platform::Form &w = shown(a());
    ASSERT_NE(w.size(), screen);
    w.heldAt(screen);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), screen);
    EXPECT_EQ(w.ops().size(), kept.front().recorded) << "the program drew again";
    EXPECT_TRUE(w.image().copy(QRect(QPoint(0, 0), w.size()))
                == drawnAfresh(w, w.drawingAsItStands()))
        << "the window shows more or less than its drawing";
}
