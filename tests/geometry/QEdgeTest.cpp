#include "MaskText.h"

#include "geometry/QEdge.h"
#include "geometry/QLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

using Rows = std::vector<std::string>;
using Points = std::vector<std::pair<int, int>>;

Points PointsOf(const TQEdge &edge)
{
    Points points;
    for (int i = 0; i < edge.Count(); ++i)
        points.emplace_back(edge.Get(i)->X, edge.Get(i)->Y);
    return points;
}

struct TTraceCase {
    const char *Name;
    Rows Mask;
    int Connectivity;
    Points Expected;
};

TEST(QEdgeTraceTest, WalksFromTheTopLeftDownTheLeftSideFirst)
{
    const TTraceCase cases[] = {
        {"3 x 3 block",
         {"###", "###", "###"},
         1,
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}},
        {"3 x 3 block, four neighbours",
         {"###", "###", "###"},
         0,
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}},
        {"2 x 2 block", {"##", "##"}, 1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"empty", {"...", "..."}, 1, {}},
        {"single element", {"...", ".#.", "..."}, 1, {{1, 1}}},
        {"two in a row", {"##"}, 1, {{0, 0}, {1, 0}}},
        {"only the first component",
         {"##..#", "##..#", "....."},
         1,
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"start passed in the middle", {".#.", "#.#"}, 1, {{1, 0}, {0, 1}, {2, 1}}},
        {"diagonal chain walked there and back",
         {"#..", ".#.", "#.."},
         1,
         {{0, 0}, {1, 1}, {0, 2}, {1, 1}}},
        {"diagonal is no neighbour with four", {"#.", ".#"}, 0, {{0, 0}}},
        {"hole ignored",
         {"###", "#.#", "###"},
         1,
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}},
    };
    for (const TTraceCase &c : cases) {
        TQEdge edge;
        edge.AddPoint(9, 9, 0, 0);
        edge.Trace(MaskFromRows(c.Mask), c.Connectivity);
        EXPECT_EQ(PointsOf(edge), c.Expected) << c.Name;
    }
}

TEST(QEdgeTraceTest, PointsCarryTheRegionsOrigin)
{
    TQROIL region = MaskFromRows({".#", ".#"});
    region.X0 = 30;
    region.Y0 = 40;
    TQEdge edge;
    edge.Trace(region, 1);
    ASSERT_EQ(edge.Count(), 2);
    EXPECT_EQ(edge.Get(0)->X, 1);
    EXPECT_EQ(edge.Get(0)->X0, 30);
    EXPECT_EQ(edge.Get(1)->Y0, 40);
}

bool AreNeighbours(const std::pair<int, int> &a, const std::pair<int, int> &b, int connectivity)
{
    const int dx = std::abs(a.first - b.first);
    const int dy = std::abs(a.second - b.second);
    return connectivity ? std::max(dx, dy) == 1 : dx + dy == 1;
}

TEST(QEdgeTraceTest, RandomMasksGiveAClosedWalkOverSetElements)
{
    std::mt19937 random(2024);
    for (int round = 0; round < 2000; ++round) {
        const int width = 1 + static_cast<int>(random() % 24);
        const int height = 1 + static_cast<int>(random() % 24);
        const unsigned density = random() % 100;
        TQROIL mask(width, height);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                mask.SetElement(x, y, random() % 100 < density ? 1 + random() % 255 : 0);
        const int connectivity = static_cast<int>(random() % 2);
        TQEdge edge;
        ASSERT_NO_THROW(edge.Trace(mask, connectivity)) << round;
        const Points points = PointsOf(edge);
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_TRUE(mask.IsInside(points[i].first, points[i].second)) << round;
            ASSERT_NE(mask.Element(points[i].first, points[i].second), 0) << round;
            // The walk may pass the start again in the middle; the start is listed once only.
            const auto &next = points[(i + 1) % points.size()];
            if (points.size() > 1) {
                ASSERT_TRUE(AreNeighbours(points[i], next, connectivity) ||
                            (AreNeighbours(points[i], points[0], connectivity) &&
                             AreNeighbours(points[0], next, connectivity)))
                    << round << " at " << i;
            }
        }
        for (std::size_t i = 1; i < points.size(); ++i)
            ASSERT_NE(points[i], points[0]) << round;
        edge.Simplify(0.5);
        ASSERT_LE(static_cast<std::size_t>(edge.Count()), points.size());
    }
}

std::unique_ptr<TQEdge> EdgeOf(const Points &points, int x0 = 0, int y0 = 0)
{
    auto edge = std::make_unique<TQEdge>();
    for (const auto &[x, y] : points)
        edge->AddPoint(x, y, x0, y0);
    return edge;
}

struct TSimplifyCase {
    const char *Name;
    Points Outline;
    Points Expected;
};

TEST(QEdgeSimplifyTest, KeepsTheEndsOfStraightRunsAndTheLastPoint)
{
    const TSimplifyCase cases[] = {
        {"straight run", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {3, 0}}},
        {"3 x 3 outline",
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}},
         {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}}},
        {"two points", {{0, 0}, {5, 5}}, {{0, 0}, {5, 5}}},
        {"three on a line", {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {2, 0}}},
        {"corner kept", {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        {"gentle slope within the tolerance", {{0, 0}, {1, 0}, {2, 1}, {3, 1}}, {{0, 0}, {3, 1}}},
        {"turning back", {{0, 0}, {1, 0}, {2, 0}, {1, 0}}, {{0, 0}, {2, 0}, {1, 0}}},
    };
    for (const TSimplifyCase &c : cases) {
        const auto edge = EdgeOf(c.Outline, 7, -3);
        edge->Simplify(0.5);
        EXPECT_EQ(PointsOf(*edge), c.Expected) << c.Name;
    }
}

