// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/scroll_bar_pictures.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvanel {
namespace {

// A bar drawn by the style as it is, and one through the kept pictures, in the same state.
struct Bars
{
    ScrollBarPictures pictures;
    std::unique_ptr<QScrollBar> plain;
    std::unique_ptr<QScrollBar> cut;

    Bars(Qt::Orientation orientation, QSize size)
        : plain(std::make_unique<QScrollBar>(orientation))
        , cut(std::make_unique<QScrollBar>(orientation))
    {
        cut->setStyle(&pictures);
        for (QScrollBar *bar : { plain.get(), cut.get() }) {
            bar->resize(size);
            bar->setRange(0, 900);
            bar->setPageStep(300);
            bar->show();
        }
    }
    ~Bars()
    {
        // The bar goes before the style it uses.
        cut.reset();
    }

    void each(const std::function<void(QScrollBar &)> &act)
    {
        act(*plain);
        act(*cut);
    }

    void expectSame(const char *what)
    {
        SCOPED_TRACE(what);
        const QImage want = plain->grab().toImage();
        const QImage got = cut->grab().toImage();
        ASSERT_EQ(want.size(), got.size());
        EXPECT_TRUE(want == got);
    }
};

void mouse(QScrollBar &bar, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, bar.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
}

TEST(ScrollBarPictures, DrawTheSamePixelsAsTheStyleInEveryState)
{
    // Long bars, as beside the zoomed map, and short ones of less than a band.
    for (const auto &[orientation, size] :
        { std::pair { Qt::Vertical, QSize(16, 517) }, std::pair { Qt::Horizontal, QSize(700, 16) },
            std::pair { Qt::Vertical, QSize(16, 40) } }) {
        SCOPED_TRACE(orientation == Qt::Vertical ? "vertical" : "horizontal");
        Bars bars(orientation, size);
        bars.expectSame("at the start");
        bars.each([](QScrollBar &bar) { bar.setValue(450); });
        bars.expectSame("half way");
        bars.each([](QScrollBar &bar) { bar.setValue(900); });
        bars.expectSame("at the end");
        // The pointer over the handle, then the handle held down.
        const QPoint middle(size.width() / 2, size.height() / 2);
        bars.each([&](QScrollBar &bar) {
            bar.setValue(450);
            mouse(bar, QEvent::MouseMove, middle, Qt::NoButton);
        });
        bars.expectSame("hovered");
        bars.each(
            [&](QScrollBar &bar) { mouse(bar, QEvent::MouseButtonPress, middle, Qt::LeftButton); });
        bars.expectSame("pressed");
        bars.each(
            [&](QScrollBar &bar) { mouse(bar, QEvent::MouseButtonRelease, middle, Qt::NoButton); });
        bars.each([](QScrollBar &bar) { bar.setEnabled(false); });
        bars.expectSame("disabled");
    }
}

TEST(ScrollBarPictures, CopyALookKeptAndDrawANewOne)
{
    Bars bars(Qt::Vertical, QSize(16, 517));
    bars.cut->grab();
    const int first = bars.pictures.drawnLooks();
    EXPECT_GE(first, 1);
    // The same look again, as after a zoom step and back: copied, not drawn.
    bars.cut->grab();
    EXPECT_EQ(bars.pictures.drawnLooks(), first);
    // A moved handle is a new look, and its pixels are the style's.
    bars.each([](QScrollBar &bar) { bar.setValue(300); });
    bars.expectSame("moved");
    EXPECT_GT(bars.pictures.drawnLooks(), first);
    // A longer bar too.
    bars.each([](QScrollBar &bar) { bar.resize(16, 600); });
    const int before = bars.pictures.drawnLooks();
    bars.expectSame("longer");
    EXPECT_GT(bars.pictures.drawnLooks(), before);
}

} // namespace
} // namespace orvanel
