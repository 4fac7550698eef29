// SPDX-License-Identifier: GPL-3.0-or-later
// A program as the user has it, on a 1920 × 1080 offscreen screen, with every surface recording
// and the kernel's messages recorded instead of shown.
#pragma once

#include "app/eisagogiki.h"
#include "app/wiring.h"
#include "forms/forms.h"
#include "kernel/report.h"
#include "support/recorded.h"

#include <gtest/gtest.h>

namespace testsupport {

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::Surface::setRecordingByDefault(true);
        previous = kernel::setNotifier(&messages);
        app::wireForms();
    }
    void TearDown() override
    {
        forms::unloadAll();
        kernel::setNotifier(previous);
        platform::Surface::setRecordingByDefault(false);
    }
    forms::Apotelesma &a() { return forms::apotelesma(); }
    platform::Surface &eikona() { return *forms::grafiki().eikona; }
    void clearAllOps()
    {
        for (platform::Surface *s : std::initializer_list<platform::Surface *> {
                 &forms::apotelesma(), &forms::grafiki(), forms::grafiki().eikona,
                 &forms::linearsource(), &forms::diagrlinear()})
            s->clearOps();
    }
    // Sets a control without running its handler.
    template<class C, class V> static void quietly(C *control, V value)
    {
        const QSignalBlocker quiet(control);
        control->setValue(value);
    }

    kernel::RecordingNotifier messages;
    kernel::Notifier *previous = nullptr;
};

/// The program as CONTINUE leaves it: the standard view, with the linear source and the graph.
class StandardViewTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        app::eisagogiki_Command1_Click();
    }
};

} // namespace testsupport