// The simplification rule step by step, deleting in place as it goes.
Points SimplifiedStepByStep(Points points, int x0, int y0, double tolerance)
{
    if (points.size() < 3)
        return points;
    const auto point = [&](std::size_t i) {
        return TQPoint(points[i].first, points[i].second, x0, y0);
    };
    std::size_t a = 0;
    do {
        std::size_t e = a + 2;
        for (;;) {
            const TQLine line(x0 + points[a].first, y0 + points[a].second, x0 + points[e].first,
                              y0 + points[e].second, 0, 0);
            bool passes = true;
            for (std::size_t k = a + 1; k < e; ++k) {
                const double d = line.DistanceToPoint(point(k), false, false);
                const double u = point(a).DistanceTo(point(k));
                const double v = point(e).DistanceTo(point(k));
                if (d > tolerance || (std::abs(u - d) < 0.1 && std::abs(v - d) > line.Length()) ||
                    (std::abs(v - d) < 0.1 && std::abs(u - d) > line.Length()))
                    passes = false;
            }
            if (passes && e + 1 < points.size()) {
                ++e;
                continue;
            }
            points.erase(points.begin() + a + 1, points.begin() + (passes ? e : e - 1));
            break;
        }
        ++a;
    } while (a + 2 < points.size());
    return points;
}

// Outlines of digital straight runs of many slopes, with corners and turns back.
Points RandomOutline(std::mt19937 &random)
{
    Points outline{{static_cast<int>(random() % 50), static_cast<int>(random() % 50)}};
    const int runs = 1 + static_cast<int>(random() % 8);
    for (int r = 0; r < runs; ++r) {
        const int dx = static_cast<int>(random() % 9) - 4;
        const int dy = static_cast<int>(random() % 9) - 4;
        const int steps = std::max(std::abs(dx), std::abs(dy));
        if (steps == 0)
            continue;
        const auto [x, y] = outline.back();
        const int length = 1 + static_cast<int>(random() % 100);
        for (int i = 1; i <= length; ++i) {
            outline.emplace_back(x + dx * i / steps, y + dy * i / steps);
            if (random() % 50 == 0)
                outline.emplace_back(outline[outline.size() - 2]);
        }
    }
    return outline;
}

TEST(QEdgeSimplifyTest, EqualsTheRuleStepByStepOnRandomOutlines)
{
    std::mt19937 random(31);
    const double tolerances[] = {0, 1e-7, 2e-6, 0.3, 0.5, 0.7071, 0.99, 1, 1.5, 2.3, 5};
    for (int round = 0; round < 2000; ++round) {
        Points outline;
        if (round % 3 == 0) {
            const int width = 1 + static_cast<int>(random() % 40);
            const int height = 1 + static_cast<int>(random() % 40);
            TQROIL mask(width, height);
            const unsigned density = 20 + random() % 80;
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y)
                    mask.SetElement(x, y, random() % 100 < density);
            mask.Dilate();
            TQEdge traced;
            traced.Trace(mask, 1);
            outline = PointsOf(traced);
        } else {
            outline = RandomOutline(random);
        }
        const double tolerance = tolerances[random() % std::size(tolerances)];
        const int x0 = static_cast<int>(random() % 2000) - 1000;
        const int y0 = static_cast<int>(random() % 2000) - 1000;
        const auto edge = EdgeOf(outline, x0, y0);
        edge->Simplify(tolerance);
        ASSERT_EQ(PointsOf(*edge), SimplifiedStepByStep(outline, x0, y0, tolerance))
            << round << " tolerance " << tolerance;
    }
}

TEST(QEdgeSimplifyTest, OriginsNearTheIntegerLimitAndPointsFarApartAreComparedExactly)
{
    const auto shifted = EdgeOf({{0, 0}, {1, 0}, {2, 0}, {3, 1}}, INT_MAX - 1, INT_MIN + 1);
    shifted->Simplify(0.5);
    EXPECT_EQ(PointsOf(*shifted), (Points{{0, 0}, {2, 0}, {3, 1}}));
    for (const double tolerance : {0.5, 2.0}) {
        const auto far = EdgeOf({{-INT_MAX, 0}, {0, 1}, {INT_MAX, 0}, {INT_MAX, 5}});
        far->Simplify(tolerance);
        const Points kept = tolerance < 1
                                ? Points{{-INT_MAX, 0}, {0, 1}, {INT_MAX, 0}, {INT_MAX, 5}}
                                : Points{{-INT_MAX, 0}, {INT_MAX, 0}, {INT_MAX, 5}};
        EXPECT_EQ(PointsOf(*far), kept) << tolerance;
    }
}

TEST(QEdgeSimplifyTest, DistanceEqualToTheToleranceStillPasses)
{
    const auto edge = EdgeOf({{0, 0}, {1, 1}, {2, 0}});
    edge->Simplify(1.0);
    EXPECT_EQ(PointsOf(*edge), (Points{{0, 0}, {2, 0}}));
    const auto strict = EdgeOf({{0, 0}, {1, 1}, {2, 0}});
    strict->Simplify(0.99);
    EXPECT_EQ(strict->Count(), 3);
}

} // namespace

namespace {

TEST(QEdgeSimplifyTest, PointBehindTheStartFailsTheClosenessRuleAsRoundingDecides)
{
    // (3, 2) lies behind the start of the run to (-6, -4): its distance to the run is its
    // distance to the start, and with the far end at exactly start distance plus run length the
    // computed difference comes out a hair longer than the run.
    const auto edge = EdgeOf({{0, 0}, {3, 2}, {-6, -4}});
    edge->Simplify(5);
    EXPECT_EQ(PointsOf(*edge), (Points{{0, 0}, {3, 2}, {-6, -4}}));
}

} // namespace
