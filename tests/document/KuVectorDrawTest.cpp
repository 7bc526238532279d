#include "document/KuVectorDraw.h"

#include "common/DrawingSurface.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectScale.h"
#include "platform/JsonObject.h"
#include "platform/ScriptedModalInteraction.h"

#include <QImage>
#include <QPainter>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace {

class DocumentTest : public ::testing::Test {
protected:
    ~DocumentTest() override { DraggedMarker = nullptr; }

    TKuVectorObjectLine *AddLine(double y)
    {
        return new TKuVectorObjectLine(&draw, TPointD(50, y), TPointD(150, y), false);
    }
    // Records the Sender of every event of the kind.
    std::vector<QObject *> &Record(TKuVectorDraw::TNotifyEvent &event)
    {
        event = [this](QObject *sender) { recorded.push_back(sender); };
        return recorded;
    }

    std::vector<QObject *> recorded;
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

TEST_F(DocumentTest, ObjectsEnterTheListInCreationOrderAndLeaveItWhenDestroyed)
{
    TKuVectorObjectLine *first = AddLine(10);
    TKuVectorObjectLine *second = AddLine(20);
    TKuVectorObjectLine *third = AddLine(30);
    EXPECT_EQ(draw.GetObjectCount(), 3);
    delete second;
    EXPECT_EQ(draw.GetObject(0), first);
    EXPECT_EQ(draw.GetObject(1), third);
    EXPECT_EQ(draw.GetObject(2), nullptr);
    EXPECT_EQ(draw.GetObject(-1), nullptr);
    EXPECT_FALSE(draw.IsObjectSelected(2));
}

TEST_F(DocumentTest, DeleteObjectOutOfRangeFiresNothing)
{
    AddLine(10);
    Record(draw.OnObjectDeleted);
    EXPECT_FALSE(draw.DeleteObject(1));
    EXPECT_FALSE(draw.DeleteObject(-1));
    EXPECT_TRUE(recorded.empty());
    EXPECT_TRUE(draw.DeleteObject(0));
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(recorded.size(), 1u);
}

TEST_F(DocumentTest, DeleteSelectedRemovesFromTheLastToTheFirst)
{
    TKuVectorObjectLine *first = AddLine(10);
    TKuVectorObjectLine *second = AddLine(20);
    TKuVectorObjectLine *third = AddLine(30);
    first->SetSelected(true);
    third->SetSelected(true);
    Record(draw.OnObjectDeleted);
    draw.DeleteSelected();
    EXPECT_EQ(recorded, (std::vector<QObject *>{third, first}));
    ASSERT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(draw.GetObject(0), second);
    EXPECT_EQ(draw.UpdateDepth(), 0);
}

TEST_F(DocumentTest, ClearDeletesEveryObjectLastFirst)
{
    draw.Clear();
    TKuVectorObjectLine *first = AddLine(10);
    TKuVectorObjectLine *second = AddLine(20);
    Record(draw.OnObjectDeleted);
    draw.Clear();
    EXPECT_EQ(recorded, (std::vector<QObject *>{second, first}));
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_TRUE(surface.scene.items().isEmpty()); // their items went with them
}

TEST_F(DocumentTest, AHandlerThatDeletesObjectsItselfDoesNotBreakDeletion)
{
    AddLine(10);
    AddLine(20);
    AddLine(30);
    int deleted = 0;
    draw.OnObjectDeleted = [&](QObject *) {
        ++deleted;
        if (draw.GetObjectCount() == 3)
            delete draw.GetObject(0);
    };
    draw.Clear();
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(deleted, 2);
}

// A large drawing keeps one surface item per object; the handles of an object go on the surface
// when they are first shown.
TEST_F(DocumentTest, OnlyShownHandlesLieOnTheSurface)
{
    const qsizetype empty = surface.scene.items().size();
    std::vector<TKuVectorObjectLine *> lines;
    for (int i = 0; i < 50; ++i)
        lines.push_back(AddLine(10 + i));
    EXPECT_EQ(surface.scene.items().size(), empty + 50);
    lines[7]->SetSelected(true);
    EXPECT_EQ(surface.scene.items().size(), empty + 53); // two circles and their layer
    EXPECT_TRUE(lines[7]->Marker(0)->Handle()->isVisible());
    lines[7]->SetSelected(false);
    EXPECT_FALSE(lines[7]->Marker(1)->Handle()->isVisible());
}

// The circles of a selected object are painted together by one item above its paint box.
TEST_F(DocumentTest, OneItemPaintsTheShownHandlesOfAnObject)
{
    TKuVectorObjectLine *line = AddLine(40);
    TKuVectorObjectLine *other = AddLine(60);
    line->SetSelected(true);
    other->SetSelected(true);
    const auto render = [this] {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        surface.scene.render(&painter, QRectF(image.rect()), surface.scene.sceneRect());
    };
    render();
    for (TKuVectorObjectLine *object : {line, other}) {
        EXPECT_EQ(object->MarkerLayer()->CirclesPainted(), 2u);
        EXPECT_GT(object->MarkerLayer()->zValue(), object->GetPaintBox()->zValue());
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(
                object->Marker(i)->Handle()->flags().testFlag(QGraphicsItem::ItemHasNoContents));
    }
    other->SetSelected(false);
    render();
    EXPECT_EQ(line->MarkerLayer()->CirclesPainted(), 2u);
    EXPECT_EQ(other->MarkerLayer()->CirclesPainted(), 0u);
}

TEST_F(DocumentTest, DeletingEveryOtherObjectWalksTheListOnce)
{
    const int count = 3000;
    for (int i = 0; i < count; ++i)
        AddLine(i % 300)->SetSelected(i % 2 == 1);
    const auto before = draw.ObjectList().EntriesMoved() + draw.ObjectList().EntriesCompared();
    std::vector<QObject *> &deleted = Record(draw.OnObjectDeleted);
    draw.DeleteSelected();
    EXPECT_EQ(deleted.size(), std::size_t(count / 2));
    EXPECT_EQ(draw.GetObjectCount(), count / 2);
    for (int i = 0; i < draw.GetObjectCount(); ++i)
        EXPECT_FALSE(draw.IsObjectSelected(i));
    const auto work =
        draw.ObjectList().EntriesMoved() + draw.ObjectList().EntriesCompared() - before;
    EXPECT_LE(work, 3u * count);
    EXPECT_EQ(surface.scene.items().size(), count / 2); // the handles went with their objects
}

TEST_F(DocumentTest, DestroyingTheDocumentDeletesItsObjectsSilently)
{
    const qsizetype empty = surface.scene.items().size();
    auto document = std::make_unique<TKuVectorDraw>(&surface.scene, nullptr);
    new TKuVectorObjectLine(document.get(), TPointD(0, 0), TPointD(10, 10), true);
    auto *shown = new TKuVectorObjectLine(document.get(), TPointD(0, 0), TPointD(20, 10), false);
    shown->SetSelected(true);
    int deleted = 0;
    document->OnObjectDeleted = [&](QObject *) { ++deleted; };
    document.reset();
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(DraggedMarker, nullptr);
    EXPECT_EQ(surface.scene.items().size(), empty); // paint boxes and handles went with them
}

TEST_F(DocumentTest, UpdateBracketsNestAndTheGuardClosesThem)
{
    {
        TKuVectorDraw::TUpdateGuard outer(&draw);
        {
            TKuVectorDraw::TUpdateGuard inner(&draw);
            EXPECT_EQ(draw.UpdateDepth(), 2);
        }
        EXPECT_EQ(draw.UpdateDepth(), 1);
    }
    EXPECT_EQ(draw.UpdateDepth(), 0);
    draw.EndUpdate(); // an unpaired close changes nothing
    EXPECT_EQ(draw.UpdateDepth(), 0);
}

TEST_F(DocumentTest, StyleSettersChangeTheDefaultAndTheSelectedObjects)
{
    TKuVectorObjectLine *selected = AddLine(10);
    TKuVectorObjectLine *other = AddLine(20);
    selected->SetSelected(true);
    draw.SetStrokeColor(0xFFFF0000);
    EXPECT_EQ(selected->GetStrokeColor(), 0xFFFF0000);
    EXPECT_EQ(selected->Marker(0)->Handle()->StrokeColor(), 0xFFFF0000);
    EXPECT_EQ(other->GetStrokeColor(), 0xFF000000);
    EXPECT_EQ(AddLine(30)->GetStrokeColor(), 0xFFFF0000);

    draw.SetLineThickness(3);
    EXPECT_EQ(selected->GetLineThickness(), 3);
    EXPECT_EQ(other->GetLineThickness(), 0);
    EXPECT_EQ(draw.UpdateDepth(), 0);
}

TEST_F(DocumentTest, MarkerSizeResizesOnlyTheHandlesOfSelectedObjects)
{
    TKuVectorObjectLine *selected = AddLine(10);
    TKuVectorObjectLine *other = AddLine(20);
    selected->SetSelected(true);
    draw.SetMarkerSize(12);
    EXPECT_EQ(selected->Marker(1)->Handle()->Diameter(), 12);
    EXPECT_EQ(other->Marker(1)->Handle()->Diameter(), 10);
}

TEST_F(DocumentTest, EventsCarryTheObjectAsSender)
{
    TKuVectorObjectLine *line = AddLine(10);
    std::vector<QObject *> selected, deselected, data;
    draw.OnObjectSelected = [&](QObject *s) { selected.push_back(s); };
    draw.OnObjectDeselected = [&](QObject *s) { deselected.push_back(s); };
    draw.OnObjectDataChanged = [&](QObject *s) { data.push_back(s); };
    line->SetSelected(true);
    line->SetSelected(true); // unchanged: no event
    line->SetSelected(false);
    line->SetTag(QStringLiteral("t"));
    draw.UpdateAllObjects();
    EXPECT_EQ(selected, std::vector<QObject *>{line});
    EXPECT_EQ(deselected, std::vector<QObject *>{line});
    EXPECT_EQ(data, (std::vector<QObject *>{line, line}));
}

TEST_F(DocumentTest, GetScaleIndexFindsTheFirstRuler)
{
    AddLine(10);
    new TKuVectorObjectScale(&draw, TPointD(0, 0), TPointD(10, 0), false);
    new TKuVectorObjectScale(&draw, TPointD(0, 5), TPointD(10, 5), false);
    EXPECT_EQ(draw.GetScaleIndex(), 1);
}

TEST_F(DocumentTest, RulerVisibilityHidesTheRulerAndDeselectsIt)
{
    auto *ruler = new TKuVectorObjectScale(&draw, TPointD(0, 0), TPointD(100, 0), false);
    ruler->SetSelected(true);
    draw.SetRulerVisible(false);
    EXPECT_FALSE(ruler->GetSelected());
    EXPECT_FALSE(ruler->GetPaintBox()->isVisible());
    EXPECT_FALSE(draw.GetRulerVisible());
}

TEST_F(DocumentTest, LoaderWithTooFewPointsReportsAndCreatesNothing)
{
    ScriptedModalInteraction interactions;
    for (const char *type : {"Line", "Scale"}) {
        rapidjson::Document document;
        const std::string text = std::string(R"({"Type":")") + type +
                                 R"(","Points":[{"x":"1.0","y":"2.0"}],"RotationMarker":[]})";
        ASSERT_TRUE(JsonText::Parse(text, document));
        const TJSONObject json(document, document.GetAllocator());
        EXPECT_EQ(draw.AddObjectFromJSON(json), nullptr);
    }
    EXPECT_EQ(draw.GetObjectCount(), 0);
    const auto messages = interactions.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].Text.contains(QStringLiteral("#122")));
    EXPECT_TRUE(messages[1].Text.contains(QStringLiteral("#146")));
}

