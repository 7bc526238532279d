#include "geometry/ConvertPolarRectangular.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

struct TPolarCase {
    double X, Y, Radius, Angle;
};

class RectangularToPolarTest : public ::testing::TestWithParam<TPolarCase> {};

TEST_P(RectangularToPolarTest, GivesLengthAndAtan2Angle)
{
    const TPolarCase c = GetParam();
    const TPolarCoordinates polar = RectangularToPolar(c.X, c.Y);
    EXPECT_DOUBLE_EQ(polar.Radius, c.Radius);
    EXPECT_DOUBLE_EQ(polar.Angle, c.Angle);
}

INSTANTIATE_TEST_SUITE_P(Vectors, RectangularToPolarTest,
                         ::testing::Values(TPolarCase{0, 0, 0, 0},
                                           TPolarCase{-1, 0, 1, std::numbers::pi},
                                           TPolarCase{0, -1, 1, -std::numbers::pi / 2},
                                           TPolarCase{3, 4, 5, 0.9272952180016122}),
                         [](const auto &info) { return CaseName(info.param.X, info.param.Y); });

TEST(PolarConversion, RoundTripKeepsTheVectorAndANewRadiusKeepsTheDirection)
{
    const TPolarCoordinates polar = RectangularToPolar(3, 4);
    const TRectangularCoordinates same = PolarToRectangular(polar.Radius, polar.Angle);
    EXPECT_NEAR(same.GetX(), 3, 1e-12);
    EXPECT_NEAR(same.GetY(), 4, 1e-12);
    const TRectangularCoordinates longer = PolarToRectangular(10, polar.Angle);
    EXPECT_NEAR(longer.GetX(), 6, 1e-12);
    EXPECT_NEAR(longer.GetY(), 8, 1e-12);
}

} // namespace
