#include "OutlineAgainstReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <utility>

// The outline's area against the exact reference: shapes where rounding once decided the
// result, and the cases the random sweep (tests/tools/OutlineSweep.cpp) found.

namespace {

using TPoints = std::vector<std::pair<double, double>>;

struct TExactCase {
    const char *Name;
    TPoints Polygon;
};

void PrintTo(const TExactCase &c, std::ostream *os) { *os << c.Name; }

std::string Compare(const TPoints &polygon)
{
    std::vector<double> xs, ys;
    for (const auto &[x, y] : polygon) {
        xs.push_back(x);
        ys.push_back(y);
    }
    return CompareOutlineWithReference(xs, ys).Fault;
}

// A self-crossing polygon of ten pixels, moved by the given offset.
TPoints TenPixelPolygonAt(double offset)
{
    const TPoints polygon = {{0.3, 1.1}, {9.7, 8.9}, {8.2, 0.4}, {1.5, 9.6},
                             {6.1, 0.2}, {9.9, 5.3}, {0.1, 6.7}};
    TPoints moved;
    for (const auto &[x, y] : polygon)
        moved.emplace_back(x + offset, y + offset);
    return moved;
}

// The corners (step * i + offset, step * j + offset) of a lattice.
TPoints Lattice(double step, double offset, const std::vector<std::pair<int, int>> &corners)
{
    TPoints polygon;
    for (const auto &[i, j] : corners)
        polygon.emplace_back(step * i + offset, step * j + offset);
    return polygon;
}

const std::vector<std::pair<int, int>> NineteenCorners = {
    {7, 6}, {5, 5}, {7, 6}, {1, 4}, {6, 2}, {1, 6}, {6, 4}, {2, 1}, {6, 6}, {7, 2},
    {2, 3}, {4, 6}, {4, 2}, {3, 2}, {5, 7}, {7, 5}, {4, 2}, {4, 5}, {0, 1}};

// Many long edges through the same places: spikes round one point, and a comb of teeth 0.04 px
// apart.
TPoints Fan(int corners)
{
    TPoints fan;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners, radius = i % 2 ? 0.01 : 500;
        fan.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return fan;
}

TPoints Zigzag(int corners)
{
    TPoints zigzag;
    for (int i = 0; i < corners; ++i)
        zigzag.emplace_back(0.04 * i, i % 2 ? 300 : 0);
    zigzag.emplace_back(0.04 * (corners - 1), -10);
    zigzag.emplace_back(0, -10);
    return zigzag;
}

class PolygonOutlineExactTest : public ::testing::TestWithParam<TExactCase> {};

TEST_P(PolygonOutlineExactTest, EnclosesTheExactArea)
{
    EXPECT_EQ(Compare(GetParam().Polygon), "");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonOutlineExactTest,
    ::testing::Values(
        TExactCase{"ThinTriangle",
                   {{713.704945207984, 968.58706705507757},
                    {500.09048738522819, 602.19221962814902},
                    {154.03678520946303, 8.6355520451625534}}},
        TExactCase{"ExactlyCollinearCorners", {{0.1, 0.2}, {0, 0.4}, {0.2, 0}}},
        TExactCase{"TenPixelsAtTheOrigin", TenPixelPolygonAt(0)},
        TExactCase{"TenPixelsAt100000", TenPixelPolygonAt(100000)},
        TExactCase{"TenPixelsAt1000000", TenPixelPolygonAt(1000000)},
        TExactCase{"NineteenLatticeCorners", Lattice(7.1, 0, NineteenCorners)},
        TExactCase{"NineteenLatticeCornersMoved", Lattice(7.1, 100, NineteenCorners)},
        TExactCase{"Fan", Fan(400)},
        TExactCase{"Zigzag", Zigzag(400)}),
    [](const auto &info) { return info.param.Name; });

// Triangles whose apex lies within a few steps of the rounding grid of the largest coordinate
// off their base: the outline keeps the triangle's own area and turn.
TEST(PolygonOutlineExact, ThinTrianglesKeepTheirArea)
{
    std::mt19937 generator(1905);
    std::uniform_real_distribution<double> coordinate(0, 1000), along(0.05, 0.95), off(-3, 3);
    const double gridStep = std::ldexp(1000.0, -26);
    for (int round = 0; round < 400; ++round) {
        const double ax = coordinate(generator), ay = coordinate(generator);
        const double cx = coordinate(generator), cy = coordinate(generator);
        const double t = along(generator), length = std::hypot(cx - ax, cy - ay);
        const double d = off(generator) * gridStep;
        const TPoints triangle = {{ax, ay},
                                  {ax + t * (cx - ax) - d * (cy - ay) / length,
                                   ay + t * (cy - ay) + d * (cx - ax) / length},
                                  {cx, cy}};
        EXPECT_EQ(Compare(triangle), "") << round;
    }
}

} // namespace
