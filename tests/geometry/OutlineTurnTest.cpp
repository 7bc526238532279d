// The outline's turn and area come from the corners' own coordinates, and a polygon whose edges
// cross too often is refused.
#include "geometry/MathPolygon.h"
#include "geometry/OutlineCrossingBudget.h"

#include "common/CrossingStar.h"
#include "common/PolygonCorners.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TTraced {
    TOutlineResult Result;
    TPoints Outline;
    double Area = 0;
};

TTraced Trace(const TPoints &polygon)
{
    const TCoordinateLists corners = CoordinateListsOf(polygon);
    std::vector<double> outXs, outYs;
    TTraced traced{TracePolygonOutline(corners.Xs, corners.Ys, outXs, outYs), {}};
    traced.Outline = CornersOf(outXs, outYs);
    traced.Area = PolygonArea(outXs, outYs);
    return traced;
}

// The corners from the first leftmost one round to it again, forwards or backwards.
TPoints CornerCycle(const TPoints &polygon, bool forwards)
{
    const std::size_t n = polygon.size();
    const auto leftmost = std::min_element(polygon.begin(), polygon.end(),
                                           [](const auto &a, const auto &b) { return a.first < b.first; });
    const std::size_t start = std::size_t(leftmost - polygon.begin());
    TPoints cycle;
    for (std::size_t k = 0; k <= n; ++k)
        cycle.push_back(polygon[forwards ? (start + k) % n : (start + n - k % n) % n]);
    return cycle;
}

