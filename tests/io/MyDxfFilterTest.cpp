#include "DxfFixture.h"

#include "io/DxfRegistries.h"
#include "io/KUDxfObject.h"
#include "io/KUGraphObjectArc.h"
#include "io/KUGraphObjectLine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DxfFixture;

namespace {

struct TLineValues {
    double X1, Y1, X2, Y2;
};

struct TArcValues {
    double Cx, Cy, R, Start, End;
};

// Reads a DXF text (in millimetres unless its header says otherwise) through the import.
class DxfReading : public ::testing::Test {
protected:
    bool Read(const std::string &text)
    {
        m_dxf.ScalePixel = 1;
        m_dxf.ScaleValue = 1;
        m_dxf.ScaleUnit = "mm";
        return m_dxf.ReadFile(WriteFile(m_folder, "drawing.dxf", text));
    }

    std::vector<QString> TypeNames() const
    {
        std::vector<QString> names;
        for (const auto &object : m_dxf.GraphObjects)
            names.push_back(object->TypeName());
        return names;
    }

    TLineValues LineAt(size_t index) const
    {
        const auto &line = dynamic_cast<const TKUGraphObjectLine &>(*m_dxf.GraphObjects.at(index));
        return {line.x1, line.y1, line.x2, line.y2};
    }

    TArcValues ArcAt(size_t index) const
    {
        const auto &arc = dynamic_cast<const TKUGraphObjectArc &>(*m_dxf.GraphObjects.at(index));
        return {arc.cx, arc.cy, arc.r, arc.startAngle, arc.endAngle};
    }

