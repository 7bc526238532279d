// The main window driven by a mouse through the X server (the xcb platform, for instance under
// Xvfb): what the user does arrives as the events of a real mouse, and what the user sees is
// read back from the screen. On other platforms the test is skipped.
#include "CommandsFixture.h"

#include "XServerInput.h"
#include "common/TestOutput.h"
#include "foundation/VeltisSettings.h"

#include <QGraphicsView>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {

constexpr int PhotoWidth = 2400;
constexpr int PhotoHeight = 1600;

// Every pixel tells where it lies: red grows to the right, green downwards.
QImage PositionPhoto()
{
    QImage picture(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    for (int y = 0; y < PhotoHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < PhotoWidth; ++x)
            line[x] = qRgb(x * 256 / PhotoWidth, y * 256 / PhotoHeight, 0x80);
    }
    return picture;
}

// The picture point that a colour of the photo stands for (the middle of its band).
QPointF PointOfColour(QRgb colour)
{
    return {(qRed(colour) + 0.5) * PhotoWidth / 256, (qGreen(colour) + 0.5) * PhotoHeight / 256};
}

class XServerEndToEnd : public CommandsFixture {
protected:
    XServerEndToEnd()
    {
        if (!input.Available())
            return;
        GlobalSettings().SetCheckUpdates(false);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        form->move(screen.topLeft());
        form->resize(std::min(1200, screen.width()), std::min(800, screen.height()));
        form->show();
        form->TimerStartTimer();
        form->raise();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QGraphicsView *View() const { return frame->View(); }
    QScrollBar *HorizontalBar() const
    {
        return frame->ScrollBoxBackground()->horizontalScrollBar();
    }
    QScrollBar *VerticalBar() const { return frame->ScrollBoxBackground()->verticalScrollBar(); }

    static QPoint CentreOf(const QWidget *widget)
    {
        return widget->mapToGlobal(widget->rect().center());
    }

    // The part of the picture that the drawing shows, in picture pixels, and the same on the
    // screen.
    QRect ShownOnScreen() const
    {
        const QRect shown = View()->viewport()->visibleRegion().boundingRect();
        return QRect(View()->viewport()->mapToGlobal(shown.topLeft()), shown.size());
    }
    QRectF ShownOfPicture() const
    {
        const QRect shown = View()->viewport()->visibleRegion().boundingRect();
        return View()->mapToScene(shown).boundingRect();
    }
    QPointF PictureAt(QPoint global) const
    {
        return View()->mapToScene(View()->viewport()->mapFromGlobal(global));
    }

    // The screen shows the picture as the frame says: the colour at a point of the shown part
    // stands for the picture point the view maps it to.
    void ExpectScreenShowsThePicture(QPoint global)
    {
        QApplication::processEvents();
        const QPointF expected = PictureAt(global);
        QPointF seen;
        const bool shown = QTest::qWaitFor([&] {
            seen = PointOfColour(input.ScreenColour(global));
            return std::abs(seen.x() - expected.x()) <= PhotoWidth / 256.0 + 1 &&
                   std::abs(seen.y() - expected.y()) <= PhotoHeight / 256.0 + 1;
        });
        EXPECT_TRUE(shown) << "the screen shows (" << seen.x() << ", " << seen.y()
                           << ") where the picture has (" << expected.x() << ", " << expected.y()
                           << ")";
    }

    // Clicks into a scroll bar's trough, past its handle, and waits for the bar to move.
    void PageOn(QScrollBar *bar)
    {
        const int before = bar->value();
        const QPoint nearEnd = bar->orientation() == Qt::Horizontal
                                   ? QPoint(bar->width() - 2 * bar->height(), bar->height() / 2)
                                   : QPoint(bar->width() / 2, bar->height() - 2 * bar->width());
        ASSERT_TRUE(input.Click(bar->mapToGlobal(nearEnd)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > before; }))
            << "scroll bar stayed at " << before;
    }

    int TopItemOf(const QString &caption) const
    {
        for (int i = 0; i < Tree().topLevelItemCount(); ++i)
            if (Tree().topLevelItem(i)->text(0) == caption)
                return i;
        return -1;
    }

    XServerInput input;
};

TEST_F(XServerEndToEnd, PictureZoomedScrolledAndMeasuredWithARealMouse)
{
    if (!input.Available())
        GTEST_SKIP() << "needs the xcb platform and an X server with XTEST";

    // Open a picture with the tool button; the file dialog is answered by the script.
    const QString photo = PathOf("positions.png");
    ASSERT_TRUE(PositionPhoto().save(photo));
    modal.QueueFileName(photo);
    ASSERT_TRUE(input.Click(CentreOf(form->SpeedButtonImage)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return frame->BackgroundBitmap().size() == QSize(PhotoWidth, PhotoHeight); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Zoom() == 1.0; }));

    // Three turns of the wheel towards the user over the picture: 100 % down to 70 %.
    ASSERT_TRUE(input.MoveTo(ShownOnScreen().center()));
    ASSERT_TRUE(input.Wheel(-3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(frame->Zoom() - 0.7) < 1e-9; }))
        << "zoom " << frame->Zoom();
    ASSERT_TRUE(HorizontalBar()->isVisible());
    ASSERT_TRUE(VerticalBar()->isVisible());
    ExpectScreenShowsThePicture(ShownOnScreen().center());

    // Both scroll bars moved by a page: the shown part follows them.
    PageOn(HorizontalBar());
    PageOn(VerticalBar());
    const double zoom = frame->Zoom();
    const QRectF shown = ShownOfPicture();
    EXPECT_NEAR(shown.left(), (HorizontalBar()->value() - TFrameKuVectorBox::ScaleBandSide) / zoom,
                2 / zoom);
    EXPECT_NEAR(shown.top(), (VerticalBar()->value() - TFrameKuVectorBox::ScaleBandTop) / zoom,
                2 / zoom);
    const QRect onScreen = ShownOnScreen();
    ExpectScreenShowsThePicture(onScreen.center());
    ExpectScreenShowsThePicture(onScreen.topLeft() + QPoint(5, 5));
    ExpectScreenShowsThePicture(onScreen.bottomRight() - QPoint(5, 5));

    // A line drawn with the mouse: the tool button, then a click at each end.
    ASSERT_TRUE(input.Click(CentreOf(form->SpeedButtonLine)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return draw->GetKuVectorInsertMode() == vimLine; }));
    const QPoint from = onScreen.center() + QPoint(-180, -90);
    const QPoint to = onScreen.center() + QPoint(170, 120);
    ASSERT_TRUE(input.Click(from));
    ASSERT_TRUE(input.MoveTo((from + to) / 2));
    ASSERT_TRUE(input.MoveTo(to));
    ASSERT_TRUE(input.Click(to));
    ASSERT_TRUE(QTest::qWaitFor([&] { return TopItemOf("Line") >= 0; }));

    const QPointF start = PictureAt(from), end = PictureAt(to);
    const double expected = std::hypot(end.x() - start.x(), end.y() - start.y());
    const QString shownLength = RowValue(TopItemOf("Line"), "Length");
    bool isNumber = false;
    const double length = QLocale().toDouble(shownLength, &isNumber);
    ASSERT_TRUE(isNumber) << shownLength.toStdString();
    EXPECT_NEAR(length, expected, 1.0 / zoom + 0.01);

    // What the X server shows of the window, kept for a look.
    QApplication::processEvents();
    const QImage screen = input.ScreenImage(QRect(form->mapToGlobal(QPoint(0, 0)), form->size()));
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen.save(TestOutputFile("XServerEndToEnd")));
}

} // namespace
