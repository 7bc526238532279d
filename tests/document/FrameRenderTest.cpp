#include "document/FrameKuVectorBox.h"
#include "platform/DrawingScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A picture with something to recognise: a gradient, a grid every 50 pixels and a disc.
QImage TestPicture()
{
    QImage picture(400, 300, QImage::Format_ARGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 400, 300);
    gradient.setColorAt(0, QColor(250, 220, 160));
    gradient.setColorAt(1, QColor(90, 140, 200));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    for (int x = 0; x < 400; x += 50)
        painter.drawLine(x, 0, x, 299);
    for (int y = 0; y < 300; y += 50)
        painter.drawLine(0, y, 399, y);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QPoint(200, 150), 60, 60);
    return picture;
}

bool IsDark(QRgb colour)
{
    return qGray(colour) < 140;
}

// Renders the frame with a calibrated picture and rulers into frame.png in the build folder,
// for anyone to look at, and checks where the picture and the rulers landed.
TEST(FrameRender, PictureAndRulersLandWhereTheBandsLeaveRoom)
{
    TFrameKuVectorBox frame;
    frame.resize(900, 700);
    frame.show();
    const QImage picture = TestPicture();
    ASSERT_TRUE(frame.SetBackgroundBitmap(picture));
    frame.SetPixelsPerUnit(25);
    frame.SetUnitText("mm");
    auto *marked =
        frame.ScrollBoxDraw()->addRect(QRectF(100, 100, 50, 50), QPen(QColor(0, 160, 0), 2));
    marked->setZValue(1);
    frame.SetZoom(1.5);

    const QImage shot = frame.grab().toImage();
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("../frame.png");
    EXPECT_TRUE(shot.save(file));

    // The picture starts 50 pixels from the left and 49 from the top, zoomed 1.5 times.
    const QPoint origin(50, 49);
    EXPECT_EQ(shot.pixel(origin + QPoint(30, 30)), picture.pixel(20, 20));
    EXPECT_EQ(shot.pixel(origin + QPoint(300, 225)), picture.pixel(200, 150));
    // The scene item is drawn scaled over the picture.
    EXPECT_EQ(qGreen(shot.pixel(origin + QPoint(150 + 30, 150))), 160);
    // Each ruler's zero tick lines up with the picture's edge.
    EXPECT_TRUE(IsDark(shot.pixel(50, 40)));
    EXPECT_TRUE(IsDark(shot.pixel(40, 49)));
    // 37.5 screen pixels per millimetre: a number every 2 mm = 75 pixels, ticks every 7.5.
    EXPECT_TRUE(IsDark(shot.pixel(50 + 75, 30)));
    EXPECT_FALSE(IsDark(shot.pixel(50 + 75 - 4, 44)));
    EXPECT_EQ(shot.pixel(27, 26), QColor(0xF8, 0xF8, 0xF8).rgb());
    EXPECT_EQ(frame.LabelUnitShort(1)->text(), "mm");
    // Beyond the zoomed picture the drawing stays white.
    EXPECT_EQ(shot.pixel(origin + QPoint(650, 500)), qRgb(255, 255, 255));
}

} // namespace
