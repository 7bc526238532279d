#include "objects/KuVectorObjectShape.h"

#include "common/DrawingSurface.h"
#include "objects/KuVectorObjectLine.h"
#include "platform/JsonObject.h"

#include <QMetaProperty>
#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

// The smallest shape: one handle, a paint box 20 x 10 whose top-left is the handle. Every
// family builds on the base the same way.
class TTestShape : public TKuVectorObjectShape {
public:
    TTestShape(TKuVectorDraw *draw, TPointD corner, bool creating)
        : TKuVectorObjectShape(draw, creating)
    {
        AddMarker(corner);
        CreatePaintBox(20, 10, 0);
        Update(nullptr);
    }
    QString GetTypeName() const override { return QStringLiteral("Test"); }
    void Update(TKuVectorMarker *) override
    {
        if (PaintBox)
            PaintBox->SetPosition(GetMarkerPoint(0));
        ++updates;
    }
    bool ObjectDetailsToJSON(TJSONObject *json) override
    {
        json->AddString("Type", GetTypeName());
        return true;
    }
    bool ObjectDetailsFromJSON(const TJSONObject *) override { return true; }
    bool CreationUnfinished() const override { return unfinished; }

    int updates = 0;
    bool unfinished = false;
};

class ObjectBaseTest : public ::testing::Test {
protected:
    ~ObjectBaseTest() override { DraggedMarker = nullptr; }
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

TEST_F(ObjectBaseTest, NewShapeHasItsRotationHandleAtTheOrigin)
{
    TTestShape shape(&draw, TPointD(30, 40), false);
    ASSERT_NE(shape.GetRotationMarker(), nullptr);
    EXPECT_EQ(shape.GetRotationMarker()->Point, TPointD(0, 0));
    EXPECT_TRUE(shape.GetShowRotationMarker());
    shape.SetRotationMarkerPoint(TPointD(40, 30));
    EXPECT_EQ(shape.GetRotationMarker()->Point, TPointD(40, 30));
    EXPECT_EQ(shape.GetRotationMarker()->PreviousPoint, TPointD(40, 30));
}

TEST_F(ObjectBaseTest, SelectionShowsTheRotationHandleOnlyWhenAsked)
{
    TTestShape shape(&draw, TPointD(30, 40), false);
    shape.SetSelected(true);
    EXPECT_TRUE(shape.GetRotationMarker()->Handle()->isVisible());
    shape.SetSelected(false);
    shape.SetShowRotationMarker(false);
    shape.SetSelected(true);
    EXPECT_FALSE(shape.GetRotationMarker()->Handle()->isVisible());
    EXPECT_TRUE(shape.Marker(0)->Handle()->isVisible());
}

TEST_F(ObjectBaseTest, ShapeJSONHoldsItsRotationHandle)
{
    TTestShape shape(&draw, TPointD(30, 40), false);
    shape.SetRotationMarkerPoint(TPointD(45, 32.5));
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    ASSERT_TRUE(shape.ObjectToJSON(&json, 1));
    const std::string text = JsonText::WriteCompact(document);
    EXPECT_NE(text.find(R"("Points":[{"x":"30.0","y":"40.0"}],)"
                        R"("RotationMarker":[{"x":"45.0","y":"32.5"}]})"),
              std::string::npos)
        << text;
}

TEST_F(ObjectBaseTest, MarkerIndexOutsideTheListReadsZeroAndChangesNothing)
{
    TTestShape shape(&draw, TPointD(30, 40), false);
    int changes = 0;
    draw.OnObjectChanged = [&](QObject *) { ++changes; };
    EXPECT_EQ(shape.GetMarkerPoint(-1), TPointD(0, 0));
    EXPECT_EQ(shape.GetMarkerPoint(1), TPointD(0, 0));
    shape.SetMarkerX(1, 5);
    shape.SetMarkerPoint(-1, 5, 5);
    EXPECT_EQ(changes, 0);
    shape.SetMarkerY(0, 50);
    EXPECT_EQ(shape.GetMarkerPoint(0), TPointD(30, 50));
    EXPECT_EQ(changes, 1);
}

TEST_F(ObjectBaseTest, MoveByMovesEveryHandleAndUpdatesOnce)
{
    TTestShape shape(&draw, TPointD(30, 40), false);
    shape.SetRotationMarkerPoint(TPointD(40, 30));
    const int before = shape.updates;
    shape.MoveBy(5, -2.5);
    EXPECT_EQ(shape.GetMarkerPoint(0), TPointD(35, 37.5));
    EXPECT_EQ(shape.GetRotationMarker()->Point, TPointD(45, 27.5));
    EXPECT_EQ(shape.updates, before + 1);
}

TEST_F(ObjectBaseTest, LocalAndImagePointsFollowTheRotatedPaintBox)
{
    TKuVectorObjectLine line(&draw, TPointD(50, 50), TPointD(50, 150), false); // turned 90°
    const TPointD local(20, 7.5);
    const TPointD image = line.LocalToImage(local);
    EXPECT_NEAR(image.x(), 50, 1e-9);
    EXPECT_NEAR(image.y(), 65, 1e-9);
    const TPointD back = line.ImageToLocal(image);
    EXPECT_NEAR(back.x(), local.x(), 1e-9);
    EXPECT_NEAR(back.y(), local.y(), 1e-9);
    EXPECT_EQ(line.GetCenter(), TPointD(50, 100));
}

TEST_F(ObjectBaseTest, EndOfCreationKeepsTheToolInMultiInsertMode)
{
    draw.MultiInsertMode = true;
    draw.SetKuVectorInsertMode(vimLine);
    surface.DrawTwoPoints(QPointF(20, 20), QPointF(60, 20));
    EXPECT_EQ(draw.GetKuVectorInsertMode(), vimLine);
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    surface.DrawTwoPoints(QPointF(20, 60), QPointF(60, 60));
    EXPECT_EQ(draw.GetObjectCount(), 2);
}

TEST_F(ObjectBaseTest, ChangingTheToolDropsAnUnfinishedPointList)
{
    draw.SetKuVectorInsertMode(vimPolygon);
    auto *shape = new TTestShape(&draw, TPointD(30, 40), true);
    shape->unfinished = true;
    draw.ObjectUnderConstruction = shape;
    shape->Marker(0)->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 0, 0);
    int deleted = 0;
    draw.OnObjectDeleted = [&](QObject *) { ++deleted; };
    draw.SetKuVectorInsertMode(vimLine);
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    EXPECT_EQ(DraggedMarker, nullptr);
    EXPECT_EQ(deleted, 0);
}

