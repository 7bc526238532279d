#include "common/CaseName.h"
#include "document/FrameKuVectorBox.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

using Ticks = std::vector<TFrameKuVectorBox::TScaleTick>;

Ticks WholeRuler(double length, double pixelsPerUnit, double zoom)
{
    return TFrameKuVectorBox::ScaleTicks(length, pixelsPerUnit, zoom, 0, length);
}

std::vector<QString> Numbers(const Ticks &ticks)
{
    std::vector<QString> numbers;
    for (const auto &tick : ticks)
        if (tick.Major)
            numbers.push_back(tick.Text);
    return numbers;
}

struct StepCase {
    double PixelsPerUnit;
    double Zoom;
    double Step;
};

class ScaleStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScaleStepTest, NumberedTicksLieAbout100ScreenPixelsApart)
{
    const StepCase &step = GetParam();
    EXPECT_DOUBLE_EQ(TFrameKuVectorBox::ChooseScaleStep(step.PixelsPerUnit * step.Zoom), step.Step);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Steps, ScaleStepTest,
    ::testing::Values(StepCase{1, 1, 100}, StepCase{1, 2, 50}, StepCase{1, 0.1, 1000},
                      StepCase{25, 1, 5}, // 125 px scores 0.2, better than 2 (50 px)
                      StepCase{4, 1, 20}, // 80 px scores 0.25, better than 50 (200 px)
                      StepCase{200, 1, 0.5}, StepCase{1e6, 1, 0.001}, StepCase{1e-6, 1, 10000},
                      StepCase{0, 1, 0}, StepCase{-3, 1, 0}, StepCase{NaN, 1, 0},
                      StepCase{Infinity, 1, 0}),
    [](const auto &info) { return CaseName(info.param.PixelsPerUnit, info.param.Zoom); });

TEST(ScaleTicks, UncalibratedRulerTicksEveryTenPixelsNumbersEveryHundred)
{
    const Ticks ticks = WholeRuler(350, 1, 1);
    ASSERT_EQ(ticks.size(), 35u);
    for (size_t index = 0; index < ticks.size(); ++index) {
        EXPECT_DOUBLE_EQ(ticks[index].Position, 10.0 * index);
        EXPECT_EQ(ticks[index].Major, index % 10 == 0);
    }
    EXPECT_EQ(Numbers(ticks), (std::vector<QString>{"0", "100", "200", "300"}));
}

TEST(ScaleTicks, ZoomTwoNumbersEveryFiftyUnits)
{
    EXPECT_EQ(Numbers(WholeRuler(350, 1, 2)), (std::vector<QString>{"0", "50", "100", "150"}));
}

TEST(ScaleTicks, MillimetreRulerHasHalfMillimetreTicks)
{
    const Ticks ticks = WholeRuler(300, 25, 1);
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_DOUBLE_EQ(ticks[1].Position, 12.5);
    EXPECT_EQ(Numbers(ticks), (std::vector<QString>{"0", "5", "10"}));
}

TEST(ScaleTicks, FractionalStepsUseTheUsersDecimalSeparator)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<QString> numbers = Numbers(WholeRuler(350, 200, 1));
    QLocale::setDefault(previous);
    EXPECT_EQ(numbers, (std::vector<QString>{"0", "0,5", "1", "1,5"}));
}

TEST(ScaleTicks, NumbersCarryAtMostFourDecimals)
{
    // Step 0.001 at 1e5 screen pixels per unit: numbers 0, 0.001, 0.002 ... in floating point.
    const std::vector<QString> numbers = Numbers(WholeRuler(1000, 1e5, 1));
    const std::vector<QString> expected = {"0",     "0.001", "0.002", "0.003", "0.004",
                                           "0.005", "0.006", "0.007", "0.008", "0.009"};
    EXPECT_EQ(numbers, expected);
}

TEST(ScaleTicks, RulerShorterThanOneTickShowsOnlyZero)
{
    const Ticks ticks = WholeRuler(5, 1, 1);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_TRUE(ticks[0].Major);
    EXPECT_EQ(ticks[0].Text, "0");
}

TEST(ScaleTicks, ExposedStretchGivesItsTicksWithTheirNumbers)
{
    const Ticks ticks = TFrameKuVectorBox::ScaleTicks(2000, 1, 1, 195, 305);
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_DOUBLE_EQ(ticks.front().Position, 200);
    EXPECT_DOUBLE_EQ(ticks.back().Position, 300);
    EXPECT_EQ(Numbers(ticks), (std::vector<QString>{"200", "300"}));
}

TEST(ScaleTicks, CalibrationWithoutUsableScaleDrawsNoTicks)
{
    for (double pixelsPerUnit : {0.0, -25.0, NaN, Infinity, -Infinity})
        EXPECT_TRUE(WholeRuler(100000, pixelsPerUnit, 1).empty()) << pixelsPerUnit;
}

TEST(ScaleTicks, TicksCloserThanHalfAPixelAreNotDrawn)
{
    // Even the longest step leaves ticks 0.001 pixels apart: a million per ruler.
    EXPECT_TRUE(WholeRuler(1000, 1e-6, 1).empty());
    // Far too coarse a scale gives just the zero tick.
    EXPECT_EQ(WholeRuler(1000, 1e12, 1).size(), 1u);
}

} // namespace
