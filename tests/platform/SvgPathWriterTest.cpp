#include "platform/SvgPathWriter.h"
#include "platform/SvgPathData.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

TEST(SvgPathWriter, WritesTheCommandsOneALineWithSixDecimals)
{
    TSvgPathWriter writer;
    writer.MoveTo(0, 0);
    writer.LineTo(100, 50.25);
    writer.ArcTo(25, 25, 0, true, false, -65, 30);
    writer.CurveTo(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(writer.Text(), "M 0.000000 0.000000\n"
                             "L 100.000000 50.250000\n"
                             "A 25.000000 25.000000 0 1 0 -65.000000 30.000000\n"
                             "C 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000\n");
}

TEST(SvgPathWriter, WritesThePointWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char *locale : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale))
            break;
    }
    TSvgPathWriter writer;
    writer.MoveTo(0.5, -1234567.125);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(writer.Text(), "M 0.500000 -1234567.125000\n");
}

TEST(SvgPathWriter, NonFiniteCoordinatesAreWrittenAsZero)
{
    TSvgPathWriter writer;
    writer.MoveTo(std::nan(""), INFINITY);
    EXPECT_EQ(writer.Text(), "M 0.000000 0.000000\n");
}

TEST(SvgPathWriter, WrittenPathReadsBackToTheSameSegments)
{
    TSvgPathWriter writer;
    writer.MoveTo(1.5, 2);
    writer.LineTo(10, -3.25);
    writer.CurveTo(11, 12, 13, 14, 15, 16);
    writer.MoveTo(100, 100);
    writer.LineTo(200, 100);
    writer.ArcTo(50, 50, 0, false, false, 300, 100);

    QPainterPath expected;
    expected.moveTo(1.5, 2);
    expected.lineTo(10, -3.25);
    expected.cubicTo(11, 12, 13, 14, 15, 16);
    expected.moveTo(100, 100);
    expected.lineTo(200, 100);
    const auto result = SvgPathData::Parse(std::string_view(writer.Text()));
    ASSERT_TRUE(result.Ok) << writer.Text();
    ASSERT_GT(result.Path.elementCount(), expected.elementCount());
    for (int i = 0; i < expected.elementCount(); ++i) {
        EXPECT_EQ(result.Path.elementAt(i).type, expected.elementAt(i).type) << i;
        EXPECT_NEAR(result.Path.elementAt(i).x, expected.elementAt(i).x, 1e-6) << i;
        EXPECT_NEAR(result.Path.elementAt(i).y, expected.elementAt(i).y, 1e-6) << i;
    }
    // The half circle below the chord from (200, 100) to (300, 100), ending at its end point.
    EXPECT_NEAR(result.Path.boundingRect().bottom(), 150, 0.05);
    EXPECT_EQ(result.Path.currentPosition(), QPointF(300, 100));
}

} // namespace
