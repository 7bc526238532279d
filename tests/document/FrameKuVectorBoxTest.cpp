#include "ExifJpegBuilder.h"

#include "document/FrameKuVectorBox.h"
#include "platform/DrawingScene.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

QImage Picture(int width, int height, QColor colour = QColor(40, 120, 200))
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

class FrameTest : public ::testing::Test {
protected:
    // A frame whose scroll box is the given size, showing a picture of the given size.
    void Prepare(QSize box, QSize picture)
    {
        frame.resize(box);
        frame.show();
        ASSERT_TRUE(frame.SetBackgroundBitmap(Picture(picture.width(), picture.height())));
        frame.UpdateContentSize();
    }
    QScrollBar *Horizontal() { return frame.ScrollBoxBackground()->horizontalScrollBar(); }
    QScrollBar *Vertical() { return frame.ScrollBoxBackground()->verticalScrollBar(); }
    QSizeF VisibleArea()
    {
        const QSize viewport = frame.ScrollBoxBackground()->viewport()->size();
        return QSizeF(viewport.width() - 100, viewport.height() - 95);
    }
    // The picture point shown in the middle of the visible drawing area.
    QPointF MiddlePicturePoint()
    {
        const QSizeF area = VisibleArea();
        return QPointF((Horizontal()->value() + area.width() / 2) / frame.Zoom(),
                       (Vertical()->value() + area.height() / 2) / frame.Zoom());
    }
    void ScrollTo(int x, int y)
    {
        Horizontal()->setValue(x);
        Vertical()->setValue(y);
        ASSERT_EQ(Horizontal()->value(), x);
        ASSERT_EQ(Vertical()->value(), y);
    }

    TFrameKuVectorBox frame;
};

TEST_F(FrameTest, StartsUncalibratedAtZoomOneWithoutFocusPoint)
{
    EXPECT_EQ(frame.Zoom(), 1.0);
    EXPECT_EQ(frame.UnitText(), "px");
    EXPECT_EQ(frame.PixelsPerUnit(), 1.0);
    EXPECT_FALSE(frame.ValuesInPixels());
    EXPECT_FALSE(TFrameKuVectorBox::HasFocusPoint(frame.FocusPoint()));
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ(frame.LabelUnitShort(corner)->text(), "px");
}

