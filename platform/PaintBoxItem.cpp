#include "platform/PaintBoxItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

PaintBoxItem::PaintBoxItem(IPaintBoxOwner *owner) : m_owner(owner)
{
    setFlag(ItemIsFocusable);
    SetHitTest(true);
}

void PaintBoxItem::SetSize(QSizeF size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    setTransformOriginPoint(size.width() * 0.5, size.height() * 0.5);
}

void PaintBoxItem::SetPaintMargins(const QMarginsF &margins)
{
    if (margins == m_paintMargins)
        return;
    prepareGeometryChange();
    m_paintMargins = margins;
}

void PaintBoxItem::SetHitTest(bool on)
{
    m_hitTest = on;
    setAcceptedMouseButtons(on ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(on);
}

bool PaintBoxItem::PointInObject(QPointF scenePoint) const
{
    return isVisible() && QRectF(QPointF(0, 0), m_size).contains(mapFromScene(scenePoint));
}

QRectF PaintBoxItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size) + m_paintMargins;
}

QPainterPath PaintBoxItem::shape() const
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), m_size));
    return path;
}

void PaintBoxItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_owner != nullptr)
        m_owner->PaintBoxPaint(*this, *painter);
}

void PaintBoxItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    EventScope scope(*this);
    event->accept();
    if (m_owner != nullptr)
        m_owner->PaintBoxMouseDown(*this, ItemMouseInput::From(*this, event));
}

void PaintBoxItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    EventScope scope(*this);
    event->accept();
    if (m_owner != nullptr)
        m_owner->PaintBoxMouseDown(*this, ItemMouseInput::From(*this, event, true));
}

void PaintBoxItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    EventScope scope(*this);
    if (m_owner != nullptr)
        m_owner->PaintBoxMouseMove(*this, ItemMouseInput::From(*this, event));
}

void PaintBoxItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    EventScope scope(*this);
    if (m_owner != nullptr)
        m_owner->PaintBoxMouseUp(*this, ItemMouseInput::From(*this, event));
}

void PaintBoxItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    EventScope scope(*this);
    if (m_owner != nullptr)
        m_owner->PaintBoxMouseEnter(*this);
}

void PaintBoxItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    EventScope scope(*this);
    if (m_owner != nullptr)
        m_owner->PaintBoxMouseLeave(*this);
}