TEST_F(DocumentTest, UnknownTypeIsSkipped)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(R"({"Type":"line","Points":[]})", document));
    EXPECT_EQ(draw.AddObjectFromJSON(TJSONObject(document, document.GetAllocator())), nullptr);
    EXPECT_EQ(draw.GetObjectCount(), 0);
}

// ---- nothing is left pointing at a deleted object -------------------------------------------

class DanglingTest : public DocumentTest {
protected:
    // A line whose end still follows the mouse after the first release.
    TKuVectorObject *LineUnderConstruction()
    {
        draw.SetKuVectorInsertMode(vimLine);
        surface.Drag(QPointF(20, 20), QPointF(60, 20));
        EXPECT_NE(draw.ObjectUnderConstruction, nullptr);
        EXPECT_NE(DraggedMarker, nullptr);
        return draw.ObjectUnderConstruction;
    }
    void ExpectNothingDangles()
    {
        EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
        EXPECT_EQ(DraggedMarker, nullptr);
        surface.Move(QPointF(70, 30));
        surface.Click(QPointF(70, 30));
    }
};

TEST_F(DanglingTest, DeleteObjectOfTheObjectUnderConstruction)
{
    LineUnderConstruction();
    EXPECT_TRUE(draw.DeleteObject(0));
    ExpectNothingDangles();
}

