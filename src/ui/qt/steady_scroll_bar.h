// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QScrollBar>

#include <optional>

namespace orvanel {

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

    // How the last paint showed the bar; none before the first.
    std::optional<Look> m_painted;
};

} // namespace orvanel
