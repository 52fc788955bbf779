// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/prompts.h"

#include <QPointer>

#include <string>

class QDialog;
class QFileDialog;
class QWidget;

namespace orvanel {

// The commands' dialogs as the platform shows them: message boxes and one file dialog that
// keeps its settings from one use to the next.
class QtPrompts final : public Prompts
{
public:
    QtPrompts() = default;
    ~QtPrompts() override;
    QtPrompts(const QtPrompts &) = delete;
    QtPrompts &operator=(const QtPrompts &) = delete;

    // The window the dialogs stand over and give the focus back to, also when another window of
    // the program is active; without one, or while it is hidden, the window that is active when
    // a dialog opens.
    void setOwner(QWidget *window);

    bool confirm(const std::string &text, const std::string &title) override;
    SaveChoice askSave(const std::string &text, const std::string &title) override;
    void notice(const std::string &text, const std::string &title) override;
    std::string saveFileName(const std::string &filter, const std::string &proposed) override;
    std::string openFileName(const std::string &filter, const std::string &current) override;
    void browseFrom(const std::string &folder) override;

private:
    QWidget *owner() const;
    int runModal(QDialog &dialog) const;
    QFileDialog &fileDialog();
    std::string runFileDialog(bool save, const std::string &filter, const std::string &name);

    // The window that opens a dialog may go before the prompts do; it then takes the dialog
    // along, and the pointer turns null.
    QPointer<QFileDialog> m_fileDialog;
    QPointer<QWidget> m_owner;
    // Where the next file dialog starts; empty once it has.
    std::string m_startFolder;
};

} // namespace orvanel
