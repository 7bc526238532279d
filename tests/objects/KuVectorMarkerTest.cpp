#include "objects/KuVectorMarker.h"

#include "common/DrawingSurface.h"
#include "objects/KuVectorObjectLine.h"
#include "platform/JsonObject.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

class MarkerTest : public ::testing::Test {
protected:
    ~MarkerTest() override { DraggedMarker = nullptr; }
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

TEST_F(MarkerTest, DiameterIsTheMarkerSizeButAtLeastOne)
{
    struct Case {
        float size;
        double diameter;
    };
    for (const Case &c : {Case{0, 1}, Case{1, 1}, Case{-4, 1}, Case{0.5f, 1}, Case{12, 12}}) {
        draw.SetMarkerSize(c.size);
        TKuVectorObjectLine line(&draw, TPointD(20, 30), TPointD(60, 30), false);
        const MarkerItem *circle = line.Marker(0)->Handle();
        EXPECT_EQ(circle->Diameter(), c.diameter) << c.size;
        EXPECT_EQ(circle->pos() + QPointF(c.diameter, c.diameter) / 2, QPointF(20, 30));
    }
}

TEST_F(MarkerTest, ShiftSnapsALineEndOnlyBeyondTwoPixels)
{
    struct Case {
        TPointD mouse;
        TPointD snapped;
    };
    const TPointD other(100, 100);
    for (const Case &c : {Case{{102, 100}, {102, 100}}, Case{{103, 101}, {103, 100}},
                          Case{{102, 102}, {100, 102}}, Case{{90, 140}, {100, 140}}}) {
        TKuVectorObjectLine line(&draw, other, TPointD(150, 150), false);
        TKuVectorMarker *end = line.Marker(1);
        end->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
        end->HandleMouseMove(nullptr, Qt::ShiftModifier, c.mouse.x(), c.mouse.y());
        EXPECT_EQ(end->Point, c.snapped) << c.mouse.x() << "," << c.mouse.y();
        EXPECT_EQ(end->PreviousPoint, TPointD(150, 150));
    }
}

TEST_F(MarkerTest, MoveOfAHandleThatIsNotDraggedChangesNothing)
{
    TKuVectorObjectLine line(&draw, TPointD(0, 0), TPointD(50, 0), false);
    line.Marker(1)->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    line.Marker(0)->HandleMouseMove(nullptr, Qt::NoModifier, 30, 30);
    EXPECT_EQ(line.GetMarkerPoint(0), TPointD(0, 0));
    EXPECT_DOUBLE_EQ(line.GetLength(), 50);
}

TEST_F(MarkerTest, RightButtonReleaseKeepsTheDrag)
{
    TKuVectorObjectLine line(&draw, TPointD(0, 0), TPointD(50, 0), false);
    TKuVectorMarker *end = line.Marker(1);
    end->HandleMouseDown(nullptr, Qt::RightButton, Qt::NoModifier, 0, 0);
    EXPECT_EQ(DraggedMarker, nullptr);
    end->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    end->HandleMouseUp(nullptr, Qt::RightButton, Qt::NoModifier, 0, 0);
    EXPECT_EQ(DraggedMarker, end);
    end->HandleMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    EXPECT_EQ(DraggedMarker, nullptr);
}

TEST_F(MarkerTest, MoveThroughARotatedPaintBoxLandsUnderTheMouse)
{
    // A vertical line: its band is turned by 90 degrees.
    TKuVectorObjectLine line(&draw, TPointD(50, 50), TPointD(50, 150), false);
    PaintBoxItem *band = line.GetPaintBox();
    ASSERT_NEAR(band->RotationAngle(), 90, 1e-9);
    TKuVectorMarker *end = line.Marker(1);
    end->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    const QPointF local(20, 7.5); // 15 below point 1 on the segment
    const QPointF underMouse = band->mapToScene(local);
    draw.ScrollBoxDrawMouseMove(band, Qt::NoModifier, local.x(), local.y());
    EXPECT_NEAR(end->Point.x(), underMouse.x(), 1e-9);
    EXPECT_NEAR(end->Point.y(), underMouse.y(), 1e-9);
    EXPECT_NEAR(end->Point.x(), 50, 1e-9);
    EXPECT_NEAR(end->Point.y(), 65, 1e-9);
}

TEST_F(MarkerTest, PointIsWrittenAsNumberTexts)
{
    TKuVectorObjectLine line(&draw, TPointD(3, -0.25), TPointD(100, 0), false);
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(line.Marker(0)->ToJSON(&json));
    EXPECT_EQ(JsonText::WriteCompact(document), R"({"x":"3.0","y":"-0.25"})");
    EXPECT_FALSE(line.Marker(0)->ToJSON(nullptr));
}

TEST_F(MarkerTest, DestroyingTheDraggedHandleClearsTheDrag)
{
    auto *line = new TKuVectorObjectLine(&draw, TPointD(0, 0), TPointD(50, 0), false);
    line->Marker(1)->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    delete line;
    EXPECT_EQ(DraggedMarker, nullptr);
    draw.ScrollBoxDrawMouseMove(nullptr, Qt::NoModifier, 10, 10); // nothing left to move
}

} // namespace
