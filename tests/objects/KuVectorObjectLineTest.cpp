#include "objects/KuVectorObjectLine.h"

#include "common/DrawingSurface.h"
#include "foundation/Propertytools.h"
#include "platform/JsonObject.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

std::string LineJSON(TKuVectorObject &object, std::uint32_t index)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(object.ObjectToJSON(&json, index));
    return JsonText::WriteCompact(document);
}

class LineTest : public ::testing::Test {
protected:
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

TEST_F(LineTest, AngleFollowsTheScreenDirection)
{
    struct Case {
        TPointD p2;
        double angle;
    };
    for (const Case &c : {Case{{10, 10}, 45}, Case{{10, -10}, -45}, Case{{0, 0}, 90},
                          Case{{0, 10}, -90}, Case{{0, -10}, 90}, Case{{-10, 0}, 0}}) {
        TKuVectorObjectLine line(&draw, TPointD(0, 0), c.p2, false);
        EXPECT_NEAR(line.GetAngle(), c.angle, 1e-9) << c.p2.x() << "," << c.p2.y();
    }
}

TEST_F(LineTest, BandLiesAlongTheSegmentAndIsTenLonger)
{
    TKuVectorObjectLine line(&draw, TPointD(10, 20), TPointD(30, 20), false);
    const PaintBoxItem *box = line.GetPaintBox();
    EXPECT_DOUBLE_EQ(line.GetLength(), 20);
    EXPECT_DOUBLE_EQ(box->Width(), 30);
    EXPECT_DOUBLE_EQ(box->Height(), 15);
    EXPECT_EQ(box->Position(), QPointF(5, 12.5));
    EXPECT_NEAR(box->RotationAngle(), 0, 1e-9);

    line.SetMarkerPoint(1, 10, 40); // straight down: the band turns with it
    EXPECT_NEAR(line.GetPaintBox()->RotationAngle(), 90, 1e-9);
    EXPECT_TRUE(box->PointInObject(QPointF(10, 44)));
    EXPECT_FALSE(box->PointInObject(QPointF(20, 30)));
}

TEST_F(LineTest, ZeroLengthKeepsThePreviousRotation)
{
    TKuVectorObjectLine line(&draw, TPointD(0, 0), TPointD(0, 10), false);
    line.SetMarkerPoint(1, 0, 0);
    EXPECT_DOUBLE_EQ(line.GetLength(), 0);
    EXPECT_DOUBLE_EQ(line.GetPaintBox()->Width(), 10);
    EXPECT_NEAR(line.GetPaintBox()->RotationAngle(), 90, 1e-9);
}

TEST_F(LineTest, SetLengthMovesPointTwoAlongTheLine)
{
    TKuVectorObjectLine line(&draw, TPointD(10, 10), TPointD(13, 14), false);
    std::vector<QObject *> changed;
    draw.OnObjectChanged = [&](QObject *sender) { changed.push_back(sender); };
    line.SetLength(50);
    EXPECT_NEAR(line.GetPoint2X(), 40, 1e-9);
    EXPECT_NEAR(line.GetPoint2Y(), 50, 1e-9);
    EXPECT_EQ(changed, std::vector<QObject *>{&line});
    draw.OnObjectChanged = nullptr;

    TKuVectorObjectLine point(&draw, TPointD(5, 5), TPointD(5, 5), false);
    point.SetLength(7);
    EXPECT_NEAR(point.GetPoint2X(), 12, 1e-9);
    EXPECT_NEAR(point.GetPoint2Y(), 5, 1e-9);
}

TEST_F(LineTest, LabelShowsTheLengthInTheCalibratedUnit)
{
    TestCalibration calibration(25, QStringLiteral("mm")); // 250 px = 10 mm
    TKuVectorObjectLine line(&draw, TPointD(0, 0), TPointD(125, 0), false);
    EXPECT_EQ(line.GetDisplayText(), QStringLiteral("5.00 mm"));
    line.SetUserText(QStringLiteral("gap"));
    EXPECT_EQ(line.GetDisplayText(), QStringLiteral("5.00 mm gap"));
    line.SetShowAutoText(false);
    EXPECT_EQ(line.GetDisplayText(), QStringLiteral(" gap"));
    line.SetUserText(QStringLiteral("   "));
    EXPECT_EQ(line.GetDisplayText(), QString());
}

TEST_F(LineTest, EveryLineMeasuresItsOwnLabelFont)
{
    draw.SetFontSize(12);
    TKuVectorObjectLine small(&draw, TPointD(0, 0), TPointD(100, 0), false);
    draw.SetFontSize(30);
    TKuVectorObjectLine large(&draw, TPointD(0, 50), TPointD(100, 50), false);
    const float smallHeight = small.GetLabelHeight();
    EXPECT_GT(smallHeight, 0);
    EXPECT_GT(large.GetLabelHeight(), 1.5f * smallHeight);
    small.Update(nullptr); // measuring the large font did not disturb the small line
    EXPECT_EQ(small.GetLabelHeight(), smallHeight);
    small.SetFontSize(30);
    small.Update(nullptr);
    EXPECT_EQ(small.GetLabelHeight(), large.GetLabelHeight());
}

TEST_F(LineTest, PaintAreaCoversArrowHeadsWiderThanTheBand)
{
    draw.SetMarkerSize(60); // heads reach 20 to either side of the segment; the band 7.5
    TKuVectorObjectLine line(&draw, TPointD(50, 100), TPointD(250, 100), false);
    line.SetDrawArrow(true);
    const QRectF area = line.GetPaintBox()->boundingRect();
    const double headBase = 5 + 45; // a head's base: band end, then 0.75 of the handle size
    EXPECT_TRUE(area.contains(QPointF(headBase, 7.5 - 20)));
    EXPECT_TRUE(area.contains(QPointF(headBase, 7.5 + 20)));
}

TEST_F(LineTest, PaintAreaFollowsStyleChangesThatCameWithoutUpdate)
{
    draw.SetFontSize(12);
    TKuVectorObjectLine line(&draw, TPointD(50, 100), TPointD(250, 100), false);
    line.SetDrawArrow(true);
    // The property window stores a font size, a zoom step resizes the handles of the selected
    // objects only: neither updates this line, its next paint makes room.
    line.SetFontSize(40);
    draw.SetMarkerSize(120);
    surface.view.viewport()->grab();
    QCoreApplication::processEvents();
    const QRectF area = line.GetPaintBox()->boundingRect();
    EXPECT_LE(area.top(), -2 * line.GetLabelHeight());
    EXPECT_GT(line.GetLabelHeight(), 40);
    EXPECT_TRUE(area.contains(QPointF(5 + 90, 7.5 + 40)));
}

TEST_F(LineTest, JSONHoldsTheCommonKeysInOrder)
{
    draw.SetLineThickness(2.5f);
    draw.SetFontSize(12);
    draw.SetFontName(QStringLiteral("Sans"));
    TKuVectorObjectLine line(&draw, TPointD(10, 20.5), TPointD(100, -0.25), false);
    line.SetDrawArrow(true);
    line.SetTag(QStringLiteral("A"));
    line.SetUserText(QStringLiteral("edge"));
    EXPECT_EQ(LineJSON(line, 3),
              R"({"Type":"Line","DrawArrow":true,"Index":3,"Tag":"A","StrokeColor":4278190080,)"
              R"("StrokeMode":0,"LineThickness":2.5,"FillColor":16777215,"UserText":"edge",)"
              R"("ShowAutoText":1,"FontSize":12.0,"FontName":"Sans",)"
              R"("Points":[{"x":"10.0","y":"20.5"},{"x":"100.0","y":"-0.25"}],)"
              R"("RotationMarker":[]})");
}

TEST_F(LineTest, JSONReadBackGivesTheSameLine)
{
    TKuVectorObjectLine line(&draw, TPointD(10, 20.5), TPointD(100, -0.25), false);
    line.SetTag(QStringLiteral("A"));
    line.SetStrokeColor(0xFFFFD700);
    line.SetShowAutoText(false);
    const std::string text = LineJSON(line, 0);

    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(text, document));
    const TJSONObject json(document, document.GetAllocator());
    TKuVectorObject *loaded = draw.AddObjectFromJSON(json);
    ASSERT_NE(loaded, nullptr);
    auto *copy = qobject_cast<TKuVectorObjectLine *>(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetDrawArrow());
    EXPECT_EQ(copy->GetMarkerPoint(1), QPointF(100, -0.25));
    EXPECT_EQ(copy->GetStrokeColor(), 0xFFFFD700);
    EXPECT_FALSE(copy->GetShowAutoText());
    EXPECT_EQ(LineJSON(*copy, 0), text);
}