TEST_F(FrameTest, ZoomThatIsNotPositiveAndFiniteIsTakenAsOne)
{
    for (double zoom :
         {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        frame.SetZoom(3);
        frame.SetZoom(zoom);
        EXPECT_EQ(frame.Zoom(), 1.0) << zoom;
    }
}

TEST_F(FrameTest, ZoomScalesTheViewNotTheScene)
{
    Prepare({800, 600}, {100, 50});
    frame.SetZoom(2.5);
    EXPECT_EQ(frame.View()->transform(), QTransform::fromScale(2.5, 2.5));
    EXPECT_EQ(frame.View()->size(), QSize(250, 125));
    EXPECT_EQ(frame.ScrollBoxDraw()->sceneRect(), QRectF(0, 0, 100, 50));
    EXPECT_EQ(frame.View()->mapToParent(frame.View()->mapFromScene(QPointF(10, 20))),
              QPoint(25, 50));
}

TEST_F(FrameTest, MouseOnTheViewReachesTheSceneInPicturePixels)
{
    Prepare({800, 600}, {200, 100});
    frame.SetZoom(2);
    QPointF pressed(-1, -1);
    frame.ScrollBoxDraw()->OnMouseDown = [&](const DrawingScene::MouseInput &input) {
        pressed = input.position;
    };
    QTest::mousePress(frame.View()->viewport(), Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(pressed, QPointF(25, 15));
}

TEST_F(FrameTest, WheelOverThePictureScrollsTheWholeDrawing)
{
    Prepare({800, 600}, {1000, 800});
    frame.SetZoom(1);
    ASSERT_EQ(Vertical()->value(), 0);
    QWidget *viewport = frame.View()->viewport();
    QWheelEvent wheel(QPointF(100, 100), viewport->mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(Vertical()->value(), 0);
}

TEST_F(FrameTest, SmallPictureLeavesContentAtTheBoxSizeWithoutScrollBars)
{
    Prepare({2000, 1500}, {100, 50});
    frame.SetZoom(1);
    EXPECT_EQ(frame.RectangleDrawMain()->size(), frame.ScrollBoxBackground()->size());
    EXPECT_EQ(frame.ScrollBoxBackground()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(frame.ScrollBoxBackground()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(FrameTest, ZoomedPictureGrowsContentByTheBandsAndShowsScrollBars)
{
    Prepare({800, 600}, {100, 50});
    frame.SetZoom(20);
    EXPECT_EQ(frame.RectangleDrawMain()->size(), QSize(2100, 1095));
    EXPECT_EQ(frame.ScrollBoxBackground()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(frame.ScrollBoxBackground()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The picture starts inside the left and top bands, where each ruler's first tick is.
    EXPECT_EQ(frame.RectangleCenter()->geometry(), QRect(50, 49, 2000, 1000));
    EXPECT_EQ(frame.ScaleRect(TFrameKuVectorBox::ssTop), QRect(50, 24, 2000, 25));
    EXPECT_EQ(frame.ScaleRect(TFrameKuVectorBox::ssBottom), QRect(50, 1049, 2000, 25));
    EXPECT_EQ(frame.ScaleRect(TFrameKuVectorBox::ssLeft), QRect(25, 49, 25, 1000));
    EXPECT_EQ(frame.ScaleRect(TFrameKuVectorBox::ssRight), QRect(2050, 49, 25, 1000));
    EXPECT_EQ(frame.LabelUnitShort(0)->geometry(), QRect(25, 24, 25, 25));
    EXPECT_EQ(frame.LabelUnitShort(3)->geometry(), QRect(2050, 1049, 25, 25));
}

TEST_F(FrameTest, ContentFollowsTheBoxWhenTheWindowGrows)
{
    Prepare({800, 600}, {100, 50});
    frame.SetZoom(1);
    frame.resize(1200, 900);
    frame.ScrollBoxBackgroundResize();
    EXPECT_EQ(frame.RectangleDrawMain()->size(), QSize(1200, 900));
}

TEST_F(FrameTest, ZoomChangeJumpsTheFocusPointToTheMiddle)
{
    Prepare({800, 600}, {100, 50});
    frame.SetFocusPoint(QPointF(50, 25));
    frame.SetZoom(20);
    const QSizeF area = VisibleArea();
    EXPECT_EQ(Horizontal()->value(), std::lround(50 * 20 - area.width() / 2));
    EXPECT_EQ(Vertical()->value(), std::lround(25 * 20 - area.height() / 2));
    EXPECT_NEAR(MiddlePicturePoint().x(), 50, 0.05);
    EXPECT_NEAR(MiddlePicturePoint().y(), 25, 0.05);
    EXPECT_NE(frame.FloatAnimationX()->state(), QAbstractAnimation::Running);
}

TEST_F(FrameTest, SameZoomGlidesForDistanceOver1500CappedAtBothEnds)
{
    Prepare({800, 600}, {400, 300});
    frame.SetFocusPoint(QPointF(200, 150));
    frame.SetZoom(20);
    const int startX = Horizontal()->value();
    const int startY = Vertical()->value();

    struct GlideCase {
        double DistancePixels;
        int Milliseconds;
    };
    for (GlideCase glide : {GlideCase{3000, 700}, GlideCase{300, 200}, GlideCase{10, 100}}) {
        ScrollTo(startX, startY);
        frame.SetFocusPoint(QPointF(200 + glide.DistancePixels / 20, 150));
        frame.SetZoom(20);
        EXPECT_EQ(frame.FloatAnimationX()->duration(), glide.Milliseconds);
        EXPECT_EQ(frame.FloatAnimationY()->duration(), glide.Milliseconds);
        EXPECT_EQ(frame.FloatAnimationX()->state(), QAbstractAnimation::Running);
        EXPECT_EQ(frame.FloatAnimationX()->startValue().toInt(), startX);
        EXPECT_EQ(frame.FloatAnimationX()->endValue().toInt(),
                  startX + std::lround(glide.DistancePixels));
        EXPECT_EQ(frame.FloatAnimationY()->endValue().toInt(), startY);
        frame.FloatAnimationX()->stop();
        frame.FloatAnimationY()->stop();
    }
}

TEST_F(FrameTest, ZoomWithoutFocusPointKeepsTheMiddlePointInTheMiddle)
{
    Prepare({800, 600}, {1000, 800});
    frame.SetZoom(1);
    ScrollTo(120, 90);
    const QPointF before = MiddlePicturePoint();
    frame.SetZoom(2);
    EXPECT_NEAR(MiddlePicturePoint().x(), before.x(), 0.5);
    EXPECT_NEAR(MiddlePicturePoint().y(), before.y(), 0.5);
}

TEST_F(FrameTest, FocusCoordinateOfMinus999999MeansNoFocusPoint)
{
    EXPECT_FALSE(TFrameKuVectorBox::HasFocusPoint(QPointF(-999999, 250)));
    EXPECT_FALSE(TFrameKuVectorBox::HasFocusPoint(QPointF(250, -999999)));
    EXPECT_FALSE(TFrameKuVectorBox::HasFocusPoint(QPointF(-1e9, -1e9)));
    EXPECT_TRUE(TFrameKuVectorBox::HasFocusPoint(QPointF(-999998, 0)));

    Prepare({800, 600}, {1000, 800});
    frame.SetZoom(1);
    ScrollTo(120, 90);
    const QPointF before = MiddlePicturePoint();
    frame.SetFocusPoint(QPointF(-999999, 250));
    frame.SetZoom(2);
    EXPECT_NEAR(MiddlePicturePoint().y(), before.y(), 0.5);
}

TEST_F(FrameTest, WithoutPictureZoomScalesButNeverScrolls)
{
    frame.resize(800, 600);
    frame.show();
    frame.SetFocusPoint(QPointF(400, 300));
    frame.SetZoom(3);
    frame.SetZoom(3);
    EXPECT_EQ(frame.Zoom(), 3.0);
    EXPECT_EQ(Horizontal()->value(), 0);
    EXPECT_NE(frame.FloatAnimationX()->state(), QAbstractAnimation::Running);
}

TEST_F(FrameTest, UnitTextShowsInAllFourCorners)
{
    frame.SetUnitText("mm");
    EXPECT_EQ(frame.UnitText(), "mm");
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ(frame.LabelUnitShort(corner)->text(), "mm");
}

TEST_F(FrameTest, MainFrameIsTheCalibrationOfShownValuesUntilDestroyed)
{
    {
        TFrameKuVectorBox mainFrame;
        mainFrame.MakeMainFrame();
        mainFrame.SetPixelsPerUnit(25);
        mainFrame.SetUnitText("mm");
        EXPECT_EQ(FrameKuVectorBox, &mainFrame);
        EXPECT_EQ(DrawingCalibration().PixelsPerUnit(), 25);
        EXPECT_EQ(DrawingCalibration().UnitText(), "mm");
    }
    EXPECT_EQ(FrameKuVectorBox, nullptr);
    EXPECT_EQ(DrawingCalibration().PixelsPerUnit(), 1);
    EXPECT_EQ(DrawingCalibration().UnitText(), "px");
}

TEST_F(FrameTest, BackgroundBitmapIsACopyInPixelAccessFormat)
{
    QImage source(30, 20, QImage::Format_RGB888);
    source.fill(Qt::green);
    ASSERT_TRUE(frame.SetBackgroundBitmap(source));
    source.fill(Qt::red);
    EXPECT_EQ(frame.BackgroundBitmap().format(), QImage::Format_ARGB32);
    EXPECT_EQ(frame.BackgroundBitmap().size(), QSize(30, 20));
    EXPECT_EQ(frame.BackgroundBitmap().pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_FALSE(frame.SetBackgroundBitmap(QImage()));
    EXPECT_EQ(frame.BackgroundBitmap().size(), QSize(30, 20));
}

TEST_F(FrameTest, LoadImageOfMissingFileFailsAndKeepsThePicture)
{
    ASSERT_TRUE(frame.SetBackgroundBitmap(Picture(30, 20)));
    QTemporaryDir folder;
    EXPECT_FALSE(frame.LoadImage(folder.filePath("missing.png")));
    ExifJpegBuilder::Write(folder.filePath("broken.jpg"), "no picture at all");
    EXPECT_FALSE(frame.LoadImage(folder.filePath("broken.jpg")));
    EXPECT_EQ(frame.BackgroundBitmap().size(), QSize(30, 20));
}

TEST_F(FrameTest, LoadImageTurnsAJpegUprightByItsOrientation)
{
    QTemporaryDir folder;
    ExifJpegBuilder builder;
    builder.AddOrientation(6);
    const QString path = folder.filePath("sideways.jpg");
    ASSERT_TRUE(ExifJpegBuilder::Write(path, builder.Jpeg(40, 20)));

    ASSERT_TRUE(frame.LoadImage(path));
    const QImage &picture = frame.BackgroundBitmap();
    ASSERT_EQ(picture.size(), QSize(20, 40));
    // A quarter turn clockwise brings the left (red) half to the top.
    EXPECT_GT(qRed(picture.pixel(10, 5)), 200);
    EXPECT_GT(qBlue(picture.pixel(10, 35)), 200);
    EXPECT_EQ(frame.ScrollBoxDraw()->sceneRect(), QRectF(0, 0, 20, 40));
}

TEST_F(FrameTest, LargePhotosAreWithinTheImageAllocationLimit)
{
    // 100 megapixels at four bytes each.
    EXPECT_GE(QImageReader::allocationLimit(), 400);
}

} // namespace
