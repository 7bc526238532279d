#pragma once

#include <QGraphicsScene>

#include <functional>

// The drawing surface: one scene whose units are picture pixels. Every object's paint box and
// drag handle is an item on it. Mouse input that no item takes (presses nobody accepted,
// moves and releases while no item grabs the mouse) goes to the document's handlers.
class DrawingScene : public QGraphicsScene {
    Q_OBJECT
public:
    struct MouseInput {
        Qt::MouseButton button = Qt::NoButton;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QPointF position;         // picture pixels
        bool doubleClick = false; // Qt sends a double click in place of the second press
    };
    using MouseHandler = std::function<void(const MouseInput &)>;

    explicit DrawingScene(QObject *parent = nullptr);

    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

    static MouseInput InputOf(const QGraphicsSceneMouseEvent *event, bool doubleClick = false);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
