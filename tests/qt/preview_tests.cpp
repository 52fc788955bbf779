// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_surface.h"
#include "ui/qt/qt_surface.h"
#include "ui/surface_direction_preview.h"
#include "window_fixture.h"

#include <QPainter>

#include <string>

namespace orvanel {
namespace {

using WindowPreview = testing::WindowTest;

const QColor markerRed(192, 0, 0);
const QColor background(212, 208, 200);

// Every pixel of the preview square that is not the background.
int markedPixels(const QImage &image)
{
    int marked = 0;
    for (int y = 56; y <= 113; ++y) {
        for (int x = 456; x <= 513; ++x)
            marked += image.pixelColor(x, y) != background;
    }
    return marked;
}

TEST_F(WindowPreview, MarkerSurvivesHidingShowingAndRepainting)
{
    retype("Angle", "90");
    QTest::keyClick(field("Angle"), Qt::Key_Return);
    // Heading 90 ends at (504, 85), right of the centre.
    EXPECT_EQ(pixel(504, 85), markerRed);
    EXPECT_EQ(pixel(494, 85), markerRed) << "the line between centre and end";
    EXPECT_EQ(pixel(484, 104), background) << "nothing below the centre";
    const int marked = markedPixels(window->grab().toImage());
    EXPECT_GT(marked, 20);

    window->hide();
    QApplication::processEvents();
    window->showMinimized();
    QApplication::processEvents();
    window->showNormal();
    window->repaint();
    QApplication::processEvents();
    EXPECT_EQ(pixel(504, 85), markerRed);
    EXPECT_EQ(markedPixels(window->grab().toImage()), marked);
}

TEST_F(WindowPreview, ASecondPlotClearsTheFirstMarker)
{
    retype("Angle", "90");
    QTest::keyClick(field("Angle"), Qt::Key_Return);
    retype("Angle", "270");
    QTest::keyClick(field("Angle"), Qt::Key_Return);
    EXPECT_EQ(pixel(465, 84), markerRed) << "heading 270 ends left of the centre";
    EXPECT_EQ(pixel(504, 85), background);
    EXPECT_EQ(pixel(494, 85), background);
}

// The window keeps only the compass square and its margin; a marker at any heading must still
// be shown whole, as it would be on a surface of the whole client area.
TEST_F(WindowPreview, ShowsTheWholeMarkerAtEveryHeading)
{
    for (int heading = 0; heading < 360; heading += 15) {
        SCOPED_TRACE(heading);
        retype("Angle", std::to_string(heading).c_str());
        QTest::keyClick(field("Angle"), Qt::Key_Return);

        QtSurface whole(QRect(0, 0, 530, 282));
        SurfaceDirectionPreview preview(whole);
        preview.erasebox();
        preview.drawHeadingMarker(heading);
        const QImage shown = window->grab().toImage();
        int marker = 0;
        for (int y = 0; y < whole.image().height(); ++y) {
            for (int x = 0; x < whole.image().width(); ++x) {
                const QColor drawn = whole.image().pixelColor(x, y);
                if (drawn == background)
                    continue;
                ++marker;
                ASSERT_EQ(shown.pixelColor(x, y), drawn) << x << ", " << y;
            }
        }
        EXPECT_GT(marker, 20);
    }
}

// Every pixel of an image that is not the background.
int otherThanBackground(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != background;
    }
    return count;
}

// A kept area away from the client's corner, so that every call shows the origin's offset.
const QRect keptArea(40, 20, 100, 90);

TEST(QtSurface, DrawsInExactColoursOnlyInsideItsArea)
{
    QtSurface surface(keptArea);
    EXPECT_EQ(surface.systemColour(10), testing::RecordingSurface::background)
        << "the window and the eraser share one colour";
    EXPECT_EQ(surface.origin(), QPoint(40, 20));
    EXPECT_EQ(surface.image().size(), QSize(100, 90));
    EXPECT_EQ(otherThanBackground(surface.image()), 0);

    std::vector<QRect> changed;
    surface.onChanged([&](const QRect &r) { changed.push_back(r); });
    surface.setPenWidth(2);
    surface.line(50, 30, 70, 30, { 192, 0, 0 });
    surface.setPenWidth(1);
    surface.circle(100, 70, 4, { 0, 0, 255 });

    // The image's pixels are the client's, moved by the origin.
    const QImage &image = surface.image();
    EXPECT_EQ(image.pixelColor(60 - 40, 30 - 20), markerRed);
    EXPECT_EQ(image.pixelColor(104 - 40, 70 - 20), QColor(0, 0, 255)) << "on the outline";
    EXPECT_EQ(image.pixelColor(100 - 40, 70 - 20), background) << "an outline, not filled";
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_TRUE(changed[0].contains(QRect(50, 29, 21, 2))) << "in client pixels";
    EXPECT_TRUE(changed[1].contains(QRect(96, 66, 9, 9)));

    // Outside the area nothing is kept and nothing needs a repaint; across its border the
    // inside part is drawn.
    const QImage before = image.copy();
    changed.clear();
    surface.line(0, 5, 30, 5, { 192, 0, 0 });
    surface.setPenWidth(2);
    surface.line(150, 10, 200, 120, { 192, 0, 0 });
    surface.circle(10, 10, 4, { 0, 0, 255 });
    EXPECT_EQ(surface.image(), before);
    EXPECT_TRUE(changed.empty());
    surface.line(20, 60, 45, 60, { 192, 0, 0 });
    EXPECT_EQ(surface.image().pixelColor(0, 40), markerRed);
    EXPECT_EQ(surface.image().pixelColor(3, 40), markerRed);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(keptArea.contains(changed[0])) << "only the kept part is repainted";

    // Background rows over the whole area leave no trace of what was there.
    surface.setPenWidth(1);
    for (int y = 0; y < 90; ++y)
        surface.line(40, 20 + y, 139, 20 + y, testing::RecordingSurface::background);
    EXPECT_EQ(otherThanBackground(surface.image()), 0);
}

// A window repaints only the pixels a drawing really altered: the eraser's rows over the whole
// area followed by the same marker alter nothing, and a new marker alters only its box.
TEST(QtSurface, TakesOnlyThePixelsThatDiffer)
{
    QtSurface surface(keptArea);
    const QRect all(40, 20, 100, 90);
    EXPECT_TRUE(surface.takeAltered(all).isEmpty()) << "nothing drawn yet";

    surface.setPenWidth(1);
    surface.line(60, 40, 70, 40, { 192, 0, 0 });
    surface.line(65, 50, 65, 50, { 192, 0, 0 });
    EXPECT_EQ(surface.takeAltered(all), QRect(QPoint(60, 40), QPoint(70, 50)));
    EXPECT_TRUE(surface.takeAltered(all).isEmpty()) << "taken once";

    // Erased and drawn again the same: nothing to repaint.
    for (int y = 20; y < 110; ++y)
        surface.line(40, static_cast<float>(y), 139, static_cast<float>(y),
            testing::RecordingSurface::background);
    surface.line(60, 40, 70, 40, { 192, 0, 0 });
    surface.line(65, 50, 65, 50, { 192, 0, 0 });
    EXPECT_TRUE(surface.takeAltered(all).isEmpty());

    // Only the part asked about, and what the window was told of later still counts.
    surface.line(65, 50, 65, 50, testing::RecordingSurface::background);
    surface.line(100, 90, 110, 90, { 0, 0, 255 });
    EXPECT_EQ(surface.takeAltered(QRect(90, 80, 50, 30)), QRect(100, 90, 11, 1));
    EXPECT_EQ(surface.takeAltered(all), QRect(65, 50, 1, 1));
    EXPECT_TRUE(surface.takeAltered(QRect(0, 0, 500, 500)).isEmpty()) << "beyond the area";
}

// A one-pixel row is filled without a painter; it must cover exactly what the painter's pen
// covers, ends and clipping included.
TEST(QtSurface, OnePixelRowsCoverWhatThePenCovers)
{
    struct Case
    {
        const char *name;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        { "left to right", 50, 30, 80, 30 },
        { "right to left", 80, 31, 50, 31 },
        { "a single point", 60, 40, 60, 40 },
        { "the area's full width", 40, 50, 139, 50 },
        { "the first row", 45, 20, 55, 20 },
        { "the last row", 45, 109, 55, 109 },
        { "across the left border", 10, 60, 45, 60 },
        { "across the right border", 130, 61, 300, 61 },
        { "wider than the area", -20, 62, 400, 62 },
        { "left of the area", 0, 63, 39, 63 },
        { "right of the area", 140, 64, 160, 64 },
        { "above the area", 50, 19, 60, 19 },
        { "below the area", 50, 110, 60, 110 },
        { "between pixels", 50.5f, 70.5f, 60.5f, 70.5f },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QtSurface surface(keptArea);
        surface.setPenWidth(1);
        surface.line(c.x1, c.y1, c.x2, c.y2, { 192, 0, 0 });

        QImage expected(keptArea.size(), QImage::Format_RGB32);
        expected.fill(background);
        QPainter painter(&expected);
        painter.translate(-keptArea.topLeft());
        painter.setPen(QPen(markerRed, 1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2));
        painter.end();
        EXPECT_EQ(surface.image(), expected);
    }
}

} // namespace
} // namespace orvanel
