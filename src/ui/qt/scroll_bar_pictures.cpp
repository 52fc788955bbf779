// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scroll_bar_pictures.h"

#include <QPaintDevice>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace orvanel {

ScrollBarPictures::ScrollBarPictures()
    : QProxyStyle(nullptr)
{ }

void ScrollBarPictures::drawComplexControl(ComplexControl control,
    const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // Only a plain painter (no transform or opacity of its own) is given a picture, which it
    // draws the same way.
    if (control != CC_ScrollBar || !bar || bar->rect.isEmpty() || !painter->device()
        || !painter->transform().isIdentity() || painter->opacity() != 1
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const Look look { baseStyle(), bar->rect, static_cast<int>(bar->state), bar->direction,
        bar->palette.cacheKey(), bar->orientation, bar->minimum, bar->maximum, bar->sliderPosition,
        bar->sliderValue, bar->pageStep, bar->singleStep, bar->upsideDown,
        static_cast<int>(bar->subControls), static_cast<int>(bar->activeSubControls), ratio };
    auto kept = std::find_if(
        m_kept.begin(), m_kept.end(), [&](const Kept &k) { return k.used && k.look == look; });
    if (kept == m_kept.end()) {
        // The look shown longest ago makes room.
        kept = std::min_element(m_kept.begin(), m_kept.end(),
            [](const Kept &a, const Kept &b) { return a.used < b.used; });
        kept->look = look;
        kept->picture = QImage(bar->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        kept->picture.setDevicePixelRatio(ratio);
        kept->picture.fill(Qt::transparent);
        QPainter picture(&kept->picture);
        picture.translate(-bar->rect.topLeft());
        QProxyStyle::drawComplexControl(control, option, &picture, widget);
        ++m_drawn;
    }
    kept->used = ++m_uses;
    const QImage &picture = kept->picture;
    for (int top = 0; top < picture.height(); top += bandRows) {
        const int rows = std::min(bandRows, picture.height() - top);
        painter->drawImage(QRectF(bar->rect.left(), bar->rect.top() + top / ratio,
                               picture.width() / ratio, rows / ratio),
            picture, QRectF(0, top, picture.width(), rows));
    }
}

} // namespace orvanel
