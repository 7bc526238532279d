#include "platform/SceneBulkDeletion.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>
#include <limits>

void SceneBulkDeletion::Delete(QGraphicsScene &scene,
                               const std::vector<QGraphicsItem *> &lowestFirst)
{
    if (!lowestFirst.empty() && scene.items().size() == qsizetype(lowestFirst.size())) {
        // Everything goes: the scene forgets its index first and deletes its items in the
        // order of its own lists.
        scene.clear();
        return;
    }
    const QGraphicsScene::ItemIndexMethod ownIndex = scene.itemIndexMethod();
    const int ownTreeDepth = ownIndex == QGraphicsScene::BspTreeIndex ? scene.bspTreeDepth() : 0;
    StackBelowTheRest(scene, lowestFirst);
    // A look-up without an index sorts the top-level items by their stacking, so that each
    // deleted item is the first one of that list.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.items(QPointF(0, 0));
    // The tree index only marks a deleted item and sweeps once; it takes in its items at the
    // first look-up, before which each would be searched for one by one again.
    // A shallow tree is the quickest to fill and to sweep.
    scene.setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    scene.setBspTreeDepth(1);
    scene.items(QPointF(0, 0));
    for (QGraphicsItem *item : lowestFirst)
        delete item;
    scene.setItemIndexMethod(ownIndex);
    if (ownIndex == QGraphicsScene::BspTreeIndex)
        scene.setBspTreeDepth(ownTreeDepth);
}

// The items that go are inert by now; only where they lie in the stacking counts.
void SceneBulkDeletion::StackBelowTheRest(QGraphicsScene &scene,
                                          const std::vector<QGraphicsItem *> &lowestFirst)
{
    if (lowestFirst.empty())
        return;
    // They lie below the rest when as many top-level items lie as low as the highest of them.
    const double highestGoing = lowestFirst.back()->zValue();
    double lowest = lowestFirst.front()->zValue();
    std::size_t asLow = 0;
    for (const QGraphicsItem *item : scene.items()) {
        if (item->parentItem() != nullptr)
            continue;
        lowest = std::min(lowest, item->zValue());
        asLow += item->zValue() <= highestGoing ? 1 : 0;
    }
    // Equal stacking values may stand in another order in the scene's list.
    bool distinct = true;
    for (std::size_t i = 1; i < lowestFirst.size() && distinct; ++i)
        distinct = lowestFirst[i - 1]->zValue() < lowestFirst[i]->zValue();
    if (asLow == lowestFirst.size() && distinct)
        return;
    double z = lowest - static_cast<double>(lowestFirst.size());
    for (QGraphicsItem *item : lowestFirst)
        item->setZValue(z++);
}
