#include "MeasurementFileFixture.h"

#include "common/CaseName.h"
#include "foundation/VeltisSettings.h"
#include "objects/KuVectorObjectDxf.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"
#include "objects/KuVectorObjectText.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>

namespace {

class InsertModeToolsTest : public MeasurementFileFixture {
protected:
    DrawingSurface zoomed{2.0};
    TKuVectorDraw &draw2 = *zoomed.draw;

    std::vector<int> SelectedIndexes(const TKuVectorDraw &document) const
    {
        std::vector<int> indexes;
        for (int i = 0; i < document.GetObjectCount(); ++i)
            if (document.IsObjectSelected(i))
                indexes.push_back(i);
        return indexes;
    }
};

struct ToolCase {
    TKuVectorInsertMode Tool;
    const char *ClassName;
};

void PrintTo(const ToolCase &toolCase, std::ostream *out)
{
    *out << toolCase.ClassName;
}

class ToolPressTest : public InsertModeToolsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(ToolPressTest, PressOnTheEmptySurfaceMakesTheToolsObject)
{
    draw2.SetKuVectorInsertMode(GetParam().Tool);
    // Any button starts the tool.
    zoomed.Press(QPointF(100, 50), Qt::RightButton);
    const std::string expected = GetParam().ClassName;
    ASSERT_EQ(draw2.GetObjectCount(), 1);
    TKuVectorObject *object = draw2.GetObject(0);
    EXPECT_EQ(std::string(object->metaObject()->className()), expected);
    EXPECT_EQ(draw2.ObjectUnderConstruction, object);
    EXPECT_TRUE(object->GetSelected());
    EXPECT_TRUE(object->GetCreating());
    EXPECT_NE(DraggedMarker, nullptr);
}

// Every class starts with the document's styles, the stroke mode and line thickness included.
TEST_P(ToolPressTest, NewObjectTakesTheDocumentsStyles)
{
    draw2.SetStrokeMode(vsmDraw);
    draw2.SetLineThickness(3.5f);
    draw2.SetStrokeColor(0xFF112233);
    draw2.SetFillColor(0x40445566);
    draw2.SetFontName(QStringLiteral("Serif"));
    draw2.SetFontSize(17);
    draw2.SetKuVectorInsertMode(GetParam().Tool);
    zoomed.Press(QPointF(100, 50));
    ASSERT_EQ(draw2.GetObjectCount(), 1);
    const TKuVectorObject *object = draw2.GetObject(0);
    EXPECT_EQ(object->GetStrokeMode(), vsmDraw);
    EXPECT_EQ(object->GetLineThickness(), 3.5);
    EXPECT_EQ(object->GetStrokeColor(), 0xFF112233u);
    EXPECT_EQ(object->GetFillColor(), 0x40445566u);
    EXPECT_EQ(object->GetFontName(), QStringLiteral("Serif"));
    EXPECT_EQ(object->GetFontSize(), 17.0);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolPressTest,
                         ::testing::Values(ToolCase{vimRectangle, "TKuVectorObjectRectangle"},
                                           ToolCase{vimEllipse, "TKuVectorObjectEllipse"},
                                           ToolCase{vimCircle, "TKuVectorObjectCircle"},
                                           ToolCase{vimText, "TKuVectorObjectText"},
                                           ToolCase{vimDxf, "TKuVectorObjectDxf"},
                                           ToolCase{vimAngle, "TKuVectorObjectAngle"},
                                           ToolCase{vimPolygon, "TKuVectorObjectPolygon"},
                                           ToolCase{vimPolyline, "TKuVectorObjectPolyline"},
                                           ToolCase{vimBezier, "TKuVectorObjectBezier"},
                                           ToolCase{vimBezierClosed, "TKuVectorObjectBezierClosed"},
                                           ToolCase{vimScale, "TKuVectorObjectScale"},
                                           ToolCase{vimLine, "TKuVectorObjectLine"}),
                         [](const auto &info) { return CaseName(info.param.ClassName); });

TEST_F(InsertModeToolsTest, PressWithAToolThatDrawsNothingMakesNothing)
{
    for (TKuVectorInsertMode tool :
         {vimNone, vimSquare, vimInsertNode, vimDeleteNode, vimMagicWand}) {
        SCOPED_TRACE(tool);
        draw2.SetKuVectorInsertMode(tool);
        zoomed.Press(QPointF(100, 50), Qt::RightButton);
        EXPECT_EQ(draw2.GetObjectCount(), 0);
        EXPECT_EQ(draw2.ObjectUnderConstruction, nullptr);
    }
}

TEST_F(InsertModeToolsTest, RectanglePressAtZoomTwoStartsAsOneScreenPixel)
{
    draw2.SetKuVectorInsertMode(vimRectangle);
    zoomed.Press(QPointF(100, 50));
    ASSERT_EQ(draw2.GetObjectCount(), 1);
    const TKuVectorObject *rectangle = draw2.GetObject(0);
    ASSERT_EQ(rectangle->MarkerCount(), 4);
    EXPECT_EQ(rectangle->GetMarkerPoint(0), QPointF(100, 50));
    EXPECT_EQ(rectangle->GetMarkerPoint(1), QPointF(100.5, 50));
    EXPECT_EQ(rectangle->GetMarkerPoint(2), QPointF(100.5, 50.5));
    EXPECT_EQ(rectangle->GetMarkerPoint(3), QPointF(100, 50.5));
    ASSERT_NE(rectangle->GetRotationMarker(), nullptr);
    EXPECT_EQ(rectangle->GetRotationMarker()->Point, QPointF(100.5, 50));
}

TEST_F(InsertModeToolsTest, CirclePressPutsTheRotationHandleHalfWay)
{
    draw2.SetKuVectorInsertMode(vimCircle);
    zoomed.Press(QPointF(100, 50));
    ASSERT_EQ(draw2.GetObjectCount(), 1);
    ASSERT_NE(draw2.GetObject(0)->GetRotationMarker(), nullptr);
    EXPECT_EQ(draw2.GetObject(0)->GetRotationMarker()->Point, QPointF(100.25, 50));
}

TEST_F(InsertModeToolsTest, PointListPressStartsWithBothPointsAtThePress)
{
    draw2.SetKuVectorInsertMode(vimPolygon);
    zoomed.Press(QPointF(100, 50));
    ASSERT_EQ(draw2.GetObjectCount(), 1);
    const TKuVectorObject *polygon = draw2.GetObject(0);
    ASSERT_GE(polygon->MarkerCount(), 2);
    EXPECT_EQ(polygon->GetMarkerPoint(0), QPointF(100, 50));
    EXPECT_EQ(polygon->GetMarkerPoint(1), QPointF(100, 50));
}

// Two horizontal lines; the band (10, 10)-(30, 40) is dragged from (10, 40) to (30, 10), where
// neither line lies.
TEST_F(InsertModeToolsTest, RubberBandTakesAHandleOnItsTopLeftEdgeButNotOnItsBottomRight)
{
    new TKuVectorObjectLine(&draw, TPointD(10, 10), TPointD(300, 10), false);
    new TKuVectorObjectLine(&draw, TPointD(30, 40), TPointD(300, 40), false);
    surface.Press(QPointF(10, 40));
    ASSERT_TRUE(draw.RubberBandActive);
    surface.Move(QPointF(20, 25), Qt::LeftButton);
    surface.Move(QPointF(30, 10), Qt::LeftButton);
    ASSERT_NE(draw.RubberBand, nullptr);
    EXPECT_EQ(draw.RubberBand->rect(), QRectF(10, 10, 20, 30));
    surface.Release(QPointF(30, 10));
    EXPECT_EQ(SelectedIndexes(draw), std::vector<int>{0});
    EXPECT_EQ(draw.RubberBand, nullptr);
    EXPECT_FALSE(draw.RubberBandActive);
}

TEST_F(InsertModeToolsTest, SelectObjectsInRectAllowsTheRoundingAtTheLeftAndTopEdges)
{
    new TKuVectorObjectLine(&draw, TPointD(10 - 1e-6, 10), TPointD(300, 300), false);
    new TKuVectorObjectLine(&draw, TPointD(10 - 1e-3, 10), TPointD(300, 300), false);
    new TKuVectorObjectLine(&draw, TPointD(29.999, 39.999), TPointD(300, 300), false);
    new TKuVectorObjectLine(&draw, TPointD(30, 20), TPointD(300, 300), false);
    draw.SelectObjectsInRect(10, 10, 30, 40);
    EXPECT_EQ(SelectedIndexes(draw), (std::vector<int>{0, 2}));
}

TEST_F(InsertModeToolsTest, BandOfTwoPixelsIsNotShownButOfTwoAndAHalfIs)
{
    zoomed.Press(QPointF(100, 100));
    zoomed.Move(QPointF(101, 101), Qt::LeftButton);
    EXPECT_EQ(draw2.RubberBand, nullptr);
    zoomed.Move(QPointF(101.5, 101), Qt::LeftButton);
    ASSERT_NE(draw2.RubberBand, nullptr);
    // Once shown it follows the mouse, even back inside the two pixels.
    zoomed.Move(QPointF(100.5, 100), Qt::LeftButton);
    ASSERT_NE(draw2.RubberBand, nullptr);
    EXPECT_EQ(draw2.RubberBand->rect(), QRectF(100, 100, 0.5, 0));
    zoomed.Release(QPointF(100.5, 100));
    EXPECT_EQ(draw2.RubberBand, nullptr);
}

TEST_F(InsertModeToolsTest, ClickOnTheEmptySurfaceDeselectsAll)
{
    auto *line = new TKuVectorObjectLine(&draw, TPointD(10, 10), TPointD(50, 10), false);
    line->SetSelected(true);
    surface.Press(QPointF(200, 200));
    surface.Move(QPointF(201, 200), Qt::LeftButton);
    surface.Release(QPointF(201, 200));
    EXPECT_FALSE(line->GetSelected());
}

TEST_F(InsertModeToolsTest, ShiftPressKeepsTheSelectionAndStartsNoBand)
{
    auto *line = new TKuVectorObjectLine(&draw, TPointD(10, 10), TPointD(50, 10), false);
    line->SetSelected(true);
    surface.Press(QPointF(200, 200), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(draw.RubberBandActive);
    surface.Move(QPointF(250, 250), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(draw.RubberBand, nullptr);
    surface.Release(QPointF(250, 250), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(line->GetSelected());
}

TEST_F(InsertModeToolsTest, HiddenRulerIsNeverTakenByTheBand)
{
    new TKuVectorObjectScale(&draw, TPointD(20, 20), TPointD(40, 30), false);
    new TKuVectorObjectLine(&draw, TPointD(25, 25), TPointD(35, 35), false);
    draw.SetRulerVisible(false);
    draw.SelectObjectsInRect(0, 0, 100, 100);
    EXPECT_EQ(SelectedIndexes(draw), std::vector<int>{1});
    draw.SetRulerVisible(true);
    draw.SelectObjectsInRect(0, 0, 100, 100);
    EXPECT_EQ(SelectedIndexes(draw), (std::vector<int>{0, 1}));
}

TEST_F(InsertModeToolsTest, SwitchingToolDropsAnUnfinishedPolygonButNotALine)
{
    std::vector<QObject *> deleted;
    draw.OnObjectDeleted = [&](QObject *sender) { deleted.push_back(sender); };
    draw.SetKuVectorInsertMode(vimPolygon);
    surface.Press(QPointF(50, 50));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    draw.SetKuVectorInsertMode(vimLine);
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    EXPECT_EQ(DraggedMarker, nullptr);
    surface.Press(QPointF(60, 60));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    draw.SetKuVectorInsertMode(vimRectangle);
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_NE(draw.ObjectUnderConstruction, nullptr);
    EXPECT_TRUE(deleted.empty());
}

// Three stacked rectangles, one apart, and one more on the stack.
TEST_F(InsertModeToolsTest, FindObjectAtStepsToTheNextHitObject)
{
    const auto rectangleAt = [this](double x) {
        return new TKuVectorObjectRectangle(&draw, TPointD(x, 10), TPointD(x + 40, 10),
                                            TPointD(x + 40, 40), TPointD(x, 40),
                                            TPointD(x + 40, 10), false);
    };
    TKuVectorObject *r0 = rectangleAt(10);
    TKuVectorObject *r1 = rectangleAt(10);
    TKuVectorObject *r2 = rectangleAt(10);
    TKuVectorObject *apart = rectangleAt(200);
    TKuVectorObject *r4 = rectangleAt(10);
    const QPointF stack(25, 25);
    EXPECT_EQ(draw.FindObjectAt(stack, r2), r4);
    EXPECT_EQ(draw.FindObjectAt(stack, r4), r0);
    EXPECT_EQ(draw.FindObjectAt(stack, apart), r0);
    EXPECT_EQ(draw.FindObjectAt(QPointF(215, 25), apart), nullptr);
    EXPECT_EQ(draw.FindObjectAt(stack, r0), r1);
    EXPECT_EQ(draw.FindObjectAt(QPointF(350, 250), nullptr), nullptr);
}

QImage TwoColourPicture()
{
    QImage picture(400, 300, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(QRect(50, 50, 100, 80), Qt::black);
    return picture;
}

TEST_F(InsertModeToolsTest, MagicWandReleaseInsertsTheRegionOutline)
{
    const QImage picture = TwoColourPicture();
    draw.BackgroundBitmap = &picture;
    GlobalSettings().SetMagicWandThreshold(25);
    std::vector<QObject *> inserted;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    draw.SetKuVectorInsertMode(vimMagicWand);
    surface.Click(QPointF(100, 90));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    auto *wand = qobject_cast<TKuVectorObjectPolygonMagicWand *>(draw.GetObject(0));
    ASSERT_NE(wand, nullptr);
    EXPECT_GE(wand->MarkerCount(), 4);
    EXPECT_EQ(wand->GetThreshold(), 25u);
    EXPECT_EQ(draw.GetMagicWandThreshold(), 25);
    EXPECT_EQ(inserted, std::vector<QObject *>{wand});
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    EXPECT_EQ(draw.GetKuVectorInsertMode(), vimSelect);
    EXPECT_TRUE(modal.Calls().empty());
}

TEST_F(InsertModeToolsTest, MagicWandOutlineTakesTheDocumentsStrokeModeAndLineThickness)
{
    const QImage picture = TwoColourPicture();
    draw.BackgroundBitmap = &picture;
    GlobalSettings().SetMagicWandThreshold(25);
    draw.SetStrokeMode(vsmDraw);
    draw.SetLineThickness(2.5f);
    draw.SetKuVectorInsertMode(vimMagicWand);
    surface.Click(QPointF(100, 90));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0)->GetStrokeMode(), vsmDraw);
    EXPECT_EQ(draw.GetObject(0)->GetLineThickness(), 2.5);
}

TEST_F(InsertModeToolsTest, MagicWandWithoutRegionLeavesNoEmptyObject)
{
    QImage picture = TwoColourPicture();
    picture.setPixel(300, 200, 0xFF000000); // a region too small to keep any corner
    draw.BackgroundBitmap = &picture;
    std::vector<QObject *> inserted;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    draw.SetKuVectorInsertMode(vimMagicWand);

    GlobalSettings().SetMagicWandThreshold(3000000000u); // no pixel can match
    surface.Click(QPointF(100, 90));
    EXPECT_EQ(ReportedCodes(), QStringList{QStringLiteral("#992")});
    GlobalSettings().SetMagicWandThreshold(25);
    surface.Click(QPointF(300, 200));
    draw.BackgroundBitmap = nullptr;
    surface.Click(QPointF(100, 90));

    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_TRUE(inserted.empty());
    EXPECT_EQ(draw.GetKuVectorInsertMode(), vimMagicWand);
    EXPECT_EQ(ReportedCodes().size(), 1);
}

TEST_F(InsertModeToolsTest, MagicWandReleaseWhileAnObjectIsUnderConstructionMakesNothing)
{
    const QImage picture = TwoColourPicture();
    draw.BackgroundBitmap = &picture;
    draw.SetKuVectorInsertMode(vimMagicWand);
    auto *line = new TKuVectorObjectLine(&draw, TPointD(300, 10), TPointD(300, 10), false);
    draw.ObjectUnderConstruction = line;
    surface.Release(QPointF(100, 90));
    EXPECT_EQ(draw.GetObjectCount(), 1);
    draw.ObjectUnderConstruction = nullptr;
}

TEST_F(InsertModeToolsTest, CreatorsMakeTheirObjects)
{
    auto *ruler = draw.AddScaleFromPoints(QPointF(0, 0), QPointF(10, 0), false);
    EXPECT_FALSE(ruler->GetSelected());
    EXPECT_FALSE(ruler->GetCreating());
    auto *text = draw.AddTextFromPoints(QPointF(0, 0), QPointF(10, 0), QPointF(10, 10),
                                        QPointF(0, 10), QPointF(5, 0), false);
    EXPECT_EQ(text->GetTypeName(), QStringLiteral("Text"));
    EXPECT_FALSE(text->GetSelected());
    auto *dxf = draw.AddDxfFromPoints(QPointF(0, 0), QPointF(10, 0), QPointF(10, 10),
                                      QPointF(0, 10), QPointF(5, 0), true);
    EXPECT_TRUE(dxf->GetSelected());
    EXPECT_TRUE(dxf->GetCreating());
    auto *polygon = draw.AddEmptyPolygon();
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->MarkerCount(), 0);
    EXPECT_FALSE(polygon->GetSelected());
    EXPECT_FALSE(polygon->GetCreating());
    EXPECT_EQ(draw.GetObjectCount(), 4);
}

} // namespace
