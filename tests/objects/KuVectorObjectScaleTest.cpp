#include "objects/KuVectorObjectScale.h"

#include "common/DrawingSurface.h"
#include "document/Scale.h"
#include "platform/JsonObject.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

// The calibration of 250 picture pixels = 10 mm, as the dialog holds it and the frame shows it.
class ScaleTest : public ::testing::Test {
protected:
    ScaleTest()
    {
        dialog.SetUnit(QStringLiteral("mm"));
        dialog.SetImageDistance(250);
        dialog.SetRealDistance(10);
        FormScale = &dialog;
    }
    ~ScaleTest() override
    {
        FormScale = nullptr;
        DraggedMarker = nullptr;
    }

    static std::string ToJSON(TKuVectorObject &object)
    {
        rapidjson::Document document(rapidjson::kObjectType);
        TJSONObject json(document, document.GetAllocator());
        EXPECT_TRUE(object.ObjectToJSON(&json, 0));
        return JsonText::WriteCompact(document);
    }

    TFormScale dialog;
    TestCalibration calibration{25, QStringLiteral("mm")};
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

TEST_F(ScaleTest, RulerShowsTheRealDistanceAndALineTheCalibratedLength)
{
    TKuVectorObjectScale ruler(&draw, TPointD(0, 0), TPointD(250, 0), false);
    TKuVectorObjectLine line(&draw, TPointD(0, 50), TPointD(125, 50), false);
    EXPECT_EQ(ruler.GetDisplayText(), QStringLiteral("M: 10.00 mm"));
    EXPECT_EQ(line.GetDisplayText(), QStringLiteral("5.00 mm"));
}

TEST_F(ScaleTest, RulerLabelFollowsTheCalibrationNotItsOwnLength)
{
    TKuVectorObjectScale ruler(&draw, TPointD(0, 0), TPointD(250, 0), false);
    ruler.SetMarkerPoint(1, 400, 0);
    EXPECT_EQ(ruler.GetDisplayText(), QStringLiteral("M: 10.00 mm"));
    dialog.SetRealDistance(25.4);
    ruler.Update(nullptr);
    EXPECT_EQ(ruler.GetDisplayText(), QStringLiteral("M: 25.40 mm"));
}

TEST_F(ScaleTest, UserTextAloneFollowsABlank)
{
    TKuVectorObjectScale ruler(&draw, TPointD(0, 0), TPointD(250, 0), false);
    ruler.SetShowAutoText(false);
    ruler.SetUserText(QStringLiteral("bar"));
    EXPECT_EQ(ruler.GetDisplayText(), QStringLiteral(" bar"));
}

TEST_F(ScaleTest, RulerEndsSnapLikeLineEnds)
{
    TKuVectorObjectScale ruler(&draw, TPointD(100, 100), TPointD(200, 100), false);
    TKuVectorMarker *end = ruler.Marker(1);
    end->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    end->HandleMouseMove(nullptr, Qt::ShiftModifier, 104, 160);
    EXPECT_EQ(end->Point, TPointD(100, 160));
}

TEST_F(ScaleTest, JSONHoldsTheScaleTypeAndReadsBackAsAFinishedRuler)
{
    draw.SetFontSize(16);
    draw.SetFontName(QStringLiteral("Arial"));
    TKuVectorObjectScale ruler(&draw, TPointD(12.5, 100), TPointD(262.5, 100), false);
    const std::string text = ToJSON(ruler);
    EXPECT_EQ(text,
              R"({"Type":"Scale","DrawArrow":false,"Index":0,"Tag":"","StrokeColor":4278190080,)"
              R"("StrokeMode":0,"LineThickness":0.0,"FillColor":16777215,"UserText":"",)"
              R"("ShowAutoText":1,"FontSize":16.0,"FontName":"Arial",)"
              R"("Points":[{"x":"12.5","y":"100.0"},{"x":"262.5","y":"100.0"}],)"
              R"("RotationMarker":[]})");

    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(text, document));
    const TJSONObject json(document, document.GetAllocator());
    // A drawing holds one ruler: a second one is not loaded.
    EXPECT_EQ(draw.AddObjectFromJSON(json), nullptr);

    DrawingSurface other;
    auto *loaded = qobject_cast<TKuVectorObjectScale *>(other.draw->AddObjectFromJSON(json));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->Interactive);
    EXPECT_FALSE(loaded->GetCreating());
    EXPECT_DOUBLE_EQ(loaded->GetLength(), 250);
    EXPECT_EQ(loaded->GetDisplayText(), QStringLiteral("M: 10.00 mm"));
    EXPECT_EQ(ToJSON(*loaded), text);
}

} // namespace
