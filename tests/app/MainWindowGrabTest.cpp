#include "MainWindowFixture.h"

#include "objects/KuVectorObjectCircle.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"

#include <QApplication>
#include <QPixmap>

namespace {

class MainWindowGrab : public MainWindowFixture {};

QImage Photo()
{
    QImage picture(900, 600, QImage::Format_ARGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0x9C, 0xC4, 0xE4));
    sky.setColorAt(1, QColor(0xE8, 0xD8, 0xB0));
    painter.fillRect(picture.rect(), sky);
    painter.setBrush(QColor(0x5A, 0x7A, 0x3C));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(120, 300, 360, 220));
    painter.setBrush(QColor(0xA0, 0x50, 0x30));
    painter.drawRect(QRectF(560, 220, 220, 260));
    return picture;
}

} // namespace

// The window with a picture, a ruler and a few measurements renders in one piece; with
// VELTIS_GRAB_FOLDER set, the picture is kept there as MainWindow.png for a look.
TEST_F(MainWindowGrab, WindowWithPictureAndObjectsRenders)
{
    ASSERT_TRUE(frame->SetBackgroundBitmap(Photo()));
    draw->BackgroundBitmap = &frame->BackgroundBitmap();
    form->EnableTools(true);
    form->show();
    form->TimerStart->stop();
    QApplication::processEvents();

    FormScale->SetUnit("mm");
    FormScale->SetImageDistance(200);
    FormScale->SetRealDistance(50);
    Insert(new TKuVectorObjectScale(draw, {100, 560}, {300, 560}, false));
    draw->OnScaleChanged(nullptr);
    Insert(new TKuVectorObjectRectangle(draw, {560, 220}, {780, 220}, {780, 480}, {560, 480},
                                        {670, 200}, false));
    Insert(new TKuVectorObjectCircle(draw, {200, 330}, {400, 330}, {400, 490}, {200, 490},
                                     {300, 310}, false));
    Insert(new TKuVectorObjectLine(draw, {80, 80}, {420, 180}, false));
    auto *polygon = Insert(new TKuVectorObjectPolygon(draw, {600, 60}, {820, 90}, false));
    polygon->SetSelected(true);
    form->SyncZoom->SetValue(0.8);
    form->TimerZoomTimer();
    QApplication::processEvents();

    const QPixmap shot = form->grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), form->size() * shot.devicePixelRatio());
    EXPECT_EQ(form->EditObjectCount->text(), "4");
    const QString folder = qEnvironmentVariable("VELTIS_GRAB_FOLDER");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(folder + "/MainWindow.png"));
    }
}
