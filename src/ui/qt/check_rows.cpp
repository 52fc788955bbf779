// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_rows.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <utility>

namespace orvanel {

namespace {

// Kept row pictures, about half a megabyte at most: a few screens of rows.
constexpr qsizetype keptRows = 64;

} // namespace

void CheckRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    if ((row.state & (QStyle::State_Selected | QStyle::State_HasFocus))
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
            // Drawn by the standard delegate over the view's own background, so that a kept
            // row and one drawn afresh (selected, say) look alike to the pixel.
            picture = QImage(row.rect.size() * look.ratio, QImage::Format_RGB32);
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

QSize CheckRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Every row is one line: the style's height for the first, measured once per font. The
    // width is the view's (see the class note), so none is asked for.
    if (m_height < 0 || option.font != m_heightFont) {
        m_heightFont = option.font;
        m_height = QStyledItemDelegate::sizeHint(option, index).height();
    }
    return { 1, m_height };
}

SteadyScrollBar::Look SteadyScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return { style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum() };
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    // A paint still to come shows the new state anyway; one already done may still be right.
    if (change != SliderOrientationChange && m_everPainted && look() == m_painted)
        return;
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    m_painted = look();
    m_everPainted = true;
    QScrollBar::paintEvent(event);
}

} // namespace orvanel
