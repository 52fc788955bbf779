// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStyledItemDelegate>

namespace orvanel {

// A list's rows as the standard delegate draws them, where a row that is not selected, focused
// or under the pointer is drawn once and its picture kept. A Plot or a change of the route moves
// the rows shown rather than altering them, and laying out and drawing the same texts' glyphs again
// on every repaint cost more than the rest of the Plot. The pictures are the standard delegate's
// own pixels, drawn over the view's background.
class KeptRowDelegate final : public QStyledItemDelegate
{
public:
    enum class Width {
        // The rows' own width, as the standard delegate gives it.
        Text,
        // One line each, as wide as the view and cut short with an ellipsis there, so that the
        // list never scrolls sideways; only the first row's height is measured, once a font.
        View,
    };

    KeptRowDelegate(Width width, QObject *parent);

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
    Width m_width;
    mutable Look m_look;
    mutable QFont m_heightFont;
    mutable int m_height = -1;
};

} // namespace orvanel
