// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the user has it, without a toolkit: the windows come into being at their first use
// with the handlers connected, every surface records its operations, and the kernel's and the
// desktop's messages are recorded instead of shown. Each case starts from no window at all.
//
// Names in this file: none transliterated.
#pragma once

#include "forms/forms.h"
#include "handlers/connect.h"
#include "kernel/report.h"
#include "model/desktop.h"
#include "model/surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace coretest {

/// The model's own desktop (a 1920 × 1080 screen at 96 dpi), which keeps what it is asked to
/// show and how often it is asked to close every window.
class RecordingDesktop : public model::Desktop
{
public:
    void closeAll() override { ++closed; }
    void showMessage(const std::string &text) override { messages.push_back(text); }
    std::vector<std::string> messages;
    int closed = 0;
};

class CoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { handlers::connectHandlers(); }

    void SetUp() override
    {
        reset();
        model::Surface::setRecordingByDefault(true);
        model::setDesktop(&desktop);
        previousNotifier = kernel::setNotifier(&notices);
        nonFiniteBefore = model::Surface::nonFiniteCount();
    }
    void TearDown() override
    {
        reset();
        kernel::setNotifier(previousNotifier);
        model::setDesktop(nullptr);
        model::Surface::setRecordingByDefault(false);
    }

    static void reset()
    {
        forms::unloadAll();
        model::resetProgramEnded();
        forms::zoomflag = 0;
    }

    /// Every surface; the windows come into being at their first use.
    static std::vector<model::Surface *> surfaces()
    {
        return {&forms::apotelesma(),   &forms::grafiki(),     forms::grafiki().eikona,
                &forms::linearsource(), &forms::diagrlinear(), &forms::eisagogiki()};
    }

    RecordingDesktop desktop;
    kernel::RecordingNotifier notices;
    kernel::Notifier *previousNotifier = nullptr;
    std::uint64_t nonFiniteBefore = 0;
};

/// The core past the introduction: CONTINUE pressed, the four windows shown; the program's
/// language given back to English afterwards.
class ContinuedTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        forms::eisagogiki().Command1->press(); // CONTINUE
    }
    void TearDown() override
    {
        model::setTranslator(nullptr);
        CoreTest::TearDown();
    }
};

} // namespace coretest
