#include "geometry/HomographyFMX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Every pixel tells where it came from: x in the low 14 bits, y above them, opaque.
QImage CoordinatePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xFF000000u | (static_cast<unsigned>(y) << 14) | static_cast<unsigned>(x);
    }
    return picture;
}

TQuadrilateral Rectangle(double left, double top, double right, double bottom)
{
    return {QPointF(left, top), QPointF(left, bottom), QPointF(right, bottom), QPointF(right, top)};
}

// What the warp must give: each result pixel mapped back with MapX and MapY of the inverse
// transform that the warp leaves in H, truncated toward zero.
QImage DirectlyMapped(const THomography &inverse, const QImage &source, int width, int height,
                      double minX, double minY, double scale)
{
    QImage expected(width, height, QImage::Format_ARGB32);
    const double step = 1.0 / scale;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const double x = j * step + minX;
            const double y = i * step + minY;
            const double sx = inverse.MapX(x, y);
            const double sy = inverse.MapY(x, y);
            QRgb colour = 0;
            if (sx > -1 && sx < source.width() && sy > -1 && sy < source.height())
                colour = source.pixel(static_cast<int>(sx), static_cast<int>(sy));
            expected.setPixel(j, i, colour);
        }
    }
    return expected;
}

void ExpectCorners(const THomographyFMX &warp, const TQuadrilateral &expected)
{
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(warp.ResultCorners[k], expected[k]) << "corner " << k;
}

TEST(PerspectiveWarp, EmptyPictureGivesNothing)
{
    THomographyFMX warp;
    EXPECT_TRUE(warp.WarpToRectangle(QImage(), Rectangle(0, 0, 10, 10), 10, 10).isNull());
    ExpectCorners(warp, {});
}

TEST(PerspectiveWarp, IdentityKeepsThePicture)
{
    const QImage source = CoordinatePicture(640, 480);
    THomographyFMX warp;
    const QImage result = warp.WarpToRectangle(source, Rectangle(0, 0, 640, 480), 640, 480);
    ASSERT_EQ(result.size(), QSize(640, 480));
    ExpectCorners(warp, Rectangle(0, 0, 640, 480));
    EXPECT_EQ(result, DirectlyMapped(warp, source, 640, 480, 0, 0, 1));
    int equal = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            equal += result.pixel(x, y) == source.pixel(x, y);
    EXPECT_GT(equal, 640 * 480 * 9 / 10);
}

TEST(PerspectiveWarp, WideRegionShrinksToTheSizeLimit)
{
    const QImage source = CoordinatePicture(10000, 100);
    THomographyFMX warp;
    const QImage result = warp.WarpToRectangle(source, Rectangle(0, 0, 10000, 100), 10000, 100);
    ASSERT_EQ(result.size(), QSize(8192, 81));
    ExpectCorners(warp, Rectangle(0, 0, 8192, 81));
    EXPECT_EQ(result, DirectlyMapped(warp, source, 8192, 81, 0, 0, 8192.0 / 10000));
    int sampledAsStated = 0;
    for (int i = 0; i < 81; ++i)
        for (int j = 0; j < 8192; ++j)
            sampledAsStated +=
                result.pixel(j, i) ==
                source.pixel(static_cast<int>(1.220703125 * j), static_cast<int>(1.220703125 * i));
    EXPECT_GT(sampledAsStated, 8192 * 81 * 9 / 10);
}

TEST(PerspectiveWarp, SideOfExactlyTheLimitKeepsFullScale)
{
    struct TCase {
        int Width;
        QSize Expected;
    };
    for (const TCase c : {TCase{8192, QSize(8192, 3)}, TCase{8193, QSize(8192, 2)}}) {
        const QImage source = CoordinatePicture(c.Width, 3);
        THomographyFMX warp;
        const QImage result = warp.WarpToRectangle(source, Rectangle(0, 0, c.Width, 3), c.Width, 3);
        EXPECT_EQ(result.size(), c.Expected) << c.Width;
    }
}

TEST(PerspectiveWarp, SmallerRectangleEnlargesTheWholePicture)
{
    const QImage source = CoordinatePicture(100, 80);
    THomographyFMX warp;
    const QImage result = warp.WarpToRectangle(source, Rectangle(25, 20, 75, 60), 200, 160);
    // Four times larger: about 397 x 317 pixels from (-100, -80) on, give or take the
    // truncation of mapped corners that rounding puts just beside a whole number.
    ASSERT_NEAR(result.width(), 397, 1);
    ASSERT_NEAR(result.height(), 317, 1);
    const double minX = -warp.ResultCorners[0].x();
    const double minY = -warp.ResultCorners[0].y();
    EXPECT_NEAR(minX, -100, 1);
    EXPECT_NEAR(minY, -80, 1);
    ExpectCorners(warp, Rectangle(-minX, -minY, 200 - minX, 160 - minY));
    EXPECT_EQ(result, DirectlyMapped(warp, source, result.width(), result.height(), minX, minY, 1));
    // Target point (50, 22) lies in the middle of source pixel (37, 25) scaled four times.
    EXPECT_EQ(result.pixel(50 - minX, 22 - minY), source.pixel(37, 25));
}

