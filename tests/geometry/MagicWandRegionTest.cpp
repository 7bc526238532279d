#include "geometry/MagicWandRegion.h"
#include "geometry/QEdge.h"
#include "geometry/QListROIL.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using Corners = std::vector<QPoint>;

// The magic wand's search step by step over the whole picture: the mask of matching pixels,
// every region split off, the start pixel's region picked, dilated, traced and simplified.
TMagicWandOutline SearchBySplitting(const QImage &picture, QPointF start, std::uint32_t threshold)
{
    TMagicWandOutline outline;
    const double sx = std::trunc(start.x() + 0.5);
    const double sy = std::trunc(start.y() + 0.5);
    if (sx < 0 || sx >= picture.width() || sy < 0 || sy >= picture.height())
        return outline;
    outline.Search = TMagicWandSearch::mwsNoRegion;
    TQROIL mask(picture.width(), picture.height());
    mask.Fill(0);
    const QRgb origin = picture.pixel(int(sx), int(sy));
    const auto limit = static_cast<std::int32_t>(threshold);
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            const QRgb p = picture.pixel(x, y);
            if (std::abs(qRed(p) - qRed(origin)) <= limit &&
                std::abs(qGreen(p) - qGreen(origin)) <= limit &&
                std::abs(qBlue(p) - qBlue(origin)) <= limit)
                mask.SetElement(x, y, 1);
        }
    }
    const auto regions = mask.Split(1);
    for (int i = 0; i < regions->Count(); ++i) {
        TQROIL &region = *regions->Get(i);
        const int rx = int(sx) - region.X0;
        const int ry = int(sy) - region.Y0;
        if (!region.IsInside(rx, ry) || !region.Element(rx, ry))
            continue;
        outline.Search = TMagicWandSearch::mwsFound;
        region.Dilate();
        TQEdge edge;
        edge.Trace(region, 1);
        edge.Simplify(0.5);
        for (int k = 0; k < edge.Count(); ++k)
            outline.Corners.emplace_back(region.X0 + edge.Get(k)->X, region.Y0 + edge.Get(k)->Y);
        break;
    }
    return outline;
}

