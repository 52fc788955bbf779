// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "steady_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace orvanel {

SteadyScrollBar::Look SteadyScrollBar::look() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return { style()->subControlRect(
                 QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum() };
}

void SteadyScrollBar::sliderChange(SliderChange change)
{
    // A paint still to come shows the new state anyway; one already done may still be right.
    if (change != SliderOrientationChange && m_painted && look() == *m_painted)
        return;
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::paintEvent(QPaintEvent *event)
{
    m_painted = look();
    QScrollBar::paintEvent(event);
}

} // namespace orvanel
