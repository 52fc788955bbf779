// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace orvanel {

// The modal dialogs the commands need; the window shows them, tests answer them in advance.
// The answers to a question about unsaved changes.
enum class SaveChoice { Save, Discard, Cancel };

class Prompts
{
public:
    virtual ~Prompts() = default;
    // Yes/No with the warning icon and No as the default; true for Yes.
    virtual bool confirm(const std::string &text, const std::string &title) = 0;
    // Save, Discard and Cancel, with the warning icon and Save as the default.
    virtual SaveChoice askSave(const std::string &text, const std::string &title) = 0;
    // A message with an OK button and no icon.
    virtual void notice(const std::string &text, const std::string &title) = 0;
    // The save dialog with one filter, proposing a file name; the empty text when cancelled.
    virtual std::string saveFileName(const std::string &filter, const std::string &proposed) = 0;
    // The open dialog with one filter, starting at the dialog's last file name; the empty text
    // when cancelled.
    virtual std::string openFileName(const std::string &filter, const std::string &current) = 0;
    // The next file dialog, Save's or Load's, starts in this folder (a file was named on the
    // command line or dropped); the ones after it where the user left it.
    virtual void browseFrom(const std::string &folder) = 0;
};

} // namespace orvanel
