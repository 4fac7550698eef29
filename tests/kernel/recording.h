// SPDX-License-Identifier: GPL-3.0-or-later
// A test helper: installs a recording notifier for the length of a scope, so a test can see
// every message the kernel sends, and restores the previous notifier afterwards.
//
// Names in this file: none transliterated.
#pragma once

#include "kernel/report.h"

#include <string>
#include <vector>

namespace testing_support {

class RecordingScope
{
public:
    RecordingScope()
        : m_previous(kernel::setNotifier(&m_recorder))
    {
    }
    ~RecordingScope() { kernel::setNotifier(m_previous); }
    RecordingScope(const RecordingScope &) = delete;
    RecordingScope &operator=(const RecordingScope &) = delete;

    const std::vector<std::string> &messages() const { return m_recorder.messages(); }
    void clear() { m_recorder.clear(); }

private:
    kernel::RecordingNotifier m_recorder;
    kernel::Notifier *m_previous;
};

} // namespace testing_support