TEST_F(DanglingTest, DeleteSelectedWithTheObjectUnderConstruction)
{
    LineUnderConstruction();
    draw.DeleteSelected();
    ExpectNothingDangles();
    // The surface takes presses again: the tool is still the line tool.
    surface.DrawTwoPoints(QPointF(100, 100), QPointF(150, 100));
    EXPECT_EQ(draw.GetObjectCount(), 1);
}

TEST_F(DanglingTest, ClearWhileAHandleIsDragged)
{
    TKuVectorObjectLine *line = AddLine(50);
    line->SetSelected(true);
    surface.Press(QPointF(150, 50)); // on the end's handle
    surface.Move(QPointF(160, 60), Qt::LeftButton);
    ASSERT_EQ(DraggedMarker, line->Marker(1));
    draw.Clear();
    EXPECT_EQ(DraggedMarker, nullptr);
    surface.Move(QPointF(170, 70), Qt::LeftButton);
    surface.Release(QPointF(170, 70));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(surface.scene.items().isEmpty());
}

TEST_F(DanglingTest, RulerRefusedWhileItsHandleDeliversTheFinishingClick)
{
    // The main window deletes a new ruler when its calibration is cancelled, from inside the
    // insertion event, that is inside the release on the ruler's own handle.
    draw.OnObjectInserted = [this](QObject *sender) {
        ASSERT_TRUE(qobject_cast<TKuVectorObjectScale *>(sender));
        draw.DeleteObject(draw.GetScaleIndex());
    };
    draw.SetKuVectorInsertMode(vimScale);
    surface.Drag(QPointF(20, 20), QPointF(120, 20));
    ASSERT_TRUE(dynamic_cast<MarkerItem *>(surface.scene.itemAt(QPointF(120, 20), QTransform())));
    surface.Click(QPointF(120, 20));
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    EXPECT_EQ(DraggedMarker, nullptr);
    // The circle that delivered the click outlives its event, hidden, and goes afterwards.
    const QList<QGraphicsItem *> left = surface.scene.items();
    ASSERT_EQ(left.size(), 1);
    EXPECT_FALSE(left.front()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(surface.scene.items().isEmpty());
}

TEST_F(DanglingTest, ObjectDeletedWhenItsReleaseReportsTheChange)
{
    AddLine(50);
    draw.OnObjectChanged = [this](QObject *) { draw.Clear(); };
    surface.Click(QPointF(100, 50));
    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(DraggedMarker, nullptr);
}

} // namespace
