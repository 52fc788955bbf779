// SPDX-FileCopyrightText: 2026 The Orvanel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_prompts.h"
#include "temp_folder.h"
#include "ui/qt/route_marks.h"
#include "ui/qt/view_image.h"

#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace orvanel {
namespace {

// A race route along y = 100 whose second gate faces away, at zoom 2.
struct MarkedRoute
{
    EditorState state;
    RouteCheck check { state, {}, nullptr, [](MapList) { return true; } };
    RouteMarks marks { check };
    MapZoom view { 2 };

    MarkedRoute()
    {
        check.show(true);
        state.lstRace.assign({ "100.000 098.000  100.000 102.000  01.00 BANNERS STRPOLE",
            "120.000 102.000  120.000 098.000  01.00 BANNER3 CHKPOLE",
            "140.000 098.000  140.000 102.000  01.00 BANNER3 CHKPOLE" });
    }

    QImage painted()
    {
        QImage image(512, 512, QImage::Format_RGB32);
        image.fill(Qt::white);
        // As the map lays them: the rings, then the chosen gate's over them.
        QPainter painter(&image);
        std::vector<QPoint> corners;
        if (const QImage *sprite = marks.places(view, corners)) {
            for (const QPoint &corner : corners)
                painter.drawImage(corner, *sprite);
        }
        marks.paintChosen(painter, view);
        return image;
    }
};

// Whether any pixel of the colour lies within the box around the view point.
bool colourNear(const QImage &image, QPoint centre, int half, QColor colour)
{
    // Both ends count, so half 12 scans 25 by 25 pixels. The match is exact: a pixel blended with
    // the background does not count. Callers keep the box within the image.
    for (int y = centre.y() - half; y <= centre.y() + half; ++y)
        for (int x = centre.x() - half; x <= centre.x() + half; ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

TEST(RouteMarks, RingTheGatesWithFindingsAndTheChosenOne)
{
    MarkedRoute r;
    ASSERT_EQ(r.check.model().markedGates(), (std::vector<GateRef> { { MapList::Race, 1 } }));
    QImage image = r.painted();
    // The middles at zoom 2: (200, 200), (240, 200), (280, 200).
    EXPECT_FALSE(colourNear(image, { 200, 200 }, 12, RouteMarks::markColour));
    EXPECT_TRUE(colourNear(image, { 240, 200 }, 12, RouteMarks::markColour));
    EXPECT_FALSE(colourNear(image, { 280, 200 }, 12, RouteMarks::markColour));
    EXPECT_FALSE(colourNear(image, { 280, 200 }, 14, RouteMarks::chosenColour));

    r.check.choose(GateRef { MapList::Race, 2 });
    image = r.painted();
    EXPECT_TRUE(colourNear(image, { 280, 200 }, 14, RouteMarks::chosenColour));
    // Turning gate 2 round ends its finding, and its mark.
    r.state.lstRace.remove(1);
    r.state.lstRace.insert(1, "120.000 098.000  120.000 102.000  01.00 BANNER3 CHKPOLE");
    image = r.painted();
    EXPECT_FALSE(colourNear(image, { 240, 200 }, 12, RouteMarks::markColour));
    // A chosen gate that is gone is drawn nowhere.
    r.check.choose(GateRef { MapList::Other, 5 });
    EXPECT_NO_FATAL_FAILURE(r.painted());
}

TEST(ViewImage, TheProfileStandsBelowTheMap)
{
    QImage map(512, 512, QImage::Format_RGB32);
    map.fill(Qt::red);
    QImage profile(420, 160, QImage::Format_RGB32);
    profile.fill(Qt::blue);

    const QImage alone = viewImage(map, nullptr);
    EXPECT_EQ(alone.size(), QSize(512, 512));
    EXPECT_EQ(alone.pixelColor(511, 511), QColor(Qt::red));

    const QImage both = viewImage(map, &profile);
    // A gap of 4 pixels parts the two: the profile takes rows 516 to 675 of 676.
    EXPECT_EQ(both.size(), QSize(512, 512 + 4 + 160));
    EXPECT_EQ(both.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(both.pixelColor(0, 516), QColor(Qt::blue));
    // The profile's last pixel, 420 - 1 across and 676 - 1 down.
    EXPECT_EQ(both.pixelColor(419, 675), QColor(Qt::blue));
    // Right of the 420 pixel wide profile and below the map, where neither picture reaches.
    EXPECT_EQ(both.pixelColor(500, 600), QColor(212, 208, 200)) << "the window's background";

    // A picture of a high-density screen keeps its device pixels.
    QImage dense(1024, 1024, QImage::Format_RGB32);
    dense.fill(Qt::green);
    dense.setDevicePixelRatio(2);
    // QImage::size() counts device pixels, so a result scaled to the ratio would show 512 here.
    EXPECT_EQ(viewImage(dense, nullptr).size(), QSize(1024, 1024));
}

TEST(ViewImage, FileNamesEndInPng)
{
    // A .png ending in either case is kept as typed, .chk is replaced, another ending gets .png
    // after it, and an empty name stays empty.
    const struct
    {
        const char *chosen;
        const char *file;
    } cases[] = {
        { "map.png", "map.png" },
        { "map.PNG", "map.PNG" },
        { "map", "map.png" },
        { "map.chk", "map.png" },
        { "map.jpg", "map.jpg.png" },
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(imageFileName(c.chosen), c.file);
    }
}

TEST(ViewImage, SavesAPngThroughTheSaveDialog)
{
    testing::TempFolder folder;
    ASSERT_TRUE(folder.valid());
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));

    testing::FakePrompts prompts;
    // Answered without an ending, so finding view.png below shows that the naming rule was
    // applied.
    prompts.fileAnswers = { folder.file("view") };
    ASSERT_TRUE(saveViewImage(image, prompts));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, "PNG images (*.png)");
    EXPECT_EQ(prompts.asked[0].title, "Map1.png");
    QImageReader reader(QString::fromStdString(folder.file("view.png")));
    EXPECT_EQ(reader.format(), "png");
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), image.size());
    // PNG is lossless, so the colour must come back exactly.
    EXPECT_EQ(back.pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(folder.names(), std::vector<std::string> { "view.png" }) << "no temporary left";

    // Cancelled: nothing written, nothing said.
    testing::FakePrompts cancelling;
    // No file answer was set, which stands for a cancelled dialog.
    EXPECT_FALSE(saveViewImage(image, cancelling));
    EXPECT_TRUE(cancelling.notices().empty());

    // A folder that does not exist: refused, with the file's name.
    testing::FakePrompts failing;
    const std::string missing = folder.file("no such folder/view.png");
    failing.fileAnswers = { missing };
    EXPECT_FALSE(saveViewImage(image, failing));
    ASSERT_EQ(failing.notices().size(), 1u);
    // The path already ends in .png, so the notice quotes it unchanged.
    EXPECT_NE(failing.notices()[0].text.find("\"" + missing + "\""), std::string::npos)
        << failing.notices()[0].text;
}

} // namespace
} // namespace orvanel
