#include "platform/MarkerLayerItem.h"

#include "platform/MarkerItem.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

// Stamps are kept for the few looks the circles of one layer have at one time.
constexpr std::size_t keptStamps = 4;
// Larger circles are drawn as ellipses: a stamp would not save much.
constexpr double largestStamp = 64;

} // namespace

MarkerLayerItem::MarkerLayerItem()
{
    setAcceptedMouseButtons(Qt::NoButton);
    setFlag(ItemUsesExtendedStyleOption);
}

MarkerLayerItem::~MarkerLayerItem()
{
    for (MarkerItem *circle : m_circles)
        circle->LeaveLayer();
}

void MarkerLayerItem::Add(MarkerItem *circle)
{
    circle->m_layerSlot = m_circles.size();
    m_circles.push_back(circle);
    if (m_circles.size() == 1 || circle->zValue() > zValue())
        setZValue(circle->zValue());
    CircleChanged(QRectF(), circle->ShownRect());
}

void MarkerLayerItem::Remove(MarkerItem *circle)
{
    const std::size_t slot = circle->m_layerSlot;
    if (slot >= m_circles.size() || m_circles[slot] != circle)
        return;
    m_circles[slot] = m_circles.back();
    m_circles[slot]->m_layerSlot = slot;
    m_circles.pop_back();
    CircleChanged(circle->ShownRect(), QRectF());
}

void MarkerLayerItem::CircleChanged(const QRectF &before, const QRectF &after)
{
    if (!before.isEmpty())
        update(before);
    if (!after.isEmpty()) {
        Grow(after);
        update(after);
    }
}

// The bounds only grow: they decide when the layer paints, and each circle is culled anyway.
void MarkerLayerItem::Grow(const QRectF &rect)
{
    const QRectF grown = m_bounds.isEmpty() ? rect : m_bounds.united(rect);
    if (grown == m_bounds)
        return;
    prepareGeometryChange();
    m_bounds = grown;
}

bool MarkerLayerItem::PaintsStamps(const QPainter &painter) const
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.worldTransform().type() <= QTransform::TxScale;
}

const QImage &MarkerLayerItem::StampOf(const MarkerItem &circle, QSizeF screenSize,
                                       bool antialiased)
{
    const QSize size(int(std::ceil(screenSize.width())) + 3,
                     int(std::ceil(screenSize.height())) + 3);
    const std::uint32_t stroke = circle.StrokeColor(), fill = circle.m_brush.color().rgba();
    for (const Stamp &stamp : m_stamps)
        if (stamp.size == size && stamp.stroke == stroke && stamp.fill == fill &&
            stamp.antialiased == antialiased)
            return stamp.image;
    if (m_stamps.size() >= keptStamps)
        m_stamps.erase(m_stamps.begin());
    Stamp stamp{size, stroke, fill, antialiased, QImage(size, QImage::Format_ARGB32_Premultiplied)};
    stamp.image.fill(Qt::transparent);
    QPainter painter(&stamp.image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(circle.m_pen);
    painter.setBrush(circle.m_brush);
    painter.drawEllipse(QRectF(QPointF(1, 1), screenSize));
    painter.end();
    m_stamps.push_back(std::move(stamp));
    return m_stamps.back().image;
}

void MarkerLayerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    m_painted = 0;
    const QRectF exposed = option != nullptr ? option->exposedRect : boundingRect();
    const bool stamps = PaintsStamps(*painter);
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    const QTransform toScreen = painter->worldTransform();
    if (stamps) {
        painter->save();
        painter->resetTransform();
    }
    const bool scaledOnly = toScreen.type() <= QTransform::TxScale;
    for (const MarkerItem *circle : m_circles) {
        const QRectF &rect = circle->m_shownRect;
        if (rect.isEmpty() || !rect.intersects(exposed))
            continue;
        ++m_painted;
        const QRectF square(circle->pos(), circle->CircleSize());
        const QRectF onScreen =
            scaledOnly ? QRectF(square.x() * toScreen.m11() + toScreen.dx(),
                                square.y() * toScreen.m22() + toScreen.dy(),
                                square.width() * toScreen.m11(), square.height() * toScreen.m22())
                             .normalized()
                       : toScreen.mapRect(square);
        if (stamps && onScreen.width() <= largestStamp && onScreen.height() <= largestStamp) {
            const QImage &stamp = StampOf(*circle, onScreen.size(), antialiased);
            painter->drawImage(
                QPoint(int(std::lround(onScreen.x())) - 1, int(std::lround(onScreen.y())) - 1),
                stamp);
        } else if (stamps) {
            painter->setWorldTransform(toScreen);
            circle->PaintCircle(*painter);
            painter->resetTransform();
        } else {
            circle->PaintCircle(*painter);
        }
    }
    if (stamps)
        painter->restore();
}
