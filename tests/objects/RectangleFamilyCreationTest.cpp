#include "RectangleFamilyFixture.h"

namespace {

class RectangleFamilyCreation : public RectangleFamilyTest {
protected:
    RectangleFamilyCreation()
    {
        draw->OnObjectInserted = [this](QObject *sender) {
            ++inserted;
            lastInserted = sender;
        };
    }

    // A press with the tool on the empty surface; the object it starts, or null.
    TKuVectorObjectRectangleBase *Start(TKuVectorInsertMode tool, TPointD at)
    {
        draw->SetKuVectorInsertMode(tool);
        draw->ScrollBoxDrawMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        return dynamic_cast<TKuVectorObjectRectangleBase *>(draw->ObjectUnderConstruction);
    }
    void MoveMouse(TPointD to)
    {
        draw->ScrollBoxDrawMouseMove(nullptr, Qt::NoModifier, to.x(), to.y());
    }
    void ReleaseMouse(TPointD at)
    {
        draw->ScrollBoxDrawMouseUp(nullptr, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    }

    int inserted = 0;
    QObject *lastInserted = nullptr;
};

TEST_F(RectangleFamilyCreation, RectangleFollowsTheMouseUntilTheSecondClick)
{
    auto *rectangle = Start(vimRectangle, {50, 50});
    EXPECT_EQ(draw->ObjectUnderConstruction, rectangle);
    EXPECT_TRUE(rectangle->GetSelected());
    EXPECT_EQ(DraggedMarker, rectangle->Marker(2));

    MoveMouse({80, 90});
    ExpectCorners(*rectangle, {{50, 50}, {80, 50}, {80, 90}, {50, 90}});
    // While it is drawn, the rotation handle stays 0.4 of the height above the centre.
    ExpectPoint(rectangle->GetRotationMarker()->Point, {65, 70 - 16});

    ReleaseMouse({80, 90});
    EXPECT_EQ(rectangle->CreationIndex, 1);
    EXPECT_TRUE(rectangle->GetCreating());
    EXPECT_EQ(inserted, 0);

    MoveMouse({90, 100});
    ReleaseMouse({90, 100});
    EXPECT_EQ(rectangle->CreationIndex, 2);
    EXPECT_FALSE(rectangle->GetCreating());
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(lastInserted, rectangle);
    EXPECT_EQ(draw->ObjectUnderConstruction, nullptr);
    EXPECT_EQ(DraggedMarker, nullptr);
    EXPECT_EQ(draw->GetKuVectorInsertMode(), vimSelect);
    EXPECT_NEAR(rectangle->GetWidth(), 40, 1e-4);
    EXPECT_NEAR(rectangle->GetHeight(), 50, 1e-4);
}

TEST_F(RectangleFamilyCreation, DrawingUpAndLeftOfThePressKeepsASideOfOnePixel)
{
    auto *ellipse = Start(vimEllipse, {50, 50});
    MoveMouse({20, 10});
    EXPECT_NEAR(ellipse->GetWidth(), 1, 1e-6);
    EXPECT_NEAR(ellipse->GetHeight(), 1, 1e-6);
    ExpectPoint(ellipse->GetMarkerPoint(0), {50, 50}, 0);
}

TEST_F(RectangleFamilyCreation, CreationEndedByBothRoadsIsAnnouncedOnce)
{
    auto *rectangle = Start(vimRectangle, {50, 50});
    MoveMouse({80, 90});
    ReleaseMouse({80, 90});
    // The second click is counted before the corner's next update arrives: the update ends
    // the creation, and the release that follows must not end it a second time.
    rectangle->SetCreationPoint(2);
    MoveMouse({85, 95});
    EXPECT_EQ(inserted, 1);
    EXPECT_FALSE(rectangle->GetCreating());
    ReleaseMouse({85, 95});
    MoveMouse({120, 120});
    ReleaseMouse({120, 120});
    Drag(rectangle->Marker(2), {130, 130}); // a later corner drag ends nothing either
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(DraggedMarker, nullptr);
}

TEST_F(RectangleFamilyCreation, CircleCreationAlwaysGivesASquareWithoutRotationHandle)
{
    auto *circle = Start(vimCircle, {50, 50});
    MoveMouse({90, 70});
    EXPECT_NEAR(circle->GetWidth(), circle->GetHeight(), 1e-4);
    EXPECT_FALSE(circle->GetShowRotationMarker());
    EXPECT_FALSE(circle->GetRotationMarker()->Handle()->isVisible());
    EXPECT_TRUE(circle->Marker(0)->Handle()->isVisible());
}

TEST_F(RectangleFamilyCreation, DxfDrawingStartsAs300SquareAndEndsAtTheFirstRelease)
{
    auto *dxf = Start(vimDxf, {200, 150});
    EXPECT_NEAR(dxf->GetWidth(), 300, 1e-6);
    EXPECT_NEAR(dxf->GetHeight(), 300, 1e-6);
    EXPECT_NEAR(dxf->GetCenterX(), 200.5, 1e-6);
    EXPECT_NEAR(dxf->GetCenterY(), 150.5, 1e-6);
    EXPECT_EQ(dxf->MaxCreationPoints, 1);
    ReleaseMouse({200, 150});
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(dxf->CreationIndex, 1);
    EXPECT_FALSE(dxf->GetCreating());
}

TEST_F(RectangleFamilyCreation, DxfCornerHandlesAreShownButCannotBeGrabbed)
{
    auto *dxf = Start(vimDxf, {200, 150});
    ReleaseMouse({200, 150});
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(dxf->Marker(i)->Handle()->isVisible());
        EXPECT_EQ(dxf->Marker(i)->Handle()->acceptedMouseButtons(), Qt::NoButton);
    }
    EXPECT_TRUE(dxf->GetRotationMarker()->Handle()->isVisible());
    EXPECT_NE(dxf->GetRotationMarker()->Handle()->acceptedMouseButtons(), Qt::NoButton);
}

TEST_F(RectangleFamilyCreation, TextBoxEndsAtTheSecondClickWithCreationIndexTwo)
{
    auto *text = Start(vimText, {10, 10});
    ReleaseMouse({60, 30});
    MoveMouse({60, 30});
    ReleaseMouse({60, 30});
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(text->CreationIndex, 2);
    EXPECT_EQ(text->GetTypeName(), QStringLiteral("Text"));
}

TEST_F(RectangleFamilyCreation, OtherToolsMakeNothing)
{
    EXPECT_EQ(Start(vimSquare, {1, 1}), nullptr);
    EXPECT_EQ(draw->GetObjectCount(), 0);
}

} // namespace
