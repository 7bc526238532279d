#include "geometry/MathPolygon.h"

#include "EnclosedAreaRaster.h"
#include "OutlineAgainstReference.h"
#include "common/PolygonCorners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

struct TOutline {
    bool Traced = false;
    TPoints Points;
};

TOutline Outline(const TPoints &polygon)
{
    const TCoordinateLists corners = CoordinateListsOf(polygon);
    std::vector<double> outXs, outYs;
    TOutline outline;
    outline.Traced = PolygonOutline(corners.Xs, corners.Ys, outXs, outYs);
    outline.Points = CornersOf(outXs, outYs);
    return outline;
}

double Area(const TPoints &polygon)
{
    const TCoordinateLists corners = CoordinateListsOf(polygon);
    return PolygonArea(corners.Xs, corners.Ys);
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

    TPoints StarShaped(int corners)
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
            polygon.emplace_back(x, y);
        }
        return polygon;
    }

    std::mt19937 Generator;
};

double OutlineArea(const TPoints &polygon)
{
    const TOutline outline = Outline(polygon);
    return outline.Traced ? Area(outline.Points) : 0.0;
}

// Whatever the shape: a closed outline from one of the polygon's corners, counterclockwise on
// the screen, of the area that the raster finds enclosed.
void ExpectOutlineOfTheEnclosedRegion(const TPoints &polygon, int cells)
{
    const TOutline outline = Outline(polygon);
    const TEnclosedAreaRaster raster(polygon, cells);
    if (!outline.Traced) {
        EXPECT_LE(raster.Area(), raster.Uncertainty());
        return;
    }
    ASSERT_GE(outline.Points.size(), 4u);
    EXPECT_EQ(outline.Points.front(), outline.Points.back());
    EXPECT_NE(std::find(polygon.begin(), polygon.end(), outline.Points.front()), polygon.end());
    EXPECT_NEAR(Area(outline.Points), raster.Area(), raster.Uncertainty());
}

struct TEnclosedCase {
    const char *Name;
    TPoints Polygon;
    double ExactArea; // NAN where only the raster knows it
};

class PolygonOutlineEnclosedTest : public ::testing::TestWithParam<TEnclosedCase> {};

TEST_P(PolygonOutlineEnclosedTest, MeasuresTheWholeEnclosedRegion)
{
    const TEnclosedCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ExpectOutlineOfTheEnclosedRegion(c.Polygon, 1000));
    if (!std::isnan(c.ExactArea)) {
        EXPECT_NEAR(OutlineArea(c.Polygon), c.ExactArea, 1e-9);
    }
    const TOutline outline = Outline(c.Polygon);
    double leftmost = c.Polygon[0].first;
    for (const auto &corner : c.Polygon)
        leftmost = std::min(leftmost, corner.first);
    EXPECT_EQ(outline.Points.front().first, leftmost);
}

