// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's one way to tell the user something went wrong: a small sink interface that the
// program connects to a modal message box and tests connect to a recorder. No Qt here.
//
// Names in this file: none transliterated.
#pragma once

#include <string>
#include <vector>

namespace kernel {

/// Receives one-line messages meant for the user ("invalid arguments in rf").
/// The program's notifier shows a modal box and returns when the user has closed it.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void message(const std::string &text) = 0;
};

/// A notifier that keeps every message, in order; the default one, and the one tests install.
class RecordingNotifier : public Notifier
{
public:
    void message(const std::string &text) override { m_messages.push_back(text); }
    const std::vector<std::string> &messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    std::vector<std::string> m_messages;
};

/// Installs the notifier that report() uses; nullptr restores the default recorder.
/// Returns the notifier that was installed before.
Notifier *setNotifier(Notifier *notifier);

/// The notifier report() currently uses (never null).
Notifier &notifier();

/// Sends a message to the installed notifier.
void report(const std::string &text);

} // namespace kernel
