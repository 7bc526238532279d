#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "document/Scale.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectScale.h"
#include "platform/DrawingScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage Picture()
{
    QImage picture(400, 300, QImage::Format_ARGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 400, 300);
    gradient.setColorAt(0, QColor(235, 225, 200));
    gradient.setColorAt(1, QColor(120, 160, 210));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(QColor(90, 150, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(260, 170), 70, 50);
    return picture;
}

// Renders a calibrated picture with a ruler and a selected line into objects.png in the build
// folder, for anyone to look at, and checks a few pixels of what was drawn.
TEST(DrawingRender, RulerAndSelectedLineAppearOverThePicture)
{
    TFrameKuVectorBox frame;
    frame.MakeMainFrame();
    frame.resize(900, 700);
    frame.show();
    const QImage picture = Picture();
    ASSERT_TRUE(frame.SetBackgroundBitmap(picture));
    TFormScale dialog;
    dialog.SetUnit(QStringLiteral("mm"));
    dialog.SetImageDistance(250);
    dialog.SetRealDistance(10);
    FormScale = &dialog;
    frame.SetPixelsPerUnit(25);
    frame.SetUnitText(QStringLiteral("mm"));
    frame.SetZoom(1.5);
    {
        TKuVectorDraw draw(frame.ScrollBoxDraw(), frame.RectangleDrawMain());
        draw.SetZoom(frame.Zoom());
        draw.SetFontName(QStringLiteral("DejaVu Sans"));
        draw.SetFontSize(14);
        draw.SetLineThickness(2);
        draw.SetStrokeColor(0xFFFFD700);
        auto *ruler = new TKuVectorObjectScale(&draw, TPointD(40, 260), TPointD(290, 260), false);
        ruler->SetDrawArrow(true);
        draw.SetStrokeColor(0xFFE02020);
        auto *line = new TKuVectorObjectLine(&draw, TPointD(60, 60), TPointD(160, 135), false);
        line->SetDrawArrow(true);
        line->SetSelected(true);
        EXPECT_EQ(line->GetDisplayText(), QStringLiteral("5.00 mm"));
        EXPECT_EQ(ruler->GetDisplayText(), QStringLiteral("M: 10.00 mm"));

        const QImage shot = frame.grab().toImage();
        const QString file =
            QDir(QCoreApplication::applicationDirPath()).filePath("../objects.png");
        EXPECT_TRUE(shot.save(file));

        QGraphicsView *view = frame.View();
        auto onScreen = [&](QPointF scenePoint) {
            return view->viewport()->mapTo(&frame, view->mapFromScene(scenePoint));
        };
        // The ruler's yellow runs through its middle, the red line through its own.
        const QColor rulerMiddle = shot.pixelColor(onScreen(QPointF(165, 260)));
        EXPECT_GT(rulerMiddle.red(), 200);
        EXPECT_GT(rulerMiddle.green(), 180);
        const QColor lineMiddle = shot.pixelColor(onScreen(QPointF(110, 97.5)));
        EXPECT_GT(lineMiddle.red(), 150);
        EXPECT_LT(lineMiddle.green(), 120);
        // Away from every object the picture shows unchanged.
        const QPoint clear = onScreen(QPointF(350, 40));
        EXPECT_EQ(shot.pixel(clear), picture.pixel(350, 40));
    }
    FormScale = nullptr;
    DraggedMarker = nullptr;
}

} // namespace
