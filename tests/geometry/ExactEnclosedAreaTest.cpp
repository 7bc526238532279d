#include "ExactEnclosedArea.h"

#include "EnclosedAreaRaster.h"
#include "common/PolygonCorners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

// The exact reference itself, on shapes whose enclosed area is known and against the raster.

namespace {

TExactEnclosedArea Reference(const TPoints &polygon)
{
    const TCoordinateLists corners = CoordinateListsOf(polygon);
    return TExactEnclosedArea(corners.Xs, corners.Ys);
}

// The shoelace area of the polygon in rational arithmetic.
mpq_class ExactShoelace(const TPoints &polygon)
{
    mpq_class sum = 0;
    for (std::size_t i = 0, p = polygon.size() - 1; i < polygon.size(); p = i++)
        sum += (mpq_class(polygon[p].first) + polygon[i].first) *
               (mpq_class(polygon[p].second) - polygon[i].second);
    return abs(sum) / 2;
}

struct TKnownCase {
    const char *Name;
    TPoints Polygon;
    mpq_class Enclosed;
    mpq_class WindingNotZero;
};

class ExactEnclosedAreaTest : public ::testing::TestWithParam<TKnownCase> {};

TEST_P(ExactEnclosedAreaTest, GivesTheKnownArea)
{
    const TKnownCase &c = GetParam();
    const TExactEnclosedArea reference = Reference(c.Polygon);
    EXPECT_EQ(reference.Area(), c.Enclosed) << reference.Area().get_d();
    EXPECT_EQ(reference.WindingArea(), c.WindingNotZero) << reference.WindingArea().get_d();
}

// A C whose lower arm ends in a tip touching the upper arm at one point: the pocket inside
// (42) is closed off and counts.
const TPoints CClosedByATouchingTip = {{0, 0}, {12, 0}, {10, 8},  {8, 2}, {2, 2},
                                       {2, 8}, {14, 8}, {14, 10}, {0, 10}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, ExactEnclosedAreaTest,
    ::testing::Values(
        TKnownCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 100},
        TKnownCase{"SquareOtherWayRound", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100, 100},
        TKnownCase{"BowTie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 50, 50},
        TKnownCase{"CClosedByATouchingTip", CClosedByATouchingTip, 116, 74},
        TKnownCase{"FigureEightTouchingAtACorner",
                   {{0, 0}, {4, 4}, {8, 0}, {8, 8}, {4, 4}, {0, 8}},
                   32,
                   32},
        TKnownCase{"SpikeFromAnEdge",
                   {{0, 0}, {0, 10}, {5, 10}, {5, 20}, {5, 10}, {10, 10}, {10, 0}},
                   100,
                   100},
        TKnownCase{"SpikeOnlyEnclosesNothing", {{0, 0}, {5, 0}, {0, 0}, {0, 5}}, 0, 0},
        TKnownCase{"HoleReachedByAPathThereAndBack",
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
                   100,
                   84},
        TKnownCase{"LoopOfOppositeTurnInsideTouchingAtACorner",
                   {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {2, 5}, {5, 2}},
                   100,
                   100 - mpq_class(21, 2)},
        TKnownCase{
            "CornerOnAnEdgeBetweenTwoLoops", {{1, 1}, {7, 10}, {10, 0}, {3, 4}, {1, 3}}, 31, 31},
        TKnownCase{
            "CornerOnAnEdgeClosingAPocket",
            {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 4}, {6, 4}, {6, 8}, {3, 8}, {3, 4}, {0, 4}},
            100,
            100},
        TKnownCase{"SquareTraversedTwice",
                   {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}},
                   100,
                   100},
        TKnownCase{"EdgesOverlappingInPart",
                   {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {4, 0}, {4, -6}, {14, -6}, {14, 0}},
                   160,
                   160},
        TKnownCase{"EdgesOverlappingInOneDirection",
                   {{0, 0}, {0, 10}, {20, 10}, {20, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 0}},
                   200,
                   200},
        TKnownCase{"EdgeTraversedTwiceAlongTheSameLine",
                   {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 0}},
                   200,
                   200},
        TKnownCase{"AllOnOneLine", {{0, 0}, {5, 5}, {10, 10}, {2, 2}}, 0, 0},
        TKnownCase{"ExactlyCollinearDecimals", {{0.1, 0.2}, {0, 0.4}, {0.2, 0}}, 0, 0},
        TKnownCase{"TwoVertices", {{0, 0}, {10, 5}}, 0, 0},
        TKnownCase{"NotFinite", {{0, 0}, {10, 0}, {10, NAN}, {0, 10}}, 0, 0}),
    [](const auto &info) { return info.param.Name; });

// Opening the touching tip of the C by a hair lets the outside into the pocket.
TEST(ExactEnclosedArea, PassesThroughAGapOfAnyWidth)
{
    TPoints opened = CClosedByATouchingTip;
    opened[2].second = std::nextafter(8.0, 0.0);
    const TExactEnclosedArea reference = Reference(opened);
    EXPECT_NEAR(reference.Value(), 74, 1e-9);
    EXPECT_EQ(reference.Area(), reference.WindingArea());
}

// A simple polygon encloses exactly its own shoelace area, whatever its coordinates.
TEST(ExactEnclosedArea, SimplePolygonsEncloseTheirShoelaceArea)
{
    std::mt19937 generator(31);
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi), radius(1, 100);
    std::uniform_real_distribution<double> offset(-1e6, 1e6);
    for (int round = 0; round < 20; ++round) {
        std::vector<double> angles(40);
        for (double &a : angles)
            a = angle(generator);
        std::sort(angles.begin(), angles.end());
        const double ox = round % 2 ? offset(generator) : 0, oy = round % 2 ? offset(generator) : 0;
        TPoints star;
        for (double a : angles) {
            const double r = radius(generator);
            star.emplace_back(ox + r * std::cos(a), oy + r * std::sin(a));
        }
        EXPECT_EQ(Reference(star).Area(), ExactShoelace(star)) << round;
    }
    const TPoints thinTriangle = {{713.704945207984, 968.58706705507757},
                                  {500.09048738522819, 602.19221962814902},
                                  {154.03678520946303, 8.6355520451625534}};
    EXPECT_EQ(Reference(thinTriangle).Area(), ExactShoelace(thinTriangle));
    EXPECT_NEAR(Reference(thinTriangle).Value(), 0.0038387, 1e-7);
}

// Integer-grid polygons (repeated points, overlaps, touches) agree with the raster flood, which
// knows nothing of the arrangement of the edges.
TEST(ExactEnclosedArea, AgreesWithTheRasterOnRandomGridPolygons)
{
    std::mt19937 generator(2027);
    std::uniform_int_distribution<int> corners(3, 14), coordinate(0, 8);
    for (int round = 0; round < 150; ++round) {
        TPoints polygon;
        for (int i = corners(generator); i > 0; --i)
            polygon.emplace_back(coordinate(generator), coordinate(generator));
        const TEnclosedAreaRaster raster(polygon, 330);
        const TExactEnclosedArea reference = Reference(polygon);
        EXPECT_NEAR(reference.Value(), raster.Area(), raster.Uncertainty()) << round;
        EXPECT_LE(reference.WindingArea(), reference.Area()) << round;
    }
}

} // namespace