TEST(PerspectiveWarp, PerspectiveQuadrilateralMatchesTheDirectMapping)
{
    const QImage source = CoordinatePicture(300, 200);
    const TQuadrilateral corners = {QPointF(40.5, 30.25), QPointF(10, 190), QPointF(290, 170),
                                    QPointF(230, 20)};
    THomographyFMX warp;
    const QImage result = warp.WarpToRectangle(source, corners, 320, 180);
    ASSERT_FALSE(result.isNull());
    THomography forward;
    ASSERT_TRUE(
        forward.Compute(40.5, 30.25, 0, 0, 10, 190, 0, 180, 290, 170, 320, 180, 230, 20, 320, 0));
    const double minX =
        std::min({std::trunc(forward.MapX(0, 0)), std::trunc(forward.MapX(0, 199)),
                  std::trunc(forward.MapX(299, 199)), std::trunc(forward.MapX(299, 0))});
    const double minY =
        std::min({std::trunc(forward.MapY(0, 0)), std::trunc(forward.MapY(0, 199)),
                  std::trunc(forward.MapY(299, 199)), std::trunc(forward.MapY(299, 0))});
    EXPECT_EQ(result, DirectlyMapped(warp, source, result.width(), result.height(), minX, minY, 1));
    EXPECT_EQ(warp.ResultCorners[1], QPointF(-minX, 180 - minY));
    int transparent = 0;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            transparent += qAlpha(result.pixel(x, y)) == 0;
    EXPECT_GT(transparent, 0);
}

// Pictures of more than a few megabytes are laid out in memory of their own.
TEST(PerspectiveWarp, LargePictureMatchesTheDirectMapping)
{
    const QImage source = CoordinatePicture(1700, 1400);
    const TQuadrilateral corners = {QPointF(100, 80), QPointF(60, 1350), QPointF(1650, 1300),
                                    QPointF(1500, 40)};
    THomographyFMX warp;
    const QImage result = warp.WarpToRectangle(source, corners, 1600, 1300);
    ASSERT_GT(qsizetype(result.width()) * result.height() * 4, qsizetype(8) << 20);
    const double minX = -warp.ResultCorners[0].x();
    const double minY = -warp.ResultCorners[0].y();
    EXPECT_EQ(result, DirectlyMapped(warp, source, result.width(), result.height(), minX, minY, 1));
    QImage copy = result;
    copy.setPixel(0, 0, 0xFF123456u);
    EXPECT_NE(copy.pixel(0, 0), result.pixel(0, 0));
}

TEST(PerspectiveWarp, UnusableCornersGiveNothingAndKeepThePreviousCorners)
{
    const QImage source = CoordinatePicture(200, 200);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        const char *Name;
        TQuadrilateral Corners;
    };
    const TCase cases[] = {
        {"ThreeCornersOnALine",
         {QPointF(0, 0), QPointF(50, 50), QPointF(100, 100), QPointF(100, 0)}},
        {"CoincidingCorners", {QPointF(10, 10), QPointF(10, 10), QPointF(90, 90), QPointF(90, 10)}},
        {"VanishingLineThroughThePicture",
         {QPointF(40, 50), QPointF(0, 150), QPointF(100, 150), QPointF(60, 50)}},
        {"CornerMappedBeyondThirtyTwoBits",
         {QPointF(100, 100), QPointF(100, 100.000001), QPointF(100.000001, 100.000001),
          QPointF(100.000001, 100)}},
        {"NotANumber", {QPointF(nan, 0), QPointF(0, 100), QPointF(100, 100), QPointF(100, 0)}},
    };
    for (const TCase &c : cases) {
        THomographyFMX warp;
        ASSERT_FALSE(warp.WarpToRectangle(source, Rectangle(0, 0, 100, 100), 100, 100).isNull());
        EXPECT_TRUE(warp.WarpToRectangle(source, c.Corners, 100, 100).isNull()) << c.Name;
        ExpectCorners(warp, Rectangle(0, 0, 100, 100));
    }
}

TEST(PerspectiveWarp, RandomCornersNeverGiveAnOversizedPicture)
{
    const QImage source = CoordinatePicture(64, 48);
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> coordinate(-100, 200);
    std::uniform_int_distribution<int> side(-5, 400);
    for (int round = 0; round < 300; ++round) {
        TQuadrilateral corners;
        for (QPointF &corner : corners)
            corner = QPointF(coordinate(generator), coordinate(generator));
        THomographyFMX warp;
        const QImage result =
            warp.WarpToRectangle(source, corners, side(generator), side(generator));
        if (!result.isNull()) {
            EXPECT_GE(result.width(), 1);
            EXPECT_LE(result.width(), THomographyFMX::MaxResultSide);
            EXPECT_GE(result.height(), 1);
            EXPECT_LE(result.height(), THomographyFMX::MaxResultSide);
        }
    }
}

} // namespace
