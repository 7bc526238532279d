#include "geometry/WideInt.h"

#include <gtest/gtest.h>

namespace {

constexpr __int128 Power(int exponent)
{
    return static_cast<__int128>(1) << exponent;
}

struct TProductCase {
    const char *Name;
    __int128 A, B, C, D;
    int Sign; // of A * B - C * D
};

class WideIntTest : public ::testing::TestWithParam<TProductCase> {};

// Differences of products of 128-bit values, the shape of every exact comparison of crossings:
// the sign is right where the products agree in all but their last bits, whatever the signs.
TEST_P(WideIntTest, SignOfADifferenceOfProducts)
{
    const TProductCase &c = GetParam();
    EXPECT_EQ((TWideInt(c.A) * TWideInt(c.B) - TWideInt(c.C) * TWideInt(c.D)).Sign(), c.Sign);
    EXPECT_EQ((TWideInt(c.C) * TWideInt(c.D) - TWideInt(c.A) * TWideInt(c.B)).Sign(), -c.Sign);
}

INSTANTIATE_TEST_SUITE_P(
    Products, WideIntTest,
    ::testing::Values(
        TProductCase{"Small", 3, 4, 2, 6, 0},
        TProductCase{"SmallNegative", -3, 4, 2, 6, -1},
        // (2^126 - 1)^2 - (2^126 - 2) * 2^126 = 1
        TProductCase{"LargeDifferingInTheLastBit", Power(126) - 1, Power(126) - 1,
                     Power(126) - 2, Power(126), 1},
        TProductCase{"LargeNegativeFactors", -(Power(126) - 1), -(Power(126) - 1),
                     Power(126) - 2, Power(126), 1},
        TProductCase{"LargeOfOppositeSigns", -(Power(126) - 1), Power(126) - 1,
                     -(Power(126) - 2), Power(126), -1},
        TProductCase{"LargeEqual", Power(125) * 3, Power(100), Power(125), Power(100) * 3, 0}),
    [](const auto &info) { return info.param.Name; });

// Three factors, as the side of a crossing to a segment takes them: 2^62 * 2^126 * 2^126 and
// back by one.
TEST(WideInt, ProductsOfThreeLargeFactorsKeepTheirSign)
{
    const TWideInt big = TWideInt(Power(62)) * TWideInt(Power(126)) * TWideInt(Power(126) - 1);
    const TWideInt bigger = TWideInt(Power(62)) * TWideInt(Power(126) - 1) * TWideInt(Power(126));
    EXPECT_EQ((big - bigger).Sign(), 0);
    EXPECT_EQ((big - bigger + TWideInt(1)).Sign(), 1);
    EXPECT_EQ((big - bigger - TWideInt(1)).Sign(), -1);
    EXPECT_EQ((-big).Sign(), -1);
    EXPECT_EQ(big.Sign(), 1);
}

} // namespace
