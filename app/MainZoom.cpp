// TFormMain: applying the zoom, the mouse wheel, fitting the picture to the window, the mouse
// position in the status bar and the re-layout after resizing.
#include "app/Main.h"

#include "app/SyncTrackBarEdit.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "objects/KuVectorObject.h"
#include "platform/UserLocale.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Handles keep their size on the screen at every zoom.
constexpr double MarkerScreenSize = 10.0;

QString PlainNumberText(double value)
{
    const QLocale locale = UserLocale();
    return locale.toString(value, 'g', 15);
}

} // namespace

void TFormMain::TimerZoomTimer()
{
    TimerZoom->stop();
    const double zoom = SyncZoom->GetValue();
    if (!(zoom > 0) || VectorDraw == nullptr)
        return;
    VectorDraw->SetMarkerSize(static_cast<float>(MarkerScreenSize / zoom));
    TKuVectorObject *selected = nullptr;
    for (int i = 0; i < VectorDraw->GetObjectCount() && selected == nullptr; ++i)
        if (VectorDraw->IsObjectSelected(i))
            selected = VectorDraw->GetObject(i);
    if (selected != nullptr) {
        m_frame->SetFocusPoint(selected->GetCenter());
        m_frame->SetZoom(zoom);
        VectorDraw->SetZoom(zoom);
        // An unchanged zoom glides to the focus point.
        m_frame->SetZoom(zoom);
    } else {
        m_frame->SetZoom(zoom);
        VectorDraw->SetZoom(zoom);
    }
}

void TFormMain::FormMouseWheel(int WheelDelta, bool &Handled)
{
    const std::optional<double> read = TSyncTrackBarEdit::ReadNumber(EditZoom->text());
    Handled = true;
    if (!read)
        return;
    const double percent = *read;
    const double step = percent > 400 ? 50 : percent > 100 ? 25 : 10;
    SyncZoom->SetEditText(PlainNumberText(WheelDelta > 0 ? percent + step : percent - step));
}

void TFormMain::FitImageToWindow()
{
    LetPendingEventsRun();
    const QImage &picture = m_frame->BackgroundBitmap();
    if (picture.width() <= 0 || picture.height() <= 0)
        return; // nothing to fit: the zoom stays
    const QScrollArea *box = m_frame->ScrollBoxBackground();
    const double freeWidth = box->width() - 2 * TFrameKuVectorBox::ScaleBandSide;
    const double freeHeight =
        box->height() - TFrameKuVectorBox::ScaleBandTop - TFrameKuVectorBox::ScaleBandBottom;
    const double fit = 100.0 * std::min(freeWidth / picture.width(), freeHeight / picture.height());
    SyncZoom->SetEditText(PlainNumberText(fit));
}

void TFormMain::TimerFitImageTimer()
{
    TimerFitImage->stop();
    FitImageToWindow();
}

void TFormMain::TimerMousePosTimer()
{
    const QPoint position = QCursor::pos();
    if (position.x() == 0 && position.y() == 0)
        return;
    ShowMousePosition(position);
}

void TFormMain::ShowMousePosition(QPoint screenPosition)
{
    const QGraphicsView *view = m_frame->View();
    const QPointF picture = view->mapToScene(view->viewport()->mapFromGlobal(screenPosition));
    const QLocale locale = UserLocale();
    LabelCoordPixelX->setText(locale.toString(picture.x(), 'f', 1));
    LabelCoordPixelY->setText(locale.toString(picture.y(), 'f', 1));
}

void TFormMain::FormResize()
{
    if (TimerZoom == nullptr || m_closing)
        return;
    EnableTimer(TimerZoom);
    update();
    EnableTimer(TimerMaximized);
}

void TFormMain::TimerMaximizedTimer()
{
    TimerMaximized->stop();
    if (isMaximized())
        m_frame->UpdateContentSize();
}
