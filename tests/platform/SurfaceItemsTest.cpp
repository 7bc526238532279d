#include "platform/MarkerItem.h"
#include "platform/PaintBoxItem.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RecordingOwner : public IPaintBoxOwner {
public:
    void PaintBoxPaint(PaintBoxItem &, QPainter &) override { ++paints; }
    void PaintBoxMouseDown(PaintBoxItem &, const ItemMouseInput &input) override
    {
        presses.push_back(input.localPos);
    }
    void PaintBoxMouseMove(PaintBoxItem &, const ItemMouseInput &) override {}
    void PaintBoxMouseUp(PaintBoxItem &sender, const ItemMouseInput &) override
    {
        if (disposeOnRelease)
            sender.Dispose();
    }
    void PaintBoxMouseEnter(PaintBoxItem &) override {}
    void PaintBoxMouseLeave(PaintBoxItem &) override {}

    int paints = 0;
    bool disposeOnRelease = false;
    std::vector<QPointF> presses;
};

void SendMouse(QGraphicsScene &scene, QEvent::Type type, QPointF scenePoint)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePoint);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(&scene, &event);
}

TEST(PaintBoxItem, TurnsAboutItsCentreAndHitTestsItsOwnRectangleOnly)
{
    QGraphicsScene scene;
    RecordingOwner owner;
    auto *box = new PaintBoxItem(&owner);
    scene.addItem(box);
    box->SetPosition(QPointF(100, 100));
    box->SetSize(QSizeF(40, 10));
    box->SetRotationAngle(90);
    box->SetPaintMargins(QMarginsF(0, 30, 0, 0));
    EXPECT_EQ(box->Center(), QPointF(120, 105));
    // Turned upright about (120, 105): the box now covers x 115..125, y 85..125.
    EXPECT_TRUE(box->PointInObject(QPointF(120, 86)));
    EXPECT_FALSE(box->PointInObject(QPointF(101, 105)));
    // The paint margins widen what is painted, not what is hit.
    EXPECT_GT(box->sceneBoundingRect().width(), 35);
    EXPECT_FALSE(box->PointInObject(QPointF(140, 105)));
}

TEST(PaintBoxItem, WithoutHitTestClicksReachTheItemBelow)
{
    QGraphicsScene scene;
    RecordingOwner lower, upper;
    auto *below = new PaintBoxItem(&lower);
    auto *above = new PaintBoxItem(&upper);
    for (PaintBoxItem *box : {below, above}) {
        scene.addItem(box);
        box->SetSize(QSizeF(50, 50));
    }
    ASSERT_GT(above->zValue(), below->zValue());
    above->SetHitTest(false);
    SendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(10, 20));
    SendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(10, 20));
    EXPECT_TRUE(upper.presses.empty());
    ASSERT_EQ(lower.presses.size(), 1u);
    EXPECT_EQ(lower.presses[0], QPointF(10, 20));
    below->SendToBack();
    above->SetHitTest(true);
    above->BringToFront();
    SendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(10, 20));
    EXPECT_EQ(upper.presses.size(), 1u);
}

TEST(PaintBoxItem, DisposedInItsOwnEventGoesAfterTheEvent)
{
    QGraphicsScene scene;
    RecordingOwner owner;
    owner.disposeOnRelease = true;
    QPointer<PaintBoxItem> box = new PaintBoxItem(&owner);
    scene.addItem(box);
    box->SetSize(QSizeF(50, 50));
    SendMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(10, 10));
    SendMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(10, 10));
    ASSERT_FALSE(box.isNull());
    EXPECT_FALSE(box->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(scene.items().isEmpty());
}

TEST(PaintBoxItem, DisposedInABatchGoesWhenTheOutermostBatchCloses)
{
    QGraphicsScene scene;
    RecordingOwner owner;
    std::vector<QPointer<PaintBoxItem>> boxes;
    for (int i = 0; i < 3; ++i) {
        boxes.emplace_back(new PaintBoxItem(&owner));
        scene.addItem(boxes.back());
    }
    boxes[0]->BringToFront(); // the first is now on top
    {
        SurfaceItem::DisposalBatch outer;
        {
            SurfaceItem::DisposalBatch inner;
            for (const auto &box : boxes)
                box->Dispose();
        }
        for (const auto &box : boxes) {
            ASSERT_FALSE(box.isNull());
            EXPECT_EQ(box->acceptedMouseButtons(), Qt::NoButton);
        }
        delete boxes[1].data(); // gone before the batch closes: not deleted twice
    }
    for (const auto &box : boxes)
        EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_EQ(owner.paints, 0);
}

TEST(PaintBoxItem, ItemOfASceneDestroyedDuringTheBatchIsNotDeletedAgain)
{
    RecordingOwner owner;
    SurfaceItem::DisposalBatch batch;
    auto scene = std::make_unique<QGraphicsScene>();
    QPointer<PaintBoxItem> box = new PaintBoxItem(&owner);
    scene->addItem(box);
    box->Dispose();
    scene.reset();
    EXPECT_TRUE(box.isNull());
}

TEST(MarkerItem, HitTestsAsACircleAndKeepsAOneScreenPixelOutline)
{
    class NoOwner : public IMarkerItemOwner {
        void MarkerMouseDown(MarkerItem &, const ItemMouseInput &) override {}
        void MarkerMouseMove(MarkerItem &, const ItemMouseInput &) override {}
        void MarkerMouseUp(MarkerItem &, const ItemMouseInput &) override {}
        void MarkerDoubleClick(MarkerItem &) override {}
        void MarkerClick(MarkerItem &) override {}
    } owner;
    MarkerItem circle(&owner);
    circle.SetDiameter(10);
    EXPECT_TRUE(circle.contains(QPointF(5, 5)));
    EXPECT_FALSE(circle.contains(QPointF(0.5, 0.5))); // a corner of the square
    circle.SetFixed(true);
    EXPECT_EQ(circle.acceptedMouseButtons(), Qt::NoButton);

    // Drawn four times enlarged, the outline is still one pixel wide.
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(4, 4);
    circle.SetStrokeColor(0xFF000000);
    circle.paint(&painter, nullptr, nullptr);
    painter.end();
    int dark = 0;
    for (int x = 0; x < 30; ++x)
        dark += qGray(image.pixel(x, 20)) < 128;
    EXPECT_LE(dark, 2);
    EXPECT_GE(dark, 1);
}

} // namespace
