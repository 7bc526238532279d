#include "DxfFixture.h"

#include "document/KuVectorDraw.h"
#include "io/KUDxfObject.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectDxf.h"
#include "platform/DrawingScene.h"
#include "platform/SvgPathData.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace DxfFixture;

namespace {

// Site plans in metres ($INSUNITS 6) imported at one picture pixel per millimetre, so one
// drawing unit is 1000 pixels.
struct TRangeCase {
    const char *Name;
    std::string Blocks, Entities;
    double Width, Height; // the drawing's extent in picture pixels
};

void PrintTo(const TRangeCase &value, std::ostream *out)
{
    *out << value.Name;
}

class DxfPathFixture : public ::testing::Test {
protected:
    DxfPathFixture()
    {
        m_dxf.ScalePixel = 1;
        m_dxf.ScaleValue = 1;
        m_dxf.ScaleUnit = "mm";
        m_draw = std::make_unique<TKuVectorDraw>(&m_scene, nullptr);
    }
    ~DxfPathFixture() override
    {
        DraggedMarker = nullptr;
        m_draw.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool Import(const std::string &blocks, const std::string &entities,
                const std::string &header = std::string())
    {
        return m_dxf.ReadFile(
            WriteFile(m_folder, "site.dxf", Document(Units(6) + header, blocks, entities)));
    }

    // The drawing object as the main window makes it and hands it the imported path.
    TKuVectorObjectDxf *PlacedDrawing()
    {
        auto *drawing = new TKuVectorObjectDxf(m_draw.get(), {0, 0}, {10, 0}, {10, 10}, {0, 10},
                                               {5, -4}, false);
        drawing->SetPathData(m_dxf.PathText);
        return drawing;
    }

    QTemporaryDir m_folder;
    TKUDxfObject m_dxf;
    DrawingScene m_scene;
    std::unique_ptr<TKuVectorDraw> m_draw;
};

class DxfPathRange : public DxfPathFixture, public ::testing::WithParamInterface<TRangeCase> {};

// The import's path text is read to its end by the path reader of the drawing object, which
// then takes the size of the whole drawing.
TEST_P(DxfPathRange, DrawingArrivesWholeInTheDrawingObject)
{
    ASSERT_TRUE(Import(GetParam().Blocks, GetParam().Entities)) << m_dxf.ErrorText.toStdString();
    const SvgPathData::TParseResult parsed = SvgPathData::Parse(m_dxf.PathText);
    EXPECT_TRUE(parsed.Ok) << "stops at " << parsed.ErrorOffset << " of "
                           << m_dxf.PathText.toStdString();

    const TKuVectorObjectDxf *drawing = PlacedDrawing();
    EXPECT_NEAR(drawing->GetWidth(), GetParam().Width, 0.01);
    EXPECT_NEAR(drawing->GetHeight(), GetParam().Height, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfPathRange,
    ::testing::Values(
        TRangeCase{"UtmLines", "",
                   Line("500000", "5000000", "500010", "5000000") +
                       Line("500010", "5000000", "500010", "5000020"),
                   10000, 20000},
        TRangeCase{"UtmCircleAndArc", "",
                   Circle("500000", "5000000", "5") + Arc("500020", "5000000", "5", "0", "90"),
                   30000, 10000},
        TRangeCase{"UtmBulgedPolyline", "",
                   LwPolyline({{"500000", "5000000", "1"}, {"500002", "5000000"}}, false), 2000,
                   1000},
        TRangeCase{"BlockInsertedFarFromTheOrigin", Block("B", Line("0", "0", "10", "5")),
                   Insert("B", "600000", "5100000"), 10000, 5000},
        TRangeCase{"NegativeCoordinates", "", Line("-500000", "-5000000", "-500004", "-5000003"),
                   4000, 3000},
        TRangeCase{"ExtentJustWithinTheRange", "", Line("-10", "0", "999989", "1"), 999999000,
                   1000},
        // An arc spans its own sweep, not its whole circle.
        TRangeCase{"QuarterArcOfALargeCircle", "", Arc("500000", "5000000", "600000", "0", "90"),
                   600000000, 600000000},
        TRangeCase{"UtmPolylineWithANearlyStraightBulge", "",
                   LwPolyline({{"500000", "5000000", "0.000001"}, {"500010", "5000000"}}, false),
                   10000, 0.005},
        TRangeCase{"UtmPolylineWithABulgeOfRoundingNoise", "",
                   LwPolyline({{"500000", "5000000", "1e-17"},
                               {"500010", "5000000"},
                               {"500010", "5000020"}},
                              false),
                   10000, 20000}),
    [](const auto &info) { return std::string(info.param.Name); });

struct TOversizeCase {
    const char *Name;
    std::string Entities;
    std::string Header = std::string();
};

void PrintTo(const TOversizeCase &value, std::ostream *out)
{
    *out << value.Name;
}

class DxfPathOversize : public DxfPathFixture,
                        public ::testing::WithParamInterface<TOversizeCase> {};

TEST_P(DxfPathOversize, DrawingIsRefusedWithTheImportsError)
{
    EXPECT_FALSE(Import("", GetParam().Entities, GetParam().Header));
    EXPECT_TRUE(m_dxf.ErrorText.startsWith("Error #86: The drawing is too large"))
        << m_dxf.ErrorText.toStdString();
    EXPECT_TRUE(m_dxf.PathText.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfPathOversize,
    ::testing::Values(TOversizeCase{"ExtentBeyondTheRange", Line("0", "0", "1000001", "0")},
                      TOversizeCase{"EntitiesFarApart", Line("0", "0", "1", "1") +
                                                            Line("2000000", "0", "2000001", "1")},
                      TOversizeCase{"StrayCoordinateAmongSoundEntities",
                                    Line("0", "0", "1", "1") + Line("1e308", "0", "0", "0") +
                                        Line("1", "1", "2", "2")},
                      TOversizeCase{"HugeCircle", Circle("0", "0", "600000")},
                      TOversizeCase{"MirroredByANegativeDimensionScale",
                                    Line("0", "0", "1000001", "0"),
                                    DoubleVariable("$DIMSCALE", "-1")}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
