// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window keeps the light colours it was drawn for under a dark desktop palette, pixel
// for pixel; the track map and the route panel follow the desktop's palette, and their texts
// stay readable (a contrast of at least 4.5:1) under both.

#include "route/route_model.h"
#include "ui/qt/check_list.h"
#include "ui/qt/map_canvas.h"
#include "ui/qt/map_window.h"
#include "ui/qt/route_panel.h"
#include "window_fixture.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvanel {
namespace {

// A dark desktop scheme: light texts on dark grounds.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(238, 238, 238);
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(66, 66, 66));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::red);
        p.setColor(group, QPalette::Light, QColor(90, 90, 90));
        p.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        p.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
        p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::ToolTipBase, QColor(25, 25, 25));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
    }
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText }) {
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Button, window);
    return p;
}

double luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text from its pixels: the ground is the most common colour of the area,
// the text the pixel that stands out from it the most (a glyph's stem is drawn in the text's
// own colour). Fails where the area holds one colour only: no text was drawn.
double textContrast(const QImage &area)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y) | 0xff000000];
    }
    EXPECT_GT(counts.size(), 1U) << "no text in the area";
    const QRgb ground
        = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
              return a.second < b.second;
          })->first;
    double best = 1;
    for (const auto &[colour, count] : counts)
        best = std::max(best, contrast(QColor(colour), QColor(ground)));
    return best;
}

class DesktopPalette : public testing::WindowTest
{
protected:
    void SetUp() override
    {
        m_saved = QApplication::palette();
        // A steady caret: the same window grabbed twice shows the same pixels.
        m_flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setPalette(m_saved);
        QApplication::setCursorFlashTime(m_flash);
    }

    static void useDarkPalette()
    {
        QApplication::setPalette(darkPalette());
        QApplication::processEvents();
    }

    // The track map with three race gates and the route panel open.
    MapWindow &openMapWithRoute()
    {
        retype("Y1val", "100");
        for (const int x : { 40, 60, 80 })
            plotAt(x);
        window->showTrackMap();
        MapWindow &map = *window->trackMap();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&map));
        window->mapEditor().showRoute(true);
        QApplication::processEvents();
        return map;
    }

    // The area where the map writes a race gate's number: right of and above its left post.
    static QImage numberArea(MapWindow &map, int index)
    {
        const auto &gates = map.mapEditor().trackMap().layer(MapList::Race).gates();
        const ViewPoint post = map.mapEditor().zoom().toView(gates.at(index)->left);
        const QImage canvas = map.canvas().grab().toImage();
        return canvas.copy(QRect(int(post.x) + 5, int(post.y) - 13, 8, 12));
    }

    void expectReadable(MapWindow &map)
    {
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE("race gate " + std::to_string(index + 1));
            EXPECT_GE(textContrast(numberArea(map, index)), 4.5);
        }
        auto *status = map.findChild<QLabel *>("mapStatus");
        ASSERT_NE(status, nullptr);
        ASSERT_FALSE(status->text().isEmpty());
        {
            SCOPED_TRACE("status line");
            EXPECT_GE(textContrast(status->grab().toImage()), 4.5);
        }
        CheckList &check = map.routePanel()->check();
        ASSERT_GT(check.count(), 0);
        const QRect row = check.visualRect(check.model()->index(0, 0));
        SCOPED_TRACE("check row");
        EXPECT_GE(textContrast(check.viewport()->grab(row).toImage()), 4.5);
    }

private:
    QPalette m_saved;
    int m_flash = 0;
};

TEST_F(DesktopPalette, TheMainWindowIsPixelForPixelTheSameUnderADarkPalette)
{
    const QImage light = window->grab().toImage();
    useDarkPalette();
    EXPECT_EQ(window->grab().toImage(), light) << "the open window changed";

    // A window made under the dark palette looks the same as well.
    MainWindow second(prompts);
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    EXPECT_EQ(second.grab().toImage(), light) << "a window made under it differs";
}

TEST_F(DesktopPalette, TheMapAndThePanelFollowTheDesktopAndStayReadable)
{
    MapWindow &map = openMapWithRoute();
    {
        SCOPED_TRACE("light palette");
        expectReadable(map);
    }
    useDarkPalette();
    EXPECT_EQ(map.palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
    EXPECT_EQ(map.routePanel()->check().palette().color(QPalette::Base),
        darkPalette().color(QPalette::Base));
    SCOPED_TRACE("dark palette");
    expectReadable(map);
}

} // namespace
} // namespace orvanel
