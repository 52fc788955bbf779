// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_binding.h"

#include "latin1.h"
#include "legend_line.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace orvanel {

namespace {

// Bold or not, leaving the rest of the widget's font alone.
void setBold(QWidget &widget, bool bold)
{
    QFont font = widget.font();
    // Runs on every change of an option or a bold-only label, also when the weight stays the same;
    // then no font is set and no font change event follows.
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    widget.setFont(font);
}

void mirrorOption(QRadioButton &button, const Option &option)
{
    // setChecked emits toggled when the state flips; blocked, a change that comes from the editor
    // is not reported as if the user had made it.
    const QSignalBlocker blocker(&button);
    button.setChecked(option.isOn());
    button.setEnabled(option.isEnabled());
    setBold(button, option.isBold());
}

} // namespace

// The caller must keep the returned binding: dropping it disconnects the click at once. The editor
// and the runner are held by reference and have to outlive it; the command pointer is copied.
std::unique_ptr<ControlBinding> bindCommand(
    QPushButton &button, void (Editor::*command)(), Editor &editor, ActionRunner &actions)
{
    auto binding = std::make_unique<ControlBinding>();
    binding->connectQt(&button, &QPushButton::clicked,
        [&actions, &editor, command] { actions.runAction([&] { (editor.*command)(); }); });
    return binding;
}

std::unique_ptr<ControlBinding> bindLine(LegendLine &widget, const Line &line)
{
    auto binding = std::make_unique<ControlBinding>();
    // Sets no width at binding time, unlike the first mirroring in bindLabel and bindOption: the
    // widget keeps its own until the line next changes.
    binding->subscribe(
        line.changed.connect([&widget, &line] { widget.setLineWidth(line.width()); }));
    return binding;
}

std::unique_ptr<ControlBinding> bindLabel(
    QLabel &widget, const Label &label, bool captionFromEditor)
{
    const auto mirror = [&widget, &label, captionFromEditor] {
        if (captionFromEditor)
            widget.setText(toQString(label.caption()));
        else
            setBold(widget, label.isBold());
    };
    // Shows the present state first, since the subscription only reports later changes. It gets a
    // copy of the lambda, whose references are to the widget and the label, not to locals.
    mirror();
    auto binding = std::make_unique<ControlBinding>();
    binding->subscribe(label.changed.connect(mirror));
    return binding;
}

std::unique_ptr<ControlBinding> bindOption(
    QRadioButton &button, Option &option, Editor &editor, ActionRunner &actions)
{
    mirrorOption(button, option);
    auto binding = std::make_unique<ControlBinding>();
    // No loop arises from this: setChecked does not emit clicked, so mirroring never leads back to
    // chooseOption.
    binding->subscribe(
        option.changed.connect([&button, &option] { mirrorOption(button, option); }));
    // Qt has checked the button already; the editor runs the click handling, and every option
    // it changes shows itself through its own binding.
    binding->connectQt(&button, &QAbstractButton::clicked,
        [&actions, &editor, &option] { actions.runAction([&] { editor.chooseOption(option); }); });
    return binding;
}

std::unique_ptr<ControlBinding> bindPopupEntry(
    QAction &action, PopupEntry entry, Editor &editor, ActionRunner &actions)
{
    auto binding = std::make_unique<ControlBinding>();
    binding->connectQt(&action, &QAction::triggered,
        [&actions, &editor, entry] { actions.runAction([&] { editor.choosePopupEntry(entry); }); });
    // Other entries keep the enabled state their action already has.
    if (entry == PopupEntry::mnuUndo) {
        const MenuEntry &undo = editor.state().mnuUndo;
        action.setEnabled(undo.isEnabled());
        binding->subscribe(
            undo.changed.connect([&action, &undo] { action.setEnabled(undo.isEnabled()); }));
    }
    return binding;
}

} // namespace orvanel
