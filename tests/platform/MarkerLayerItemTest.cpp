#include "platform/MarkerLayerItem.h"
#include "platform/MarkerItem.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class NoOwner : public IMarkerItemOwner {
    void MarkerMouseDown(MarkerItem &, const ItemMouseInput &) override {}
    void MarkerMouseMove(MarkerItem &, const ItemMouseInput &) override {}
    void MarkerMouseUp(MarkerItem &, const ItemMouseInput &) override {}
    void MarkerDoubleClick(MarkerItem &) override {}
    void MarkerClick(MarkerItem &) override {}
};

// A layer painting a grid of circles, 10 picture pixels apart, diameter 6.
class MarkerLayerTest : public ::testing::Test {
protected:
    MarkerLayerTest()
    {
        scene.setSceneRect(0, 0, 200, 200);
        scene.addItem(layer);
        for (int i = 0; i < 100; ++i) {
            auto *circle = new MarkerItem(&owner);
            circle->SetDiameter(6);
            circle->SetStrokeColor(0xFF0000FF);
            circle->setPos(10.0 * (i % 10) + 2, 10.0 * (i / 10) + 2);
            scene.addItem(circle);
            circle->JoinLayer(layer);
            circles.push_back(circle);
        }
    }

    QImage Render(double zoom)
    {
        QImage image(int(200 * zoom), int(200 * zoom), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
        return image;
    }

    NoOwner owner;
    QGraphicsScene scene;
    MarkerLayerItem *layer = new MarkerLayerItem;
    std::vector<MarkerItem *> circles;
};

int BluePixels(const QImage &image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 100;
    return count;
}

TEST_F(MarkerLayerTest, PaintsEveryShownCircleWhileTheCirclesPaintNothing)
{
    for (int i = 0; i < 10; ++i)
        circles[std::size_t(i * 10)]->hide();
    const QImage image = Render(1);
    EXPECT_EQ(layer->CirclesPainted(), 90u);
    for (const MarkerItem *circle : circles) {
        EXPECT_TRUE(circle->flags().testFlag(QGraphicsItem::ItemHasNoContents));
        const QRect square = QRectF(circle->pos(), circle->CircleSize()).toAlignedRect();
        if (circle->isVisible())
            EXPECT_GT(BluePixels(image, square.adjusted(-1, -1, 1, 1)), 8);
        else
            EXPECT_EQ(BluePixels(image, square.adjusted(-1, -1, 1, 1)), 0);
    }
}

TEST_F(MarkerLayerTest, RepaintingASmallAreaPaintsOnlyTheCirclesThere)
{
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(200, 200);
    view.show();
    QCoreApplication::processEvents(); // the view is exposed
    view.viewport()->repaint();
    EXPECT_EQ(layer->CirclesPainted(), 100u);
    view.viewport()->repaint(QRect(0, 0, 15, 15)); // the first circle and its right and lower
    EXPECT_LE(layer->CirclesPainted(), 4u);        // neighbours touch it
    EXPECT_GE(layer->CirclesPainted(), 1u);
}

TEST_F(MarkerLayerTest, ACircleThatLeavesIsNoLongerPainted)
{
    delete circles[55];
    circles.erase(circles.begin() + 55);
    Render(1);
    EXPECT_EQ(layer->CirclesPainted(), 99u);
    delete layer; // the circles paint themselves again
    for (const MarkerItem *circle : circles)
        EXPECT_FALSE(circle->flags().testFlag(QGraphicsItem::ItemHasNoContents));
    EXPECT_GT(BluePixels(Render(1), QRect(0, 0, 12, 12)), 8);
}

// A circle stamped by the layer covers the same pixels, give or take its rim, as the circle
// drawn as an ellipse, at every zoom.
class MarkerStampTest : public ::testing::TestWithParam<double> {};

TEST_P(MarkerStampTest, StampedCircleLooksLikeTheDrawnOne)
{
    const double zoom = GetParam();
    NoOwner owner;
    QGraphicsScene layered, alone;
    for (QGraphicsScene *scene : {&layered, &alone}) {
        scene->setSceneRect(0, 0, 100, 100);
        auto *circle = new MarkerItem(&owner);
        circle->SetDiameter(20);
        circle->SetStrokeColor(0xFF0000FF);
        circle->setPos(40.3, 40.6);
        scene->addItem(circle);
        if (scene == &layered) {
            auto *layer = new MarkerLayerItem;
            scene->addItem(layer);
            circle->JoinLayer(layer);
        }
    }
    const QSize size(int(100 * zoom), int(100 * zoom));
    std::vector<QImage> images;
    for (QGraphicsScene *scene : {&layered, &alone}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
        images.push_back(image);
    }
    const int stamped = BluePixels(images[0], images[0].rect());
    const int drawn = BluePixels(images[1], images[1].rect());
    EXPECT_GT(drawn, 0);
    EXPECT_NEAR(stamped, drawn, 2 + drawn / 10);
}

INSTANTIATE_TEST_SUITE_P(Zooms, MarkerStampTest, ::testing::Values(0.19, 1.0, 2.5),
                         [](const ::testing::TestParamInfo<double> &info) {
                             return "Percent" + std::to_string(int(info.param * 100));
                         });

} // namespace