TPoints Spiral(double turns, int cornersPerTurn)
{
    TPoints spiral;
    const int corners = static_cast<int>(turns * cornersPerTurn);
    for (int i = 0; i <= corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / cornersPerTurn;
        const double radius = 10 + 8 * angle / (2 * std::numbers::pi);
        spiral.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return spiral;
}

// The spiral's arm and its way back inwards, a little further out: a band that winds round
// without crossing itself.
TPoints SpiralBand(double turns, int cornersPerTurn)
{
    TPoints band = Spiral(turns, cornersPerTurn);
    const TPoints inner = band;
    for (auto it = inner.rbegin(); it != inner.rend(); ++it)
        band.emplace_back(it->first * 1.15, it->second * 1.15);
    return band;
}

TPoints Pentagram()
{
    TPoints star;
    for (int i = 0; i < 5; ++i) {
        const double angle = 2 * std::numbers::pi * (2 * i) / 5;
        star.emplace_back(std::round(100 * std::cos(angle)), std::round(100 * std::sin(angle)));
    }
    return star;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonOutlineEnclosedTest,
    ::testing::Values(
        TEnclosedCase{
            "CornerOnAnEdgeBetweenTwoLoops", {{1, 1}, {7, 10}, {10, 0}, {3, 4}, {1, 3}}, 31},
        TEnclosedCase{
            "CornerOnAnEdgeInsideTheOtherLoop", {{6, 7}, {0, 6}, {9, 10}, {4, 5}, {10, 8}}, NAN},
        TEnclosedCase{
            "CornerOnAnEdgeClosingAPocket",
            {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 4}, {6, 4}, {6, 8}, {3, 8}, {3, 4}, {0, 4}},
            100},
        TEnclosedCase{
            "TipOfAHookTouchingItsOwnEdge",
            {{0, 0}, {12, 0}, {12, 9}, {3, 9}, {3, 3}, {9, 3}, {9, 6}, {6, 6}, {6, 9}, {0, 9}},
            NAN},
        TEnclosedCase{"SquareTraversedTwice",
                      {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}},
                      100},
        TEnclosedCase{"EdgesOverlappingInPart",
                      {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {4, 0}, {4, -6}, {14, -6}, {14, 0}},
                      160},
        TEnclosedCase{"EdgesOverlappingInOneDirection",
                      {{0, 0}, {0, 10}, {20, 10}, {20, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 0}},
                      200},
        TEnclosedCase{"FigureEightOfUnequalLoops", {{0, 0}, {20, 10}, {20, 0}, {0, 4}}, NAN},
        TEnclosedCase{
            "FigureEightTouchingAtACorner", {{0, 0}, {4, 4}, {8, 0}, {8, 8}, {4, 4}, {0, 8}}, 32},
        TEnclosedCase{"LoopOfOppositeTurnInsideTouchingAtACorner",
                      {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, 5}, {5, 2}},
                      100},
        TEnclosedCase{"HoleReachedByAPathThereAndBack",
                      {{0, 0},
                       {10, 0},
                       {10, 10},
                       {0, 10},
                       {0, 5},
                       {3, 5},
                       {3, 7},
                       {7, 7},
                       {7, 3},
                       {3, 3},
                       {3, 5},
                       {0, 5}},
                      100},
        TEnclosedCase{
            "TrianglesMeetingAtOneCorner",
            {{0, 0}, {10, 0}, {10, 2}, {0, 0}, {10, 4}, {10, 6}, {0, 0}, {10, 8}, {10, 10}},
            NAN},
        TEnclosedCase{"PentagramWithItsCentre", Pentagram(), NAN},
        // Three edges pass through nearly one point; the pocket there touches the outside only
        // where they meet.
        TEnclosedCase{"PocketClosedWhereThreeEdgesNearlyMeet",
                      {{9.1, 13.3},
                       {-27.3, -39.9},
                       {-7, -11.2},
                       {7, 11.2},
                       {2.8, -6.3},
                       {-11.9, -9.1},
                       {11.9, 9.1}},
                      NAN},
        TEnclosedCase{"SpiralClosedAcrossItsTurns", Spiral(3.5, 40), NAN},
        TEnclosedCase{"SpiralBand", SpiralBand(3, 36), NAN}),
    [](const auto &info) { return info.param.Name; });

// The places where the sweep over the edges meets more than two edges at once or edges along one
// another, each on the integer lattice (the meeting exact in doubles) and moved onto lattices of
// step 0.7 at 100 and 7.1 at 0 (the meeting decided by the doubles' rounding; at 0, coordinates
// of a finer precision than the box's corner): the outline encloses the exact area, and on the
// integer lattice the raster's.
struct TMeetingCase {
    const char *Name;
    TPoints Polygon;
};

class PolygonOutlineMeetingTest : public ::testing::TestWithParam<TMeetingCase> {};

TPoints OnLattice(const TPoints &polygon, double step, double offset)
{
    TPoints moved;
    for (const auto &[x, y] : polygon)
        moved.emplace_back(step * x + offset, step * y + offset);
    return moved;
}

