#include "geometry/Homography.h"
#include "geometry/Gauss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TGaussCase {
    const char *Name;
    TGaussMatrix Matrix;
    std::vector<double> Solution;
};

class GaussSolveTest : public ::testing::TestWithParam<TGaussCase> {};

TEST_P(GaussSolveTest, FindsTheSolution)
{
    const TGaussCase &c = GetParam();
    const TGaussMatrix original = c.Matrix;
    const auto solution = GaussSolve(c.Matrix);
    ASSERT_TRUE(solution.has_value());
    ASSERT_EQ(solution->size(), c.Solution.size());
    for (size_t k = 0; k < c.Solution.size(); ++k)
        EXPECT_DOUBLE_EQ((*solution)[k], c.Solution[k]) << "unknown " << k;
    EXPECT_EQ(c.Matrix, original);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, GaussSolveTest,
    ::testing::Values(
        TGaussCase{"RowsExchangedForAZeroFirstPivot", {{0, 1, 2}, {3, 0, 6}}, {2, 2}},
        TGaussCase{"EqualPivotsKeepTheUpperRow", {{1, 1, 3}, {-1, 2, 0}}, {2, 1}},
        TGaussCase{"EmptySystem", {}, {}},
        TGaussCase{"ThreeUnknowns", {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}, {2, 3, -1}}),
    [](const auto &info) { return info.param.Name; });

TEST(GaussSolve, RefusesSingularAndMalformedSystems)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(GaussSolve({{1, 2, 3}, {2, 4, 6}}).has_value());
    EXPECT_FALSE(GaussSolve({{0, 0, 1}, {0, 0, 1}}).has_value());
    EXPECT_FALSE(GaussSolve({{nan, 1, 1}, {1, 1, 1}}).has_value());
    EXPECT_FALSE(GaussSolve({{1, 2}, {3, 4}}).has_value());
}

TEST(Homography, NewTransformIsTheIdentity)
{
    const THomography identity;
    for (const auto &[x, y] : {std::pair{0.0, 0.0}, {3.5, -7.0}, {1e6, 2e-3}}) {
        EXPECT_EQ(identity.MapX(x, y), x);
        EXPECT_EQ(identity.MapY(x, y), y);
    }
}

TEST(Homography, ComputeDoublingAndItsInverse)
{
    THomography h;
    ASSERT_TRUE(h.Compute(0, 0, 0, 0, 0, 1, 0, 2, 1, 1, 2, 2, 1, 0, 2, 0));
    const double expected[9] = {2, 0, 0, 0, 2, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(h.H[k], expected[k], 1e-12) << "H" << k;
    EXPECT_NEAR(h.MapX(3, 5), 6, 1e-12);
    EXPECT_NEAR(h.MapY(3, 5), 10, 1e-12);

    ASSERT_TRUE(h.Invert());
    EXPECT_NEAR(h.H[0], 0.5, 1e-12);
    EXPECT_NEAR(h.H[4], 0.5, 1e-12);
    EXPECT_NEAR(h.H[8], 1, 1e-12);
    EXPECT_NEAR(h.MapX(6, 10), 3, 1e-12);
    EXPECT_NEAR(h.MapY(6, 10), 5, 1e-12);
}

TEST(Homography, ComputeThenInvertMapsTargetsBackToSources)
{
    const double pairs[4][4] = {
        {12, 30, 0, 0}, {20, 410, 0, 480}, {630, 460, 640, 480}, {600, 15, 640, 0}};
    THomography h;
    ASSERT_TRUE(h.Compute(pairs[0][0], pairs[0][1], pairs[0][2], pairs[0][3], pairs[1][0],
                          pairs[1][1], pairs[1][2], pairs[1][3], pairs[2][0], pairs[2][1],
                          pairs[2][2], pairs[2][3], pairs[3][0], pairs[3][1], pairs[3][2],
                          pairs[3][3]));
    for (const auto &pair : pairs) {
        EXPECT_NEAR(h.MapX(pair[0], pair[1]), pair[2], 1e-9);
        EXPECT_NEAR(h.MapY(pair[0], pair[1]), pair[3], 1e-9);
    }
    THomography inverse;
    ASSERT_TRUE(inverse.SetInverseOf(h));
    for (const auto &pair : pairs) {
        EXPECT_NEAR(inverse.MapX(pair[2], pair[3]), pair[0], 1e-9);
        EXPECT_NEAR(inverse.MapY(pair[2], pair[3]), pair[1], 1e-9);
    }
}

TEST(Homography, DegenerateCornersAreRefusedAndLeaveTheTransformAlone)
{
    struct TCase {
        const char *Name;
        double Points[4][2];
    };
    const TCase cases[] = {{"ThreeOnALine", {{0, 0}, {1, 1}, {2, 2}, {0, 5}}},
                           {"Coinciding", {{0, 0}, {0, 0}, {4, 4}, {4, 0}}},
                           {"AllEqual", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}}};
    for (const TCase &c : cases) {
        THomography h;
        const auto &p = c.Points;
        EXPECT_FALSE(h.Compute(p[0][0], p[0][1], 0, 0, p[1][0], p[1][1], 0, 10, p[2][0], p[2][1],
                               10, 10, p[3][0], p[3][1], 10, 0))
            << c.Name;
        EXPECT_EQ(h.H, THomography().H) << c.Name;
    }
}

TEST(Homography, SingularMatrixHasNoInverse)
{
    THomography h;
    h.H = {1, 2, 3, 2, 4, 6, 0, 0, 1};
    const auto before = h.H;
    EXPECT_FALSE(h.Invert());
    EXPECT_EQ(h.H, before);
}

} // namespace
