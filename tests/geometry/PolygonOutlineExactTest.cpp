#include "OutlineAgainstReference.h"
#include "common/PolygonCorners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <utility>

// The outline's area against the exact reference: shapes where rounding once decided the
// result, and the cases the random sweep (tests/tools/OutlineSweep.cpp) found.

namespace {

struct TExactCase {
    const char *Name;
    TPoints Polygon;
};

void PrintTo(const TExactCase &c, std::ostream *os)
{
    *os << c.Name;
}

std::string Compare(const TPoints &polygon)
{
    const TCoordinateLists corners = CoordinateListsOf(polygon);
    return CompareOutlineWithReference(corners.Xs, corners.Ys).Fault;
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
    ::testing::Values(TExactCase{"ThinTriangle",
                                 {{713.704945207984, 968.58706705507757},
                                  {500.09048738522819, 602.19221962814902},
                                  {154.03678520946303, 8.6355520451625534}}},
                      TExactCase{"ExactlyCollinearCorners", {{0.1, 0.2}, {0, 0.4}, {0.2, 0}}},
                      TExactCase{"TenPixelsAtTheOrigin", TenPixelPolygonAt(0)},
                      TExactCase{"TenPixelsAt100000", TenPixelPolygonAt(100000)},
                      TExactCase{"TenPixelsAt1000000", TenPixelPolygonAt(1000000)},
                      TExactCase{"NineteenLatticeCorners", Lattice(7.1, 0, NineteenCorners)},
                      TExactCase{"NineteenLatticeCornersMoved", Lattice(7.1, 100, NineteenCorners)},
                      TExactCase{"Fan", Fan(400)}, TExactCase{"Zigzag", Zigzag(400)}),
    [](const auto &info) { return info.param.Name; });

// Polygons the random sweep found, with corners on or a hair off other edges. Rounded to doubles,
// the corners of a lattice of step 0.7, 1.3 or 7.1 only nearly meet the edges they meet on the
// lattice, and a sliver thinner than any rounding grid of the old road may close a pocket off.
INSTANTIATE_TEST_SUITE_P(
    FoundBySweep, PolygonOutlineExactTest,
    ::testing::Values(
        // On the old road: nothing traced, area 0 where the exact area is 1.0005010281314795e-09
        TExactCase{"NearMeetingSeed1Round1043",
                   {{5, 4},
                    {4.387895092334995, 4.000000001},
                    {7, 4},
                    {4.49835447794148, 4.000000000818542},
                    {3, 4}}},
        // On the old road: area 9.622011015431575 where the exact area is 25.457423965969188
        TExactCase{"NearMeetingSeed1Round1229",
                   {{101.66813882549177, 104.14542588245934},
                    {105.2, 101.3},
                    {109.1, 109.1},
                    {107.8, 102.6},
                    {101.3, 103.9},
                    {109.1, 109.1}}},
        // On the old road: area 10.953954130003368 where the exact area is 8.162005300584202
        TExactCase{"NearMeetingSeed1Round1787",
                   {{6.18389191186439, 0.836778383392682},
                    {2, 5},
                    {4, 3},
                    {4, 0},
                    {7, 0},
                    {7, 1},
                    {2, 0},
                    {6, 5}}},
        // On the old road: area 7.750051375038353 where the exact area is 8.076020858285647
        TExactCase{"NearMeetingSeed1Round1959",
                   {{104, 100},
                    {107, 102},
                    {105, 106},
                    {104, 100},
                    {104, 101},
                    {104.80398198042128, 100.53598798574568}}},
        // On the old road: area -0.0006039575091563165 where the exact area is
        // 0.0006039574738702498
        TExactCase{"ThinTriangleSeed1Round47",
                   {{16.462764532819453, 298.8002240314071},
                    {130.0182867263618, 420.3324894948161},
                    {540.7195391261247, 859.8835695366643}}},
        // On the old road: area 800.6092297996458 where the exact area is 885.8557301587302
        TExactCase{
            "Lattice7_1MovedSeed1Round465",
            Lattice(7.1, 100,
                    {{2, 0}, {5, 0}, {5, 2}, {5, 1}, {5, 1}, {1, 3}, {3, 2}, {1, 3}, {0, 1}, {5, 4},
                     {4, 5}, {2, 2}, {0, 2}, {3, 5}, {2, 5}, {1, 5}, {5, 0}, {0, 1}, {4, 5}, {2, 3},
                     {4, 5}, {1, 2}, {4, 4}, {3, 5}, {5, 3}, {3, 2}, {2, 3}, {4, 3}, {2, 0}, {1, 1},
                     {2, 0}, {4, 5}, {2, 2}, {3, 0}, {5, 4}, {5, 3}, {2, 3}, {4, 1}, {5, 2}})},
        // On the old road: area 3099.22086954981 where the exact area is 3313.281805661896
        TExactCase{
            "Lattice7_1MovedSeed1Round143",
            Lattice(7.1, 100,
                    {{9, 7},   {2, 4}, {10, 8}, {6, 6},  {11, 10}, {1, 1}, {4, 0},   {0, 1},
                     {9, 2},   {9, 9}, {2, 0},  {3, 2},  {0, 5},   {5, 1}, {10, 10}, {11, 4},
                     {10, 11}, {9, 2}, {11, 1}, {3, 11}, {10, 10}, {6, 4}, {4, 9},   {10, 11},
                     {1, 8},   {6, 6}, {1, 0},  {10, 4}, {11, 7},  {0, 3}, {9, 4}})},
        // On the old road: area 4260.158788537985 where the exact area is 4280.839828713494
        TExactCase{"Lattice7_1MovedSeed1Round266",
                   Lattice(7.1, 100, {{9, 0},  {10, 9}, {2, 4},  {1, 4},  {1, 2},  {7, 1},  {6, 10},
                                      {11, 7}, {11, 1}, {10, 1}, {10, 3}, {8, 0},  {11, 9}, {0, 1},
                                      {6, 0},  {9, 7},  {0, 9},  {0, 10}, {10, 9}, {2, 7},  {11, 1},
                                      {8, 3},  {5, 10}, {8, 4},  {3, 7},  {8, 7},  {8, 10}, {3, 11},
                                      {2, 9},  {7, 10}, {2, 11}, {10, 11}})},
        // On the old road: area 26.913249933297436 where the exact area is 26.934375
        TExactCase{
            "Lattice1_3Seed1Round144",
            Lattice(1.3, 0, {{5, 5}, {2, 0}, {1, 5}, {3, 4}, {5, 2}, {2, 5}, {2, 0}, {4, 0}, {4, 3},
                             {2, 3}, {1, 5}, {2, 2}, {1, 2}, {1, 1}, {5, 1}, {1, 1}, {1, 0}, {1, 4},
                             {1, 0}, {1, 2}, {1, 5}, {0, 2}, {4, 5}, {1, 4}, {2, 0}, {4, 1}, {0, 1},
                             {2, 3}, {5, 4}, {2, 2}, {1, 3}, {3, 0}, {4, 5}})},
        // On the old road: area 114.6165312279058 where the exact area is 119.66627190124231
        TExactCase{
            "Lattice1_3MovedSeed1Round287",
            Lattice(1.3, 100,
                    {{9, 5},  {7, 4},  {7, 1},  {11, 11}, {5, 10}, {9, 1},  {3, 10}, {5, 4},
                     {8, 11}, {5, 5},  {0, 10}, {7, 8},   {10, 7}, {3, 7},  {3, 9},  {11, 10},
                     {3, 7},  {10, 0}, {2, 3},  {1, 2},   {0, 0},  {10, 8}, {8, 6},  {6, 9},
                     {4, 10}, {4, 5},  {9, 10}, {0, 5},   {9, 1},  {2, 8},  {2, 1},  {8, 9},
                     {6, 10}, {7, 3},  {6, 6},  {0, 2},   {8, 1}})},
        // On the old road: area 9.648490560210288 where the exact area is 9.750572841266907
        TExactCase{"Lattice0_7MovedSeed1Round0",
                   Lattice(0.7, 100,
                           {{4, 1}, {0, 0}, {2, 2}, {5, 0}, {1, 5}, {1, 0}, {0, 3}, {0, 0}, {4, 5},
                            {1, 5}, {1, 1}, {2, 3}, {0, 3}, {3, 3}, {0, 5}, {3, 1}, {4, 1}, {0, 3},
                            {2, 5}, {4, 2}, {2, 3}, {0, 4}, {3, 0}, {3, 0}, {3, 4}, {5, 0}, {3, 5},
                            {5, 3}, {0, 2}, {0, 5}, {4, 2}, {2, 3}, {0, 3}, {5, 2}, {2, 3}, {4, 3},
                            {4, 0}, {5, 4}, {3, 3}, {4, 2}, {2, 4}, {1, 2}, {5, 4}})},
        // On the old road: area 6.645165418523052 where the exact area is 6.67783207070707
        TExactCase{
            "Lattice0_7Seed1Round237",
            Lattice(0.7, 0, {{5, 0}, {4, 0}, {1, 3}, {5, 5}, {4, 5}, {2, 0}, {2, 5}, {1, 1}, {5, 1},
                             {0, 3}, {4, 1}, {1, 4}, {2, 4}, {2, 5}, {0, 5}, {4, 1}, {2, 0}, {3, 2},
                             {4, 3}, {4, 4}, {0, 2}, {0, 2}, {1, 1}, {2, 4}, {1, 0}, {0, 4}, {1, 2},
                             {1, 1}, {2, 0}, {1, 5}, {4, 3}, {2, 3}, {5, 3}, {1, 1}})}),
    [](const auto &info) { return info.param.Name; });

// More that the sweep found: corners whose own ulp is finer than a grid of 2^52 steps of the
// polygon's box (values in the lower half of a power of two, such as 0.7 in a box of 4.9 or 100 in
// a box of 78); rounding them to that grid moves them across the edges they nearly meet.
INSTANTIATE_TEST_SUITE_P(
    FoundBySweepFinerThanTheBoxGrid, PolygonOutlineExactTest,
    ::testing::Values(
        // Corners rounded to a grid of 2^52 steps of the box: area 2.1707777777776824 where the
        // exact area is 1.5353931623928407
        TExactCase{"NearMeetingSeed1Round1728",
                   {{2.8, 3.5},
                    {2.0999999999999996, 2.8},
                    {2.8, 3.5},
                    {3.1499999999990136, 2.800000000000164},
                    {2.0999999999999996, 2.0999999999999996},
                    {3.5, 4.199999999999999},
                    {3.5, 4.8999999999999995},
                    {2.8, 0.7},
                    {1.4, 0},
                    {2.8, 1.4},
                    {3.5, 4.8999999999999995},
                    {2.0999999999999996, 0.7}}},
        // Corners rounded to a grid of 2^52 steps of the box: area 13.673636366664692 where the
        // exact area is 10.688701301269177
        TExactCase{"NearMeetingSeed1Round689",
                   {{7.800000000000001, 3.9000000000000004},
                    {3.9000000000000004, 5.2},
                    {3.9000000000000004, 0},
                    {1.299999999, 4.55},
                    {9.1, 7.800000000000001},
                    {5.2, 6.5},
                    {1.3, 2.6},
                    {3.9000000010000004, 2.6}}},
        // Corners rounded to a grid of 2^52 steps of the box: area 4312.526842412888 where the
        // exact area is 4341.478278211131
        TExactCase{"Lattice7_1MovedSeed1Round419",
                   Lattice(7.1, 100,
                           {{5, 0}, {4, 9},  {4, 7},  {3, 6},  {11, 2}, {9, 1},  {7, 6},  {8, 11},
                            {0, 5}, {6, 0},  {3, 1},  {4, 10}, {10, 7}, {7, 10}, {0, 9},  {4, 9},
                            {0, 0}, {10, 2}, {9, 2},  {10, 0}, {5, 4},  {1, 9},  {1, 8},  {9, 11},
                            {4, 7}, {0, 11}, {7, 9},  {3, 10}, {0, 2},  {0, 7},  {6, 0},  {2, 3},
                            {2, 7}, {1, 8},  {5, 4},  {8, 4},  {8, 7},  {8, 10}, {10, 7}, {11, 11},
                            {6, 5}, {5, 3},  {7, 10}, {6, 8},  {5, 6},  {6, 1},  {2, 11}, {5, 1},
                            {6, 3}, {6, 11}, {11, 1}})},
        // Corners rounded to a grid of 2^52 steps of the box: area 3165.1263692211237 where the
        // exact area is 3148.923154935409
        TExactCase{
            "Lattice7_1MovedSeed1Round38",
            Lattice(7.1, 100, {{10, 10}, {2, 3},  {8, 1},  {11, 8}, {10, 8}, {6, 0},   {8, 8},
                               {4, 10},  {7, 8},  {9, 4},  {8, 7},  {0, 1},  {11, 11}, {11, 3},
                               {11, 5},  {4, 4},  {7, 7},  {0, 0},  {0, 3},  {8, 6},   {3, 11},
                               {6, 7},   {9, 7},  {10, 2}, {6, 0},  {6, 7},  {5, 10},  {8, 4},
                               {2, 8},   {10, 2}, {0, 9},  {2, 9},  {7, 3},  {1, 4}})},
        // Corners rounded to a grid of 2^52 steps of the box: area 758.4081737139675 where the
        // exact area is 792.0148403806338
        TExactCase{
            "Lattice7_1Seed1Round99",
            Lattice(7.1, 0, {{4, 3}, {1, 4}, {3, 3}, {1, 5}, {5, 4}, {3, 5}, {0, 0}, {5, 3}, {2, 0},
                             {2, 4}, {2, 4}, {4, 3}, {1, 1}, {2, 0}, {3, 1}, {2, 2}, {5, 5}, {5, 4},
                             {0, 2}, {3, 4}, {3, 3}, {0, 1}, {4, 5}, {5, 2}, {5, 5}, {1, 3}, {0, 0},
                             {4, 2}, {1, 1}, {2, 4}, {4, 1}, {5, 4}, {4, 0}, {5, 0}})},
        // Corners rounded to a grid of 2^52 steps of the box: area 27.040342903828197 where the
        // exact area is 24.851390522875818
        TExactCase{"Lattice1_3Seed1Round429",
                   Lattice(1.3, 0, {{3, 2}, {0, 3}, {4, 1}, {3, 2}, {1, 1}, {0, 5}, {0, 4}, {2, 0},
                                    {0, 1}, {4, 5}, {3, 5}, {0, 4}, {3, 3}, {5, 2}, {0, 2}, {5, 2},
                                    {2, 3}, {0, 0}, {1, 1}, {5, 0}, {0, 3}, {0, 5}, {0, 3}, {3, 0},
                                    {4, 3}, {2, 4}, {0, 5}, {1, 0}, {3, 5}, {0, 3}, {1, 2}, {4, 3},
                                    {1, 4}, {2, 2}, {3, 4}, {5, 0}, {4, 2}, {2, 2}})},
        // Corners rounded to a grid of 2^52 steps of the box: area 31.658535579420967 where the
        // exact area is 28.490006167656258
        TExactCase{
            "Lattice0_7Seed1Round62",
            Lattice(0.7, 0, {{0, 9}, {10, 8}, {4, 9},  {4, 6},  {4, 8},   {0, 0},  {10, 8}, {1, 8},
                             {3, 7}, {8, 4},  {2, 11}, {2, 4},  {11, 10}, {8, 1},  {10, 2}, {7, 4},
                             {8, 1}, {8, 0},  {8, 2},  {5, 11}, {10, 0},  {0, 9},  {8, 3},  {11, 0},
                             {7, 5}, {9, 2},  {10, 2}, {3, 7},  {5, 9},   {11, 2}, {8, 4},  {0, 9},
                             {5, 5}, {7, 2},  {7, 7},  {4, 6},  {6, 8},   {5, 8},  {7, 4},  {11, 0},
                             {8, 9}, {2, 5},  {1, 9},  {10, 2}, {1, 2},   {2, 4},  {10, 8}, {1, 8},
                             {8, 5}, {2, 10}, {9, 6}})}),
    [](const auto &info) { return info.param.Name; });

// Corners moved a hair off the edges of a lattice polygon. In the first, corner 2 lies 8e-17 off
// the edge from corner 3 to 4, so that edges 2-3 and 3-4 bound a sliver that walls a pocket off;
// with every near distance scaled up a thousandfold, reference, outline and raster agree.
INSTANTIATE_TEST_SUITE_P(FoundBySweepOnTheExactRoad, PolygonOutlineExactTest,
                         ::testing::Values(
                             // Found on the exact sweep: area 3.471789782160273 where the exact
                             // area is 3.5700000009269997
                             TExactCase{"NearMeetingSeed1Round1648",
                                        {{2.4762928606575074, 3.1762928606589216},
                                         {2.0879528418844258, 3.3099410523571327},
                                         {2.0999999999999996, 2.8},
                                         {4.199999999999999, 4.8999999999999995},
                                         {0, 0.7},
                                         {2.8, 4.199999999999999},
                                         {4.199999999999999, 0.7},
                                         {4.199999999999999, 4.8999999999999995},
                                         {3.140771469830717, 3.840771471244931}}},
                             // Found on the exact sweep: area 491.13092360277733 where the exact
                             // area is 488.9573400200476
                             TExactCase{"NearMeetingSeed1Round1842",
                                        {{31.95000000000001, 21.299999999999997},
                                         {20.407246946571615, 1.7855061046206964},
                                         {35.5, 0},
                                         {21.299999999999997, 21.299999999999997},
                                         {28.4, 14.2},
                                         {35.5, 28.4},
                                         {21.299999999999997, 0},
                                         {14.2, 14.2},
                                         {21.299999999999997, 0},
                                         {7.1, 49.699999999999996}}}),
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
