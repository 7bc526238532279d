#include "DxfFixture.h"

#include "io/DxfRegistries.h"
#include "io/KUDxfObject.h"
#include "io/KUGraphObjectArc.h"
#include "io/KUGraphObjectLine.h"
#include "platform/SvgPathData.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

using namespace DxfFixture;

namespace {

struct TScaleCase {
    const char *Name;
    double ScalePixel, ScaleValue;
    const char *RulerUnit; // UTF-8
    int InsUnits;
    double DimScale;
    std::optional<double> Expected; // picture pixels per drawing unit
};

void PrintTo(const TScaleCase &value, std::ostream *out)
{
    *out << value.Name;
}

class DxfScale : public ::testing::TestWithParam<TScaleCase> {};

TEST_P(DxfScale, PixelsPerDrawingUnitFollowRulerAndDrawingUnits)
{
    const TScaleCase &scaleCase = GetParam();
    TKUDxfObject dxf;
    dxf.ScalePixel = scaleCase.ScalePixel;
    dxf.ScaleValue = scaleCase.ScaleValue;
    dxf.ScaleUnit = QString::fromUtf8(scaleCase.RulerUnit);

    const std::optional<double> scale = dxf.CalcScale(scaleCase.InsUnits, scaleCase.DimScale);

    ASSERT_EQ(scale.has_value(), scaleCase.Expected.has_value());
    if (scale) {
        EXPECT_NEAR(*scale, *scaleCase.Expected, std::abs(*scaleCase.Expected) * 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfScale,
    ::testing::Values(TScaleCase{"MillimetreDrawingOnCentimetreRuler", 50, 1, "cm", 4, 1, 5},
                      TScaleCase{"DimScaleMultiplies", 50, 1, "cm", 4, 2, 10},
                      TScaleCase{"ScaleValueDividesThePixels", 50, 2, "cm", 4, 1, 2.5},
                      TScaleCase{"SeaMileRulerIsTheNauticalMile", 1, 1, "sm", 6, 1, 1.0 / 1852},
                      TScaleCase{"FeetOnInchRuler", 10, 1, "in", 2, 1, 120},
                      TScaleCase{"MillimetresOnMicrometreRuler", 1, 1, "\u00b5m", 4, 1, 1000},
                      TScaleCase{"ParsecDrawingOnKilometreRuler", 1, 1, "km", 20, 1,
                                 3.08567758146719e13},
                      TScaleCase{"YardDrawingOnMileRuler", 1760, 1, "mi", 10, 1, 1},
                      TScaleCase{"UnitlessDrawingFails", 50, 1, "cm", 0, 1, std::nullopt},
                      TScaleCase{"UnitCodeAboveTwentyFails", 50, 1, "cm", 21, 1, std::nullopt},
                      TScaleCase{"NegativeUnitCodeFails", 50, 1, "cm", -4, 1, std::nullopt},
                      TScaleCase{"PixelRulerFails", 50, 1, "px", 4, 1, std::nullopt},
                      TScaleCase{"GreekMuIsNoMicrometre", 1, 1, "\u03bcm", 4, 1, std::nullopt},
                      TScaleCase{"RulerUnitLetterCaseCounts", 50, 1, "CM", 4, 1, std::nullopt},
                      TScaleCase{"NoPixelsFails", 0, 1, "cm", 4, 1, std::nullopt},
                      TScaleCase{"NegativeScaleValueFails", 50, -1, "cm", 4, 1, std::nullopt},
                      TScaleCase{"NotANumberFails", std::nan(""), 1, "cm", 4, 1, std::nullopt}),
    [](const auto &info) { return std::string(info.param.Name); });

class DxfImport : public ::testing::Test {
protected:
    void SetRuler(double pixels, const QString &unit)
    {
        m_dxf.ScalePixel = pixels;
        m_dxf.ScaleValue = 1;
        m_dxf.ScaleUnit = unit;
    }

    bool ReadText(const std::string &text)
    {
        return m_dxf.ReadFile(WriteFile(m_folder, "drawing.dxf", text));
    }

    QTemporaryDir m_folder;
    TKUDxfObject m_dxf;
};

TEST_F(DxfImport, LineInMillimetresOnCentimetreRulerIsWrittenInPixels)
{
    SetRuler(50, "cm");
    ASSERT_TRUE(ReadText(Document(Units(4), "", Line("0", "0", "10", "0"))));
    EXPECT_EQ(m_dxf.PathText, "M 0.000000 0.000000\nL 50.000000 0.000000\n");
}

TEST_F(DxfImport, FileThatStartsWithAByteOrderMarkIsReadAlike)
{
    SetRuler(50, "cm");
    ASSERT_TRUE(ReadText("\xEF\xBB\xBF" + Document(Units(4), "", Line("0", "0", "10", "0"))))
        << m_dxf.ErrorText.toStdString();
    EXPECT_EQ(m_dxf.PathText, "M 0.000000 0.000000\nL 50.000000 0.000000\n");
}

TEST_F(DxfImport, InsertedBlockIsPlacedBeforeScaling)
{
    SetRuler(1, "mm");
    const std::string blocks = Block("B", Line("1", "1", "2", "1"));
    // The point at the origin makes the origin the drawing's lower left corner.
    ASSERT_TRUE(ReadText(
        Document(Units(5), blocks, Line("0", "0", "0", "0") + Insert("B", "3", "4", "2", "2"))));
    EXPECT_EQ(m_dxf.PathText, "M 50.000000 60.000000\nL 70.000000 60.000000\n"
                              "M 0.000000 0.000000\nL 0.000000 0.000000\n");
}

TEST_F(DxfImport, CircleIsAMoveAndTwoHalfCircles)
{
    SetRuler(1, "mm");
    ASSERT_TRUE(ReadText(Document(Units(4), "", Circle("1", "1", "1"))));
    EXPECT_EQ(m_dxf.PathText, "M 2.000000 1.000000\n"
                              "A 1.000000 1.000000 0 1 1 0.000000 1.000000\n"
                              "A 1.000000 1.000000 0 1 1 2.000000 1.000000\n");
}

TEST_F(DxfImport, ArcRunsCounterClockwiseFromItsStartPoint)
{
    SetRuler(2, "mm");
    ASSERT_TRUE(ReadText(Document(Units(4), "", Arc("0", "0", "1", "0", "90"))));
    // Measured from the lower left corner of the quarter the arc spans, (0, 0).
    EXPECT_EQ(m_dxf.PathText, "M 2.000000 0.000000\nA 2.000000 2.000000 0 0 1 0.000000 2.000000\n");
}

TEST_F(DxfImport, BulgedPolylineSegmentIsWrittenAsArc)
{
    SetRuler(1, "mm");
    ASSERT_TRUE(ReadText(Document(Units(4), "", LwPolyline({{"0", "0", "1"}, {"2", "0"}}, false))));
    // The arc's circle about (1, 0) reaches down to y = -1.
    EXPECT_EQ(m_dxf.PathText, "M 0.000000 1.000000\nA 1.000000 1.000000 0 0 1 2.000000 1.000000\n");
}

struct TLargeArcCase {
    const char *Name;
    std::string Start, End;
    char LargeArcFlag;
};

class DxfLargeArc : public DxfImport, public ::testing::WithParamInterface<TLargeArcCase> {};

TEST_P(DxfLargeArc, FlagIsSetWhenTheCounterClockwiseSweepExceedsHalfATurn)
{
    SetRuler(1, "mm");
    ASSERT_TRUE(
        ReadText(Document(Units(4), "", Arc("0", "0", "1", GetParam().Start, GetParam().End))));
    const QStringList commands = m_dxf.PathText.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(commands.size(), 2);
    const QStringList arc = commands[1].split(' ');
    ASSERT_EQ(arc.size(), 8);
    EXPECT_EQ(arc[4], QString(GetParam().LargeArcFlag));
    EXPECT_EQ(arc[5], "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfLargeArc,
                         ::testing::Values(TLargeArcCase{"ZeroTo270", "0", "270", '1'},
                                           TLargeArcCase{"Deg270ToZero", "270", "0", '0'},
                                           TLargeArcCase{"EqualAngles", "90", "90", '1'},
                                           TLargeArcCase{"HalfTurnIsNotLarge", "0", "180", '0'},
                                           TLargeArcCase{"WrapsThroughZero", "350", "10", '0'},
                                           TLargeArcCase{"WrapsLong", "10", "350", '1'},
                                           TLargeArcCase{"JustOverHalfWrapping", "200", "21", '1'}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(DxfImport, DrawingWithoutImportedEntitiesGivesEmptyPath)
{
    SetRuler(1, "mm");
    ASSERT_TRUE(
        ReadText(Document(Units(4), "", Groups({{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"}}))));
    EXPECT_TRUE(m_dxf.PathText.isEmpty());
}

TEST_F(DxfImport, MissingFileOrFolderCannotBeRead)
{
    SetRuler(1, "mm");
    for (const QString &name : {m_folder.filePath("missing.dxf"), m_folder.path()}) {
        EXPECT_FALSE(m_dxf.ReadFile(name));
        EXPECT_EQ(m_dxf.ErrorText, "Error #90: Cannot read DXF file: " + name);
        EXPECT_TRUE(m_dxf.PathText.isEmpty());
    }
}

TEST_F(DxfImport, ReaderNameAfterAnEmptyCodeIsReadAsTheFileItIs)
{
    SetRuler(50, "cm");
    // No $INSUNITS: the file is read, and its drawing has no unit.
    EXPECT_FALSE(ReadText(readerNameAfterEmptyCode));
    EXPECT_TRUE(m_dxf.ErrorText.startsWith("Error #85: ")) << m_dxf.ErrorText.toStdString();
    EXPECT_TRUE(m_dxf.GraphObjects.empty());
}

class DxfHostileImport : public DxfImport, public ::testing::WithParamInterface<THostileDrawing> {};

TEST_P(DxfHostileImport, IsReadAsItsLine)
{
    SetRuler(50, "cm");
    ASSERT_TRUE(ReadText(GetParam().Text)) << m_dxf.ErrorText.toStdString();
    EXPECT_EQ(m_dxf.PathText, "M 0.000000 0.000000\nL 50.000000 0.000000\n");
    EXPECT_EQ(m_dxf.GraphObjects.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfHostileImport, ::testing::ValuesIn(HostileDrawings()),
                         [](const auto &info) { return std::string(info.param.Name); });

// Sets the locale for numbers shown to people, and puts the earlier one back.
class ShownNumberLocale {
public:
    explicit ShownNumberLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~ShownNumberLocale() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_F(DxfImport, ScaleFailureNamesCalibrationAndUnitCode)
{
    ShownNumberLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    m_dxf.ScalePixel = 12.5;
    m_dxf.ScaleValue = 1;
    m_dxf.ScaleUnit = "px";
    ASSERT_FALSE(ReadText(Document(Units(21), "", Line("0", "0", "1", "0"))));
    EXPECT_EQ(m_dxf.ErrorText, "Error #85: Scale cannot be calculated.\n\nScale Pixel: 12.5\n "
                               "Scale Value: 1\n Scale Unit: px\n DXF Index of Units (0 means "
                               "Unitless): 21");
    EXPECT_TRUE(m_dxf.PathText.isEmpty());
}

TEST_F(DxfImport, ScaleFailureWritesCalibrationWithTheUsersDecimalSeparator)
{
    ShownNumberLocale german(QLocale(QLocale::German, QLocale::Germany));
    SetRuler(1234.5, "cm");

    ASSERT_FALSE(ReadText(Document("", "", Line("0", "0", "1", "0"))));
    EXPECT_TRUE(m_dxf.ErrorText.contains("\n\nScale Pixel: 1234,5\n"))
        << m_dxf.ErrorText.toStdString();
    EXPECT_TRUE(m_dxf.ErrorText.endsWith("(0 means Unitless): 0"));
}

TEST_F(DxfImport, NewReadForgetsTheEarlierDrawingAndItsInserts)
{
    SetRuler(1, "mm");
    const std::string blocks = Block("B", Line("0", "0", "1", "0"));
    ASSERT_TRUE(ReadText(Document(Units(4), blocks, Insert("B", "100", "100"))));
    ASSERT_EQ(m_dxf.GraphObjects.size(), 1u);

    // The second file defines the same block but never inserts it.
    ASSERT_TRUE(ReadText(Document(Units(4), blocks, "")));
    ASSERT_EQ(m_dxf.GraphObjects.size(), 1u);
    EXPECT_EQ(m_dxf.PathText, "M 0.000000 0.000000\nL 1.000000 0.000000\n");
}

TEST_F(DxfImport, ClearEmptiesDrawingAndRegistriesButKeepsTheError)
{
    SetRuler(1, "mm");
    ASSERT_FALSE(m_dxf.ReadFile(m_folder.filePath("missing.dxf")));
    const std::string blocks = Block("B", Line("0", "0", "1", "0"));
    ASSERT_TRUE(ReadText(Document(Units(4), blocks, Insert("B", "1", "1"))));
    m_dxf.ErrorText = "kept";

    m_dxf.Clear();

    EXPECT_TRUE(m_dxf.GraphObjects.empty());
    EXPECT_TRUE(m_dxf.PathText.isEmpty());
    EXPECT_TRUE(m_dxf.FileName.isEmpty());
    EXPECT_TRUE(DxfRegistries().LayerObjects.empty());
    EXPECT_TRUE(DxfRegistries().InsertOffsets.empty());
    EXPECT_TRUE(DxfRegistries().InsertScales.empty());
    EXPECT_EQ(m_dxf.ErrorText, "kept");
}

TEST_F(DxfImport, SizeFailureNamesTheDrawingsSizeInPixels)
{
    ShownNumberLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    SetRuler(1, "mm");
    ASSERT_FALSE(ReadText(Document(Units(6), "", Line("0", "0", "2000000", "1.5"))));
    EXPECT_EQ(m_dxf.ErrorText, "Error #86: The drawing is too large for the picture.\n\nWidth: "
                               "2000000000 px\n Height: 1500 px\n Largest size: 1000000000 px");
}

} // namespace

namespace {

struct TArcShapeCase {
    const char *Name;
    std::string Start, End;
    double MidAngle; // degrees, half way along the counter-clockwise sweep
};

class DxfArcShape : public DxfImport, public ::testing::WithParamInterface<TArcShapeCase> {};

// The path text is read back by the SVG reader the drawing object uses: the arc must pass
// through the DXF arc's own middle, not through the other arc between the same two points.
TEST_P(DxfArcShape, PathReaderDrawsTheArcOfTheFile)
{
    SetRuler(1, "mm");
    ASSERT_TRUE(
        ReadText(Document(Units(4), "", Arc("10", "20", "5", GetParam().Start, GetParam().End))));
    const SvgPathData::TParseResult parsed = SvgPathData::Parse(m_dxf.PathText);
    ASSERT_TRUE(parsed.Ok);

    // Seen from the arc's start point, wherever the path's origin lies.
    const auto onCircle = [](double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        return QPointF(5 * std::cos(angle), 5 * std::sin(angle));
    };
    const QPointF expected = onCircle(GetParam().MidAngle) - onCircle(std::stod(GetParam().Start)) +
                             parsed.Path.pointAtPercent(0);
    const QPointF halfWay = parsed.Path.pointAtPercent(0.5);
    EXPECT_NEAR(halfWay.x(), expected.x(), 0.05);
    EXPECT_NEAR(halfWay.y(), expected.y(), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfArcShape,
                         ::testing::Values(TArcShapeCase{"QuarterFromZero", "0", "90", 45},
                                           TArcShapeCase{"ThreeQuarters", "0", "270", 135},
                                           TArcShapeCase{"ThroughZero", "300", "60", 0},
                                           TArcShapeCase{"LongThroughZero", "60", "30", 225}),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
