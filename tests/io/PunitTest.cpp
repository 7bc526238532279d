#include "io/Punit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Puts the shared pixel size back, so no test sees another's calibration.
class PixelFactorGuard {
public:
    PixelFactorGuard() : m_saved(PhysicalUnitTable().Pixel.Factor) {}
    ~PixelFactorGuard() { PhysicalUnitTable().Pixel.SetFactor(m_saved); }

private:
    double m_saved;
};

const TPhysicalUnit &Unit(const char *utf8Name)
{
    PhysicalUnitTable();
    return *PhysicalUnits().at(QString::fromUtf8(utf8Name));
}

struct TConvertCase {
    const char *Name;
    const char *From, *To;
    double Value;
    int Power;
    std::optional<double> Expected;
};

void PrintTo(const TConvertCase &value, std::ostream *out)
{
    *out << value.Name;
}

class PhysicalUnitConvert : public ::testing::TestWithParam<TConvertCase> {};

TEST_P(PhysicalUnitConvert, ConvertsBetweenUnitsOfOneKind)
{
    const TConvertCase &convertCase = GetParam();
    const std::optional<double> result = TPhysicalUnit::Convert(
        Unit(convertCase.From), Unit(convertCase.To), convertCase.Value, convertCase.Power);

    ASSERT_EQ(result.has_value(), convertCase.Expected.has_value());
    if (result) {
        EXPECT_NEAR(*result, *convertCase.Expected, std::abs(*convertCase.Expected) * 1e-14);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicalUnitConvert,
    ::testing::Values(TConvertCase{"MillimetresToMetres", "mm", "m", 1500, 1, 1.5},
                      TConvertCase{"SquareMetresToSquareMillimetres", "m", "mm", 2, 2, 2e6},
                      TConvertCase{"PowerZeroKeepsTheValue", "km", "nm", 7, 0, 7},
                      TConvertCase{"InchesToMicroinches", "in", "\u00b5in", 1, 1, 1e6},
                      TConvertCase{"NauticalMilesToMetres", "nmi", "m", 2, 1, 3704},
                      TConvertCase{"ParsecsToLightYears", "ps", "LY", 1, 1,
                                   3.08567758146719e16 / 9.4607304725808e15},
                      TConvertCase{"AngstromToNanometres", "A", "nm", 10, 1, 1},
                      TConvertCase{"LengthToAngleFails", "mm", "\u00b0", 1, 1, std::nullopt},
                      TConvertCase{"AngleToAngle", "\u00b0", "\u00b0", 90, 1, 90}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(PhysicalUnits, TableHoldsTwentyThreeUnitsUnderTheirExactNames)
{
    PhysicalUnitTable();
    const std::map<QString, TPhysicalUnit *> &registry = PhysicalUnits();
    EXPECT_EQ(registry.size(), 23u);
    for (const char *name :
         {"Pixel", "nm", "\u00b5m", "mm",  "cm", "m",  "km", "in", "ft", "mi",  "\u00b5in", "mil",
          "yd",    "A",  "dm",      "dam", "hm", "Gm", "AU", "LY", "ps", "nmi", "\u00b0"})
        EXPECT_EQ(registry.count(QString::fromUtf8(name)), 1u) << name;
    // The micro sign, not the Greek letter mu, and no "sm" of the ruler list.
    EXPECT_EQ(registry.count(QString::fromUtf8("\u03bcm")), 0u);
    EXPECT_EQ(registry.count("sm"), 0u);
}

TEST(PhysicalUnits, ConversionsWithPixelFailUntilItsFactorIsPositive)
{
    PixelFactorGuard guard;
    TPhysicalUnit &pixel = PhysicalUnitTable().Pixel;
    for (double factor : {0.0, -0.001, std::nan("")}) {
        ASSERT_TRUE(pixel.SetFactor(factor));
        EXPECT_FALSE(TPhysicalUnit::Convert(Unit("cm"), pixel, 1, 1)) << factor;
        EXPECT_FALSE(TPhysicalUnit::Convert(pixel, Unit("cm"), 1, 1)) << factor;
    }
}

TEST(PhysicalUnits, PixelSizedByCalibrationConvertsCentimetresToPixels)
{
    PixelFactorGuard guard;
    TPhysicalUnit &pixel = PhysicalUnitTable().Pixel;
    ASSERT_TRUE(pixel.SetFactor(0.001));

    const std::optional<double> pixels = TPhysicalUnit::Convert(Unit("cm"), pixel, 1, 1);
    ASSERT_TRUE(pixels);
    EXPECT_DOUBLE_EQ(*pixels, 10);
    EXPECT_DOUBLE_EQ(PhysicalUnitTable().Pixel.Factor, 0.001);
}

TEST(PhysicalUnits, FixedUnitRefusesANewFactor)
{
    TPhysicalUnit &metre = PhysicalUnitTable().Metre;
    EXPECT_FALSE(metre.SetFactor(2));
    EXPECT_EQ(metre.Factor, 1);
}

TEST(PhysicalUnits, CopiesAreValuesThatDoNotReplaceTheRegisteredUnit)
{
    TPhysicalUnit copy = PhysicalUnitTable().Pixel;
    copy.SetFactor(123);
    EXPECT_EQ(PhysicalUnits().at("Pixel"), &PhysicalUnitTable().Pixel);
    EXPECT_NE(PhysicalUnitTable().Pixel.Factor, 123);
}

} // namespace
