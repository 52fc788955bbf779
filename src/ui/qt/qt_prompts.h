#pragma once

#include "files/prompts.h"

#include <QPointer>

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

    bool confirm(const std::string &text, const std::string &title) override;
    SaveChoice askSave(const std::string &text, const std::string &title) override;
    void notice(const std::string &text, const std::string &title) override;
    std::string saveFileName(const std::string &filter, const std::string &proposed) override;
    std::string openFileName(const std::string &filter, const std::string &current) override;

    // The window the dialogs stand over; without one, the active window.
    void setWindow(QWidget *window) { m_window = window; }

private:
    QWidget *dialogParent() const;
    QFileDialog &fileDialog();
    std::string runFileDialog(bool save, const std::string &filter, const std::string &name);

    // The window that opens a dialog may go before the prompts do; it then takes the dialog
    // along, and the pointer turns null.
    QPointer<QFileDialog> m_fileDialog;
    QPointer<QWidget> m_window;
};

} // namespace orvanel
