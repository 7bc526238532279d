#include "platform/DrawingScene.h"

#include <QGraphicsSceneMouseEvent>

DrawingScene::DrawingScene(QObject *parent) : QGraphicsScene(parent)
{
    // Handles move with every drag, and a traced outline shows tens of thousands of them: a
    // tree index re-files every handle that moves and sorts the items of the repainted area
    // at every repaint, which costs more than looking through the items where one is sought.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

DrawingScene::MouseInput DrawingScene::InputOf(const QGraphicsSceneMouseEvent *event,
                                               bool doubleClick)
{
    return {event->button(), event->buttons(), event->modifiers(), event->scenePos(), doubleClick};
}

void DrawingScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
    if (!event->isAccepted() && OnMouseDown) {
        event->accept();
        OnMouseDown(InputOf(event));
    }
}

void DrawingScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseDoubleClickEvent(event);
    if (!event->isAccepted() && OnMouseDown) {
        event->accept();
        OnMouseDown(InputOf(event, true));
    }
}

void DrawingScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Without a grabber the base class only sends hover events, which items still need.
    if (mouseGrabberItem() == nullptr && OnMouseMove)
        OnMouseMove(InputOf(event));
    QGraphicsScene::mouseMoveEvent(event);
}

void DrawingScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (mouseGrabberItem() == nullptr && OnMouseUp) {
        OnMouseUp(InputOf(event));
        return;
    }
    QGraphicsScene::mouseReleaseEvent(event);
}
