#pragma once

#include "model/signal.h"
#include "ui/editor.h"

#include <QObject>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace orvanel {

class FieldEdit;
class LegendLine;

// Runs one user action on the editor; the window wraps it with what must follow every action.
using Act = std::function<void(const std::function<void()> &)>;

// What ties one control to its item of the editor state: the control's Qt connections (this
// object is their context), the item's subscriptions, and any guard the pair needs. Destroying
// the binding ends all of them, so neither side calls into the other afterwards.
class ControlBinding : public QObject
{
public:
    ~ControlBinding() override = default;

protected:
    Connections m_subscriptions;
};

class FieldBinding final : public ControlBinding
{
public:
    FieldBinding(FieldEdit &edit, Field &field, Editor &editor, Act act);

private:
    void forwardSelection();

    FieldEdit &m_edit;
    Field &m_field;
    Editor &m_editor;
    Act m_act;
    bool m_forwardingSelection = false; // the editor takes over the user's selection
    bool m_focusSeen = false;
};

class OptionBinding final : public ControlBinding
{
public:
    OptionBinding(QRadioButton &button, Option &option, Editor &editor, const Act &act);
};

class ListBinding final : public ControlBinding
{
public:
    ListBinding(QListWidget &widget, GateList &list, Editor &editor, const Act &act, QMenu &popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget &m_widget;
    GateList &m_list;
    Editor &m_editor;
    QMenu &m_popup;
};

class LabelBinding final : public ControlBinding
{
public:
    // The editor writes the caption (captionFromEditor) or else only the bold flag.
    LabelBinding(QLabel &widget, const Label &label, bool captionFromEditor);
};

class LineBinding final : public ControlBinding
{
public:
    LineBinding(LegendLine &widget, const Line &line);
};

class PopupEntryBinding final : public ControlBinding
{
public:
    PopupEntryBinding(QAction &action, PopupEntry entry, Editor &editor, const Act &act);
};

class CommandBinding final : public ControlBinding
{
public:
    CommandBinding(QPushButton &button, void (Editor::*command)(), Editor &editor, const Act &act);
};

} // namespace orvanel
