#include "platform/SvgPathData.h"
#include "common/CaseName.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct TElement {
    QPainterPath::ElementType Type;
    double X, Y;
};

std::vector<TElement> ElementsOf(const QPainterPath &path)
{
    std::vector<TElement> elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        elements.push_back({e.type, e.x, e.y});
    }
    return elements;
}

void ExpectElements(const QPainterPath &path, const std::vector<TElement> &expected)
{
    const auto actual = ElementsOf(path);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].Type, expected[i].Type) << "element " << i;
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-9) << "element " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-9) << "element " << i;
    }
}

constexpr auto Move = QPainterPath::MoveToElement;
constexpr auto Line = QPainterPath::LineToElement;

struct TLineCase {
    const char *Text;
    std::vector<TElement> Expected;
};

class SvgPathDataLines : public ::testing::TestWithParam<TLineCase> {};

TEST_P(SvgPathDataLines, ReadsMovesAndLines)
{
    const auto result = SvgPathData::Parse(std::string_view(GetParam().Text));
    EXPECT_TRUE(result.Ok);
    ExpectElements(result.Path, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SvgPathDataLines,
    ::testing::Values(
        TLineCase{"M 0 0 L 100 50", {{Move, 0, 0}, {Line, 100, 50}}},
        TLineCase{"M 0.000000 0.000000\nL 100.000000 50.000000\n", {{Move, 0, 0}, {Line, 100, 50}}},
        TLineCase{"m 10 10 l 5 5 l -1 -2", {{Move, 10, 10}, {Line, 15, 15}, {Line, 14, 13}}},
        TLineCase{"M 0 0 10 0 10 10", {{Move, 0, 0}, {Line, 10, 0}, {Line, 10, 10}}},
        TLineCase{"m 1 1 2 2", {{Move, 1, 1}, {Line, 3, 3}}},
        TLineCase{"M0-5L.5.5", {{Move, 0, -5}, {Line, 0.5, 0.5}}},
        TLineCase{"M 1e2,0 L +2E-1 , -3.", {{Move, 100, 0}, {Line, 0.2, -3}}},
        TLineCase{"M 1 2 H 5 V 7 h -1 v -1",
                  {{Move, 1, 2}, {Line, 5, 2}, {Line, 5, 7}, {Line, 4, 7}, {Line, 4, 6}}},
        TLineCase{"M 0 0 L 10 0 L 10 10 Z L 5 -5",
                  {{Move, 0, 0},
                   {Line, 10, 0},
                   {Line, 10, 10},
                   {Line, 0, 0},
                   {Move, 0, 0},
                   {Line, 5, -5}}},
        TLineCase{"  \t\r\n", {}}, TLineCase{"", {}}),
    [](const auto &info) { return CaseName(info.param.Text); });

TEST(SvgPathData, CubicAndQuadraticCurvesKeepTheirControlPoints)
{
    const auto result = SvgPathData::Parse(std::string_view("M 0 0 C 1 2 3 4 5 6 S 9 10 11 12"));
    EXPECT_TRUE(result.Ok);
    const auto e = ElementsOf(result.Path);
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[1].Type, QPainterPath::CurveToElement);
    EXPECT_DOUBLE_EQ(e[1].X, 1);
    EXPECT_DOUBLE_EQ(e[3].X, 5);
    // The smooth curve's first control point mirrors (3, 4) about (5, 6).
    EXPECT_DOUBLE_EQ(e[4].X, 7);
    EXPECT_DOUBLE_EQ(e[4].Y, 8);
    EXPECT_DOUBLE_EQ(e[6].X, 11);
    EXPECT_DOUBLE_EQ(e[6].Y, 12);
}

// Every sampled point of the path lies on the circle of that centre and radius.
void ExpectOnCircle(const QPainterPath &path, QPointF centre, double radius, double tolerance)
{
    for (int i = 0; i <= 100; ++i) {
        const QPointF p = path.pointAtPercent(i / 100.0);
        EXPECT_NEAR(std::hypot(p.x() - centre.x(), p.y() - centre.y()), radius, tolerance)
            << "at " << i << "%";
    }
}

void ExpectBounds(const QPainterPath &path, double left, double top, double width, double height,
                  double tolerance = 1e-6)
{
    const QRectF b = path.boundingRect();
    EXPECT_NEAR(b.left(), left, tolerance);
    EXPECT_NEAR(b.top(), top, tolerance);
    EXPECT_NEAR(b.width(), width, tolerance);
    EXPECT_NEAR(b.height(), height, tolerance);
}

