#include "common/DrawingSurface.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectScale.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class DrawingToolsTest : public ::testing::Test {
protected:
    ~DrawingToolsTest() override { DraggedMarker = nullptr; }

    TKuVectorObjectLine *OnlyLine() const
    {
        EXPECT_EQ(draw.GetObjectCount(), 1);
        return qobject_cast<TKuVectorObjectLine *>(draw.GetObject(0));
    }

    DrawingSurface surface{2.0};
    TKuVectorDraw &draw = *surface.draw;
};

TEST_F(DrawingToolsTest, LineDrawnAtZoomTwoHasItsPointsLengthAndAngle)
{
    std::vector<QObject *> inserted;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    draw.SetKuVectorInsertMode(vimLine);

    surface.Drag(QPointF(50, 40), QPointF(80, 80));
    TKuVectorObjectLine *line = OnlyLine();
    ASSERT_NE(line, nullptr);
    // The first release counts one click; the end goes on following the mouse.
    EXPECT_EQ(draw.ObjectUnderConstruction, line);
    EXPECT_EQ(line->CreationIndex, 1);
    surface.Move(QPointF(85, 90));
    EXPECT_EQ(line->GetMarkerPoint(1), QPointF(85, 90));
    EXPECT_TRUE(inserted.empty());

    surface.Move(QPointF(80, 80));
    surface.Click(QPointF(80, 80));
    EXPECT_EQ(line->GetMarkerPoint(0), QPointF(50, 40));
    EXPECT_EQ(line->GetMarkerPoint(1), QPointF(80, 80));
    EXPECT_DOUBLE_EQ(line->GetLength(), 50);
    EXPECT_NEAR(line->GetAngle(), std::atan(4.0 / 3.0) * 180 / M_PI, 1e-9);
    EXPECT_TRUE(line->GetDrawArrow());
    EXPECT_TRUE(line->GetSelected());
    EXPECT_FALSE(line->GetCreating());
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    EXPECT_EQ(DraggedMarker, nullptr);
    EXPECT_EQ(draw.GetKuVectorInsertMode(), vimSelect);
    EXPECT_EQ(inserted, std::vector<QObject *>{line});
}

TEST_F(DrawingToolsTest, ShiftSnapsTheEndOfANewLine)
{
    draw.SetKuVectorInsertMode(vimLine);
    surface.DrawTwoPoints(QPointF(50, 40), QPointF(90, 43), Qt::ShiftModifier);
    TKuVectorObjectLine *line = OnlyLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetMarkerPoint(1), QPointF(90, 40));
    EXPECT_NEAR(line->GetAngle(), 0, 1e-9);
}

TEST_F(DrawingToolsTest, PressesWhileALineIsUnderConstructionCreateNothingElse)
{
    draw.SetKuVectorInsertMode(vimLine);
    surface.Drag(QPointF(10, 10), QPointF(40, 10));
    surface.Click(QPointF(60, 60)); // the handle follows the mouse, so this is its click
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(OnlyLine()->GetMarkerPoint(1), QPointF(40, 10));
}

TEST_F(DrawingToolsTest, RulerToolDrawsARulerWithArrows)
{
    draw.SetKuVectorInsertMode(vimScale);
    surface.DrawTwoPoints(QPointF(20, 20), QPointF(120, 20));
    ASSERT_EQ(draw.GetScaleIndex(), 0);
    auto *ruler = qobject_cast<TKuVectorObjectScale *>(draw.GetObject(0));
    ASSERT_NE(ruler, nullptr);
    EXPECT_TRUE(ruler->Interactive);
    EXPECT_TRUE(ruler->GetDrawArrow());
    EXPECT_DOUBLE_EQ(ruler->GetLength(), 100);
}

TEST_F(DrawingToolsTest, WholeObjectDragAtZoomTwoMovesByHalfTheScreenDistance)
{
    TKuVectorObjectLine line(&draw, TPointD(50, 50), TPointD(150, 50), false);
    int changes = 0;
    draw.OnObjectChanged = [&](QObject *sender) { changes += sender == &line; };
    const QPoint before = surface.ViewPoint(QPointF(100, 50));
    surface.Drag(QPointF(100, 50), QPointF(120, 60));
    EXPECT_EQ(surface.ViewPoint(QPointF(120, 60)) - before, QPoint(40, 20));
    EXPECT_EQ(line.GetMarkerPoint(0), QPointF(70, 60));
    EXPECT_EQ(line.GetMarkerPoint(1), QPointF(170, 60));
    EXPECT_TRUE(line.GetSelected());
    EXPECT_EQ(changes, 1);
}

TEST_F(DrawingToolsTest, DraggingOneOfSeveralSelectedObjectsMovesThemAll)
{
    TKuVectorObjectLine first(&draw, TPointD(50, 50), TPointD(150, 50), false);
    TKuVectorObjectLine second(&draw, TPointD(50, 100), TPointD(150, 100), false);
    first.SetSelected(true);
    second.SetSelected(true);
    surface.Drag(QPointF(100, 50), QPointF(110, 45));
    EXPECT_EQ(first.GetMarkerPoint(0), QPointF(60, 45));
    EXPECT_EQ(second.GetMarkerPoint(0), QPointF(60, 95));
}

bool HandlesShown(const TKuVectorObject &object)
{
    return object.Marker(0)->Handle()->isVisible() && object.Marker(1)->Handle()->isVisible();
}

