#pragma once

#include <QGraphicsObject>
#include <QPointF>

class QGraphicsSceneMouseEvent;

// One mouse event as an item of the drawing surface hands it to its owner.
struct ItemMouseInput {
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    QPointF localPos;  // in the item's own (unrotated) frame
    QPointF scenePos;  // picture pixels
    QPointF screenPos; // logical screen pixels
    bool doubleClick = false;

    // localPos is mapped anew from the scene position: the position Qt computed for the event
    // may lag behind an item that moved during the drag.
    static ItemMouseInput From(const QGraphicsItem &item, const QGraphicsSceneMouseEvent *event,
                               bool doubleClick = false);
};

// Base of the items that measurement objects place on the drawing surface. An owner may
// dispose of its item while the item is still delivering one of its own mouse events (a click
// that ends a creation, a click that deletes a node); the item then lives on, hidden, until
// that event has returned.
class SurfaceItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit SurfaceItem(QGraphicsItem *parent = nullptr);

    // Deletes the item now, or right after the event it is delivering, or at the end of the
    // disposal batch that is open.
    void Dispose();

    // While a batch is open, disposed items paint nothing and take no mouse input; when the
    // outermost batch closes they are deleted, the lowest in the stacking first, many of one
    // scene together (SceneBulkDeletion).
    class DisposalBatch {
    public:
        DisposalBatch();
        ~DisposalBatch();
        DisposalBatch(const DisposalBatch &) = delete;
        DisposalBatch &operator=(const DisposalBatch &) = delete;
    };

    // Stacking on the surface: above or below every item stacked so far.
    void BringToFront();
    void SendToBack();
    // The stacking values those would give; an owner that makes its item later keeps its place.
    static double TakeFrontZ();
    static double TakeBackZ();

protected:
    // Marks the span of one event delivered to the owner.
    class EventScope {
    public:
        explicit EventScope(SurfaceItem &item) : m_item(item) { ++m_item.m_eventDepth; }
        ~EventScope() { --m_item.m_eventDepth; }
        EventScope(const EventScope &) = delete;
        EventScope &operator=(const EventScope &) = delete;

    private:
        SurfaceItem &m_item;
    };

    // The owner has let go of the item: no more calls to it.
    virtual void ForgetOwner() = 0;

private:
    int m_eventDepth = 0;
};
