// SPDX-License-Identifier: GPL-3.0-or-later
// The installed failure sink.
#include "report.h"

namespace kernel {

namespace {
RecordingNotifier g_default;
Notifier *g_current = &g_default;
} // namespace

Notifier *setNotifier(Notifier *n)
{
    Notifier *previous = g_current;
    g_current = n ? n : &g_default;
    return previous;
}

Notifier &notifier()
{
    return *g_current;
}

void report(const std::string &text)
{
    g_current->message(text);
}

} // namespace kernel
