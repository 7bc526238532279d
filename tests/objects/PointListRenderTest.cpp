#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "objects/KuVectorObjectAngle.h"
#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "objects/KuVectorObjectPolyline.h"

#include "PointListFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using PointListFixture::Make;

QImage Picture()
{
    QImage picture(640, 420, QImage::Format_ARGB32);
    picture.fill(QColor(225, 220, 205));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 110, 170));
    painter.drawRect(450, 240, 150, 140); // the magic wand's region
    return picture;
}

// Renders one object of every point-list kind over a picture into pointlists.png in the build
// folder, for anyone to look at, and checks a few pixels of what was drawn.
TEST(PointListRender, EveryKindAppearsOverThePicture)
{
    TFrameKuVectorBox frame;
    frame.MakeMainFrame();
    frame.resize(900, 640);
    frame.show();
    const QImage picture = Picture();
    ASSERT_TRUE(frame.SetBackgroundBitmap(picture));
    frame.SetZoom(1);
    {
        TKuVectorDraw draw(frame.ScrollBoxDraw(), frame.RectangleDrawMain());
        draw.SetZoom(frame.Zoom());
        draw.SetFontName(QStringLiteral("DejaVu Sans"));
        draw.SetFontSize(13);
        draw.SetLineThickness(2);

        draw.SetStrokeColor(0xFFD02020);
        draw.SetFillColor(0x60D02020);
        auto *polygon = Make<TKuVectorObjectPolygon>(
            draw, {{30, 30}, {200, 40}, {170, 150}, {110, 100}, {40, 160}});

        draw.SetStrokeColor(0xFF2050D0);
        Make<TKuVectorObjectPolyline>(draw, {{240, 40}, {320, 140}, {400, 50}, {420, 160}});

        draw.SetStrokeColor(0xFF108010);
        Make<TKuVectorObjectAngle>(draw, {{190, 300}, {40, 300}, {130, 200}});

        draw.SetStrokeColor(0xFF8020A0);
        Make<TKuVectorObjectBezier>(draw, {{460, 30}, {520, 140}, {580, 40}, {620, 160}});

        draw.SetStrokeColor(0xFF000000);
        draw.SetFillColor(0x8000C0C0);
        auto *closed = Make<TKuVectorObjectBezierClosed>(
            draw, {{230, 230}, {400, 250}, {380, 380}, {250, 360}});

        draw.SetStrokeColor(0xFFFFD700);
        draw.SetFillColor(0x40FFD700);
        auto *wand =
            new TKuVectorObjectPolygonMagicWand(&draw, &picture, TPointD(500, 300), 20, false);
        EXPECT_EQ(wand->MarkerCount(), 5);
        EXPECT_DOUBLE_EQ(wand->GetArea(), 147.0 * 137.0);
        wand->SetSelected(false);
        polygon->SetSelected(true); // dashed, with its handles and the stem to its rotation handle

        const QImage shot = frame.grab().toImage();
        const QString file =
            QDir(QCoreApplication::applicationDirPath()).filePath("../pointlists.png");
        EXPECT_TRUE(shot.save(file));

        QGraphicsView *view = frame.View();
        auto colourAt = [&](QPointF scenePoint) {
            return shot.pixelColor(view->viewport()->mapTo(&frame, view->mapFromScene(scenePoint)));
        };
        const QColor background(225, 220, 205);
        // Filled insides: the polygon in a red tint, the closed curve in a cyan tint.
        const QColor insidePolygon = colourAt(QPointF(70, 60));
        EXPECT_GT(insidePolygon.red(), insidePolygon.blue() + 40);
        const QColor insideCurve = colourAt(closed->GetCenter());
        EXPECT_LT(insideCurve.red(), background.red() - 60);
        // The polyline is not filled: inside its bend the picture shows.
        EXPECT_EQ(colourAt(QPointF(320, 70)), background);
        // The magic wand's outline runs one pixel inside the region's edge.
        const QColor wandEdge = colourAt(QPointF(451, 300));
        EXPECT_GT(wandEdge.red(), 150);
        EXPECT_GT(wandEdge.green(), 130);
    }
}

} // namespace
