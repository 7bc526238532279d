#include "document/FrameKuVectorBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

bool IsInk(QRgb colour)
{
    return qGray(colour) < 160;
}

// Whether a column of the shot holds ink between the given rows.
bool ColumnHasInk(const QImage &shot, int x, int top, int bottom)
{
    for (int y = std::max(0, top); y < std::min(shot.height(), bottom); ++y)
        if (IsInk(shot.pixel(x, y)))
            return true;
    return false;
}

// Four-digit numbers of the side rulers are wider than their bands: they stay whole inside
// the frame instead of losing their outer digit at its edge.
TEST(FrameRulerNumbers, SideRulerNumbersStayInsideTheFrame)
{
    TFrameKuVectorBox frame;
    frame.resize(900, 2200);
    frame.show();
    QImage picture(700, 2000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(frame.SetBackgroundBitmap(picture));
    frame.SetZoom(1.0);
    QCoreApplication::processEvents();

    QWidget *content = frame.ScrollBoxBackground()->widget();
    const QImage shot = content->grab().toImage();
    shot.save(QDir(QCoreApplication::applicationDirPath()).filePath("../ruler_numbers.png"));
    const int top = TFrameKuVectorBox::ScaleBandTop;
    const int bottom = shot.height() - TFrameKuVectorBox::ScaleBandBottom;
    // "1000" to "1900" lie in the lower half of the rulers.
    const int lowerHalf = top + 1000;
    EXPECT_FALSE(ColumnHasInk(shot, 0, lowerHalf, bottom));
    EXPECT_FALSE(ColumnHasInk(shot, shot.width() - 1, lowerHalf, bottom));
    // The numbers are there, in the outer part of the bands.
    bool leftInk = false;
    for (int x = 1; x < TFrameKuVectorBox::ScaleBandSide - TFrameKuVectorBox::ScaleRulerWidth; ++x)
        leftInk = leftInk || ColumnHasInk(shot, x, lowerHalf, bottom);
    EXPECT_TRUE(leftInk);
}

} // namespace
