#pragma once

#include "platform/SurfaceItem.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>

class PaintBoxItem;

// What a paint box asks of the measurement object that owns it.
class IPaintBoxOwner {
public:
    virtual ~IPaintBoxOwner() = default;
    virtual void PaintBoxPaint(PaintBoxItem &sender, QPainter &painter) = 0;
    virtual void PaintBoxMouseDown(PaintBoxItem &sender, const ItemMouseInput &input) = 0;
    // Moves arrive while a button pressed on the box is held (the box has the mouse).
    virtual void PaintBoxMouseMove(PaintBoxItem &sender, const ItemMouseInput &input) = 0;
    virtual void PaintBoxMouseUp(PaintBoxItem &sender, const ItemMouseInput &input) = 0;
    virtual void PaintBoxMouseEnter(PaintBoxItem &sender) = 0;
    virtual void PaintBoxMouseLeave(PaintBoxItem &sender) = 0;
};

// The surface and hit area of one measurement object on the drawing scene.
//
// Geometry: pos() is the unrotated top-left corner in picture pixels, the local rectangle is
// (0, 0, width, height), and the box turns by RotationAngle degrees (clockwise on the screen)
// about its centre. Hit testing covers exactly the local rectangle; painting may reach beyond
// it by the paint margins. Everything it paints or receives goes to its owner.
class PaintBoxItem : public SurfaceItem {
    Q_OBJECT
public:
    explicit PaintBoxItem(IPaintBoxOwner *owner);

    QPointF Position() const { return pos(); }
    double Width() const { return m_size.width(); }
    double Height() const { return m_size.height(); }
    double RotationAngle() const { return rotation(); }
    QPointF Center() const { return pos() + QPointF(Width() * 0.5, Height() * 0.5); }

    void SetPosition(QPointF topLeft) { setPos(topLeft); }
    void SetSize(QSizeF size);
    void SetRotationAngle(double degrees) { setRotation(degrees); }

    // How far painting may reach outside the local rectangle (labels, thick outlines).
    void SetPaintMargins(const QMarginsF &margins);
    QMarginsF PaintMargins() const { return m_paintMargins; }

    // Whether the box takes mouse input; without it, clicks reach whatever lies below.
    void SetHitTest(bool on);
    bool HitTest() const { return m_hitTest; }

    // Whether the point (picture pixels) lies in the box, its rotation respected.
    bool PointInObject(QPointF scenePoint) const;

    // The long part of the hint, for the status bar.
    QString StatusHint;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void ForgetOwner() override { m_owner = nullptr; }

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    IPaintBoxOwner *m_owner;
    QSizeF m_size;
    QMarginsF m_paintMargins;
    bool m_hitTest = true;
};
