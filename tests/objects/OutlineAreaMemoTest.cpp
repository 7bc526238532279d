#include "objects/OutlineAreaMemo.h"

#include "geometry/MathPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

double TracedArea(const std::vector<QPointF> &points)
{
    std::vector<double> xs, ys, outXs, outYs;
    for (const QPointF &p : points) {
        xs.push_back(p.x());
        ys.push_back(p.y());
    }
    return PolygonOutline(xs, ys, outXs, outYs) ? PolygonArea(outXs, outYs) : 0.0;
}

std::vector<QPointF> Star(std::mt19937 &random, int corners)
{
    std::uniform_real_distribution<double> radius(40, 100);
    std::vector<QPointF> points;
    for (int i = 0; i < corners; ++i) {
        const double a = 2 * std::numbers::pi * i / corners;
        const double r = radius(random);
        points.emplace_back(std::round(200 + r * std::cos(a)), std::round(200 + r * std::sin(a)));
    }
    return points;
}

TEST(OutlineAreaMemoTest, EveryCornerMoveGivesTheTracedAreaExactly)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> small(-6, 6), large(-150, 150);
    std::bernoulli_distribution far(0.2), reverse(0.5);
    for (int polygon = 0; polygon < 40; ++polygon) {
        std::vector<QPointF> points = Star(random, 4 + polygon % 20);
        if (reverse(random))
            std::reverse(points.begin(), points.end());
        TOutlineAreaMemo memo;
        for (int step = 0; step < 60; ++step) {
            ASSERT_EQ(memo.Area(points), TracedArea(points)) << polygon << " " << step;
            std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
            QPointF &corner = points[pick(random)];
            if (far(random))
                corner += QPointF(large(random), large(random)); // often makes edges cross
            else
                corner += QPointF(small(random), small(random));
            if (step % 17 == 16) // now and then the corner lands on another one
                corner = points[pick(random)];
        }
    }
}

TEST(OutlineAreaMemoTest, SelfCrossingAndTouchingPolygonsAreTracedInFull)
{
    TOutlineAreaMemo memo;
    std::vector<QPointF> bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    EXPECT_NEAR(memo.Area(bowTie), 50, 1e-9);
    bowTie[1] = QPointF(10, 12);
    EXPECT_EQ(memo.Area(bowTie), TracedArea(bowTie));
    // A corner moved onto the middle of another edge.
    std::vector<QPointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {-5, 5}};
    EXPECT_DOUBLE_EQ(memo.Area(square), 125);
    square[4] = QPointF(0, 5);
    EXPECT_EQ(memo.Area(square), TracedArea(square));
    square[4] = QPointF(5, 5);
    EXPECT_EQ(memo.Area(square), TracedArea(square));
}

TEST(OutlineAreaMemoTest, FewCornersAndEmptyLists)
{
    TOutlineAreaMemo memo;
    EXPECT_EQ(memo.Area({}), 0);
    EXPECT_EQ(memo.Area({{1, 1}, {5, 5}}), 0);
    EXPECT_DOUBLE_EQ(memo.Area({{0, 0}, {10, 0}, {0, 10}}), 50);
}

} // namespace