    QTemporaryDir m_folder;
    TKUDxfObject m_dxf;
};

void ExpectLine(const TLineValues &line, TLineValues expected)
{
    EXPECT_NEAR(line.X1, expected.X1, 1e-12);
    EXPECT_NEAR(line.Y1, expected.Y1, 1e-12);
    EXPECT_NEAR(line.X2, expected.X2, 1e-12);
    EXPECT_NEAR(line.Y2, expected.Y2, 1e-12);
}

void ExpectArc(const TArcValues &arc, TArcValues expected)
{
    EXPECT_NEAR(arc.Cx, expected.Cx, 1e-12);
    EXPECT_NEAR(arc.Cy, expected.Cy, 1e-12);
    EXPECT_NEAR(arc.R, expected.R, 1e-12);
    EXPECT_NEAR(arc.Start, expected.Start, 1e-9);
    EXPECT_NEAR(arc.End, expected.End, 1e-9);
}

const std::string millimetres = Units(4);

TEST_F(DxfReading, ClosedLwPolylineOfThreeVerticesGivesThreeLinesBackToTheFirst)
{
    ASSERT_TRUE(
        Read(Document(millimetres, "", LwPolyline({{"0", "0"}, {"4", "0"}, {"4", "3"}}, true))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line", "Line", "Line"}));
    ExpectLine(LineAt(0), {0, 0, 4, 0});
    ExpectLine(LineAt(1), {4, 0, 4, 3});
    ExpectLine(LineAt(2), {4, 3, 0, 0});
}

TEST_F(DxfReading, OpenPolylineHasNoClosingSegment)
{
    ASSERT_TRUE(
        Read(Document(millimetres, "", LwPolyline({{"0", "0"}, {"4", "0"}, {"4", "3"}}, false))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line", "Line"}));
    ExpectLine(LineAt(1), {4, 0, 4, 3});
}

TEST_F(DxfReading, OldStylePolylineWithVerticesIsAssembledLikeALightweightOne)
{
    ASSERT_TRUE(Read(
        Document(millimetres, "",
                 Polyline({{"0", "0"}, {"4", "0"}, {"4", "3"}}, true) + Line("7", "7", "8", "8"))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line", "Line", "Line", "Line"}));
    ExpectLine(LineAt(2), {4, 3, 0, 0});
    ExpectLine(LineAt(3), {7, 7, 8, 8});
}

struct TBulgeCase {
    const char *Name;
    std::string Bulge;
    TArcValues Expected;
};

class DxfBulge : public DxfReading, public ::testing::WithParamInterface<TBulgeCase> {};

TEST_P(DxfBulge, BulgedSegmentBecomesCounterClockwiseArc)
{
    const TBulgeCase &bulgeCase = GetParam();
    ASSERT_TRUE(Read(
        Document(millimetres, "", LwPolyline({{"0", "0", bulgeCase.Bulge}, {"2", "0"}}, false))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Arc"}));
    ExpectArc(ArcAt(0), bulgeCase.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfBulge,
    ::testing::Values(
        // Half circles below and above the chord.
        TBulgeCase{"PlusOne", "1", {1, 0, 1, 180, 0}},
        TBulgeCase{"MinusOne", "-1", {1, 0, 1, 0, 180}},
        // Bulge tan(22.5 degrees): a quarter circle about a centre above the chord.
        TBulgeCase{"QuarterTurn", "0.41421356237309503", {1, 1, std::sqrt(2.0), 225, 315}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(DxfReading, ClosingSegmentTakesTheBulgeOfTheLastVertex)
{
    ASSERT_TRUE(Read(Document(millimetres, "", LwPolyline({{"0", "0"}, {"2", "0", "-1"}}, true))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line", "Arc"}));
    ExpectArc(ArcAt(1), {1, 0, 1, 180, 0});
}

TEST_F(DxfReading, BulgedSegmentBetweenCoincidentVerticesIsSkipped)
{
    ASSERT_TRUE(Read(
        Document(millimetres, "", LwPolyline({{"1", "1", "1"}, {"1", "1"}, {"3", "1"}}, false))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line"}));
    ExpectLine(LineAt(0), {1, 1, 3, 1});
}

// The arc of such a bulge has its centre so far away that its rounding would move the end
// points off the vertices; a bulge just large enough still bends the segment.
TEST_F(DxfReading, BulgeOfRoundingNoiseGivesTheStraightSegmentBetweenTheVertices)
{
    ASSERT_TRUE(Read(Document(
        millimetres, "",
        LwPolyline(
            {{"500000", "5000000", "-1e-17"}, {"500010", "5000000", "1e-7"}, {"500020", "5000000"}},
            false))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line", "Arc"}));
    ExpectLine(LineAt(0), {500000, 5000000, 500010, 5000000});
}

TEST_F(DxfReading, ArcAnglesAreBroughtIntoOneTurn)
{
    ASSERT_TRUE(Read(Document(millimetres, "", Arc("5", "6", "2", "-90", "450"))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Arc"}));
    ExpectArc(ArcAt(0), {5, 6, 2, 270, 90});
}

TEST_F(DxfReading, EntityInInsertedBlockIsScaledAndMovedWhileZeroScaleCountsAsOne)
{
    const std::string blocks = Block("B", Line("3", "4", "5", "6"));
    ASSERT_TRUE(Read(Document(millimetres, blocks, Insert("B", "10", "20", "0", "2"))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line"}));
    ExpectLine(LineAt(0), {13, 28, 15, 32});
    EXPECT_TRUE(m_dxf.GraphObjects.front()->Transformed());
}

TEST_F(DxfReading, CircleInInsertedBlockKeepsItsRadius)
{
    const std::string blocks = Block("B", Circle("1", "1", "3"));
    ASSERT_TRUE(Read(Document(millimetres, blocks, Insert("B", "10", "20", "4", "4"))));

    const auto &circle = dynamic_cast<const TKUGraphObjectCircle &>(*m_dxf.GraphObjects.at(0));
    EXPECT_DOUBLE_EQ(circle.cx, 14);
    EXPECT_DOUBLE_EQ(circle.cy, 24);
    EXPECT_DOUBLE_EQ(circle.r, 3);
}

TEST_F(DxfReading, LastInsertOfABlockPlacesIt)
{
    const std::string blocks = Block("B", Line("0", "0", "1", "0"));
    ASSERT_TRUE(
        Read(Document(millimetres, blocks, Insert("B", "10", "0") + Insert("B", "100", "50"))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line"}));
    ExpectLine(LineAt(0), {100, 50, 101, 50});
}

TEST_F(DxfReading, BlockNeverInsertedAndEntitiesOutsideBlocksKeepTheirCoordinates)
{
    const std::string blocks = Block("Unused", Line("1", "2", "3", "4"));
    ASSERT_TRUE(Read(Document(millimetres, blocks,
                              Insert("Other", "10", "10", "3", "3") + Line("5", "6", "7", "8"))));

    ASSERT_EQ(TypeNames(), (std::vector<QString>{"Line", "Line"}));
    ExpectLine(LineAt(0), {1, 2, 3, 4});
    ExpectLine(LineAt(1), {5, 6, 7, 8});
}

TEST_F(DxfReading, InsertPlacementIsNarrowedToSinglePrecision)
{
    const std::string blocks = Block("B", Line("0", "0", "0", "0"));
    ASSERT_TRUE(Read(Document(millimetres, blocks, Insert("B", "0.1", "1e20"))));

    ExpectLine(LineAt(0), {double(0.1f), double(1e20f), double(0.1f), double(1e20f)});
}

TEST_F(DxfReading, EveryLayerIsImportedAndRegistered)
{
    ASSERT_TRUE(Read(Document(
        millimetres, "", Line("0", "0", "1", "1", "Walls") + Line("0", "0", "2", "2", "Doors"))));

    EXPECT_EQ(m_dxf.GraphObjects.size(), 2u);
    EXPECT_EQ(DxfRegistries().LayerObjects["Walls"].size(), 1u);
    EXPECT_EQ(DxfRegistries().LayerObjects["Doors"].size(), 1u);
}

TEST_F(DxfReading, OtherEntityKindsAreIgnored)
{
    const std::string others =
        Groups({{0, "POINT"}, {8, "0"}, {10, "1"}, {20, "1"}}) +
        Groups({{0, "TEXT"}, {8, "0"}, {10, "1"}, {20, "1"}, {40, "2"}, {1, "Hello"}}) +
        Groups({{0, "ELLIPSE"},
                {8, "0"},
                {10, "0"},
                {20, "0"},
                {11, "2"},
                {21, "0"},
                {40, "0.5"},
                {41, "0"},
                {42, "6.283185307179586"}}) +
        Groups({{0, "SPLINE"},
                {8, "0"},
                {70, "8"},
                {71, "3"},
                {72, "0"},
                {73, "2"},
                {74, "0"},
                {10, "0"},
                {20, "0"},
                {10, "1"},
                {20, "1"}});
    ASSERT_TRUE(Read(Document(millimetres, "", others + Circle("0", "0", "1"))));

    EXPECT_EQ(TypeNames(), (std::vector<QString>{"Circle"}));
}

TEST_F(DxfReading, BulgedSegmentTooLargeToComputeIsDropped)
{
    ASSERT_TRUE(
        Read(Document(millimetres, "",
                      LwPolyline({{"-1e308", "0", "1"}, {"1e308", "0"}, {"1e308", "1"}}, false))));

    EXPECT_EQ(TypeNames(), (std::vector<QString>{"Line"}));
}

struct THeaderCase {
    const char *Name;
    std::string Header;
    bool Succeeds; // with a millimetre ruler of one pixel per unit
    double Scale;  // the single line's length in pixels when it succeeds
};

class DxfHeader : public DxfReading, public ::testing::WithParamInterface<THeaderCase> {};

TEST_P(DxfHeader, HeaderVariablesSetUnitAndScale)
{
    const THeaderCase &headerCase = GetParam();
    const bool read = Read(Document(headerCase.Header, "", Line("0", "0", "1", "0")));

    ASSERT_EQ(read, headerCase.Succeeds) << m_dxf.ErrorText.toStdString();
    if (read) {
        EXPECT_EQ(m_dxf.PathText.toStdString(),
                  "M 0.000000 0.000000\nL " + std::to_string(headerCase.Scale) + " 0.000000\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfHeader,
    ::testing::Values(
        THeaderCase{"NoHeaderIsUnitless", "", false, 0},
        THeaderCase{"InsUnitsInCentimetres", Units(5), true, 10},
        THeaderCase{"InsUnitsInOtherLetterCaseIsNotRecognised", IntVariable("$insunits", 5), false,
                    0},
        THeaderCase{"NoDimScaleKeepsOne", Units(4) + IntVariable("$MEASUREMENT", 0), true, 1},
        THeaderCase{"DimScaleMultiplies", Units(4) + DoubleVariable("$DIMSCALE", "2.5"), true, 2.5},
        THeaderCase{"DimScaleInOtherLetterCaseIsIgnored",
                    Units(4) + DoubleVariable("$DimScale", "2.5"), true, 1},
        THeaderCase{"LastInsUnitsWins", Units(5) + Units(6), true, 1000}),
    [](const auto &info) { return std::string(info.param.Name); });

struct TAngleCase {
    const char *Name;
    double Angle, Expected;
};

class ArcAngle : public ::testing::TestWithParam<TAngleCase> {};

TEST_P(ArcAngle, NormalisedByWholeTurns)
{
    const TAngleCase &angleCase = GetParam();
    EXPECT_EQ(TKUGraphObjectArc::NormalizeAngle(angleCase.Angle), angleCase.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcAngle,
                         ::testing::Values(TAngleCase{"Zero", 0, 0},
                                           TAngleCase{"InRange", 123.5, 123.5},
                                           TAngleCase{"FullTurnStays", 360, 360},
                                           TAngleCase{"TwoTurnsBecomeOne", 720, 360},
                                           TAngleCase{"JustAboveOneTurn", 361, 1},
                                           TAngleCase{"MinusQuarter", -90, 270},
                                           TAngleCase{"MinusFullTurnBecomesZero", -360, 0},
                                           TAngleCase{"ManyTurnsBelow", -3 * 360.0 - 10, 350}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(ArcAngleLimits, AnglesTooLargeForSingleTurnsStillEndInOneTurn)
{
    for (double angle : {1e300, -1e300, 1e17 + 7, -1e17 - 7, 1.7976931348623157e308}) {
        const double normalised = TKUGraphObjectArc::NormalizeAngle(angle);
        EXPECT_GE(normalised, 0) << angle;
        EXPECT_LE(normalised, 360) << angle;
    }
}

} // namespace
