#pragma once

// A document on a scene in picture pixels, with the shapes of the rectangle family made in it
// the way the document's loader and tools make them.

#include "document/KuVectorDraw.h"
#include "objects/KuVectorObjectCircle.h"
#include "objects/KuVectorObjectDxf.h"
#include "objects/KuVectorObjectEllipse.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectText.h"
#include "platform/DrawingScene.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

class RectangleFamilyTest : public ::testing::Test {
protected:
    RectangleFamilyTest()
    {
        scene.setSceneRect(0, 0, 400, 300);
        draw = std::make_unique<TKuVectorDraw>(&scene, nullptr);
        draw->SetLineThickness(2);
        draw->SetFontName(QStringLiteral("Sans"));
        draw->SetFontSize(12);
        draw->SetStrokeColor(0xFF000000);
        draw->SetFillColor(0x00FFFFFF);
    }
    ~RectangleFamilyTest() override
    {
        DraggedMarker = nullptr;
        draw.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An unturned box with corner 1 at (left, top), loaded as the document loads it: the
    // rotation handle 0.4 of the height above the centre.
    template <typename T> T *Make(double left, double top, double width, double height)
    {
        const TPointD p1(left, top);
        const TPointD rotation(left + width / 2, top + height / 2 - 0.4 * height);
        return new T(draw.get(), p1, p1 + TPointD(width, 0), p1 + TPointD(width, height),
                     p1 + TPointD(0, height), rotation, false);
    }

    // One drag step of a handle, as the surface forwards it.
    static void Drag(TKuVectorMarker *marker, TPointD to)
    {
        DraggedMarker = marker;
        marker->HandleMouseMove(nullptr, Qt::NoModifier, to.x(), to.y());
        DraggedMarker = nullptr;
    }

    static void ExpectCorners(const TKuVectorObject &object, std::initializer_list<TPointD> corners,
                              double tolerance = 1e-3)
    {
        int i = 0;
        for (TPointD expected : corners) {
            const TPointD actual = object.GetMarkerPoint(i);
            EXPECT_NEAR(actual.x(), expected.x(), tolerance) << "corner " << i + 1;
            EXPECT_NEAR(actual.y(), expected.y(), tolerance) << "corner " << i + 1;
            ++i;
        }
    }

    static void ExpectPoint(TPointD actual, TPointD expected, double tolerance = 1e-3)
    {
        EXPECT_NEAR(actual.x(), expected.x(), tolerance);
        EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    }

    DrawingScene scene;
    std::unique_ptr<TKuVectorDraw> draw;
};
