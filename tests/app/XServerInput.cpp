#include "XServerInput.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
constexpr unsigned char LeftButton = 1;
constexpr unsigned char WheelAway = 4;
constexpr unsigned char WheelTowards = 5;
} // namespace

XServerInput::XServerInput()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection, &xcb_test_id);
    if (xtest == nullptr || !xtest->present)
        return;
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    qGuiApp->installEventFilter(this);
}

XServerInput::~XServerInput()
{
    if (m_connection != nullptr)
        qGuiApp->removeEventFilter(this);
}

// Counts what reaches the program's windows: every event of the mouse arrives there first.
bool XServerInput::eventFilter(QObject *watched, QEvent *event)
{
    if (qobject_cast<QWindow *>(watched) == nullptr)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        m_lastMove = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        ++m_presses;
        break;
    case QEvent::MouseButtonRelease:
        ++m_releases;
        break;
    case QEvent::Wheel:
        ++m_wheels;
        break;
    default:
        break;
    }
    return false;
}

void XServerInput::Send(unsigned char type, unsigned char detail, QPoint global)
{
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, m_root,
                        static_cast<int16_t>(global.x()), static_cast<int16_t>(global.y()), 0);
    Sync();
}

// Returns when the X server has handled every request sent so far, its events included.
void XServerInput::Sync() const
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

bool XServerInput::WaitFor(const std::function<bool()> &received)
{
    return QTest::qWaitFor(received);
}

bool XServerInput::MoveTo(QPoint global)
{
    if (m_lastMove == global)
        return true;
    Send(XCB_MOTION_NOTIFY, 0, global);
    return WaitFor([&] { return m_lastMove == global; });
}

bool XServerInput::Press()
{
    const int before = m_presses;
    Send(XCB_BUTTON_PRESS, LeftButton);
    return WaitFor([&] { return m_presses > before; });
}

bool XServerInput::Release()
{
    const int before = m_releases;
    Send(XCB_BUTTON_RELEASE, LeftButton);
    return WaitFor([&] { return m_releases > before; });
}

bool XServerInput::Click(QPoint global)
{
    return MoveTo(global) && Press() && Release();
}

bool XServerInput::Wheel(int turns)
{
    const unsigned char button = turns > 0 ? WheelAway : WheelTowards;
    for (int turn = 0; turn < std::abs(turns); ++turn) {
        const int before = m_wheels;
        Send(XCB_BUTTON_PRESS, button);
        Send(XCB_BUTTON_RELEASE, button);
        if (!WaitFor([&] { return m_wheels > before; }))
            return false;
    }
    return true;
}

QRgb XServerInput::ScreenColour(QPoint global) const
{
    const QImage pixel = ScreenImage(QRect(global, QSize(1, 1)));
    return pixel.isNull() ? 0 : pixel.pixel(0, 0);
}

// The root window's pixels in Z format, 32 bits per pixel with 24 bits of colour (Xvfb's
// -screen WxHx24).
QImage XServerInput::ScreenImage(const QRect &global) const
{
    const xcb_get_image_cookie_t cookie = xcb_get_image(
        m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(global.x()),
        static_cast<int16_t>(global.y()), static_cast<uint16_t>(global.width()),
        static_cast<uint16_t>(global.height()), ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(m_connection, cookie, nullptr);
    if (reply == nullptr)
        return QImage();
    QImage image;
    const int bytes = xcb_get_image_data_length(reply);
    if (reply->depth == 24 && bytes >= global.width() * global.height() * 4) {
        image = QImage(global.size(), QImage::Format_RGB32);
        const uint8_t *data = xcb_get_image_data(reply);
        for (int y = 0; y < global.height(); ++y)
            std::memcpy(image.scanLine(y), data + y * global.width() * 4, global.width() * 4);
    }
    std::free(reply);
    return image;
}
