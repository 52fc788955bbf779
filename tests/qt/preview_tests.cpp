#include "recording_surface.h"
#include "ui/qt/qt_surface.h"
#include "window_fixture.h"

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

TEST(QtSurface, DrawsInExactColoursOnThePersistentImage)
{
    QtSurface surface(QSize(530, 282));
    EXPECT_EQ(surface.systemColor(10), testing::RecordingSurface::background)
        << "the window and the eraser share one colour";
    EXPECT_EQ(surface.image().pixelColor(0, 0), background);

    std::vector<QRect> changed;
    surface.onChanged([&](const QRect &r) { changed.push_back(r); });
    surface.setPenWidth(2);
    surface.line(10, 10, 30, 10, { 192, 0, 0 });
    surface.setPenWidth(1);
    surface.circle(100, 100, 4, { 0, 0, 255 });

    const QImage &image = surface.image();
    EXPECT_EQ(image.pixelColor(20, 10), markerRed);
    EXPECT_EQ(image.pixelColor(104, 100), QColor(0, 0, 255)) << "on the outline";
    EXPECT_EQ(image.pixelColor(100, 100), background) << "an outline, not filled";
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_TRUE(changed[0].contains(QRect(10, 9, 21, 2)));
    EXPECT_TRUE(changed[1].contains(QRect(96, 96, 9, 9)));
}

} // namespace
} // namespace orvanel
