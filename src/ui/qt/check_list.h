// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/route_check.h"

#include <QAbstractItemView>
#include <QAbstractListModel>

namespace orvanel {

// The route check's rows as an item model, for the delegate that draws them and the selection
// that marks one. It follows the check run by run, so that each insertion or removal tells the
// view exactly which rows moved.
class CheckRows final : public QAbstractListModel
{
public:
    explicit CheckRows(QObject *parent);

    // Turns the rows shown into the check's rows by the check's last runs.
    void follow(const RouteCheck &check);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A row as shown: its text, its tooltip and whether it can be chosen.
    struct Row
    {
        QString text;
        QString tip;
        bool choosable = false;
    };

private:
    static Row shown(const RouteCheck::Row &row);

    // A list of its own kind, whose rows move as one block when one is inserted before them.
    QList<Row> m_rows;
};

} // namespace orvanel

// Moved as bytes, so that a row inserted near the top of hundreds moves them at once.
Q_DECLARE_TYPEINFO(orvanel::CheckRows::Row, Q_RELOCATABLE_TYPE);

namespace orvanel {

// A one-column list of rows of one height, as Qt's list view shows them, that places a row by
// arithmetic: a row inserted or removed moves the rows below it on the screen instead of laying
// every row out again. Keys, clicks, selection and tooltips are the item view's own.
class CheckList final : public QAbstractItemView
{
    Q_OBJECT

public:
    // Over rows of its own (CheckRows), until given another model.
    explicit CheckList(QWidget *parent = nullptr);

    // Turns the rows shown into the check's rows by the check's last runs, moving the rows
    // on the screen as they move in the list.
    void follow(const RouteCheck &check);

    int count() const;
    void setCurrentRow(int row);
    // The height of every row; 0 with no rows.
    int rowHeight() const;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void setModel(QAbstractItemModel *model) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(
        const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    int firstShown() const;
    int rowAt(int y) const;
    // The scroll bar's range and steps for the rows now.
    void updateRange();
    // Moves what the viewport shows from y down by dy pixels; what comes into view is painted.
    void shift(int y, int dy);

    CheckRows *m_rows = nullptr;
    // While following the check's runs, the scroll bar is set once at the end.
    bool m_following = false;
    mutable int m_rowHeight = -1;
    // The row under the pointer, drawn as hovered.
    QPersistentModelIndex m_hover;
};

} // namespace orvanel