TPoints Reversed(TPoints polygon)
{
    std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

TPoints MirroredInX(TPoints polygon)
{
    for (auto &corner : polygon)
        corner.first = -corner.first;
    return polygon;
}

// A polygon that touches and crosses nowhere, with the turn and area of its exact signed area
// (worked out in rational arithmetic): 1 counterclockwise on the screen, -1 clockwise, 0 for
// corners on one line.
struct TTurnCase {
    const char *Name;
    TPoints Polygon;
    int Turn;
    double ExactArea;
};

class OutlineTurnTest : public ::testing::TestWithParam<TTurnCase> {};

// Thinner than a step of the tracing grid: rounded to it, they turn the other way.
TEST_P(OutlineTurnTest, TurnAndAreaComeFromTheCornersThemselves)
{
    const TTurnCase &c = GetParam();
    struct TVariant {
        const char *Name;
        TPoints Polygon;
        int Turn;
    };
    for (const TVariant &variant : {TVariant{"as given", c.Polygon, c.Turn},
                                    TVariant{"reversed", Reversed(c.Polygon), -c.Turn},
                                    TVariant{"mirrored", MirroredInX(c.Polygon), -c.Turn},
                                    TVariant{"mirrored and reversed",
                                             Reversed(MirroredInX(c.Polygon)), c.Turn}}) {
        SCOPED_TRACE(variant.Name);
        const TTraced traced = Trace(variant.Polygon);
        if (variant.Turn == 0) {
            EXPECT_EQ(traced.Result, TOutlineResult::NotTraced);
            EXPECT_TRUE(traced.Outline.empty());
            continue;
        }
        ASSERT_EQ(traced.Result, TOutlineResult::Traced);
        EXPECT_EQ(traced.Outline, CornerCycle(variant.Polygon, variant.Turn > 0));
        EXPECT_GT(traced.Area, 0);
        EXPECT_NEAR(traced.Area, c.ExactArea, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ThinPolygons, OutlineTurnTest,
    ::testing::Values(
        TTurnCase{"ThinTriangle",
                  {{713.704945207984, 968.58706705507757},
                   {500.09048738522819, 602.19221962814902},
                   {154.03678520946303, 8.6355520451625534}},
                  1,
                  0.003838695946270684},
        TTurnCase{"ThinTriangleClockwise",
                  {{196.76156842134137, 662.08237557331972},
                   {332.76113203109122, 568.56608436773786},
                   {877.1488752831699, 194.23310105269692}},
                  -1,
                  0.00017556479127203982},
        TTurnCase{"ShortThinTriangle",
                  {{548.77213309340755, 502.70193403708475},
                   {540.53676125221762, 484.69607355889781},
                   {475.36208520557966, 342.19783288869377}},
                  1,
                  6.248614583842079e-05},
        TTurnCase{"ThinPentagon",
                  {{384.14534095291896, 557.98607234050723},
                   {364.69145621217689, 587.95032784477439},
                   {224.33397392436987, 804.1389467751394},
                   {136.13631357749239, 939.98728215533856},
                   {271.06006638581766, 732.16808561614971}},
                  1,
                  0.0007942519276441119},
        TTurnCase{"CollinearCorners", {{0.1, 0.2}, {0, 0.4}, {0.2, 0}}, 0, 0},
        // Each y is exactly twice its x; on the tracing grid the corners are off the line.
        TTurnCase{"CollinearCornersFarApart", {{0.1, 0.2}, {1000.3, 2000.6}, {333.7, 667.4}}, 0, 0}),
    [](const auto &info) { return info.param.Name; });

// Crossing themselves within a few grid steps of one line: traced from the grid, written with the
// corners' own coordinates. Whatever is traced encloses a positive area.
TEST(OutlineTurn, ThinSelfCrossingPolygonsNeverMeasureANegativeArea)
{
    const TPoints cases[] = {
        {{238.40763293861463, 628.96103509555303},
         {162.54984797606866, 291.17450609423003},
         {189.0275162368516, 409.07671439472227},
         {153.64890496629749, 251.53965272442665},
         {181.08061661709743, 373.69008431808498},
         {152.83801288275566, 247.92878690470309},
         {208.45971196942801, 495.60618054615912}},
        {{463.36868808415824, 739.04567671124664},
         {462.018281073933, 764.89614103278859},
         {469.5241275655535, 621.21502475694342},
         {467.28474326970536, 664.08247388442851},
         {462.74127156720306, 751.05597379237747},
         {473.41097092725261, 546.81036755005971},
         {471.15412845570955, 590.01219142008199}},
        {{189.84348322839213, 391.29503573591302},
         {197.33470466475609, 360.69694865560132},
         {197.89897327348223, 358.39217345599877},
         {189.73325758518834, 391.74526457130344},
         {193.7750319280542, 375.23652793646136},
         {212.6967069262314, 297.95043394417644},
         {229.54035961846711, 229.152090226468}},
        {{908.28886865590198, 313.9721292332548},
         {922.38349984039655, 279.65755866429737},
         {844.03775297515085, 470.39667777016149},
         {928.75812854794958, 264.13800942147958}},
    };
    for (const TPoints &polygon : cases)
        for (const TPoints &variant : {polygon, Reversed(polygon), MirroredInX(polygon)}) {
            const TTraced traced = Trace(variant);
            if (traced.Result == TOutlineResult::Traced)
                EXPECT_GT(traced.Area, 0) << testing::PrintToString(variant);
            else
                EXPECT_TRUE(traced.Outline.empty());
        }
}

TEST(OutlineCrossingLimit, PolygonCrossingItselfMoreOftenIsNotTraced)
{
    const TPoints star = CrossingStar(CrossingStarCornersBeyond(OutlineCrossingLimit));
    const TCoordinateLists corners = CoordinateListsOf(star);
    std::vector<double> outXs{7}, outYs{8};
    EXPECT_EQ(TracePolygonOutline(corners.Xs, corners.Ys, outXs, outYs),
              TOutlineResult::TooManyCrossings);
    EXPECT_FALSE(PolygonOutline(corners.Xs, corners.Ys, outXs, outYs));
    EXPECT_EQ(outXs, std::vector<double>{7});
    EXPECT_EQ(outYs, std::vector<double>{8});
}

TEST(OutlineCrossingLimit, PolygonWithAsManyCrossingsAsTheLimitIsTraced)
{
    const std::size_t corners = CrossingStarCornersBeyond(OutlineCrossingLimit) - 2;
    ASSERT_LE(CrossingStarCrossings(corners), OutlineCrossingLimit);
    const TTraced traced = Trace(CrossingStar(corners));
    ASSERT_EQ(traced.Result, TOutlineResult::Traced);
    EXPECT_GT(traced.Area, 0);
}

// A budget of 100 crossings with 10 for each outline, spent by stars of 27 crossings each.
TEST(OutlineCrossingBudget, OutlinesShareTheBudgetAndKeepTheirOwnFew)
{
    const TPoints star = CrossingStar(9);
    ASSERT_EQ(CrossingStarCrossings(9), 27u);
    const TPoints bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    const TPoints square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    {
        const TOutlineCrossingBudget budget(100, 10);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Trace(star).Result, TOutlineResult::Traced) << i;
        // 19 are left, fewer than the star needs; after it nothing is left but each one's own.
        EXPECT_EQ(Trace(star).Result, TOutlineResult::TooManyCrossings);
        EXPECT_EQ(Trace(star).Result, TOutlineResult::TooManyCrossings);
        EXPECT_EQ(Trace(bowTie).Result, TOutlineResult::Traced);
        EXPECT_EQ(Trace(square).Result, TOutlineResult::Traced);
        {
            const TOutlineCrossingBudget inner(30, 0);
            EXPECT_EQ(Trace(star).Result, TOutlineResult::Traced);
            EXPECT_EQ(Trace(star).Result, TOutlineResult::TooManyCrossings);
        }
        EXPECT_EQ(Trace(star).Result, TOutlineResult::TooManyCrossings);
    }
    EXPECT_EQ(Trace(star).Result, TOutlineResult::Traced);
}

} // namespace
