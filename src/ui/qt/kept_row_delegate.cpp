// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_row_delegate.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

#include <utility>

namespace orvanel {

namespace {

// Kept row pictures, about half a megabyte at most: a few screens of rows.
constexpr qsizetype keptRows = 64;

} // namespace

KeptRowDelegate::KeptRowDelegate(Width width, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_width(width)
{ }

void KeptRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    if ((row.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver))
        || row.backgroundBrush.style() != Qt::NoBrush || painter->device() == nullptr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const Look look { row.rect.size(), painter->device()->devicePixelRatioF(), row.font,
        row.palette.cacheKey(), row.palette.currentColorGroup(),
        (row.state & QStyle::State_Enabled) != 0 };
    if (!(look == m_look)) {
        m_rows.clear();
        m_earlier.clear();
        m_look = look;
    }
    auto kept = m_rows.find(row.text);
    if (kept == m_rows.end()) {
        QImage picture = m_earlier.value(row.text);
        if (picture.isNull()) {
            // Drawn by the standard delegate over the view's own background and in the format
            // of the pixels it is copied onto, so that the glyphs blend as they would there and
            // a kept row looks to the pixel like one drawn afresh (selected, say).
            const QPaintDevice *target
                = painter->paintEngine() ? painter->paintEngine()->paintDevice() : nullptr;
            const QImage::Format format = target && target->devType() == QInternal::Image
                ? static_cast<const QImage *>(target)->format()
                : QImage::Format_RGB32;
            picture = QImage(row.rect.size() * look.ratio, format);
            picture.setDevicePixelRatio(look.ratio);
            picture.fill(row.palette.color(QPalette::Base));
            QPainter on(&picture);
            QStyleOptionViewItem placed = option;
            placed.rect = QRect(QPoint(0, 0), row.rect.size());
            QStyledItemDelegate::paint(&on, placed, index);
        }
        if (m_rows.size() >= keptRows) {
            m_earlier = std::move(m_rows);
            m_rows.clear();
        }
        kept = m_rows.insert(row.text, picture);
    }
    painter->drawImage(row.rect.topLeft(), *kept);
}

QSize KeptRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (m_width == Width::Text)
        return QStyledItemDelegate::sizeHint(option, index);
    // The width is the view's, so none is asked for.
    if (m_height < 0 || option.font != m_heightFont) {
        m_heightFont = option.font;
        m_height = QStyledItemDelegate::sizeHint(option, index).height();
    }
    return { 1, m_height };
}

} // namespace orvanel
