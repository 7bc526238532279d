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
    writer.Close();
    EXPECT_EQ(writer.Text(), "M 0.000000 0.000000\n"
                             "L 100.000000 50.250000\n"
                             "A 25.000000 25.000000 0 1 0 -65.000000 30.000000\n"
                             "C 1.000000 2.000000 3.000000 4.000000 5.000000 6.000000\n"
                             "Z\n");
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

TEST(SvgPathWriter, PainterPathReadBackGivesTheSameElements)
{
    QPainterPath path;
    path.moveTo(1.5, 2);
    path.lineTo(10, -3.25);
    path.cubicTo(11, 12, 13, 14, 15, 16);
    path.moveTo(100, 100);
    path.lineTo(200, 100);

    const std::string text = TSvgPathWriter::FromPainterPath(path);
    const auto result = SvgPathData::Parse(std::string_view(text));
    ASSERT_TRUE(result.Ok) << text;
    ASSERT_EQ(result.Path.elementCount(), path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        EXPECT_EQ(result.Path.elementAt(i).type, path.elementAt(i).type) << i;
        EXPECT_NEAR(result.Path.elementAt(i).x, path.elementAt(i).x, 1e-6) << i;
        EXPECT_NEAR(result.Path.elementAt(i).y, path.elementAt(i).y, 1e-6) << i;
    }
}

} // namespace
