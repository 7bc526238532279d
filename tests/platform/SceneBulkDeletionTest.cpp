#include "platform/SceneBulkDeletion.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct BulkCase {
    std::string name;
    QGraphicsScene::ItemIndexMethod index;
    std::function<bool(int rank)> goes; // by rank in the stacking, lowest 0
};

class SceneBulkDeletionTest : public ::testing::TestWithParam<BulkCase> {};

// Overlapping items whose stacking differs from the order they were added in.
TEST_P(SceneBulkDeletionTest, DeletesTheGoingItemsAndKeepsTheRestAsTheyWere)
{
    const int count = 2000;
    QGraphicsScene scene(0, 0, 500, 500);
    scene.setItemIndexMethod(GetParam().index);
    if (GetParam().index == QGraphicsScene::BspTreeIndex)
        scene.setBspTreeDepth(3);
    std::vector<QGraphicsItem *> byRank(count);
    for (int i = 0; i < count; ++i) {
        auto *item = scene.addRect(QRectF((i * 7) % 400, (i * 13) % 400, 60, 60));
        const int rank = (i * 733) % count; // 733 and 2000 share no factor
        item->setZValue(rank);
        byRank[std::size_t(rank)] = item;
    }
    scene.items(QPointF(10, 10)); // sorted and indexed, as after a repaint

    std::vector<QGraphicsItem *> going, staying;
    for (int rank = 0; rank < count; ++rank)
        (GetParam().goes(rank) ? going : staying).push_back(byRank[std::size_t(rank)]);
    SceneBulkDeletion::Delete(scene, going);

    EXPECT_EQ(scene.itemIndexMethod(), GetParam().index);
    if (GetParam().index == QGraphicsScene::BspTreeIndex) {
        EXPECT_EQ(scene.bspTreeDepth(), 3);
    }
    const QList<QGraphicsItem *> left = scene.items(Qt::AscendingOrder);
    EXPECT_EQ(std::vector<QGraphicsItem *>(left.begin(), left.end()), staying);
    // Looking up a point still gives the topmost staying item there.
    const QPointF point(30, 30);
    QGraphicsItem *topmost = nullptr;
    for (QGraphicsItem *item : staying)
        if (item->sceneBoundingRect().contains(point))
            topmost = item;
    EXPECT_EQ(scene.itemAt(point, QTransform()), topmost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneBulkDeletionTest,
    ::testing::Values(BulkCase{"AllWithoutIndex", QGraphicsScene::NoIndex,
                               [](int) { return true; }},
                      BulkCase{"EveryOtherWithoutIndex", QGraphicsScene::NoIndex,
                               [](int rank) { return rank % 2 == 0; }},
                      BulkCase{"TopHalfWithoutIndex", QGraphicsScene::NoIndex,
                               [](int rank) { return rank >= 1000; }},
                      BulkCase{"BottomHalfWithoutIndex", QGraphicsScene::NoIndex,
                               [](int rank) { return rank < 1000; }},
                      BulkCase{"EveryThirdWithTreeIndex", QGraphicsScene::BspTreeIndex,
                               [](int rank) { return rank % 3 == 1; }},
                      BulkCase{"AllButTheLowestWithTreeIndex", QGraphicsScene::BspTreeIndex,
                               [](int rank) { return rank > 0; }}),
    [](const ::testing::TestParamInfo<BulkCase> &info) { return info.param.name; });

TEST(SceneBulkDeletion, NothingToDeleteLeavesTheSceneAlone)
{
    QGraphicsScene scene;
    QGraphicsItem *item = scene.addRect(QRectF(0, 0, 10, 10));
    item->setZValue(4);
    SceneBulkDeletion::Delete(scene, {});
    EXPECT_EQ(scene.items().size(), 1);
    EXPECT_EQ(item->zValue(), 4);
}

} // namespace
