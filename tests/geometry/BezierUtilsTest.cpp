#include "geometry/BezierUtils.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <locale>
#include <vector>

namespace {

TEST(BezierSegmentLength, StraightSegmentHasItsLengthAndWidensTheBounds)
{
    TBoundsF bounds{9999, 9999, 0, 0};
    EXPECT_NEAR(GetBezierSegmentLength(0, 0, 1, 0, 2, 0, 3, 0, bounds), 3.0, 1e-12);
    EXPECT_EQ(bounds.Left, 0.0f);
    EXPECT_EQ(bounds.Top, 0.0f);
    EXPECT_EQ(bounds.Right, 3.0f);
    EXPECT_EQ(bounds.Bottom, 0.0f);
}

TEST(BezierSegmentLength, BoundsThatHoldEverySampleStayUnchanged)
{
    for (const TBoundsF start : {TBoundsF{-5, -5, 50, 50}, TBoundsF{0, 0, 3, 0}}) {
        TBoundsF bounds = start;
        SampleBezierSegment(0, 0, TBezierSegmentTail{1, 0, 2, 0, 3, 0}, bounds);
        EXPECT_EQ(bounds.Left, start.Left);
        EXPECT_EQ(bounds.Top, start.Top);
        EXPECT_EQ(bounds.Right, start.Right);
        EXPECT_EQ(bounds.Bottom, start.Bottom);
    }
}

TEST(BezierSegmentLength, CurvedSegmentIsLongerThanItsChordAndBoundsTakeItsBulge)
{
    TBoundsF bounds{0, 0, 0, 0};
    const double length = GetBezierSegmentLength(0, 0, 0, 10, 10, 10, 10, 0, bounds);
    EXPECT_GT(length, 19.5);              // between the chord of 10 and the control polygon of 30,
    EXPECT_LT(length, 20.5);              // near the true arc length of about 20
    EXPECT_FLOAT_EQ(bounds.Bottom, 7.5f); // the top of the arch at t = 0.5
    EXPECT_EQ(bounds.Right, 10.0f);
}

struct TPathCase {
    double X0, Y0, X1, Y1, X2, Y2, X3, Y3;
    bool WithMove;
    const char *Text;
};

class BezierPathDataTest : public ::testing::TestWithParam<TPathCase> {};

TEST_P(BezierPathDataTest, WritesEightDecimals)
{
    const TPathCase c = GetParam();
    EXPECT_EQ(BezierSegmentToPathData(c.X0, c.Y0, c.X1, c.Y1, c.X2, c.Y2, c.X3, c.Y3, c.WithMove),
              c.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, BezierPathDataTest,
    ::testing::Values(
        TPathCase{0, 0, 1, 2, 3, 4, 5, 6, true,
                  "M 0.00000000 0.00000000 C 1.00000000 2.00000000 3.00000000 4.00000000 "
                  "5.00000000 6.00000000"},
        TPathCase{0, 0, 1, 2, 3, 4, 5, 6, false,
                  " C 1.00000000 2.00000000 3.00000000 4.00000000 5.00000000 6.00000000"},
        TPathCase{-1.5, 2, 0.123456789, -1e-12, 1e6, 2.5, -7, 1.0 / 3, true,
                  "M -1.50000000 2.00000000 C 0.12345679 0.00000000 1000000.00000000 "
                  "2.50000000 -7.00000000 0.33333333"}),
    [](const auto &info) {
        return CaseName(info.param.WithMove ? "WithMove" : "WithoutMove", info.param.X0,
                        info.param.Y0, info.param.X3, info.param.Y3);
    });

class TCommaDecimalPoint : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

// Every locale layer a formatter might read is switched to a decimal comma: the C library's
// (when such a locale is installed), the C++ global locale and Qt's default locale.
TEST(BezierPathData, UsesPointWhateverTheLocale)
{
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const std::locale previousCpp;
    const QLocale previousQt;
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_ALL, name))
            break;
    std::locale::global(std::locale(std::locale::classic(), new TCommaDecimalPoint));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const std::string text = BezierSegmentToPathData(0.5, -2.25, 0, 0, 0, 0, 0, 0, true);

    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previousCpp);
    QLocale::setDefault(previousQt);
    EXPECT_EQ(text.substr(0, 26), "M 0.50000000 -2.25000000 C");
}

struct TSmoothCase {
    std::vector<double> Knots;
    std::vector<double> First;
    std::vector<double> Second;
};

class SmoothControlPointsTest : public ::testing::TestWithParam<TSmoothCase> {};

TEST_P(SmoothControlPointsTest, SolvesTheTridiagonalSystem)
{
    const TSmoothCase c = GetParam();
    const int count = static_cast<int>(c.Knots.size());
    std::vector<double> first(count - 1, -99), second(count - 1, -99);
    CalcSmoothControlPoints(c.Knots.data(), count, first.data(), second.data());
    for (int i = 0; i < count - 1; ++i) {
        EXPECT_NEAR(first[i], c.First[i], 1e-12) << "first control point " << i;
        EXPECT_NEAR(second[i], c.Second[i], 1e-12) << "second control point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Knots, SmoothControlPointsTest,
                         ::testing::Values(TSmoothCase{{0, 10, 0}, {5, 10}, {10, 5}},
                                           TSmoothCase{{0, 7}, {1}, {4}},
                                           TSmoothCase{{0, 1, 2, 3, 4},
                                                       {1.0 / 3, 4.0 / 3, 7.0 / 3, 10.0 / 3},
                                                       {2.0 / 3, 5.0 / 3, 8.0 / 3, 11.0 / 3}}),
                         [](const auto &info) { return CaseName(info.param.Knots); });

TEST(SmoothControlPoints, FewerThanTwoKnotsWriteNothing)
{
    const double knot = 5;
    double first = -1, second = -1;
    CalcSmoothControlPoints(&knot, 1, &first, &second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
}

} // namespace
