#include "RectangleFamilyFixture.h"

#include <cmath>
#include <vector>

namespace {

struct TCornerDrag {
    const char *Name;
    int Corner; // 0 to 3
    TPointD To;
    std::vector<TPointD> Expected;
};

class RectangleCornerDrags : public RectangleFamilyTest,
                             public ::testing::WithParamInterface<TCornerDrag> {};

// A 10 x 20 rectangle with corner 1 at (100, 100): the corner opposite the dragged one stays,
// the dragged one goes to the projection of the mouse on the rectangle's axes.
TEST_P(RectangleCornerDrags, DraggedCornerMovesAndOppositeCornerStays)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    Drag(rectangle->Marker(GetParam().Corner), GetParam().To);
    const auto &e = GetParam().Expected;
    ExpectCorners(*rectangle, {e[0], e[1], e[2], e[3]});
}

INSTANTIATE_TEST_SUITE_P(
    Corners, RectangleCornerDrags,
    ::testing::Values(
        TCornerDrag{"Corner1", 0, {95, 95}, {{95, 95}, {110, 95}, {110, 120}, {95, 120}}},
        TCornerDrag{"Corner2", 1, {120, 90}, {{100, 90}, {120, 90}, {120, 120}, {100, 120}}},
        TCornerDrag{"Corner3", 2, {115, 125}, {{100, 100}, {115, 100}, {115, 125}, {100, 125}}},
        TCornerDrag{"Corner4", 3, {90, 130}, {{90, 100}, {110, 100}, {110, 130}, {90, 130}}},
        // Off the axes: only the projection counts.
        TCornerDrag{
            "Corner3Projected", 2, {112, 121}, {{100, 100}, {112, 100}, {112, 121}, {100, 121}}},
        // Past the opposite edges the sides stay 1 pixel: the rectangle never turns over.
        TCornerDrag{
            "Corner3PastOpposite", 2, {50, 50}, {{100, 100}, {101, 100}, {101, 101}, {100, 101}}},
        TCornerDrag{
            "Corner1PastOpposite", 0, {200, 90}, {{109, 90}, {110, 90}, {110, 120}, {109, 120}}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(RectangleFamilyTest, CornerDragPastOppositeEdgeKeepsSideOne)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    Drag(rectangle->Marker(2), {40, 200});
    EXPECT_NEAR(rectangle->GetWidth(), 1, 1e-6);
    EXPECT_NEAR(rectangle->GetHeight(), 100, 1e-4);
}

TEST_F(RectangleFamilyTest, RegularCornerDragGivesASquareOfTheSmallerSide)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->Regular = true;
    // The move (15, 40) projected on the old diagonal (1, 2) gives sides 19 and 38.
    Drag(rectangle->Marker(2), {115, 140});
    EXPECT_NEAR(rectangle->GetWidth(), 19, 1e-3);
    EXPECT_NEAR(rectangle->GetHeight(), 19, 1e-3);
    ExpectPoint(rectangle->GetMarkerPoint(0), {100, 100}, 0);
}

TEST_F(RectangleFamilyTest, CircleCornerDragAlwaysGivesASquare)
{
    auto *circle = Make<TKuVectorObjectCircle>(100, 100, 10, 10);
    Drag(circle->Marker(2), {130, 115});
    EXPECT_NEAR(circle->GetWidth(), circle->GetHeight(), 1e-4);
    EXPECT_NEAR(circle->GetWidth(), 22.5, 1e-3);
}

TEST_F(RectangleFamilyTest, ProportionalCornerDragKeepsTheRatio)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->Proportional = true;
    Drag(rectangle->Marker(2), {120, 130});
    EXPECT_NEAR(rectangle->GetWidth(), 16, 1e-3);
    EXPECT_NEAR(rectangle->GetHeight(), 32, 1e-3);
    EXPECT_NEAR(rectangle->GetHeight() / rectangle->GetWidth(), 2, 1e-5);
}

TEST_F(RectangleFamilyTest, CornerDragKeepsTheRotationHandleAtItsShareOfTheHeight)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    // The handle starts 8 above the centre, 0.4 of the height.
    Drag(rectangle->Marker(2), {115, 125});
    ExpectPoint(rectangle->GetRotationMarker()->Point, {107.5, 102.5});
}

TEST_F(RectangleFamilyTest, QuarterTurnByTheRotationHandleTurnsTheCornersClockwise)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    Drag(rectangle->GetRotationMarker(), {113, 110});
    ExpectCorners(*rectangle, {{115, 105}, {115, 115}, {95, 115}, {95, 105}});
    EXPECT_NEAR(rectangle->GetAngle(), 90, 1e-6);
    EXPECT_NEAR(rectangle->GetWidth(), 10, 1e-6);
    EXPECT_NEAR(rectangle->GetHeight(), 20, 1e-6);
    EXPECT_NEAR(rectangle->GetPaintBox()->RotationAngle(), 90, 1e-6);
    ExpectPoint(rectangle->GetRotationMarker()->Point, {113, 110}, 0);
}

TEST_F(RectangleFamilyTest, SetAngleNinetyPutsTheHandleRightOfTheCentre)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->setProperty("Angle", 90.0);
    ExpectPoint(rectangle->GetRotationMarker()->Point, {113, 110});
    ExpectCorners(*rectangle, {{115, 105}, {115, 115}, {95, 115}, {95, 105}});
    EXPECT_NEAR(rectangle->property("Angle").toDouble(), 90, 1e-4);
}

TEST_F(RectangleFamilyTest, SetAngleTurnsFromTheCurrentAngle)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->SetAngle(30);
    rectangle->SetAngle(-180);
    EXPECT_NEAR(rectangle->GetAngle(), -180, 1e-4);
    // Half a turn from the start: corner 1 lies where corner 3 was.
    ExpectCorners(*rectangle, {{110, 120}, {100, 120}, {100, 100}, {110, 100}});
}

