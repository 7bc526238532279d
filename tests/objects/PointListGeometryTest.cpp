#include "objects/PointListGeometry.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace PointListGeometry;

namespace {

std::vector<QPointF> Square(double left, double top, double side)
{
    return {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
}

std::vector<QPointF> Disk(QPointF centre, double radius, int corners)
{
    std::vector<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * std::numbers::pi * i / corners;
        points.emplace_back(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return points;
}

struct TSegmentCase {
    const char *name;
    QPointF a, b, p;
    double expected;
};

class DistanceToSegmentTest : public ::testing::TestWithParam<TSegmentCase> {};

TEST_P(DistanceToSegmentTest, MeasuresToFootOrNearerEnd)
{
    const TSegmentCase &c = GetParam();
    EXPECT_NEAR(DistanceToSegment(c.a, c.b, c.p), c.expected, 1e-12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceToSegmentTest,
    ::testing::Values(TSegmentCase{"foot inside", {0, 0}, {10, 0}, {4, 3}, 3},
                      TSegmentCase{"foot beyond the end", {0, 0}, {10, 0}, {13, 4}, 5},
                      TSegmentCase{"foot before the start", {0, 0}, {10, 0}, {-3, -4}, 5},
                      TSegmentCase{"vertical segment", {2, 0}, {2, 10}, {5, 5}, 3},
                      TSegmentCase{"point on the segment", {0, 0}, {10, 10}, {5, 5}, 0},
                      TSegmentCase{"segment too short", {1, 1}, {1.00005, 1}, {0, 0}, 1e39}),
    [](const auto &info) { return CaseName(info.param.name); });

TEST(PointListMeasureTest, OpenLengthLeavesTheGapOpen)
{
    EXPECT_DOUBLE_EQ(OpenLength({{0, 0}, {3, 4}, {3, 10}}), 11);
    EXPECT_DOUBLE_EQ(OpenLength({{1, 1}}), 0);
    EXPECT_DOUBLE_EQ(OpenLength({}), 0);
}

TEST(PointListMeasureTest, ClosedPerimeterAddsTheClosingEdge)
{
    EXPECT_DOUBLE_EQ(ClosedPerimeter(Square(0, 0, 10)), 40);
    EXPECT_DOUBLE_EQ(ClosedPerimeter({{0, 0}, {3, 4}}), 10); // two points: there and back
    EXPECT_DOUBLE_EQ(ClosedPerimeter({{3, 4}}), 0);
}

TEST(PointListMeasureTest, ShoelaceAreaIgnoresOrientationAndLetsCrossingsCancel)
{
    EXPECT_DOUBLE_EQ(ShoelaceArea(Square(0, 0, 10)), 100);
    EXPECT_DOUBLE_EQ(ShoelaceArea({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 100);
    EXPECT_DOUBLE_EQ(ShoelaceArea({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), 0);
    EXPECT_DOUBLE_EQ(ShoelaceArea({}), 0);
}

struct TAngleCase {
    const char *name;
    QPointF first, vertex, second;
    double expected;
};

class AngleBetweenLegsTest : public ::testing::TestWithParam<TAngleCase> {};

TEST_P(AngleBetweenLegsTest, TurnsClockwiseFromFirstLegToSecond)
{
    const TAngleCase &c = GetParam();
    EXPECT_NEAR(AngleBetweenLegs(c.first, c.vertex, c.second), c.expected, 1e-12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleBetweenLegsTest,
    ::testing::Values(TAngleCase{"quarter turn", {10, 0}, {0, 0}, {0, 10}, 90},
                      TAngleCase{"legs exchanged", {0, 10}, {0, 0}, {10, 0}, 270},
                      TAngleCase{"first leg on the vertex", {0, 0}, {0, 0}, {0, 10}, 90},
                      TAngleCase{"same direction", {5, 5}, {0, 0}, {10, 10}, 0},
                      TAngleCase{"straight", {-10, 0}, {0, 0}, {10, 0}, 180},
                      TAngleCase{"vertex off the origin", {20, 5}, {10, 5}, {10, -5}, 270}),
    [](const auto &info) { return CaseName(info.param.name); });

TEST(AngleBetweenLegsTest, NeverReachesAFullTurn)
{
    // The second leg a hair counter-clockwise of the first: the turn lies just below 360.
    const double angle = AngleBetweenLegs({1, 0}, {0, 0}, {1, -1e-17});
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
}

TEST(FlattenCubicSegmentsTest, StaysWithinToleranceOfTheCurve)
{
    const TCubicSegment arc{{100, 0}, {100, 55.228}, {55.228, 100}, {0, 100}};
    const std::vector<QPointF> points = FlattenCubicSegments({arc}, 0.05);
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points.front(), arc.p0);
    EXPECT_EQ(points.back(), arc.p3);
    // Every chord's midpoint lies near the curve, which is close to a circle of radius 100.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF mid = (points[i - 1] + points[i]) / 2;
        EXPECT_NEAR(std::hypot(mid.x(), mid.y()), 100, 0.1);
    }
}

TEST(FlattenCubicSegmentsTest, StraightSegmentsNeedNoExtraPoints)
{
    const TCubicSegment line{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<QPointF> points =
        FlattenCubicSegments({line, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}}, 0.05);
    EXPECT_EQ(points, (std::vector<QPointF>{{0, 0}, {3, 0}, {3, 3}}));
    EXPECT_TRUE(FlattenCubicSegments({}, 0.05).empty());
}

TEST(CountCoveredAreaTest, SquareOnPixelEdgesCountsExactly)
{
    EXPECT_DOUBLE_EQ(CountCoveredArea(Square(0, 0, 10), 0, 0, 10, 10), 100);
    EXPECT_DOUBLE_EQ(CountCoveredArea(Square(0.5, 0.5, 10), 0.5, 0.5, 10, 10), 100);
}

TEST(CountCoveredAreaTest, PixelCountsOnlyWhenItsCentreIsInside)
{
    // From 0.4 to 10.6 the square holds the centres 0.5 ... 10.5, eleven a side; from 0.6 to
    // 10.4 only 1.5 ... 9.5, nine a side, although it touches eleven pixels a side.
    EXPECT_DOUBLE_EQ(CountCoveredArea(Square(0.4, 0.4, 10.2), 0, 0, 11, 11), 121);
    EXPECT_DOUBLE_EQ(CountCoveredArea(Square(0.6, 0.6, 9.8), 0, 0, 11, 11), 81);
}

TEST(CountCoveredAreaTest, DiskAreaDoesNotGrowWithItsPerimeter)
{
    const double radius = 100;
    const double area = CountCoveredArea(Disk({100, 100}, radius, 720), 0, 0, 200, 200);
    // A count of every touched pixel would exceed pi r^2 by about the perimeter (628).
    EXPECT_NEAR(area, std::numbers::pi * radius * radius, 60);
}

TEST(CountCoveredAreaTest, LoopWoundTwiceCountsOnce)
{
    std::vector<QPointF> twice = Square(0, 0, 10);
    const std::vector<QPointF> again = Square(0, 0, 10);
    twice.insert(twice.end(), again.begin(), again.end());
    EXPECT_DOUBLE_EQ(CountCoveredArea(twice, 0, 0, 10, 10), 100);
}

TEST(CountCoveredAreaTest, GridClipsWhatLiesOutside)
{
    EXPECT_DOUBLE_EQ(CountCoveredArea(Square(-5, -5, 10), 0, 0, 10, 10), 25);
}

TEST(CountCoveredAreaTest, HugeGridIsCountedCoarserAndScaledBack)
{
    const double side = 100000;
    const double area = CountCoveredArea(Square(0, 0, side), 0, 0, 100000, 100000);
    EXPECT_NEAR(area, side * side, side * side * 1e-3);
    const double wide = CountCoveredArea({{0, 0}, {3e9, 0}, {3e9, 2}, {0, 2}}, 0, 0, 3000000000, 2);
    EXPECT_NEAR(wide, 6e9, 6e9 * 1e-3);
}

TEST(CountCoveredAreaTest, DegenerateInputCountsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(CountCoveredArea({{0, 0}, {10, 0}, {20, 0}}, 0, 0, 20, 0), 0);
    EXPECT_EQ(CountCoveredArea(Square(0, 0, 10), 0, 0, 0, 10), 0);
    EXPECT_EQ(CountCoveredArea({{0, 0}, {10, nan}, {10, 10}}, 0, 0, 10, 10), 0);
    EXPECT_EQ(CountCoveredArea({{0, 0}, {10, 0}}, 0, 0, 10, 10), 0);
}

} // namespace
