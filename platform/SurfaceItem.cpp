#include "platform/SurfaceItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPointer>

#include <algorithm>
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
        hide();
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
    std::vector<QPointer<SurfaceItem>> items;
    items.swap(DisposedInBatch());
    // Items that went with their scene meanwhile are gone already.
    std::erase_if(items, [](const QPointer<SurfaceItem> &item) { return item.isNull(); });
    // Disposed top first: reversed, equal stacking values keep the order they were made in.
    std::reverse(items.begin(), items.end());
    std::stable_sort(items.begin(), items.end(),
                     [](const auto &a, const auto &b) { return a->zValue() < b->zValue(); });
    for (const QPointer<SurfaceItem> &item : items)
        delete item.data();
}

void SurfaceItem::BringToFront()
{
    frontZ += 1;
    setZValue(frontZ);
}

void SurfaceItem::SendToBack()
{
    backZ -= 1;
    setZValue(backZ);
}
