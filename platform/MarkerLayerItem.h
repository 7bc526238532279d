#pragma once

#include "platform/SurfaceItem.h"

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <vector>

class MarkerItem;

// Paints the circles of one object's drag handles in one pass, at the stacking place of the
// handle restacked last (an object restacks its handles together). A traced outline shows
// tens of thousands of handles; painted as items of their own, each costs the scene a set-up
// of the painter, and each small circle a path of its own. The circles keep their hit tests,
// mouse capture and stacking as items; this item takes no mouse input. On a picture device
// under a plain scale the circle is drawn once into a stamp of its size on the screen and
// stamped where each circle lies; elsewhere each circle is drawn as an ellipse.
class MarkerLayerItem : public SurfaceItem {
    Q_OBJECT
public:
    MarkerLayerItem();
    ~MarkerLayerItem() override;

    void Add(MarkerItem *circle);
    void Remove(MarkerItem *circle);
    // A circle changed what it shows inside the two rectangles (scene coordinates).
    void CircleChanged(const QRectF &before, const QRectF &after);
    void CircleRestacked(double z) { setZValue(z); }

    // The circles drawn by the last paint, for checks of the work done.
    std::size_t CirclesPainted() const { return m_painted; }

    QRectF boundingRect() const override { return m_bounds; }
    QPainterPath shape() const override { return {}; }
    bool contains(const QPointF &) const override { return false; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void ForgetOwner() override {}

private:
    struct Stamp {
        QSize size;
        std::uint32_t stroke = 0, fill = 0;
        bool antialiased = false;
        QImage image;
    };
    bool PaintsStamps(const QPainter &painter) const;
    const QImage &StampOf(const MarkerItem &circle, QSizeF screenSize, bool antialiased);
    void Grow(const QRectF &rect);

    std::vector<MarkerItem *> m_circles;
    QRectF m_bounds;
    std::vector<Stamp> m_stamps;
    std::size_t m_painted = 0;
};