TEST(SvgPathData, ArcWithSweepOneTurnsClockwiseOnScreen)
{
    const auto result = SvgPathData::Parse(std::string_view("M 0 0 A 5 5 0 0 1 10 0"));
    EXPECT_TRUE(result.Ok);
    ExpectOnCircle(result.Path, {5, 0}, 5, 0.01);
    ExpectBounds(result.Path, 0, -5, 10, 5, 0.01); // y grows downwards: clockwise goes up first
}

TEST(SvgPathData, ArcWithSweepZeroTurnsTheOtherWay)
{
    const auto result = SvgPathData::Parse(std::string_view("M 0 0 A 5 5 0 0 0 10 0"));
    ExpectBounds(result.Path, 0, 0, 10, 5, 0.01);
}

TEST(SvgPathData, CircleOfTwoHalfArcsHasTheDiameterAsBounds)
{
    // The form the drawing import writes for a circle of radius 25 about (40, 30).
    const auto result = SvgPathData::Parse(std::string_view("M 15.000000 30.000000\n"
                                                            "A 25.000000 25.000000 0 1 0 65.000000 "
                                                            "30.000000\n"
                                                            "A 25.000000 25.000000 0 1 0 15.000000 "
                                                            "30.000000\n"));
    EXPECT_TRUE(result.Ok);
    ExpectOnCircle(result.Path, {40, 30}, 25, 0.01);
    ExpectBounds(result.Path, 15, 5, 50, 50, 0.01);
}

TEST(SvgPathData, RadiiTooSmallAreScaledUpToReachTheEndPoint)
{
    const auto small = SvgPathData::Parse(std::string_view("M 0 0 A 1 1 0 0 1 10 0"));
    EXPECT_TRUE(small.Ok);
    ExpectOnCircle(small.Path, {5, 0}, 5, 0.01);
    // An ellipse keeps its proportions while it grows: 2:1 radii reach a 40 wide chord as 20 by 10.
    const auto ellipse = SvgPathData::Parse(std::string_view("M 0 0 A 2 1 0 0 0 40 0"));
    ExpectBounds(ellipse.Path, 0, 0, 40, 10, 0.01);
}

TEST(SvgPathData, LargeArcFlagTakesTheLongWayRound)
{
    // Radius 10 over a chord of 10: the centre is 8.66 above the chord, the far side 18.66.
    const auto result = SvgPathData::Parse(std::string_view("M 0 0 A 10 10 0 1 1 10 0"));
    ExpectOnCircle(result.Path, {5, -std::sqrt(75.0)}, 10, 0.02);
    EXPECT_NEAR(result.Path.boundingRect().height(), 10 + std::sqrt(75.0), 0.02);
}

TEST(SvgPathData, ArcRotationTurnsTheEllipseAxes)
{
    // Radii 10 and 5 turned by 90 degrees: the long axis runs down the screen, and going
    // clockwise from the top the half ellipse bulges to the right.
    const auto result = SvgPathData::Parse(std::string_view("M 0 -10 A 10 5 90 0 1 0 10"));
    ExpectBounds(result.Path, 0, -10, 5, 20, 0.01);
}

TEST(SvgPathData, ZeroRadiusArcIsAStraightLine)
{
    for (const char *text : {"M 0 0 A 0 5 0 0 1 10 0", "M 0 0 A 5 0 0 0 1 10 0"}) {
        const auto result = SvgPathData::Parse(std::string_view(text));
        EXPECT_TRUE(result.Ok) << text;
        ExpectElements(result.Path, {{Move, 0, 0}, {Line, 10, 0}});
    }
}

TEST(SvgPathData, ArcToItsOwnStartDrawsNothing)
{
    const auto result = SvgPathData::Parse(std::string_view("M 3 4 A 5 5 0 1 1 3 4"));
    EXPECT_TRUE(result.Ok);
    ExpectElements(result.Path, {{Move, 3, 4}});
}

TEST(SvgPathData, ArcFlagsMayTouchTheNextNumber)
{
    const auto result = SvgPathData::Parse(std::string_view("M0 0a5 5 0 0110 0"));
    EXPECT_TRUE(result.Ok);
    ExpectBounds(result.Path, 0, -5, 10, 5, 0.01);
}

struct TErrorCase {
    const char *Text;
    int ElementsKept;
};

class SvgPathDataErrors : public ::testing::TestWithParam<TErrorCase> {};

TEST_P(SvgPathDataErrors, StopsAtTheFirstErrorAndKeepsWhatCameBefore)
{
    const auto result = SvgPathData::Parse(std::string_view(GetParam().Text));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Path.elementCount(), GetParam().ElementsKept);
}