TEST_F(LineTest, DrawArrowIsReadFromTheLiteralAndFromTheString)
{
    TKuVectorObjectLine line(&draw, TPointD(0, 0), TPointD(1, 1), false);
    for (const char *text : {R"({"DrawArrow":true})", R"({"DrawArrow":"true"})"}) {
        rapidjson::Document document;
        ASSERT_TRUE(JsonText::Parse(text, document));
        const TJSONObject json(document, document.GetAllocator());
        line.SetDrawArrow(false);
        EXPECT_TRUE(line.ObjectDetailsFromJSON(&json));
        EXPECT_TRUE(line.GetDrawArrow()) << text;
    }
    EXPECT_FALSE(line.ObjectDetailsFromJSON(nullptr));
}

TEST_F(LineTest, PublishedPropertiesReachTheLineByName)
{
    TKuVectorObjectLine line(&draw, TPointD(0, 0), TPointD(3, 4), false);
    EXPECT_DOUBLE_EQ(line.property("Length").toDouble(), 5);
    EXPECT_TRUE(line.setProperty("Point2X", 6.0));
    EXPECT_DOUBLE_EQ(line.GetLength(), std::hypot(6, 4));
    EXPECT_FALSE(line.setProperty("Angle", 1.0)); // read-only
    ASSERT_EQ(line.PropertyList.Count(), 13);
    EXPECT_EQ(line.PropertyList.Name(7), QStringLiteral("DrawArrow"));
    EXPECT_EQ(line.PropertyList.Details(8).Caption(), QStringLiteral("Point 1 X"));
    EXPECT_EQ(line.PropertyList.Details(2).Items(),
              QStringList({QStringLiteral("Draw"), QStringLiteral("Hide")}));
    ASSERT_EQ(line.GetValueList().Count(), 2);
    EXPECT_EQ(line.GetValueList().Details(1).KuPropertyUnitType(), putDegree);
}

TEST_F(LineTest, PropertyWindowWritesTheLengthInTheCalibratedUnit)
{
    TestCalibration calibration(25, QStringLiteral("mm"));
    TKuVectorObjectLine line(&draw, TPointD(10, 10), TPointD(20, 10), false);
    SetObjectPropValueScaled(&line, QStringLiteral("Length"), 5.0);
    EXPECT_DOUBLE_EQ(line.GetLength(), 125);
    const QVariant length = GetObjectPropValue(&line, QStringLiteral("Length"));
    EXPECT_EQ(FormatDrawingValue(length, ptFloat, putUnit), QStringLiteral("5.00 mm"));
    EXPECT_EQ(GetObjectPropValue(&line, QStringLiteral("DrawArrow")).toString(),
              QStringLiteral("False"));
}

} // namespace
