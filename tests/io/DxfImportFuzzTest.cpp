#include "DxfFixture.h"

#include "io/DxfRegistries.h"
#include "io/KUDxfObject.h"
#include "platform/SvgPathData.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

using namespace DxfFixture;

namespace {

// A drawing with every kind of object the import reads, and some it ignores.
std::string RichDrawing()
{
    const std::string header =
        Units(4) + DoubleVariable("$DIMSCALE", "1.5") + IntVariable("$MEASUREMENT", 1);
    const std::string blocks =
        Block("Part", Line("0", "0", "5", "0") + Arc("0", "0", "2", "30", "300") +
                          LwPolyline({{"0", "0", "0.5"}, {"3", "0"}, {"3", "3", "-1"}}, true));
    const std::string entities =
        Insert("Part", "10", "20", "2", "0") + Line("1", "2", "3", "4") + Circle("5", "5", "2") +
        Polyline({{"0", "0"}, {"1", "0", "1"}, {"1", "1"}}, true) +
        Groups({{0, "HATCH"}, {8, "0"}, {91, "2"}, {92, "2"}, {93, "3"}, {72, "1"}, {10, "0"}}) +
        Groups({{0, "SPLINE"}, {8, "0"}, {70, "8"}, {72, "4"}, {73, "3"}, {40, "0"}, {10, "1"}});
    return Document(header, blocks, entities);
}

std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    return lines;
}

std::string JoinLines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// Replaces, deletes or doubles a few lines, with values chosen to upset a reader.
std::string Mutated(const std::vector<std::string> &original, std::mt19937 &random)
{
    static const std::vector<std::string> values = {"0",           "-1",
                                                    "1073741824",  "2147483647",
                                                    "-2147483648", "1e308",
                                                    "-1e308",      "nan",
                                                    "1e-320",      "",
                                                    "LWPOLYLINE",  "POLYLINE",
                                                    "VERTEX",      "SEQEND",
                                                    "BLOCK",       "ENDBLK",
                                                    "INSERT",      "ENDSEC",
                                                    "EOF",         "90",
                                                    "42",          "10",
                                                    "9",           "$INSUNITS",
                                                    "$DIMSCALE",   std::string(3000, '7'),
                                                    "\xff\xfe"};
    std::vector<std::string> lines = original;
    const int changes = 1 + static_cast<int>(random() % 6);
    for (int change = 0; change < changes && !lines.empty(); ++change) {
        const size_t at = random() % lines.size();
        switch (random() % 3) {
        case 0:
            lines[at] = values[random() % values.size()];
            break;
        case 1:
            lines.erase(lines.begin() + static_cast<long>(at));
            break;
        default:
            lines.insert(lines.begin() + static_cast<long>(at), lines[at]);
            break;
        }
    }
    return JoinLines(lines);
}

class DxfImportFuzz : public ::testing::Test {
protected:
    // Reads the text and checks that the import either gives well-formed path text that the
    // path reader reads to its end, or fails with one of its messages, and that it leaves no
    // shared state behind.
    void ExpectSoundImport(const std::string &text, const std::string &label)
    {
        const QString fileName = WriteFile(m_folder, "fuzz.dxf", text);
        {
            TKUDxfObject dxf;
            dxf.ScalePixel = 3;
            dxf.ScaleValue = 1;
            dxf.ScaleUnit = "mm";
            if (dxf.ReadFile(fileName)) {
                for (const QString &command : dxf.PathText.split('\n', Qt::SkipEmptyParts))
                    EXPECT_TRUE(m_command.match(command).hasMatch())
                        << label << ": " << command.toStdString();
                EXPECT_TRUE(dxf.PathText.isEmpty() || dxf.PathText.endsWith('\n')) << label;
                EXPECT_TRUE(SvgPathData::Parse(dxf.PathText).Ok) << label;
            } else {
                EXPECT_TRUE(dxf.ErrorText.startsWith("Error #85: ") ||
                            dxf.ErrorText.startsWith("Error #86: "))
                    << label << ": " << dxf.ErrorText.toStdString();
            }
        }
        EXPECT_TRUE(DxfRegistries().LayerObjects.empty()) << label;
        EXPECT_TRUE(DxfRegistries().InsertOffsets.empty()) << label;
    }

    QTemporaryDir m_folder;
    const QRegularExpression m_command{
        R"(^(M -?\d+\.\d{6} -?\d+\.\d{6}|L -?\d+\.\d{6} -?\d+\.\d{6}|)"
        R"(A -?\d+\.\d{6} -?\d+\.\d{6} 0 [01] 1 -?\d+\.\d{6} -?\d+\.\d{6})$)"};
};

TEST_F(DxfImportFuzz, RichDrawingImportsCompletely)
{
    const QString fileName = WriteFile(m_folder, "rich.dxf", RichDrawing());
    TKUDxfObject dxf;
    dxf.ScalePixel = 3;
    dxf.ScaleValue = 1;
    dxf.ScaleUnit = "mm";
    ASSERT_TRUE(dxf.ReadFile(fileName)) << dxf.ErrorText.toStdString();
    // Block: a line, an arc and a closed polyline of three segments; outside: a line, a
    // circle and a closed polyline of three segments.
    EXPECT_EQ(dxf.GraphObjects.size(), 10u);
}

TEST_F(DxfImportFuzz, EveryTruncationIsReadSafely)
{
    const std::string text = RichDrawing();
    for (size_t length = 0; length < text.size(); length += 3)
        ExpectSoundImport(text.substr(0, length), "length " + std::to_string(length));
}

TEST_F(DxfImportFuzz, MutatedDrawingsAreReadSafely)
{
    const std::vector<std::string> lines = SplitLines(RichDrawing());
    std::mt19937 random(20261227);
    for (int round = 0; round < 600; ++round)
        ExpectSoundImport(Mutated(lines, random), "round " + std::to_string(round));
}

TEST_F(DxfImportFuzz, BytesThatAreNoDxfAreReadSafely)
{
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        std::string bytes(random() % 4000, '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(random() % 256);
        ExpectSoundImport(bytes, "bytes " + std::to_string(round));
    }
}

} // namespace
