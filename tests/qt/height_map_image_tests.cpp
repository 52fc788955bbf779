// PNG and BMP height maps through Qt's image reader, and loading them into the track's ground.

#include "fake_prompts.h"
#include "ui/qt/height_map_image.h"
#include "ui/track_height_map.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace orvanel {
namespace {

std::uint8_t pattern(int x, int y)
{
    return static_cast<std::uint8_t>(x * 3 + y * 7 + (x * y) % 5);
}

QImage image(int side, QImage::Format format, const std::function<void(QImage &, int, int)> &set)
{
    QImage result(side, side, format);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            set(result, x, y);
    return result;
}

QImage grey8(int side = 256)
{
    return image(side, QImage::Format_Grayscale8,
        [](QImage &i, int x, int y) { i.scanLine(y)[x] = pattern(x, y); });
}

// The low byte is one that rounding, instead of taking the high byte, would carry over.
QImage grey16()
{
    return image(256, QImage::Format_Grayscale16, [](QImage &i, int x, int y) {
        reinterpret_cast<quint16 *>(i.scanLine(y))[x] = quint16(pattern(x, y) * 256 + 0xff);
    });
}

QImage colour(QImage::Format format, QPoint tinted = { -1, -1 })
{
    return image(256, format, [format, tinted](QImage &i, int x, int y) {
        const int g = pattern(x, y);
        if (format == QImage::Format_RGBA64) {
            const quint16 w = quint16(g * 256 + 0xff);
            i.setPixelColor(
                x, y, QColor::fromRgba64(w, QPoint(x, y) == tinted ? quint16(w - 1) : w, w));
        } else {
            i.setPixel(x, y, QPoint(x, y) == tinted ? qRgb(g, g, g ^ 1) : qRgb(g, g, g));
        }
    });
}

std::string encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes.toStdString();
}

HeightMap patternMap()
{
    HeightMap map;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            map.setGrey(x, y, pattern(x, y));
    return map;
}

TEST(HeightMapImage, ReadsGreyOrRefuses)
{
    const std::string png8 = encoded(grey8(), "png");
    const struct
    {
        const char *name;
        std::string bytes;
        std::string refusal; // empty: the pattern is read
    } cases[] = {
        { "8-bit grey PNG", png8, "" },
        { "16-bit grey PNG by the high byte", encoded(grey16(), "png"), "" },
        { "colour PNG with R = G = B", encoded(colour(QImage::Format_RGB32), "png"), "" },
        { "16-bit colour PNG with R = G = B", encoded(colour(QImage::Format_RGBA64), "png"), "" },
        { "BMP", encoded(colour(QImage::Format_RGB32), "bmp"), "" },
        { "colour PNG, one pixel not grey", encoded(colour(QImage::Format_RGB32, { 3, 5 }), "png"),
            "The image is in colour: pixel (3, 5) has red 44, green 44 and blue 45; a height "
            "map is grey." },
        { "16-bit colour PNG, one pixel not grey",
            encoded(colour(QImage::Format_RGBA64, { 255, 255 }), "png"),
            "The image is in colour: pixel (255, 255) has red 63231, green 63230 and blue "
            "63231; a height map is grey." },
        { "PNG of 512 × 512", encoded(grey8(512), "png"),
            "The image is 512 × 512 pixels; a height map has 256 × 256." },
        { "BMP of 255 × 255", encoded(grey8(255), "bmp"),
            "The image is 255 × 255 pixels; a height map has 256 × 256." },
        { "PNG cut short", png8.substr(0, png8.size() / 2),
            "The PNG image is damaged (Unable to read image data)." },
        { "JPEG", encoded(grey8(), "jpeg"), "The file is not a PNG, BMP, PGM or raw height map." },
        { "empty", "", "The file is not a PNG, BMP, PGM or raw height map." },
    };
    const HeightMap expected = patternMap();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const HeightMapOutcome outcome = readHeightMapImage(c.bytes);
        if (c.refusal.empty()) {
            ASSERT_TRUE(std::holds_alternative<HeightMap>(outcome))
                << std::get<HeightMapRefused>(outcome).reason;
            EXPECT_TRUE(std::get<HeightMap>(outcome) == expected);
        } else {
            ASSERT_TRUE(std::holds_alternative<HeightMapRefused>(outcome));
            EXPECT_EQ(std::get<HeightMapRefused>(outcome).reason, c.refusal);
        }
    }
}

class TrackHeightMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        subscription = ground.changed.connect([this] { ++changes; });
    }

    std::string file(const char *name, const std::string &bytes)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return QFile::encodeName(path).toStdString();
    }

    QTemporaryDir folder;
    testing::FakePrompts prompts;
    TrackHeightMap ground { prompts, readHeightMapImage };
    int changes = 0;
    Connection subscription;
};

TEST_F(TrackHeightMapTest, LoadsAnImageAndRefusesAnotherSizeChangingNothing)
{
    const std::string good = file("valley.png", encoded(grey8(), "png"));
    ASSERT_TRUE(ground.loadFile(good));
    ASSERT_NE(ground.heightMap(), nullptr);
    EXPECT_TRUE(*ground.heightMap() == patternMap());
    EXPECT_EQ(ground.greyAt(3.5, 5.9), pattern(3, 5));
    EXPECT_EQ(changes, 1);

    const std::string large = file("large.png", encoded(grey8(512), "png"));
    EXPECT_FALSE(ground.loadFile(large));
    ASSERT_EQ(prompts.notices().size(), 1u);
    EXPECT_EQ(prompts.notices()[0].text,
        "The height map \"" + large
            + "\" could not be loaded. The image is 512 × 512 pixels; a height map has 256 × "
              "256.");
    EXPECT_EQ(prompts.notices()[0].title, "Orvanel");
    ASSERT_NE(ground.heightMap(), nullptr);
    EXPECT_TRUE(*ground.heightMap() == patternMap());
    EXPECT_EQ(changes, 1);
}

TEST_F(TrackHeightMapTest, DialogUsesTheHeightMapFilterAndClearRemovesTheMap)
{
    const std::string raw = file("flat.raw", std::string(65536, '\x07'));
    prompts.fileAnswers = { "", raw };
    EXPECT_FALSE(ground.loadFromDialog()); // cancelled
    EXPECT_EQ(ground.heightMap(), nullptr);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(ground.loadFromDialog());
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[1].kind, "open");
    EXPECT_EQ(prompts.asked[1].text, "Height maps (*.png *.bmp *.pgm *.raw)");
    EXPECT_EQ(ground.greyAt(255, 255), 7);

    ground.clear();
    EXPECT_EQ(ground.heightMap(), nullptr);
    EXPECT_EQ(ground.greyAt(0, 0), std::nullopt);
    EXPECT_EQ(changes, 2);
    ground.clear(); // nothing to clear: nobody is told
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace orvanel
