#pragma once

#include <cstddef>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;

// Deletes many top-level items of one scene in a time that grows with their number and the
// scene's size. Deleted one by one, each item is looked up in the scene's lists: without an
// item index Qt keeps every item in one array and moves the entries behind a deleted one, and
// it searches the stacking list of top-level items from the bottom, past every item that stays
// below the deleted one. Both grow with the square of the number of items deleted.
class SceneBulkDeletion {
public:
    // Fewer items than this are deleted one by one: re-filing the whole scene costs about as
    // much as deleting this many items of it that way, whatever the scene's size.
    static constexpr std::size_t ManyItems = 1024;

    // Deletes the items, given lowest in the stacking first. The scene keeps its index method.
    static void Delete(QGraphicsScene &scene, const std::vector<QGraphicsItem *> &lowestFirst);

private:
    static void StackBelowTheRest(QGraphicsScene &scene,
                                  const std::vector<QGraphicsItem *> &lowestFirst);
};
