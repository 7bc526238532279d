#pragma once

// A drawing surface for tests: a scene in picture pixels, a view scaled by the zoom, and a
// document on them, with mouse input sent to the view as the user would give it.

#include "common/TestCalibration.h"
#include "document/KuVectorDraw.h"
#include "platform/DrawingScene.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QtTest/QTest>

#include <memory>

class DrawingSurface {
public:
    explicit DrawingSurface(double zoom = 1.0, QSizeF picture = QSizeF(400, 300))
    {
        scene.setSceneRect(QRectF(QPointF(0, 0), picture));
        view.setScene(&scene);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFrameShape(QFrame::NoFrame);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setTransform(QTransform::fromScale(zoom, zoom));
        view.resize((picture * zoom).toSize());
        draw = std::make_unique<TKuVectorDraw>(&scene, &view);
        draw->SetZoom(zoom);
    }
    ~DrawingSurface()
    {
        draw.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPoint ViewPoint(QPointF scenePoint) const { return view.mapFromScene(scenePoint); }

    void Press(QPointF at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(view.viewport(), button, modifiers, ViewPoint(at));
    }
    void Release(QPointF at, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(view.viewport(), button, modifiers, ViewPoint(at));
    }
    // A move with the given buttons held.
    void Move(QPointF to, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint local = ViewPoint(to);
        QMouseEvent event(QEvent::MouseMove, local, view.viewport()->mapToGlobal(local),
                          Qt::NoButton, buttons, modifiers);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }
    void Click(QPointF at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(at, button, modifiers);
        Release(at, button, modifiers);
    }
    // Press, drag and release: the road of a whole-object or handle drag.
    void Drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(from, Qt::LeftButton, modifiers);
        Move((from + to) / 2, Qt::LeftButton, modifiers);
        Move(to, Qt::LeftButton, modifiers);
        Release(to, Qt::LeftButton, modifiers);
    }
    // Draws a line or ruler with the current tool: press at the start, drag to the end,
    // release, and the second click at the end.
    void DrawTwoPoints(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Drag(from, to, modifiers);
        Click(to, Qt::LeftButton, modifiers);
    }

    DrawingScene scene;
    QGraphicsView view;
    std::unique_ptr<TKuVectorDraw> draw;
};