TEST_F(ObjectBaseTest, ChangingTheToolKeepsALineUnderConstruction)
{
    draw.SetKuVectorInsertMode(vimLine);
    surface.Drag(QPointF(20, 20), QPointF(60, 20));
    draw.SetKuVectorInsertMode(vimRectangle);
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_NE(draw.ObjectUnderConstruction, nullptr);
}

TEST_F(ObjectBaseTest, FindObjectAtStepsThroughStackedObjectsInListOrder)
{
    // Five vertical lines; those at 0, 1, 2 and 4 cross the point (100, 50).
    std::vector<TKuVectorObject *> lines;
    for (double x : {100.0, 101.0, 99.0, 300.0, 102.0})
        lines.push_back(new TKuVectorObjectLine(&draw, TPointD(x, 0), TPointD(x, 100), false));
    const QPointF point(100, 50);
    EXPECT_EQ(draw.FindObjectAt(point, lines[2]), lines[4]);
    EXPECT_EQ(draw.FindObjectAt(point, lines[4]), lines[0]);
    EXPECT_EQ(draw.FindObjectAt(point, lines[0]), lines[1]);
    EXPECT_EQ(draw.FindObjectAt(point, lines[3]), lines[0]); // current not hit: the first hit
    EXPECT_EQ(draw.FindObjectAt(QPointF(300, 50), lines[3]), nullptr);
}

TEST_F(ObjectBaseTest, RightClickOnOneOfSeveralSelectedReducesTheSelectionAndPopsUpTheMenu)
{
    TKuVectorObjectLine first(&draw, TPointD(50, 50), TPointD(150, 50), false);
    TKuVectorObjectLine second(&draw, TPointD(50, 100), TPointD(150, 100), false);
    QMenu menu;
    menu.addAction(QStringLiteral("Properties"));
    first.SetPopupMenu(&menu);
    first.SetSelected(true);
    second.SetSelected(true);
    surface.Click(QPointF(100, 50), Qt::RightButton);
    EXPECT_TRUE(first.GetSelected());
    EXPECT_FALSE(second.GetSelected());
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

TEST_F(ObjectBaseTest, MiddleButtonPressOnAnObjectDoesNothing)
{
    TKuVectorObjectLine line(&draw, TPointD(50, 50), TPointD(150, 50), false);
    surface.Press(QPointF(100, 50), Qt::MiddleButton);
    surface.Move(QPointF(120, 70), Qt::MiddleButton);
    surface.Release(QPointF(120, 70), Qt::MiddleButton);
    EXPECT_FALSE(line.GetSelected());
    EXPECT_EQ(line.GetMarkerPoint(0), TPointD(50, 50));
}

TEST_F(ObjectBaseTest, StrokeModeReadsByNameAsItsEnumeration)
{
    TKuVectorObjectLine line(&draw, TPointD(0, 0), TPointD(1, 1), false);
    const QMetaObject *meta = line.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty("StrokeMode"));
    ASSERT_TRUE(property.isEnumType());
    EXPECT_STREQ(property.enumerator().valueToKey(property.read(&line).toInt()), "vsmMeasure");
    EXPECT_TRUE(line.setProperty("StrokeMode", QVariant::fromValue(vsmDraw)));
    EXPECT_EQ(line.GetStrokeMode(), vsmDraw);
}

} // namespace
