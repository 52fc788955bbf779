// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProxyStyle>

#include <array>
#include <cstdint>

namespace orvanel {

// The application's style for scroll bars whose last few looks are kept as pictures. The style
// fills a bar's whole length with a gradient, and Qt hands a fill of more than about a hundred
// rows to its painting threads, whose waking up cost the map window more than its whole map on
// a zoom step. A bar that looks as one kept (a zoom step back, the window drawn again) is
// copied from its picture a band of rows at a time, which the painting thread does itself.
// A new look is drawn by the style as before, into its picture. Everything else goes to the
// style as it is.
class ScrollBarPictures final : public QProxyStyle
{
public:
    // Rows of a band: under the count at which Qt fills in threads.
    static constexpr int bandRows = 64;

    ScrollBarPictures();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;

    // How many looks were drawn by the style rather than copied: for tests.
    int drawnLooks() const { return m_drawn; }

private:
    // Everything of the style's option that the bar's pixels depend on.
    struct Look
    {
        const QStyle *style = nullptr; // the application's, which may change
        QRect rect;
        int state = 0;
        int direction = 0;
        qint64 palette = 0;
        int orientation = 0;
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int value = 0;
        int pageStep = 0;
        int singleStep = 0;
        bool upsideDown = false;
        int subControls = 0;
        int activeSubControls = 0;
        qreal ratio = 1;
        friend bool operator==(const Look &, const Look &) = default;
    };
    struct Kept
    {
        Look look;
        QImage picture;
        std::uint64_t used = 0; // when last shown; 0 for none kept
    };

    mutable std::array<Kept, 4> m_kept;
    mutable std::uint64_t m_uses = 0;
    mutable int m_drawn = 0;
};

} // namespace orvanel