TEST_P(PolygonOutlineMeetingTest, EnclosesTheExactArea)
{
    for (const auto &[step, offset] :
         {std::pair{1.0, 0.0}, std::pair{0.7, 100.0}, std::pair{7.1, 0.0}}) {
        SCOPED_TRACE(step);
        const TPoints polygon = OnLattice(GetParam().Polygon, step, offset);
        const TCoordinateLists corners = CoordinateListsOf(polygon);
        EXPECT_EQ(CompareOutlineWithReference(corners.Xs, corners.Ys).Fault, "");
        // The raster cannot see the slivers that the doubles' rounding opens between edges.
        if (step == 1.0) {
            ASSERT_NO_FATAL_FAILURE(ExpectOutlineOfTheEnclosedRegion(polygon, 1000));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, PolygonOutlineMeetingTest,
    ::testing::Values(
        TMeetingCase{"VerticalEdgesCrossingAndOverlapping",
                     {{0, 0}, {0, 10}, {4, 10}, {4, -2}, {8, -2}, {8, 6}, {-3, 6}, {-3, 3},
                      {4, 3}, {4, 8}, {10, 8}, {10, 0}}},
        TMeetingCase{"VerticalEdgesOnOneLineBothWays",
                     {{0, 0}, {0, 10}, {6, 10}, {6, 2}, {3, 2}, {3, 8}, {3, 4}, {9, 4}, {9, 0}}},
        TMeetingCase{"CollinearEdgesOverlappingInTheSameDirection",
                     {{0, 0}, {10, 0}, {10, 4}, {2, 4}, {2, 0}, {8, 0}, {8, -3}, {0, -3}}},
        TMeetingCase{"CollinearEdgesOverlappingBothWays",
                     {{0, 0}, {12, 0}, {12, 5}, {3, 5}, {3, 0}, {9, 0}, {9, -4}, {5, -4},
                      {5, 0}, {0, 5}}},
        TMeetingCase{"ThreeEdgesCrossingAtALatticePoint",
                     {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 5}, {10, 5}}},
        TMeetingCase{"ThreeEdgesCrossingBetweenLatticePoints",
                     {{0, 0}, {2, 2}, {0, 2}, {1, 0}, {0, 1}, {2, 0}}},
        TMeetingCase{"CornerOnAVerticalEdge",
                     {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 5}, {0, 5}, {-5, 8}, {-5, 0}}},
        TMeetingCase{"CornerOnAnotherEdgesInside",
                     {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 0}, {5, -5}, {0, -5}}},
        TMeetingCase{"EdgesCrossingAtACorner",
                     {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {5, 5}, {5, 12}, {-2, 12}}},
        TMeetingCase{"EdgesCrossingWhereTwoCornersMeet",
                     {{0, 0}, {10, 10}, {10, 0}, {5, 5}, {0, 10}, {5, 5}, {2, -3}}},
        TMeetingCase{"EdgeFoldingBackOntoItself",
                     {{0, 1}, {5, 11}, {3, 7}, {1, 8}, {11, 11}, {1, 7}}},
        TMeetingCase{"ManyEdgesThroughOneCorner",
                     {{5, 5}, {10, 0}, {10, 2}, {5, 5}, {0, 3}, {0, 6}, {5, 5}, {8, 10},
                      {3, 10}, {5, 5}, {0, 0}, {2, 0}}}),
    [](const auto &info) { return info.param.Name; });

// A grid of crossing zigzags, each of the rows crossing each of the columns: beyond the bound the
// outline is not traced and nothing is appended; the work stops at the bound.
TEST(PolygonOutline, TooManyCrossingsTraceNothing)
{
    const int lines = 1500;
    std::vector<double> xs, ys;
    for (int k = 0; k < lines; ++k) {
        xs.push_back(k % 2 ? 0 : lines);
        ys.push_back(k + 0.5);
        xs.push_back(k % 2 ? lines : 0);
        ys.push_back(k + 0.5);
    }
    for (int k = 0; k < lines; ++k) {
        xs.push_back(k + 0.25);
        ys.push_back(k % 2 ? 0 : lines);
        xs.push_back(k + 0.25);
        ys.push_back(k % 2 ? lines : 0);
    }
    ASSERT_GT(static_cast<double>(lines) * lines, OutlineCrossingLimit);
    std::vector<double> outXs{7}, outYs{8};
    EXPECT_EQ(TracePolygonOutline(xs, ys, outXs, outYs), TOutlineResult::TooManyCrossings);
    EXPECT_EQ(outXs, std::vector<double>{7});
    EXPECT_EQ(outYs, std::vector<double>{8});
}

TEST(PolygonOutline, RandomPolygonsOnAGridMeasureTheEnclosedRegion)
{
    TRandomPolygons random(20261227);
    std::uniform_int_distribution<int> corners(3, 16);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(ExpectOutlineOfTheEnclosedRegion(
            random.IntegerGrid(corners(random.Generator), 8), 320));
    }
}

TEST(PolygonOutline, RandomSelfCrossingPolygonsMeasureTheEnclosedRegion)
{
    TRandomPolygons random(4711);
    std::uniform_int_distribution<int> corners(3, 60);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(
            ExpectOutlineOfTheEnclosedRegion(random.RealCrossing(corners(random.Generator)), 1500));
    }
}

// Differences of such coordinates overflow to infinity: no outline, but no failure either.
TEST(PolygonOutline, CoordinatesTooFarApartToSubtractGiveNoOutline)
{
    const TPoints polygon = {{-1e308, -1e308}, {1e308, -1e308}, {1e308, 1e308}, {-1e308, 1e308}};
    EXPECT_FALSE(Outline(polygon).Traced);
}

TEST(PolygonOutline, SimplePolygonKeepsItsOwnArea)
{
    TRandomPolygons random(7);
    for (int round = 0; round < 100; ++round) {
        const TPoints polygon = random.StarShaped(60);
        const TOutline outline = Outline(polygon);
        ASSERT_TRUE(outline.Traced) << round;
        EXPECT_NEAR(Area(outline.Points), std::abs(Area(polygon)), 1e-6) << round;
    }
}

// Many edges through one point, edges along one another and crossings that differ in their
// last bits: the outline always ends, with a number of points bounded by the pairs of edges.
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
