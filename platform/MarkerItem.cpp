#include "platform/MarkerItem.h"

#include "platform/MarkerLayerItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

MarkerItem::MarkerItem(IMarkerItemOwner *owner) : m_owner(owner)
{
    m_pen.setCosmetic(true);
    m_pen.setWidthF(1);
    m_brush = QBrush(Qt::transparent);
    setAcceptedMouseButtons(Qt::AllButtons);
    setFlag(ItemSendsGeometryChanges);
}

MarkerItem::~MarkerItem()
{
    if (m_layer)
        m_layer->Remove(this);
}

void MarkerItem::JoinLayer(MarkerLayerItem *layer)
{
    setFlag(ItemHasNoContents);
    m_layer = layer;
    m_shownRect = ShownRect();
    layer->Add(this);
}

void MarkerItem::LeaveLayer()
{
    m_layer = nullptr;
    if (m_owner == nullptr)
        return;
    setFlag(ItemHasNoContents, false);
    update();
}

QRectF MarkerItem::ShownRect() const
{
    if (m_owner == nullptr || !isVisible())
        return {};
    return boundingRect().translated(pos());
}

void MarkerItem::ShowChange()
{
    if (!m_layer)
        return;
    const QRectF shown = ShownRect();
    if (shown == m_shownRect)
        return;
    m_layer->CircleChanged(m_shownRect, shown);
    m_shownRect = shown;
}

void MarkerItem::ForgetOwner()
{
    m_owner = nullptr;
    ShowChange();
}

QVariant MarkerItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionHasChanged || change == ItemVisibleHasChanged)
        ShowChange();
    else if (change == ItemZValueHasChanged && m_layer && m_owner != nullptr)
        m_layer->CircleRestacked(value.toDouble());
    return SurfaceItem::itemChange(change, value);
}

void MarkerItem::SetDiameter(double diameter)
{
    if (diameter == m_diameter)
        return;
    prepareGeometryChange();
    m_diameter = diameter;
    ShowChange();
}

void MarkerItem::SetStrokeColor(QRgb argb)
{
    m_pen.setColor(QColor::fromRgba(argb));
    update();
    if (m_layer)
        m_layer->CircleChanged(QRectF(), m_shownRect);
}

void MarkerItem::SetFillColor(QRgb argb)
{
    m_brush = QBrush(QColor::fromRgba(argb));
    update();
    if (m_layer)
        m_layer->CircleChanged(QRectF(), m_shownRect);
}

void MarkerItem::SetFixed(bool fixed)
{
    setEnabled(!fixed);
    setAcceptedMouseButtons(fixed ? Qt::NoButton : Qt::AllButtons);
}

QRectF MarkerItem::boundingRect() const
{
    // The cosmetic outline reaches half a screen pixel outside; one picture pixel covers it
    // at every zoom of 0.5 and above, and a little overdraw below that is harmless.
    return QRectF(0, 0, m_diameter, m_diameter).adjusted(-1, -1, 1, 1);
}

QPainterPath MarkerItem::shape() const
{
    QPainterPath path;
    path.addEllipse(QRectF(0, 0, m_diameter, m_diameter));
    return path;
}

void MarkerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_owner == nullptr) // disposed
        return;
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawEllipse(QRectF(0, 0, m_diameter, m_diameter));
}

void MarkerItem::PaintCircle(QPainter &painter) const
{
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    painter.drawEllipse(QRectF(pos(), CircleSize()));
}

void MarkerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    EventScope scope(*this);
    event->accept();
    if (m_owner != nullptr)
        m_owner->MarkerMouseDown(*this, ItemMouseInput::From(*this, event));
}

void MarkerItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt sends this in place of the second press: the press first, then the double click.
    EventScope scope(*this);
    event->accept();
    if (m_owner != nullptr)
        m_owner->MarkerMouseDown(*this, ItemMouseInput::From(*this, event, true));
    if (m_owner != nullptr)
        m_owner->MarkerDoubleClick(*this);
}

void MarkerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    EventScope scope(*this);
    if (m_owner != nullptr)
        m_owner->MarkerMouseMove(*this, ItemMouseInput::From(*this, event));
}

void MarkerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    EventScope scope(*this);
    const bool inside = shape().contains(event->pos());
    if (m_owner != nullptr)
        m_owner->MarkerMouseUp(*this, ItemMouseInput::From(*this, event));
    if (m_owner != nullptr && inside)
        m_owner->MarkerClick(*this);
}