INSTANTIATE_TEST_SUITE_P(
    BadText, SvgPathDataErrors,
    ::testing::Values(TErrorCase{"L 10 10", 0}, TErrorCase{"hello", 0}, TErrorCase{"M 0 0 L 10", 1},
                      TErrorCase{"M 0 0 L 10 10 X 5 5", 2}, TErrorCase{"M 0 0 L 10 10 5", 2},
                      TErrorCase{"M 1e999 0", 0}, TErrorCase{"M 0 0 L 2e9 0", 1},
                      TErrorCase{"M 0 0 l 9e8 0 l 9e8 0", 2}, TErrorCase{"M nan 0", 0},
                      TErrorCase{"M inf 0", 0}, TErrorCase{"M 0 0 A 5 5 0 2 0 10 0", 1},
                      TErrorCase{"M 0 0 L 5 5 Z 5", 3}, TErrorCase{"M 0,,0", 0},
                      TErrorCase{"M 0 0 L - 5", 1}, TErrorCase{"M 0 0 L 1e 5", 1}),
    [](const auto &info) { return CaseName(info.param.Text); });

TEST(SvgPathData, NumbersUseThePointWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char *locale : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale))
            break;
    }
    const auto result = SvgPathData::Parse(std::string_view("M 0.5 1.25 L 2,5"));
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(result.Ok);
    ExpectElements(result.Path, {{Move, 0.5, 1.25}, {Line, 2, 5}});
}

bool AllFinite(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    const QRectF b = path.boundingRect();
    return std::isfinite(b.left()) && std::isfinite(b.top()) && std::isfinite(b.width()) &&
           std::isfinite(b.height());
}

TEST(SvgPathData, HostileNumbersNeverGiveNonFiniteCoordinates)
{
    for (const char *text :
         {"M 0 0 A 1e-300 1e-300 0 0 1 1e9 1e9", "M 0 0 A 1e9 1e-300 45 1 1 1 1",
          "M -1e9 -1e9 A 1e9 1e9 1e308 1 0 1e9 1e9", "M 0 0 A 1e-320 1 0 0 1 5 5",
          "M 1e-320 0 A 1e-310 1e-310 0 1 1 0 1e-320",
          "M 0 0 a 1e9 1e9 0 1 1 1e9 0 a 1 1 0 0 0 "
          "1e9 1e9",
          "M 0 0 C 1e9 1e9 -1e9 -1e9 1e9 -1e9 s 1e9 1e9 1e9 1e9",
          "M 0 0 q 1e9 0 1e9 1e9 t 1e9 0"}) {
        const auto result = SvgPathData::Parse(std::string_view(text));
        EXPECT_TRUE(AllFinite(result.Path)) << text;
    }
}

// Random texts of path characters and random mutations of good paths: whatever the text,
// reading ends, and the path holds only finite coordinates.
TEST(SvgPathData, FuzzedTextNeverCrashesHangsOrGivesNonFiniteCoordinates)
{
    std::mt19937 random(20261227);
    const std::string alphabet = "MmLlHhVvCcSsQqTtAaZz0123456789011-+.eE ,\t\n";
    const std::vector<std::string> seeds = {
        "M 0 0 L 100 50", "M 15 30 A 25 25 0 1 0 65 30 A 25 25 0 1 0 15 30",
        "m1 1c2 2 3 3 4 4s5 5 6 6q1 1 2 2t3 3z", "M0 0a5 5 0 0110 0h5v5H0V0Z"};
    auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        if (round % 2 == 0) {
            const std::size_t length = pick(120);
            for (std::size_t i = 0; i < length; ++i)
                text += round % 10 == 0 ? static_cast<char>(pick(256))
                                        : alphabet[pick(alphabet.size())];
        } else {
            text = seeds[pick(seeds.size())];
            for (int edits = 1 + static_cast<int>(pick(6)); edits > 0; --edits) {
                const std::size_t at = pick(text.size() + 1);
                const char c = alphabet[pick(alphabet.size())];
                if (pick(3) == 0 && at < text.size())
                    text.erase(at, 1);
                else
                    text.insert(at, 1, c);
            }
        }
        const auto result = SvgPathData::Parse(std::string_view(text));
        ASSERT_TRUE(AllFinite(result.Path)) << text;
        ASSERT_LE(result.ErrorOffset, text.size()) << text;
    }
}

TEST(SvgPathData, LongTextIsReadToTheEnd)
{
    std::string text = "M 0 0";
    for (int i = 0; i < 100000; ++i)
        text += " l 1 1";
    const auto result = SvgPathData::Parse(std::string_view(text));
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(result.Path.elementCount(), 100001);
    EXPECT_DOUBLE_EQ(result.Path.currentPosition().x(), 100000);
}

TEST(SvgPathData, ReadsQStringText)
{
    const auto result = SvgPathData::Parse(QString("M 0 0 L 3 4"));
    EXPECT_TRUE(result.Ok);
    ExpectElements(result.Path, {{Move, 0, 0}, {Line, 3, 4}});
}

} // namespace
