#include "geometry/QLine.h"
#include "geometry/QListPoint.h"
#include "geometry/QROIL.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>

namespace {

class QTextFilesTest : public ::testing::Test {
protected:
    std::string FileName(const char *name) const { return m_folder.filePath(name).toStdString(); }

    static std::string Read(const std::string &fileName)
    {
        std::ifstream in(fileName, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void Write(const std::string &fileName, const std::string &text)
    {
        std::ofstream(fileName, std::ios::binary) << text;
    }

    static std::vector<std::pair<int, int>> Points(const TQListPoint &list)
    {
        std::vector<std::pair<int, int>> points;
        for (int i = 0; i < list.Count(); ++i)
            points.emplace_back(list.Get(i)->X, list.Get(i)->Y);
        return points;
    }

    QTemporaryDir m_folder;
};

TEST_F(QTextFilesTest, LineFileHoldsSixDecimalsWithAPointInAnyLocale)
{
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    TQLine(1.5, -2, 3.25, 4, 7, -8).SaveToFile(FileName("line.txt"));
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(Read(FileName("line.txt")), "Xi\tYi\tXf\tYf\tX0\tY0\n"
                                          "1.500000\t-2.000000\t3.250000\t4.000000\t7\t-8\n");
}

TEST_F(QTextFilesTest, PointListFileRoundTripsWithTheListsTag)
{
    TQListPoint list;
    list.AddPoint(3, 4, 10, 10);
    list.AddPoint(-5, 6, 10, 10);
    list.SaveToFile(FileName("points.txt"));
    EXPECT_EQ(Read(FileName("points.txt")), "i\tx\ty\n0\t3\t4\n1\t-5\t6\n");
    TQListPoint loaded;
    loaded.Tag = 9;
    loaded.AddPoint(1, 1, 0, 0);
    ASSERT_TRUE(loaded.LoadFromFile(FileName("points.txt")));
    EXPECT_EQ(Points(loaded), (std::vector<std::pair<int, int>>{{3, 4}, {-5, 6}}));
    EXPECT_EQ(loaded.Get(1)->Tag, 9);
    EXPECT_EQ(loaded.Get(1)->X0, 0);
}

TEST_F(QTextFilesTest, PointListReadsCommaTextAndSkipsLinesOfOtherFieldCounts)
{
    Write(FileName("comma.txt"), "header\r\n0,12 34\r\n1\t2\r\n\r\n2 , \"5\" ,  -6\n3,,4,5\n"
                                 "7\t8\t9\t10\n4\t$10\t0x20");
    TQListPoint list;
    ASSERT_TRUE(list.LoadFromFile(FileName("comma.txt")));
    EXPECT_EQ(Points(list), (std::vector<std::pair<int, int>>{{12, 34}, {5, -6}, {16, 32}}));
}

// A character outside ASCII is a field of its own, not a separator.
TEST_F(QTextFilesTest, PointListReadsUtf16Files)
{
    const std::u16string text = u"i\tx\ty\n0\t7\t8\n1\t9\t10 \u00e9\n2\t\u00a011\n";
    for (const bool littleEndian : {true, false}) {
        std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
        for (const char16_t unit : text) {
            const char low = static_cast<char>(unit & 0xFF);
            const char high = static_cast<char>(unit >> 8);
            bytes += littleEndian ? low : high;
            bytes += littleEndian ? high : low;
        }
        Write(FileName("utf16.txt"), bytes);
        TQListPoint list;
        ASSERT_TRUE(list.LoadFromFile(FileName("utf16.txt")));
        EXPECT_EQ(Points(list), (std::vector<std::pair<int, int>>{{7, 8}})) << littleEndian;
    }
}

TEST_F(QTextFilesTest, MissingPointFileLeavesTheListAlone)
{
    TQListPoint list;
    list.AddPoint(1, 2, 0, 0);
    EXPECT_FALSE(list.LoadFromFile(FileName("missing.txt")));
    EXPECT_FALSE(list.LoadFromFile(""));
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(QTextFilesTest, FieldThatIsNoIntegerRaisesAndKeepsThePointsBeforeIt)
{
    Write(FileName("bad.txt"), "i\tx\ty\n0\t1\t2\n1\tx\t3\n2\t4\t5\n");
    TQListPoint list;
    EXPECT_THROW(list.LoadFromFile(FileName("bad.txt")), TQException);
    EXPECT_EQ(Points(list), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(QTextFilesTest, MaskFileListsRowByRow)
{
    TQROIL mask(2, 2);
    mask.Fill(0);
    mask.SetElement(1, 0, 1);
    mask.SetElement(0, 1, 255);
    mask.SaveToFile(FileName("mask.txt"));
    EXPECT_EQ(Read(FileName("mask.txt")), "i\tj\tl\n0\t0\t0\n1\t0\t1\n0\t1\t255\n1\t1\t0\n");
}

TEST_F(QTextFilesTest, WriterWithoutAFileWritesNothingAndRaisesNothing)
{
    EXPECT_NO_THROW(TQLine().SaveToFile(FileName("no/such/folder/line.txt")));
    EXPECT_NO_THROW(TQListPoint().SaveToFile(""));
}

} // namespace
