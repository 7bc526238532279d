#include "platform/SurfaceItem.h"

#include "platform/SceneBulkDeletion.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Z values handed out so far; every new front or back lies beyond all earlier ones.
double frontZ = 0;
double backZ = 0;

// The open disposal batches and the items disposed while one is open.
int batchDepth = 0;
std::vector<QPointer<SurfaceItem>> &DisposedInBatch()
{
    static std::vector<QPointer<SurfaceItem>> items;
    return items;
}

// The items of each scene, in the given order.
std::unordered_map<QGraphicsScene *, std::vector<QGraphicsItem *>>
ItemsByScene(const std::vector<SurfaceItem *> &items)
{
    std::unordered_map<QGraphicsScene *, std::vector<QGraphicsItem *>> byScene;
    for (SurfaceItem *item : items)
        byScene[item->scene()].push_back(item);
    return byScene;
}

} // namespace

ItemMouseInput ItemMouseInput::From(const QGraphicsItem &item,
                                    const QGraphicsSceneMouseEvent *event, bool doubleClick)
{
    ItemMouseInput input;
    input.button = event->button();
    input.buttons = event->buttons();
    input.modifiers = event->modifiers();
    input.localPos = item.mapFromScene(event->scenePos());
    input.scenePos = event->scenePos();
    input.screenPos = event->screenPos();
    input.doubleClick = doubleClick;
    return input;
}

SurfaceItem::SurfaceItem(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    BringToFront();
}

void SurfaceItem::Dispose()
{
    ForgetOwner();
    if (m_eventDepth > 0) {
        hide();
        deleteLater();
    } else if (batchDepth > 0) {
        // Out of play until the batch closes: an ownerless item paints nothing, and hiding
        // each of many items would cost as much as deleting it.
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        DisposedInBatch().emplace_back(this);
    } else {
        delete this;
    }
}

SurfaceItem::DisposalBatch::DisposalBatch()
{
    ++batchDepth;
}

SurfaceItem::DisposalBatch::~DisposalBatch()
{
    if (--batchDepth > 0)
        return;
    std::vector<QPointer<SurfaceItem>> disposed;
    disposed.swap(DisposedInBatch());
    // Items that went with their scene meanwhile are gone already.
    std::vector<std::pair<double, SurfaceItem *>> stacked;
    stacked.reserve(disposed.size());
    // Disposed top first: reversed, equal stacking values keep the order they were made in.
    for (auto it = disposed.rbegin(); it != disposed.rend(); ++it)
        if (!it->isNull())
            stacked.emplace_back((*it)->zValue(), it->data());
    disposed.clear();
    std::stable_sort(stacked.begin(), stacked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<SurfaceItem *> lowestFirst;
    lowestFirst.reserve(stacked.size());
    for (const auto &item : stacked)
        lowestFirst.push_back(item.second);
    for (const auto &[scene, items] : ItemsByScene(lowestFirst)) {
        if (scene != nullptr && items.size() >= SceneBulkDeletion::ManyItems) {
            SceneBulkDeletion::Delete(*scene, items);
            continue;
        }
        for (QGraphicsItem *item : items)
            delete item;
    }
}

void SurfaceItem::BringToFront()
{
    setZValue(TakeFrontZ());
}

void SurfaceItem::SendToBack()
{
    setZValue(TakeBackZ());
}

double SurfaceItem::TakeFrontZ()
{
    frontZ += 1;
    return frontZ;
}

double SurfaceItem::TakeBackZ()
{
    backZ -= 1;
    return backZ;
}
