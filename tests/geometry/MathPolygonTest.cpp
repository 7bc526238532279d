#include "geometry/MathPolygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

using TPoints = std::vector<std::pair<double, double>>;

struct TOutline {
    bool Traced = false;
    TPoints Points;
};

TOutline Outline(const TPoints &polygon)
{
    std::vector<double> xs, ys, outXs, outYs;
    for (const auto &[x, y] : polygon) {
        xs.push_back(x);
        ys.push_back(y);
    }
    TOutline outline;
    outline.Traced = PolygonOutline(xs, ys, outXs, outYs);
    for (size_t i = 0; i < outXs.size(); ++i)
        outline.Points.emplace_back(outXs[i], outYs[i]);
    return outline;
}

double Area(const TPoints &polygon)
{
    std::vector<double> xs, ys;
    for (const auto &[x, y] : polygon) {
        xs.push_back(x);
        ys.push_back(y);
    }
    return PolygonArea(xs, ys);
}

void ExpectSamePoints(const TPoints &actual, const TPoints &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "point " << i;
    }
}

TEST(PolygonArea, SignFollowsTheOrientationOnTheScreen)
{
    EXPECT_EQ(Area({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), 100);
    EXPECT_EQ(Area({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), -100);
    EXPECT_EQ(Area({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), 0);
    EXPECT_EQ(Area({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}), 100);
    EXPECT_EQ(Area({}), 0);
    EXPECT_EQ(PolygonArea({0, 0, 10}, {0, 10}), 0);
}

struct TOutlineCase {
    const char *Name;
    TPoints Polygon;
    TPoints Expected;
    double ExpectedArea;
};

class PolygonOutlineTest : public ::testing::TestWithParam<TOutlineCase> {};

TEST_P(PolygonOutlineTest, TracesTheOuterBoundaryCounterclockwise)
{
    const TOutlineCase &c = GetParam();
    const TOutline outline = Outline(c.Polygon);
    ASSERT_TRUE(outline.Traced);
    if (!c.Expected.empty())
        ExpectSamePoints(outline.Points, c.Expected);
    EXPECT_NEAR(Area(outline.Points), c.ExpectedArea, 1e-9);
}

const TPoints SquareOutline = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};

INSTANTIATE_TEST_SUITE_P(
    Polygons, PolygonOutlineTest,
    ::testing::Values(
        TOutlineCase{"SquareClockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, SquareOutline, 100},
        TOutlineCase{
            "SquareCounterclockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, SquareOutline, 100},
        TOutlineCase{"BowTieCountsBothLobes",
                     {{0, 0}, {10, 10}, {10, 0}, {0, 10}},
                     {{0, 0}, {0, 10}, {5, 5}, {10, 10}, {10, 0}, {5, 5}, {0, 0}},
                     50},
        TOutlineCase{
            "Triangle", {{0, 0}, {10, 0}, {0, 10}}, {{0, 0}, {0, 10}, {10, 0}, {0, 0}}, 50},
        TOutlineCase{"RepeatedVerticesAreIgnored",
                     {{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}},
                     SquareOutline,
                     100},
        TOutlineCase{"FirstOfTheLeftmostVerticesStarts",
                     {{0, 10}, {0, 0}, {10, 0}, {10, 10}},
                     {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}},
                     100},
        TOutlineCase{
            "TJunctionTouchingFromOneSide", {{0, 0}, {20, 0}, {20, 10}, {10, 0}, {0, 10}}, {}, 100},
        TOutlineCase{
            "PathCrossingAnEdgeAtAVertex", {{0, 0}, {20, 0}, {20, 10}, {10, 0}, {0, -10}}, {}, 100},
        TOutlineCase{"SpikeAtTheLeftmostVertexIsRemoved",
                     {{0, 0}, {-5, 3}, {0, 0}, {0, 10}, {10, 10}, {10, 0}},
                     SquareOutline,
                     100},
        TOutlineCase{"SpikeFromAnEdgeIsRemoved",
                     {{0, 0}, {0, 10}, {5, 10}, {5, 20}, {5, 10}, {10, 10}, {10, 0}},
                     {},
                     100},
        TOutlineCase{"SpikeReturningPartWayAlongTheClosingEdgeIsRemoved",
                     {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {20, 0}, {15, 0}},
                     SquareOutline,
                     100},
        TOutlineCase{"EdgeTraversedTwiceAlongTheSameLine",
                     {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}},
                     {{0, 0}, {0, 10}, {10, 10}, {20, 10}, {20, 0}, {10, 0}, {0, 0}},
                     200}),
    [](const auto &info) { return info.param.Name; });

TEST(PolygonOutline, DegenerateInputGivesNoOutline)
{
    struct TCase {
        const char *Name;
        TPoints Polygon;
    };
    for (const TCase &c :
         {TCase{"Empty", {}}, TCase{"OneVertex", {{3, 4}}},
          TCase{"AllEqual", {{3, 4}, {3, 4}, {3, 4}}}, TCase{"TwoVertices", {{0, 0}, {10, 5}}},
          TCase{"AllOnOneLine", {{0, 0}, {5, 5}, {10, 10}, {2, 2}}},
          TCase{"OnlySpikes", {{0, 0}, {5, 0}, {0, 0}, {0, 5}}}}) {
        const TOutline outline = Outline(c.Polygon);
        EXPECT_FALSE(outline.Traced) << c.Name;
        EXPECT_TRUE(outline.Points.empty()) << c.Name;
    }
}

TEST(PolygonOutline, RefusesListsOfDifferentLengthOrNonFiniteCoordinates)
{
    std::vector<double> outXs{7}, outYs{8};
    EXPECT_FALSE(PolygonOutline({0, 0, 10}, {0, 10}, outXs, outYs));
    EXPECT_FALSE(PolygonOutline({0, 0, NAN}, {0, 10, 10}, outXs, outYs));
    EXPECT_FALSE(PolygonOutline({0, 0, INFINITY}, {0, 10, 10}, outXs, outYs));
    EXPECT_EQ(outXs, std::vector<double>{7});
    EXPECT_EQ(outYs, std::vector<double>{8});
}

TEST(PolygonOutline, AppendsToTheGivenLists)
{
    std::vector<double> outXs{-1}, outYs{-2};
    ASSERT_TRUE(PolygonOutline({0, 10, 0}, {0, 0, 10}, outXs, outYs));
    EXPECT_EQ(outXs, (std::vector<double>{-1, 0, 0, 10, 0}));
    EXPECT_EQ(outYs, (std::vector<double>{-2, 0, 10, 0, 0}));
}

struct TSegmentCase {
    const char *Name;
    double Coordinates[8];
    bool Crosses;
    double X, Y;
};

class SegmentIntersectionTest : public ::testing::TestWithParam<TSegmentCase> {};

TEST_P(SegmentIntersectionTest, FindsProperCrossingsOnly)
{
    const TSegmentCase &c = GetParam();
    const double *p = c.Coordinates;
    double x = -99, y = -99;
    EXPECT_EQ(SegmentIntersection(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], x, y), c.Crosses);
    EXPECT_NEAR(x, c.X, 1e-12);
    EXPECT_NEAR(y, c.Y, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentIntersectionTest,
    ::testing::Values(
        TSegmentCase{"Crossing", {0, 0, 10, 10, 10, 0, 0, 10}, true, 5, 5},
        TSegmentCase{"SharedEndPoint", {0, 0, 10, 0, 10, 0, 10, 10}, false, -99, -99},
        TSegmentCase{"Parallel", {0, 0, 10, 0, 0, 5, 10, 5}, false, -99, -99},
        TSegmentCase{"CollinearOverlapping", {0, 0, 10, 0, 5, 0, 15, 0}, false, -99, -99},
        TSegmentCase{"ZeroLength", {0, 0, 10, 0, 5, 0, 5, 0}, false, -99, -99},
        TSegmentCase{"AtTheStartOfAB", {0, 0, 10, 0, 0, -5, 0, 5}, true, 0, 0},
        TSegmentCase{"AtTheEndOfAB", {0, 0, 10, 0, 10, -5, 10, 5}, true, 10, 0},
        TSegmentCase{"BeyondTheEndOfAB", {0, 0, 10, 0, 11, -5, 11, 5}, false, -99, -99},
        TSegmentCase{"EndOnABOtherEndNegative", {0, 0, 10, 0, 5, 0, 5, -5}, true, 5, 0},
        TSegmentCase{"EndOnABOtherEndPositive", {0, 0, 10, 0, 5, 0, 5, 5}, false, -99, -99}),
    [](const auto &info) { return info.param.Name; });

// Random polygons of several kinds: small integer grids (many collinear edges, touching
// vertices and repeated points), real coordinates with many crossings, and simple star-shaped
// outlines.
class TRandomPolygons {
public:
    explicit TRandomPolygons(unsigned seed) : Generator(seed) {}

    TPoints IntegerGrid(int corners, int gridSize)
    {
        std::uniform_int_distribution<int> coordinate(0, gridSize);
        TPoints polygon;
        for (int i = 0; i < corners; ++i)
            polygon.emplace_back(coordinate(Generator), coordinate(Generator));
        return polygon;
    }

    TPoints RealCrossing(int corners)
    {
        std::uniform_real_distribution<double> coordinate(-100, 100);
        TPoints polygon;
        for (int i = 0; i < corners; ++i)
            polygon.emplace_back(coordinate(Generator), coordinate(Generator));
        return polygon;
    }

    TPoints StarShaped(int corners, bool wholePixels = true)
    {
        std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
        std::uniform_real_distribution<double> radius(10, 100);
        std::vector<double> angles(corners);
        for (double &a : angles)
            a = angle(Generator);
        std::sort(angles.begin(), angles.end());
        TPoints polygon;
        for (double a : angles) {
            const double r = radius(Generator);
            const double x = r * std::cos(a), y = r * std::sin(a);
            polygon.emplace_back(wholePixels ? std::round(x) : x, wholePixels ? std::round(y) : y);
        }
        return polygon;
    }

    std::mt19937 Generator;
};

void ExpectFastOutlineMatchesReference(const TPoints &polygon)
{
    std::vector<double> xs, ys;
    for (const auto &[x, y] : polygon) {
        xs.push_back(x);
        ys.push_back(y);
    }
    std::vector<double> fastXs, fastYs, referenceXs, referenceYs;
    const bool fast = PolygonOutline(xs, ys, fastXs, fastYs);
    const bool reference = PolygonOutlineReference(xs, ys, referenceXs, referenceYs);
    ASSERT_EQ(fast, reference);
    ASSERT_EQ(fastXs, referenceXs);
    ASSERT_EQ(fastYs, referenceYs);
}

TEST(PolygonOutline, FastSearchGivesTheReferenceOutlinePointForPoint)
{
    TRandomPolygons random(20261227);
    std::uniform_int_distribution<int> corners(3, 40);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(
            ExpectFastOutlineMatchesReference(random.IntegerGrid(corners(random.Generator), 12)));
        ASSERT_NO_FATAL_FAILURE(
            ExpectFastOutlineMatchesReference(random.RealCrossing(corners(random.Generator))));
        ASSERT_NO_FATAL_FAILURE(
            ExpectFastOutlineMatchesReference(random.StarShaped(corners(random.Generator) * 5)));
    }
}

// Differences of such coordinates overflow to infinity: no outline, but no failure either.
TEST(PolygonOutline, CoordinatesTooFarApartToSubtractGiveNoOutline)
{
    const TPoints polygon = {{-1e308, -1e308}, {1e308, -1e308}, {1e308, 1e308}, {-1e308, 1e308}};
    ASSERT_NO_FATAL_FAILURE(ExpectFastOutlineMatchesReference(polygon));
    EXPECT_FALSE(Outline(polygon).Traced);
}

TEST(PolygonOutline, SimplePolygonKeepsItsOwnArea)
{
    TRandomPolygons random(7);
    for (int round = 0; round < 100; ++round) {
        const TPoints polygon = random.StarShaped(60, false);
        const TOutline outline = Outline(polygon);
        ASSERT_TRUE(outline.Traced) << round;
        EXPECT_NEAR(Area(outline.Points), std::abs(Area(polygon)), 1e-6) << round;
    }
}

// Many edges through one point make crossings that differ in their last bits, so the outline
// may not close; it must still end, with a bounded number of points.
TEST(PolygonOutline, RandomPolygonsNeverHangOrRunAway)
{
    TRandomPolygons random(99);
    std::uniform_int_distribution<int> corners(1, 60);
    for (int round = 0; round < 1000; ++round) {
        const TPoints polygon = round % 2 ? random.IntegerGrid(corners(random.Generator), 6)
                                          : random.RealCrossing(corners(random.Generator));
        const TOutline outline = Outline(polygon);
        const size_t n = polygon.size();
        EXPECT_LE(outline.Points.size(), 2 * (n * n + n + 2) + 2) << round;
    }
}

} // namespace
