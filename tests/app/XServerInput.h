#pragma once

// Input through the X server: pointer moves, button presses and wheel turns made with the XTEST
// extension on the program's own X connection, so they reach the program the way the events of
// a real mouse do. Every call returns once the program has received its event; the screen's
// pixels are read back from the X server.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <functional>

struct xcb_connection_t;

class XServerInput : public QObject {
public:
    XServerInput();
    ~XServerInput() override;
    XServerInput(const XServerInput &) = delete;
    XServerInput &operator=(const XServerInput &) = delete;

    // The program runs on the xcb platform and the X server offers XTEST.
    bool Available() const { return m_connection != nullptr; }

    // Each false when the program did not receive the event.
    bool MoveTo(QPoint global);
    bool Press();
    bool Release();
    bool Click(QPoint global);
    // Turns of the wheel at the pointer: positive away from the user, negative towards.
    bool Wheel(int turns);

    // The colour the X server shows at a point of the screen, and a part of the screen.
    QRgb ScreenColour(QPoint global) const;
    QImage ScreenImage(const QRect &global) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Send(unsigned char type, unsigned char detail, QPoint global = QPoint());
    void Sync() const;
    static bool WaitFor(const std::function<bool()> &received);

    xcb_connection_t *m_connection = nullptr;
    unsigned int m_root = 0;
    int m_presses = 0;
    int m_releases = 0;
    int m_wheels = 0;
    QPoint m_lastMove{-1, -1};
};