TEST_F(RectangleFamilyTest, TurnAcrossStraightDownTurnsByTheSmallRealChange)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->SetAngle(179);
    const TPointD centre(105, 110);
    const TPointD after = RotatePoint(TPointD(105, 102), centre, -179 * M_PI / 180);
    Drag(rectangle->GetRotationMarker(), after); // now at -179 degrees
    EXPECT_NEAR(rectangle->GetAngle(), -179, 1e-3);
    ExpectCorners(*rectangle, {RotatePoint({100, 100}, centre, -179 * M_PI / 180),
                               RotatePoint({110, 100}, centre, -179 * M_PI / 180),
                               RotatePoint({110, 120}, centre, -179 * M_PI / 180),
                               RotatePoint({100, 120}, centre, -179 * M_PI / 180)});
}

TEST_F(RectangleFamilyTest, ResizeKeepsCentreRotationAndRotationHandle)
{
    auto *ellipse = Make<TKuVectorObjectEllipse>(100, 100, 10, 20);
    ellipse->SetAngle(30);
    const TPointD handle = ellipse->GetRotationMarker()->Point;
    ellipse->Resize(40, 8);
    EXPECT_NEAR(ellipse->GetWidth(), 40, 1e-9);
    EXPECT_NEAR(ellipse->GetHeight(), 8, 1e-9);
    EXPECT_NEAR(ellipse->GetCenterX(), 105, 1e-9);
    EXPECT_NEAR(ellipse->GetCenterY(), 110, 1e-9);
    EXPECT_NEAR(ellipse->GetAngle(), 30, 1e-4);
    EXPECT_NEAR(ellipse->GetPaintBox()->RotationAngle(), 30, 1e-4);
    ExpectPoint(ellipse->GetRotationMarker()->Point, handle, 0);
}

TEST_F(RectangleFamilyTest, CentreWriteMovesCornersAndRotationHandle)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->setProperty("CenterX", 205.0);
    rectangle->setProperty("CenterY", 10.0);
    ExpectCorners(*rectangle, {{200, 0}, {210, 0}, {210, 20}, {200, 20}}, 1e-9);
    ExpectPoint(rectangle->GetRotationMarker()->Point, {205, 2}, 1e-9);
    ExpectPoint(rectangle->GetMarkerPoint(0), rectangle->Marker(0)->Point, 0);
}

TEST_F(RectangleFamilyTest, CornerCoordinateWriteProjectsOnTheRectanglesAxes)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->SetAngle(90);
    rectangle->setProperty("Point1X", 125.0);             // corner 1 was (115, 105)
    ExpectPoint(rectangle->GetMarkerPoint(2), {95, 115}); // the opposite corner stays
    EXPECT_NEAR(rectangle->GetHeight(), 30, 1e-3);
    EXPECT_NEAR(rectangle->GetWidth(), 10, 1e-3);
}

TEST_F(RectangleFamilyTest, PaintBoxCoversTheRectangleTurnedWithIt)
{
    auto *rectangle = Make<TKuVectorObjectRectangle>(100, 100, 10, 20);
    rectangle->SetAngle(90);
    const PaintBoxItem *box = rectangle->GetPaintBox();
    EXPECT_NEAR(box->Width(), 10, 1e-6);
    EXPECT_NEAR(box->Height(), 20, 1e-6);
    ExpectPoint(box->Center(), {105, 110});
    for (int i = 0; i < 4; ++i) // each corner maps onto a corner of the local rectangle
        ExpectPoint(box->mapToScene(QPointF(i == 1 || i == 2 ? 10 : 0, i >= 2 ? 20 : 0)),
                    rectangle->GetMarkerPoint(i));
}

TEST_F(RectangleFamilyTest, CollapsedBoxKeepsOnePixelPaintBox)
{
    auto *rectangle = new TKuVectorObjectRectangle(draw.get(), {10, 10}, {10, 10}, {10, 10},
                                                   {10, 10}, {10, 5}, false);
    EXPECT_EQ(rectangle->GetPaintBox()->Width(), 1);
    EXPECT_EQ(rectangle->GetPaintBox()->Height(), 1);
    Drag(rectangle->Marker(2), {30, 40}); // a drag opens it up again, unturned
    ExpectCorners(*rectangle, {{10, 10}, {30, 10}, {30, 40}, {10, 40}});
}

// Seen on the screen, corner 1 -> 2 -> 3 turns clockwise.
double Turn(const TKuVectorObject &o)
{
    const TPointD a = o.GetMarkerPoint(1) - o.GetMarkerPoint(0);
    const TPointD b = o.GetMarkerPoint(2) - o.GetMarkerPoint(1);
    return a.x() * b.y() - a.y() * b.x();
}

TEST_F(RectangleFamilyTest, FlatBoxOpenedByAnyCornerKeepsItsCornersClockwise)
{
    for (int corner = 0; corner < 4; ++corner) {
        auto *flat = new TKuVectorObjectRectangle(draw.get(), {0, 0}, {10, 0}, {10, 0}, {0, 0},
                                                  {5, -4}, false);
        // Down opens the box by its bottom corners 3 and 4; the top ones keep 1 pixel.
        Drag(flat->Marker(corner), flat->GetMarkerPoint(corner) + TPointD(3, 5));
        EXPECT_GT(Turn(*flat), 0) << "corner " << corner + 1;
        EXPECT_NEAR(flat->GetHeight(), corner >= 2 ? 5 : 1, 1e-4) << "corner " << corner + 1;
        delete flat;
    }
}

} // namespace