TEST_F(DrawingToolsTest, ClickSelectsAndShowsTheHandles)
{
    TKuVectorObjectLine first(&draw, TPointD(50, 50), TPointD(150, 50), false);
    TKuVectorObjectLine second(&draw, TPointD(50, 100), TPointD(150, 100), false);
    EXPECT_FALSE(HandlesShown(first));

    surface.Click(QPointF(100, 51));
    EXPECT_TRUE(first.GetSelected());
    EXPECT_TRUE(HandlesShown(first));

    surface.Click(QPointF(100, 100));
    EXPECT_FALSE(first.GetSelected());
    EXPECT_FALSE(HandlesShown(first));
    EXPECT_TRUE(second.GetSelected());

    surface.Click(QPointF(100, 50), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(draw.GetSelectedObjectCount(), 2);
    surface.Click(QPointF(100, 50), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(first.GetSelected());

    surface.Click(QPointF(300, 250)); // the empty surface
    EXPECT_EQ(draw.GetSelectedObjectCount(), 0);
    EXPECT_FALSE(HandlesShown(second));
}

TEST_F(DrawingToolsTest, CtrlClickStepsToTheObjectUnderneath)
{
    TKuVectorObjectLine lower(&draw, TPointD(50, 50), TPointD(150, 50), false);
    TKuVectorObjectLine upper(&draw, TPointD(100, 0), TPointD(100, 100), false);
    surface.Click(QPointF(100, 50));
    ASSERT_TRUE(upper.GetSelected());
    surface.Click(QPointF(100, 50), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(lower.GetSelected());
    EXPECT_FALSE(upper.GetSelected());
}

TEST_F(DrawingToolsTest, DraggingAHandleMovesOnlyThatEnd)
{
    TKuVectorObjectLine line(&draw, TPointD(50, 50), TPointD(150, 50), false);
    line.SetSelected(true);
    int changes = 0;
    draw.OnObjectChanged = [&](QObject *) { ++changes; };
    surface.Drag(QPointF(150, 50), QPointF(150, 90));
    EXPECT_EQ(line.GetMarkerPoint(0), QPointF(50, 50));
    EXPECT_EQ(line.GetMarkerPoint(1), QPointF(150, 90));
    EXPECT_EQ(DraggedMarker, nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(DrawingToolsTest, ChoosingADrawingToolDeselectsAndStopsHitTesting)
{
    TKuVectorObjectLine first(&draw, TPointD(50, 50), TPointD(150, 50), false);
    TKuVectorObjectLine second(&draw, TPointD(50, 100), TPointD(150, 100), false);
    first.SetSelected(true);
    second.SetSelected(true);
    std::vector<QString> events;
    draw.OnObjectDeselected = [&](QObject *) { events.push_back(QStringLiteral("deselected")); };
    draw.OnInsertModeChanged = [&](TKuVectorInsertMode vim) {
        events.push_back(QStringLiteral("mode %1").arg(int(vim)));
    };
    draw.SetKuVectorInsertMode(vimLine);
    draw.SetKuVectorInsertMode(vimLine);
    EXPECT_EQ(events, (std::vector<QString>{"deselected", "deselected", "mode 3"}));
    EXPECT_FALSE(first.GetPaintBox()->HitTest());

    // A press over an existing line now draws a new one.
    surface.DrawTwoPoints(QPointF(100, 50), QPointF(100, 80));
    EXPECT_EQ(draw.GetObjectCount(), 3);
    EXPECT_TRUE(first.GetPaintBox()->HitTest());
}

TEST_F(DrawingToolsTest, NodeToolsKeepTheSelection)
{
    TKuVectorObjectLine line(&draw, TPointD(50, 50), TPointD(150, 50), false);
    line.SetSelected(true);
    for (TKuVectorInsertMode mode : {vimInsertNode, vimDeleteNode, vimSelect}) {
        draw.SetKuVectorInsertMode(mode);
        EXPECT_TRUE(line.GetSelected()) << int(mode);
        EXPECT_TRUE(line.GetPaintBox()->HitTest());
    }
}

} // namespace

namespace {

TEST(DrawingSurfaceHover, PointerOverAnObjectShowsTheSizeAllCursor)
{
    DrawingSurface surface;
    TKuVectorObjectLine line(surface.draw.get(), TPointD(50, 50), TPointD(150, 50), false);
    surface.Move(QPointF(300, 200));
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    surface.Move(QPointF(100, 50));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    surface.Move(QPointF(300, 200));
    const QCursor *after = QGuiApplication::overrideCursor();
    EXPECT_TRUE(after == nullptr || after->shape() != Qt::SizeAllCursor);
}

TEST(DrawingSurfaceHover, DrawingToolChosenWithThePointerOverAnObjectPutsTheCursorBack)
{
    DrawingSurface surface;
    TKuVectorObjectLine line(surface.draw.get(), TPointD(50, 50), TPointD(150, 50), false);
    surface.Move(QPointF(100, 50));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    surface.draw->SetKuVectorInsertMode(vimLine); // from the keyboard: the pointer stays put
    const QCursor *after = QGuiApplication::overrideCursor();
    EXPECT_TRUE(after == nullptr || after->shape() != Qt::SizeAllCursor);
    surface.draw->SetKuVectorInsertMode(vimSelect);
    DraggedMarker = nullptr;
}

TEST(DrawingSurfaceHover, ObjectDeletedUnderThePointerTakesItsCursorAlong)
{
    DrawingSurface surface;
    auto *line =
        new TKuVectorObjectLine(surface.draw.get(), TPointD(50, 50), TPointD(150, 50), false);
    surface.Move(QPointF(100, 50));
    delete line;
    const QCursor *after = QGuiApplication::overrideCursor();
    EXPECT_TRUE(after == nullptr || after->shape() != Qt::SizeAllCursor);
}

} // namespace
