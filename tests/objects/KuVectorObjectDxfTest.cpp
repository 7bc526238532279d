#include "RectangleFamilyFixture.h"

#include "platform/JsonObject.h"

#include <QPainterPath>

#include <cmath>
#include <random>

namespace {

class DxfDrawing : public RectangleFamilyTest {
protected:
    // A drawing placed about (200, 150), as the document loads one before its path arrives.
    TKuVectorObjectDxf *MakeDrawing() { return Make<TKuVectorObjectDxf>(190, 140, 20, 20); }
};

TEST_F(DxfDrawing, NewDrawingIsA300SquareAboutTheCentreOfItsCorners)
{
    auto *dxf = MakeDrawing();
    EXPECT_NEAR(dxf->GetWidth(), 300, 1e-9);
    EXPECT_NEAR(dxf->GetHeight(), 300, 1e-9);
    EXPECT_NEAR(dxf->GetCenterX(), 200, 1e-9);
    EXPECT_NEAR(dxf->GetCenterY(), 150, 1e-9);
    EXPECT_EQ(dxf->GetPathData(), QString());
}

TEST_F(DxfDrawing, SegmentPathGivesItsBoxWithTheDrawingsUpPointingUp)
{
    auto *dxf = MakeDrawing();
    dxf->setProperty("PathData", QStringLiteral("M 0 0 L 100 50"));
    EXPECT_NEAR(dxf->GetWidth(), 100, 1e-9);
    EXPECT_NEAR(dxf->GetHeight(), 50, 1e-9);
    EXPECT_NEAR(dxf->GetCenterX(), 200, 1e-9);
    EXPECT_NEAR(dxf->GetCenterY(), 150, 1e-9);
    // The drawing's (0, 0) is drawn at the bottom left of the box.
    const QPainterPath &path = dxf->GetGeometry();
    ASSERT_EQ(path.elementCount(), 2);
    EXPECT_DOUBLE_EQ(path.elementAt(0).x, 0);
    EXPECT_DOUBLE_EQ(path.elementAt(0).y, 50);
    EXPECT_DOUBLE_EQ(path.elementAt(1).x, 100);
    EXPECT_DOUBLE_EQ(path.elementAt(1).y, 0);
    EXPECT_EQ(dxf->property("PathData").toString(), QStringLiteral("M 0 0 L 100 50"));
}

TEST_F(DxfDrawing, CirclePathGivesABoxOfItsDiameter)
{
    auto *dxf = MakeDrawing();
    dxf->SetPathData(QStringLiteral("M 15.000000 30.000000\n"
                                    "A 25.000000 25.000000 0 1 0 65.000000 30.000000\n"
                                    "A 25.000000 25.000000 0 1 0 15.000000 30.000000\n"));
    EXPECT_NEAR(dxf->GetWidth(), 50, 0.02);
    EXPECT_NEAR(dxf->GetHeight(), 50, 0.02);
    const QRectF bounds = dxf->GetGeometry().boundingRect();
    EXPECT_NEAR(bounds.left(), 0, 1e-9);
    EXPECT_NEAR(bounds.top(), 0, 1e-9);
}

TEST_F(DxfDrawing, PathKeepsTheTurnOfTheBox)
{
    auto *dxf = MakeDrawing();
    dxf->SetAngle(90);
    dxf->SetPathData(QStringLiteral("M 0 0 L 100 50"));
    EXPECT_NEAR(dxf->GetAngle(), 90, 1e-4);
    EXPECT_NEAR(dxf->GetWidth(), 100, 1e-6);
    EXPECT_NEAR(dxf->GetHeight(), 50, 1e-6);
    EXPECT_NEAR(dxf->GetPaintBox()->RotationAngle(), 90, 1e-4);
}

TEST_F(DxfDrawing, HorizontalSegmentGivesAFlatBoxWithAOnePixelPaintBox)
{
    auto *dxf = MakeDrawing();
    dxf->SetPathData(QStringLiteral("M 10 20 L 90 20"));
    EXPECT_NEAR(dxf->GetWidth(), 80, 1e-9);
    EXPECT_NEAR(dxf->GetHeight(), 0, 1e-9);
    EXPECT_EQ(dxf->GetPaintBox()->Height(), 1);
}

// A flat box has no height edge to take its turn from: it turns by its width edge.
TEST_F(DxfDrawing, FlatDrawingTurnsWithItsCorners)
{
    auto *dxf = MakeDrawing();
    dxf->SetPathData(QStringLiteral("M 10 20 L 90 20"));
    dxf->SetAngle(90);
    EXPECT_NEAR(dxf->GetPaintBox()->RotationAngle(), 90, 1e-4);
    const TPointD centre(dxf->GetCenterX(), dxf->GetCenterY());
    Drag(dxf->GetRotationMarker(), centre + TPointD(-30, 0));
    EXPECT_NEAR(dxf->GetAngle(), -90, 1e-4);
    EXPECT_NEAR(dxf->GetPaintBox()->RotationAngle(), -90, 1e-4);
    // The drawn line runs from corner 1 to corner 2 (the 1-pixel box is half a pixel off).
    ExpectPoint(dxf->LocalToImage({0, 0}), dxf->GetMarkerPoint(0), 0.6);
    ExpectPoint(dxf->LocalToImage({80, 0}), dxf->GetMarkerPoint(1), 0.6);
    // A new path keeps the turn.
    dxf->SetPathData(QStringLiteral("M 0 0 L 40 10"));
    EXPECT_NEAR(dxf->GetAngle(), -90, 1e-4);
    EXPECT_NEAR(dxf->GetPaintBox()->RotationAngle(), -90, 1e-4);
}

TEST_F(DxfDrawing, DamagedTextDrawsWhatCameBeforeTheDamage)
{
    auto *dxf = MakeDrawing();
    dxf->SetPathData(QStringLiteral("M 0 0 L 100 50 L 7 oops"));
    EXPECT_NEAR(dxf->GetWidth(), 100, 1e-9);
    EXPECT_NEAR(dxf->GetHeight(), 50, 1e-9);
}

TEST_F(DxfDrawing, TextWithNothingToDrawKeepsTheBoxSize)
{
    auto *dxf = MakeDrawing();
    for (const char *text : {"", "not a path", "M 5 5"}) {
        dxf->SetPathData(QString::fromLatin1(text));
        EXPECT_NEAR(dxf->GetWidth(), 300, 1e-9) << text;
        EXPECT_NEAR(dxf->GetHeight(), 300, 1e-9) << text;
        EXPECT_EQ(dxf->GetPathData(), QString::fromLatin1(text));
    }
}

TEST_F(DxfDrawing, DrawingMeasuresNothingButItsBox)
{
    auto *dxf = MakeDrawing();
    dxf->SetPathData(QStringLiteral("M 0 0 L 100 50"));
    EXPECT_EQ(dxf->GetDisplayText(), QString());
    dxf->SetUserText(QStringLiteral("plan"));
    EXPECT_EQ(dxf->GetDisplayText(), QStringLiteral(" plan"));
}

TEST_F(DxfDrawing, EmptyPathOnLoadGivesTheDefaultSizeAboutTheSavedCorners)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(R"({"Type":"Dxf","Proportional":false,"Regular":false,"Path":"",)"
                                R"("Points":[{"x":"10.0","y":"20.0"},{"x":"110.0","y":"20.0"},)"
                                R"({"x":"110.0","y":"70.0"},{"x":"10.0","y":"70.0"}],)"
                                R"("RotationMarker":[{"x":"60.0","y":"25.0"}]})",
                                document));
    const TJSONObject json(document, document.GetAllocator());
    auto *dxf = draw->AddDxf(json);
    ASSERT_NE(dxf, nullptr);
    EXPECT_NEAR(dxf->GetWidth(), 300, 1e-9);
    EXPECT_NEAR(dxf->GetHeight(), 300, 1e-9);
    EXPECT_NEAR(dxf->GetCenterX(), 60, 1e-9);
    EXPECT_NEAR(dxf->GetCenterY(), 45, 1e-9);
}

// "Path" comes from files and the clipboard: whatever its text, the box stays finite.
TEST_F(DxfDrawing, AnyPathTextLeavesAFiniteBox)
{
    auto *dxf = MakeDrawing();
    std::mt19937 random(7);
    const std::string alphabet = "MmLlAaCcZz0123456789 .,-e";
    for (int round = 0; round < 2000; ++round) {
        std::string text = "M 0 0 ";
        const int length = std::uniform_int_distribution<int>(0, 60)(random);
        for (int i = 0; i < length; ++i)
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() -
                                                                               1)(random)];
        dxf->SetPathData(QString::fromStdString(text));
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(std::isfinite(dxf->GetMarkerPoint(i).x())) << text;
            ASSERT_TRUE(std::isfinite(dxf->GetMarkerPoint(i).y())) << text;
        }
        ASSERT_GE(dxf->GetWidth(), 0) << text;
        ASSERT_NEAR(dxf->GetCenterX(), 200, 1e-3) << text;
    }
}

} // namespace
