#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// An event filter that hands the events of the objects it watches to a function; true from
// the function stops the event.
class TEventHook : public QObject {
    Q_OBJECT
public:
    using THandler = std::function<bool(QObject *watched, QEvent *event)>;

    TEventHook(QObject *parent, THandler handler) : QObject(parent), m_handler(std::move(handler))
    {
    }
    void Watch(QObject *object) { object->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_handler(watched, event); }

private:
    THandler m_handler;
};