QImage Uniform(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

TEST(MagicWandRegionTest, UniformPictureGivesTheDilatedBoxCorners)
{
    for (const auto &[width, height] : {std::pair(5, 5), std::pair(9, 6), std::pair(40, 7)}) {
        const QImage picture = Uniform(width, height, qRgb(10, 20, 30));
        for (const std::uint32_t threshold : {0u, 20u, 2147483647u}) {
            const TMagicWandOutline outline = FindRegionOutline(picture, {2, 2}, threshold);
            EXPECT_EQ(outline.Search, TMagicWandSearch::mwsFound);
            EXPECT_EQ(
                outline.Corners,
                (Corners{{1, 1}, {1, height - 2}, {width - 2, height - 2}, {width - 2, 1}, {2, 1}}))
                << width << " x " << height << " threshold " << threshold;
        }
    }
}

TEST(MagicWandRegionTest, EachChannelIsComparedWithTheThresholdIncludedAndAlphaIgnored)
{
    // A 7 x 7 block of the start colour inside a frame of one other colour.
    const auto framed = [](QRgb frame) {
        QImage picture = Uniform(9, 9, frame);
        for (int x = 1; x < 8; ++x)
            for (int y = 1; y < 8; ++y)
                picture.setPixel(x, y, qRgba(100, 100, 100, 255));
        return picture;
    };
    struct TCase {
        QRgb Frame;
        std::uint32_t Threshold;
        bool FrameJoins;
    };
    const TCase cases[] = {
        {qRgba(100, 100, 100, 0), 0, true},    {qRgba(110, 100, 100, 255), 10, true},
        {qRgba(100, 89, 100, 255), 10, false}, {qRgba(100, 100, 111, 255), 10, false},
        {qRgba(0, 255, 0, 255), 300, true},    {qRgba(90, 110, 90, 255), 10, true},
    };
    for (const TCase &c : cases) {
        const TMagicWandOutline outline = FindRegionOutline(framed(c.Frame), {4, 4}, c.Threshold);
        const Corners expected = c.FrameJoins ? Corners{{1, 1}, {1, 7}, {7, 7}, {7, 1}, {2, 1}}
                                              : Corners{{2, 2}, {2, 6}, {6, 6}, {6, 2}, {3, 2}};
        EXPECT_EQ(outline.Corners, expected) << std::hex << c.Frame << " " << c.Threshold;
    }
}

TEST(MagicWandRegionTest, ThresholdAboveTheSignedRangeMatchesNothing)
{
    const TMagicWandOutline outline =
        FindRegionOutline(Uniform(6, 6, qRgb(1, 2, 3)), {3, 3}, 2147483648u);
    EXPECT_EQ(outline.Search, TMagicWandSearch::mwsNoRegion);
    EXPECT_TRUE(outline.Corners.empty());
}

TEST(MagicWandRegionTest, StartIsRoundedAndOutsideStartsAreNotSearched)
{
    QImage picture = Uniform(12, 12, qRgb(0, 0, 0));
    for (int x = 0; x < 12; ++x)
        for (int y = 8; y < 12; ++y)
            picture.setPixel(x, y, qRgb(255, 255, 255));
    EXPECT_EQ(FindRegionOutline(picture, {3.4, 7.5}, 0).Corners,
              SearchBySplitting(picture, {3, 8}, 0).Corners);
    EXPECT_EQ(FindRegionOutline(picture, {3.4, 7.5}, 0).Corners.front(), QPoint(1, 9));
    EXPECT_EQ(FindRegionOutline(picture, {-1, 2}, 0).Search, TMagicWandSearch::mwsFound);
    for (const QPointF outside : {QPointF(-1.6, 2), QPointF(11.5, 2), QPointF(2, 11.6),
                                  QPointF(std::nan(""), 0), QPointF(1e300, 0)})
        EXPECT_EQ(FindRegionOutline(picture, outside, 0).Search, TMagicWandSearch::mwsNotSearched);
    EXPECT_EQ(FindRegionOutline(QImage(), {0, 0}, 0).Search, TMagicWandSearch::mwsNotSearched);
}

TEST(MagicWandRegionTest, RegionTwoPixelsWideIsFoundButHasNoCorners)
{
    QImage picture = Uniform(10, 10, qRgb(0, 0, 0));
    for (int y = 0; y < 10; ++y) {
        picture.setPixel(4, y, qRgb(200, 0, 0));
        picture.setPixel(5, y, qRgb(200, 0, 0));
    }
    const TMagicWandOutline outline = FindRegionOutline(picture, {4, 4}, 0);
    EXPECT_EQ(outline.Search, TMagicWandSearch::mwsFound);
    EXPECT_TRUE(outline.Corners.empty());
}

TEST(MagicWandRegionTest, OtherPictureFormatsAreReadAsTheirColours)
{
    QImage picture(8, 8, QImage::Format_RGB888);
    picture.fill(QColor(50, 60, 70));
    EXPECT_EQ(FindRegionOutline(picture, {3, 3}, 0).Corners,
              (Corners{{1, 1}, {1, 6}, {6, 6}, {6, 1}, {2, 1}}));
}

// Blobs of a few colours with noise, so that regions touch, nest and leave holes.
QImage RandomPicture(std::mt19937 &random, int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    const QRgb palette[] = {qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200),
                            qRgb(205, 45, 35)};
    picture.fill(palette[random() % 4]);
    const int blobs = 1 + static_cast<int>(random() % 8);
    for (int b = 0; b < blobs; ++b) {
        const double cx = random() % width, cy = random() % height;
        const double rx = 1 + random() % width, ry = 1 + random() % height;
        const QRgb colour = palette[random() % 4];
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (std::pow((x - cx) / rx, 2) + std::pow((y - cy) / ry, 2) <= 1)
                    picture.setPixel(x, y, colour);
    }
    const int noise = static_cast<int>(random() % (width * height / 4 + 1));
    for (int n = 0; n < noise; ++n)
        picture.setPixel(static_cast<int>(random() % width), static_cast<int>(random() % height),
                         palette[random() % 4]);
    return picture;
}

TEST(MagicWandRegionTest, EqualsTheSearchBySplittingTheWholeMaskOnRandomPictures)
{
    std::mt19937 random(777);
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(random() % 60);
        const int height = 1 + static_cast<int>(random() % 60);
        const QImage picture = RandomPicture(random, width, height);
        const std::uint32_t thresholds[] = {0, 5, 12, 255};
        const std::uint32_t threshold = thresholds[random() % 4];
        const QPointF start(random() % (width + 2) - 1.0, random() % (height + 2) - 1.0);
        const TMagicWandOutline expected = SearchBySplitting(picture, start, threshold);
        const TMagicWandOutline actual = FindRegionOutline(picture, start, threshold);
        ASSERT_EQ(actual.Search, expected.Search) << round;
        ASSERT_EQ(actual.Corners, expected.Corners) << round;
    }
}

} // namespace
