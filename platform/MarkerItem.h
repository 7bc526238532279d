#pragma once

#include "platform/SurfaceItem.h"

#include <QBrush>
#include <QPen>
#include <QPointer>

#include <cstddef>

class MarkerItem;
class MarkerLayerItem;

// What a drag handle's circle asks of the handle that owns it.
class IMarkerItemOwner {
public:
    virtual ~IMarkerItemOwner() = default;
    virtual void MarkerMouseDown(MarkerItem &sender, const ItemMouseInput &input) = 0;
    virtual void MarkerMouseMove(MarkerItem &sender, const ItemMouseInput &input) = 0;
    virtual void MarkerMouseUp(MarkerItem &sender, const ItemMouseInput &input) = 0;
    virtual void MarkerDoubleClick(MarkerItem &sender) = 0;
    // A release inside the circle after a press on it.
    virtual void MarkerClick(MarkerItem &sender) = 0;
};

// The circle of one drag handle: pos() is the top-left of its square, the circle fills
// (0, 0, d, d). The outline is cosmetic, one screen pixel wide at every zoom. While a button
// pressed on it is held it keeps the mouse, also outside the circle.
class MarkerItem : public SurfaceItem {
    Q_OBJECT
public:
    explicit MarkerItem(IMarkerItemOwner *owner);
    ~MarkerItem() override;

    double Diameter() const { return m_diameter; }
    void SetDiameter(double diameter);
    void SetStrokeColor(QRgb argb);
    QRgb StrokeColor() const { return m_pen.color().rgba(); }
    void SetFillColor(QRgb argb);

    // A fixed circle is shown but takes no mouse input; clicks reach what lies below.
    void SetFixed(bool fixed);

    // From now on the layer paints this circle (both on the same scene).
    void JoinLayer(MarkerLayerItem *layer);
    // The square the circle fills, in scene coordinates.
    QSizeF CircleSize() const { return {m_diameter, m_diameter}; }
    // What the circle shows on the scene: empty while it is hidden or disposed.
    QRectF ShownRect() const;
    // Draws the circle in scene coordinates.
    void PaintCircle(QPainter &painter) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void ForgetOwner() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    friend class MarkerLayerItem;
    void LeaveLayer();
    void ShowChange();

    IMarkerItemOwner *m_owner;
    double m_diameter = 1;
    QPen m_pen;
    QBrush m_brush;
    QPointer<MarkerLayerItem> m_layer;
    std::size_t m_layerSlot = 0;
    QRectF m_shownRect; // as the layer last heard of it
};
