#include "geometry/ExactProductSum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TProduct {
    double A, B;
    bool Negative = false;
};

struct TSumCase {
    const char *Name;
    std::vector<TProduct> Products;
    int Sign;
};

class ExactProductSumTest : public ::testing::TestWithParam<TSumCase> {};

TEST_P(ExactProductSumTest, SignIsThatOfTheExactSum)
{
    TExactProductSum sum;
    for (const TProduct &p : GetParam().Products)
        p.Negative ? sum.Subtract(p.A, p.B) : sum.Add(p.A, p.B);
    EXPECT_EQ(sum.Sign(), GetParam().Sign);
}

constexpr double Ulp1 = 0x1p-52;
constexpr double SmallestSubnormal = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Sums, ExactProductSumTest,
    ::testing::Values(
        TSumCase{"Empty", {}, 0}, TSumCase{"OnePositive", {{3, 4}}, 1},
        TSumCase{"OneNegative", {{3, 4, true}}, -1},
        TSumCase{"NegativeFactor", {{-3, 4}}, -1},
        TSumCase{"CancelledInOtherOrder", {{0.1, 0.3}, {0.3, 0.1, true}}, 0},
        // (1 + 2^-52)^2 rounds to 1 + 2^-51; the 2^-104 left over decides.
        TSumCase{"ResidueBelowTheRounding", {{1 + Ulp1, 1 + Ulp1}, {1 + 2 * Ulp1, 1, true}}, 1},
        TSumCase{"NegativeResidueBelowTheRounding",
                 {{1 + Ulp1, 1 - Ulp1 / 2}, {1, 1, true}, {Ulp1 / 2, 1, true}},
                 -1},
        TSumCase{"ProductsBeyondTheLargestDouble",
                 {{1e300, 1e300}, {1e300, 1e300, true}, {1e-300, 1e-300}},
                 1},
        TSumCase{"SmallestSubnormalsUnderAHugeCancellation",
                 {{1e308, 1e308}, {SmallestSubnormal, SmallestSubnormal, true}, {1e308, 1e308, true}},
                 -1},
        TSumCase{"LargestAndSmallestTogether",
                 {{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
                  {SmallestSubnormal, SmallestSubnormal},
                  {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), true}},
                 1},
        TSumCase{"FactorsThatAreNotFiniteAreLeftOut", {{INFINITY, 1}, {NAN, 2}, {0, 5}}, 0}),
    [](const auto &info) { return info.param.Name; });

TEST(ShoelaceSign, FollowsTheTurnOnTheScreen)
{
    EXPECT_EQ(ShoelaceSign({0, 0, 10, 10}, {0, 10, 10, 0}), 1);
    EXPECT_EQ(ShoelaceSign({0, 10, 10, 0}, {0, 0, 10, 10}), -1);
    // The bow tie's lobes cancel exactly.
    EXPECT_EQ(ShoelaceSign({0, 10, 10, 0}, {0, 10, 0, 10}), 0);
}

TEST(ShoelaceSign, CornersOnOneLineGiveZero)
{
    // Each y is exactly twice its x, whatever the rounding of the x.
    EXPECT_EQ(ShoelaceSign({0.1, 1000.3, 333.7}, {0.2, 2000.6, 667.4}), 0);
    EXPECT_EQ(ShoelaceSign({0.1, 0, 0.2}, {0.2, 0.4, 0}), 0);
}

// Far below what the rounding of the sum in doubles could tell apart from 0.
TEST(ShoelaceSign, CornerOneDoubleOffTheLineTurnsByItsSide)
{
    const double y = 667.4;
    EXPECT_EQ(ShoelaceSign({0.1, 1000.3, 333.7}, {0.2, 2000.6, std::nextafter(y, 1e9)}), -1);
    EXPECT_EQ(ShoelaceSign({0.1, 1000.3, 333.7}, {0.2, 2000.6, std::nextafter(y, -1e9)}), 1);
}

TEST(ShoelaceSign, EmptyListsOrListsOfDifferentLengthGiveZero)
{
    EXPECT_EQ(ShoelaceSign({}, {}), 0);
    EXPECT_EQ(ShoelaceSign({0, 0, 10}, {0, 10}), 0);
}

} // namespace
