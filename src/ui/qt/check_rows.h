// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace orvanel {

// The check's rows: one line each, as wide as the view and cut short with an ellipsis there,
// so that the list never scrolls sideways. A row that is neither selected nor focused is
// drawn once, as the standard delegate draws it, and its picture kept: a change of the route
// moves the rows shown rather than altering them, and drawing the same texts' glyphs again
// on every repaint cost more than the rest of a Plot.
class CheckRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // What a kept picture depends on besides its text.
    struct Look
    {
        QSize size;
        qreal ratio = 0;
        QFont font;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Normal;
        bool enabled = false;
        friend bool operator==(const Look &, const Look &) = default;
    };

    mutable QHash<QString, QImage> m_rows;
    // The pictures of the rows shown before the last round, kept until the next one, so that a
    // row that comes back is not drawn again and no more than two rounds are held.
    mutable QHash<QString, QImage> m_earlier;
    mutable Look m_look;
    mutable QFont m_heightFont;
    mutable int m_height = -1;
};

// A scroll bar that repaints only when it would look different. A row or two more on a long
// list changes the range but leaves the handle where it was, and the style fills the bar's
// whole length with a gradient, which Qt spreads over its painting threads.
class SteadyScrollBar final : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Look
    {
        QRect handle;
        bool atMinimum = false;
        bool atMaximum = false;
        friend bool operator==(const Look &, const Look &) = default;
    };
    Look look() const;

    Look m_painted;
    bool m_everPainted = false;
};

} // namespace orvanel
