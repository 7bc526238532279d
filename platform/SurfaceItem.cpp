#include "platform/SurfaceItem.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// Z values handed out so far; every new front or back lies beyond all earlier ones.
double frontZ = 0;
double backZ = 0;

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
    if (m_eventDepth == 0) {
        delete this;
        return;
    }
    hide();
    deleteLater();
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
