// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace orvanel {

// A line edit that says when it gains the focus, and that can keep its selection visible
// after the focus has gone (a plain QLineEdit drops it).
class FieldEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit FieldEdit(QWidget *parent = nullptr);

    void setKeepsSelection(bool keeps) { m_keepsSelection = keeps; }

Q_SIGNALS:
    void focusGained(Qt::FocusReason reason);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    bool m_keepsSelection = false;
};

} // namespace orvanel
