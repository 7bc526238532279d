#include "objects/OutlineAreaMemo.h"

#include "geometry/MathPolygon.h"

#include "common/CrossingStar.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Far from the origin, a sliver whose area lies below the rounding of the shoelace sum: the
// corner moved last makes it so, and the edges at that corner touch nothing else.
TEST(OutlineAreaMemoTest, CornerMovedToASliverNeverGivesANegativeArea)
{
    struct TCase {
        std::vector<QPointF> Before;
        QPointF MovedLast;
    };
    const TCase cases[] = {
        {{{1377874.9304670508, 1372165.8280456066},
          {1377874.9449502248, 1372165.835649031},
          {1377874.9787442978, 1372165.8533903549},
          {1377874.9670368233, 1372165.8287692815}},
         {1377874.9594333989, 1372165.8432524556}},
        {{{128481.86255821087, 129416.81263184451},
          {128481.86206005746, 129416.81747972459},
          {128481.86089769952, 129416.82879144476},
          {128481.86640978412, 129416.82282575806}},
         {128481.86156190405, 129416.82232760466}},
    };
    for (const TCase &c : cases) {
        for (const bool reversed : {false, true}) {
            std::vector<QPointF> points = c.Before;
            points.back() = c.MovedLast;
            std::vector<QPointF> before = c.Before;
            if (reversed) {
                std::reverse(before.begin(), before.end());
                std::reverse(points.begin(), points.end());
            }
            TOutlineAreaMemo memo;
            ASSERT_GT(memo.Area(before), 0);
            const double area = memo.Area(points);
            EXPECT_GE(area, 0);
            EXPECT_EQ(area, TracedArea(points));
        }
    }
}

TEST(OutlineAreaMemoTest, KnowsWhenTheEdgesCrossTooOftenToTrace)
{
    std::vector<QPointF> star;
    for (const auto &[x, y] : CrossingStar(CrossingStarCornersBeyond(OutlineCrossingLimit)))
        star.emplace_back(x, y);
    TOutlineAreaMemo memo;
    EXPECT_EQ(memo.Area(star), 0);
    EXPECT_EQ(memo.Result(star), TOutlineResult::TooManyCrossings);
    const std::vector<QPointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(memo.Result(square), TOutlineResult::Traced);
    EXPECT_EQ(memo.Result({{0, 0}, {5, 5}, {10, 10}}), TOutlineResult::NotTraced);
}

TEST(OutlineAreaMemoTest, FewCornersAndEmptyLists)
{
    TOutlineAreaMemo memo;
    EXPECT_EQ(memo.Area({}), 0);
    EXPECT_EQ(memo.Area({{1, 1}, {5, 5}}), 0);
    EXPECT_DOUBLE_EQ(memo.Area({{0, 0}, {10, 0}, {0, 10}}), 50);
}

} // namespace
