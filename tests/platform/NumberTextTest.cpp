#include "platform/NumberText.h"

#include "common/CaseName.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

struct DoubleCase {
    double Value;
    const char *Text;
};

class FormatDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FormatDoubleTest, WritesTheFileNumberText)
{
    EXPECT_EQ(NumberText::FormatDouble(GetParam().Value), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatDoubleTest,
    ::testing::Values(DoubleCase{2, "2.0"}, DoubleCase{0.1, "0.10000000000000001"},
                      DoubleCase{12.5, "12.5"}, DoubleCase{10, "10.0"},
                      DoubleCase{double(0.3f), "0.30000001192092896"}, DoubleCase{1.5e-5, "1.5E-5"},
                      DoubleCase{1e20, "1.0E20"}, DoubleCase{-2, "-2.0"},
                      DoubleCase{-0.25, "-0.25"}, DoubleCase{-1e20, "-1.0E20"},
                      DoubleCase{-1.5e-5, "-1.5E-5"}, DoubleCase{0, "0.0"}, DoubleCase{-0.0, "0.0"},
                      // Border of the fixed notation at the small end.
                      DoubleCase{0.0001, "0.0001"}, DoubleCase{0.00012, "0.00012"},
                      DoubleCase{0.00001, "1.0000000000000001E-5"},
                      DoubleCase{9e-5, "9.0000000000000006E-5"},
                      // Border at the large end: below 1e17 fixed, from 1e17 on an exponent.
                      DoubleCase{99999999999999984.0, "99999999999999984.0"},
                      DoubleCase{1e16, "10000000000000000.0"}, DoubleCase{1e17, "1.0E17"},
                      DoubleCase{1.25e17, "1.25E17"}, DoubleCase{1e-300, "1.0E-300"},
                      DoubleCase{1.7976931348623157e308, "1.7976931348623157E308"},
                      DoubleCase{123456789.125, "123456789.125"}),
    [](const auto &info) { return CaseName(info.param.Value); });

TEST(NumberTextTest, NonFiniteValuesAreWrittenAsZero)
{
    EXPECT_EQ(NumberText::FormatDouble(std::numeric_limits<double>::infinity()), "0.0");
    EXPECT_EQ(NumberText::FormatDouble(-std::numeric_limits<double>::infinity()), "0.0");
    EXPECT_EQ(NumberText::FormatDouble(std::numeric_limits<double>::quiet_NaN()), "0.0");
}

TEST(NumberTextTest, DecimalPointStaysAPointUnderACommaLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_ALL, "de_DE");
    EXPECT_EQ(NumberText::FormatDouble(2.5), "2.5");
    EXPECT_EQ(NumberText::ParseDouble("2.5"), 2.5);
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(NumberTextTest, WrittenTextReadsBackToTheSameDouble)
{
    for (double value : {0.1, 1.0 / 3.0, -123.456e-7, 6.02214076e23, 5e-324, 1e17, 0.0001}) {
        const auto back = NumberText::ParseDouble(NumberText::FormatDouble(value));
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_EQ(*back, value);
    }
}

struct ParseCase {
    const char *Text;
    std::optional<double> Value;
};

class ParseDoubleTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDoubleTest, ReadsNumberTextWithAPoint)
{
    EXPECT_EQ(NumberText::ParseDouble(GetParam().Text), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseDoubleTest,
    ::testing::Values(ParseCase{"12.5", 12.5}, ParseCase{"1.0E20", 1e20},
                      ParseCase{"1.5e-5", 1.5e-5}, ParseCase{"-3", -3.0}, ParseCase{"+3", 3.0},
                      ParseCase{" 7.25 ", 7.25}, ParseCase{"12,5", std::nullopt},
                      ParseCase{"", std::nullopt}, ParseCase{"abc", std::nullopt},
                      ParseCase{"1.5x", std::nullopt}, ParseCase{"inf", std::nullopt},
                      ParseCase{"nan", std::nullopt}, ParseCase{"1e400", std::nullopt},
                      ParseCase{"+-3", std::nullopt}, ParseCase{"0x10", std::nullopt}),
    [](const auto &info) { return CaseName(info.param.Text); });

class ParseAnyNumberTest : public ::testing::TestWithParam<ParseCase> {};

// The finite ones as ParseDouble reads them; the others compared by their kind.
TEST_P(ParseAnyNumberTest, ReadsAlsoNumbersThatAreNoFiniteDouble)
{
    const std::optional<double> read = NumberText::ParseAnyNumber(GetParam().Text);
    ASSERT_EQ(read.has_value(), GetParam().Value.has_value());
    if (!read)
        return;
    const double expected = *GetParam().Value;
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(*read));
    else
        EXPECT_EQ(*read, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseAnyNumberTest,
    ::testing::Values(ParseCase{"12.5", 12.5}, ParseCase{" -3 ", -3.0}, ParseCase{"+2", 2.0},
                      ParseCase{"inf", INFINITY}, ParseCase{"-Infinity", -INFINITY},
                      ParseCase{"NaN", NAN}, ParseCase{"1e400", NAN}, ParseCase{"-1E999", NAN},
                      ParseCase{"1e-400", NAN}, ParseCase{"abc", std::nullopt},
                      ParseCase{"12,5", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"1.5x", std::nullopt}, ParseCase{"infinityx", std::nullopt}),
    [](const auto &info) { return CaseName(info.param.Text); });

struct BoolCase {
    const char *Text;
    std::optional<bool> Value;
};

class ParseBoolTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(ParseBoolTest, ReadsNumbersAndWordsInAnyCase)
{
    EXPECT_EQ(NumberText::ParseBool(GetParam().Text), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseBoolTest,
                         ::testing::Values(BoolCase{"-1", true}, BoolCase{"0", false},
                                           BoolCase{"1", true}, BoolCase{"2.5", true},
                                           BoolCase{"0.0", false}, BoolCase{"true", true},
                                           BoolCase{"True", true}, BoolCase{"TRUE", true},
                                           BoolCase{"false", false}, BoolCase{"fAlSe", false},
                                           BoolCase{"yes", std::nullopt},
                                           BoolCase{"", std::nullopt}),
                         [](const auto &info) { return CaseName(info.param.Text); });

TEST(NumberTextTest, BooleansAreWrittenAsMinusOneAndZero)
{
    EXPECT_EQ(NumberText::FormatBool(true), "-1");
    EXPECT_EQ(NumberText::FormatBool(false), "0");
}

struct ColorCase {
    const char *Text;
    std::optional<std::uint32_t> Value;
};

class ParseColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ParseColorTest, KeepsTheLow32BitsOfA64BitInteger)
{
    EXPECT_EQ(NumberText::ParseColor(GetParam().Text), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseColorTest,
    ::testing::Values(ColorCase{"4294956800", 0xFFFFD700u}, ColorCase{"-10496", 0xFFFFD700u},
                      ColorCase{"8421504", 0x00808080u}, ColorCase{"4294967296", 0u},
                      ColorCase{"4294967297", 1u}, ColorCase{"-1", 0xFFFFFFFFu},
                      ColorCase{"9223372036854775807", 0xFFFFFFFFu},
                      ColorCase{"9223372036854775808", std::nullopt},
                      ColorCase{"12.5", std::nullopt}, ColorCase{"", std::nullopt},
                      ColorCase{"red", std::nullopt}, ColorCase{"$20FF0000", 0x20FF0000u},
                      ColorCase{"0xffffd700", 0xFFFFD700u}, ColorCase{"0X10", 0x10u},
                      ColorCase{"$1FFFFD700", 0xFFFFD700u}, ColorCase{"-$1", 0xFFFFFFFFu},
                      ColorCase{"$FFFFFFFFFFFFFFFF", 0xFFFFFFFFu},
                      ColorCase{"$10000000000000000", std::nullopt}, ColorCase{"$", std::nullopt},
                      ColorCase{"0x", std::nullopt}, ColorCase{"$-1", std::nullopt},
                      ColorCase{"$FG", std::nullopt}, ColorCase{"x10", std::nullopt}),
    [](const auto &info) { return CaseName(info.param.Text, info.index); });

TEST(NumberTextTest, ColoursAreWrittenAsUnsignedDecimals)
{
    EXPECT_EQ(NumberText::FormatColor(0xFFFFD700u), "4294956800");
    EXPECT_EQ(NumberText::FormatColor(0x00808080u), "8421504");
    EXPECT_EQ(NumberText::FormatColor(0), "0");
}

} // namespace
