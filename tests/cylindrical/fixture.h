// SPDX-License-Identifier: GPL-3.0-or-later
// A program as the user has it, on a 1920 × 1080 offscreen screen, with every surface recording
// and the kernel's messages recorded instead of shown.
#pragma once

#include "handlers/eisagogiki.h"
#include "app/shown.h"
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
    model::Surface &eikona() { return *forms::grafiki().eikona; }
    void clearAllOps()
    {
        for (model::Surface *s : std::initializer_list<model::Surface *> {
                 &forms::apotelesma(), &forms::grafiki(), forms::grafiki().eikona,
                 &forms::linearsource(), &forms::diagrlinear()})
            s->clearOps();
    }
    // Sets a control without running its handler.
    static void quietly(model::ScrollBar *bar, int value)
    {
        bar->change.setBlocked(true);
        bar->setValue(value);
        bar->change.setBlocked(false);
    }
    static void quietly(model::CheckBox *box, int value)
    {
        box->click.setBlocked(true);
        box->setValue(value);
        box->click.setBlocked(false);
    }
    static void quietly(model::OptionButton *option, bool value) { option->setValue(value); }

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
        handlers::eisagogiki_Command1_Click();
    }
};

} // namespace testsupport
