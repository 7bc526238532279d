#include "MainWindowFixture.h"

#include "common/CaseName.h"
#include "objects/KuVectorObjectRectangle.h"

#include <QGraphicsView>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class ZoomTimers : public MainWindowFixture {
protected:
    ZoomTimers()
    {
        QLocale::setDefault(QLocale::c());
        SetPicture();
    }
    ~ZoomTimers() override { QLocale::setDefault(QLocale::system()); }

    void Wheel(int delta)
    {
        bool handled = false;
        form->FormMouseWheel(delta, handled);
        EXPECT_TRUE(handled);
    }
};

TEST_F(ZoomTimers, ZoomStartsAtOneHundredPercent)
{
    EXPECT_DOUBLE_EQ(form->SyncZoom->GetValue(), 1.0);
    EXPECT_EQ(form->EditZoom->text(), "100.00");
    EXPECT_EQ(form->TrackBarZoom->minimum(), -100);
    EXPECT_EQ(form->TrackBarZoom->maximum(), 101);
}

TEST_F(ZoomTimers, ZoomChangeStartsTheZoomTimerOnce)
{
    ASSERT_FALSE(form->TimerZoom->isActive());
    form->TrackBarZoom->setValue(30);
    EXPECT_TRUE(form->TimerZoom->isActive());
    const int remaining = form->TimerZoom->remainingTime();
    form->TrackBarZoom->setValue(40);
    EXPECT_TRUE(form->TimerZoom->isActive());
    EXPECT_LE(form->TimerZoom->remainingTime(), remaining); // not restarted
}

TEST_F(ZoomTimers, ZoomTimerAppliesTheZoomToFrameDocumentAndHandles)
{
    form->SyncZoom->SetValue(2.5);
    form->TimerZoomTimer();
    EXPECT_FALSE(form->TimerZoom->isActive());
    EXPECT_DOUBLE_EQ(frame->Zoom(), 2.5);
    EXPECT_DOUBLE_EQ(draw->GetZoom(), 2.5);
    EXPECT_FLOAT_EQ(draw->GetMarkerSize(), 4.0f);
}

TEST_F(ZoomTimers, ZoomTimerFocusesTheFirstSelectedObject)
{
    Insert(
        new TKuVectorObjectRectangle(draw, {10, 10}, {30, 10}, {30, 20}, {10, 20}, {20, 0}, false));
    auto *selected = Insert(new TKuVectorObjectRectangle(draw, {200, 100}, {300, 100}, {300, 200},
                                                         {200, 200}, {250, 80}, false));
    selected->SetSelected(true);
    form->SyncZoom->SetValue(3.0);
    form->TimerZoomTimer();
    EXPECT_EQ(frame->FocusPoint(), selected->GetCenter());
    EXPECT_DOUBLE_EQ(frame->Zoom(), 3.0);
}

struct WheelCase {
    const char *Before;
    int Delta;
    const char *After;
};

class WheelStep : public ZoomTimers, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelStep, StepsTheZoomEditByTheSizeOfTheZoom)
{
    form->SyncZoom->SetEditText(GetParam().Before);
    form->TimerZoom->stop();
    Wheel(GetParam().Delta);
    EXPECT_EQ(form->EditZoom->text().toStdString(), GetParam().After);
    EXPECT_TRUE(form->TimerZoom->isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Table, WheelStep,
    ::testing::Values(WheelCase{"100", 120, "110.00"}, WheelCase{"400", 120, "425.00"},
                      WheelCase{"401", 120, "451.00"}, WheelCase{"105", -120, "80.00"},
                      WheelCase{"10", -120, "10.00"}, WheelCase{"1000", 120, "1023.29"}),
    [](const auto &info) { return CaseName(info.param.Before, info.param.Delta); });

TEST_F(ZoomTimers, WheelOverTheWindowDoesNotScrollTheDrawing)
{
    form->resize(600, 400);
    form->SyncZoom->SetValue(5.0);
    form->TimerZoomTimer();
    QScrollArea *box = frame->ScrollBoxBackground();
    const int before = box->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(frame->View()->viewport(), &wheel);
    EXPECT_EQ(box->verticalScrollBar()->value(), before);
    EXPECT_EQ(form->EditZoom->text(), "550.00"); // one step of 50, not one per widget on the way
}

TEST_F(ZoomTimers, FittingAWidePictureUsesTheNarrowerSide)
{
    SetPicture(4000, 1000);
    QScrollArea *box = frame->ScrollBoxBackground();
    box->resize(800 + 2 * TFrameKuVectorBox::ScaleBandSide,
                600 + TFrameKuVectorBox::ScaleBandTop + TFrameKuVectorBox::ScaleBandBottom);
    form->FitImageToWindow();
    EXPECT_EQ(form->EditZoom->text(), "20.00");
    EXPECT_DOUBLE_EQ(form->SyncZoom->GetValue(), 0.2);
}

TEST_F(ZoomTimers, FitTimerFitsOnceAndStops)
{
    form->TimerFitImage->start();
    frame->ScrollBoxBackground()->resize(500 + 2 * TFrameKuVectorBox::ScaleBandSide,
                                         900 + TFrameKuVectorBox::ScaleBandTop +
                                             TFrameKuVectorBox::ScaleBandBottom);
    form->TimerFitImageTimer();
    EXPECT_FALSE(form->TimerFitImage->isActive());
    EXPECT_EQ(form->EditZoom->text(), "125.00");
}

TEST_F(ZoomTimers, FittingWithoutAPictureKeepsTheZoom)
{
    TFormMain empty;
    empty.SyncZoom->SetValue(2.0);
    empty.FitImageToWindow();
    EXPECT_DOUBLE_EQ(empty.SyncZoom->GetValue(), 2.0);
}

TEST_F(ZoomTimers, MousePositionShowsPicturePixelsWhateverTheZoom)
{
    for (double zoom : {1.0, 2.0, 0.5}) {
        form->SyncZoom->SetValue(zoom);
        form->TimerZoomTimer();
        const QGraphicsView *view = frame->View();
        const QPoint screen =
            view->viewport()->mapToGlobal(view->mapFromScene(QPointF(120.0, 80.0)));
        form->ShowMousePosition(screen);
        EXPECT_EQ(form->LabelCoordPixelX->text(), "120.0") << zoom;
        EXPECT_EQ(form->LabelCoordPixelY->text(), "80.0") << zoom;
    }
}

TEST_F(ZoomTimers, MousePositionOutsideThePictureIsShownAsItIs)
{
    const QGraphicsView *view = frame->View();
    form->ShowMousePosition(view->viewport()->mapToGlobal(view->mapFromScene(QPointF(-15, 3))));
    EXPECT_EQ(form->LabelCoordPixelX->text(), "-15.0");
}

TEST_F(ZoomTimers, ResizeStartsTheZoomAndLayoutTimers)
{
    form->TimerZoom->stop();
    form->TimerMaximized->stop();
    form->FormResize();
    EXPECT_TRUE(form->TimerZoom->isActive());
    EXPECT_TRUE(form->TimerMaximized->isActive());
    form->TimerMaximizedTimer();
    EXPECT_FALSE(form->TimerMaximized->isActive());
}

TEST_F(ZoomTimers, MousePositionTimerRunsFromTheStart)
{
    EXPECT_TRUE(form->TimerMousePos->isActive());
    EXPECT_EQ(form->TimerMousePos->interval(), 100);
    EXPECT_FALSE(form->TimerMousePos->isSingleShot());
}

} // namespace
