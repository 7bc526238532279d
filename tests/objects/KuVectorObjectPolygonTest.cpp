#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolyline.h"

#include "PointListFixture.h"
#include "common/CrossingStar.h"
#include "geometry/MathPolygon.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace PointListFixture;

namespace {

class PolygonTest : public ::testing::Test {
protected:
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

struct TMeasureCase {
    const char *name;
    std::vector<TPointD> points;
    double area, perimeter, corners, shoelace;
};

TEST_F(PolygonTest, MeasuresAreaOfTheOutlinePerimeterAndCorners)
{
    const double diagonal = std::hypot(10, 10);
    const TMeasureCase cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100, 40, 4, 100},
        {"square the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100, 40, 4, 100},
        {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 50, 20 + 2 * diagonal, 4, 0},
        {"corners on a line", {{0, 0}, {5, 0}, {10, 0}}, 0, 20, 3, 0},
        {"two corners", {{0, 0}, {3, 4}}, 0, 10, 2, 0},
        {"corner on another edge",
         {{1, 1}, {7, 10}, {10, 0}, {3, 4}, {1, 3}},
         31,
         std::sqrt(117.0) + std::sqrt(109.0) + std::sqrt(65.0) + std::sqrt(5.0) + 2,
         5,
         27},
        {"square gone round twice",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}, {10, 10}, {10, 0}},
         100,
         80,
         8,
         200},
    };
    for (const TMeasureCase &c : cases) {
        auto *polygon = Make<TKuVectorObjectPolygon>(draw, c.points);
        EXPECT_NEAR(polygon->GetArea(), c.area, 1e-9) << c.name;
        EXPECT_NEAR(polygon->GetPerimeter(), c.perimeter, 1e-9) << c.name;
        EXPECT_EQ(polygon->GetCornerCount(), c.corners) << c.name;
        EXPECT_NEAR(polygon->GetShoelaceArea(), c.shoelace, 1e-9) << c.name;
        delete polygon;
    }
}

TEST_F(PolygonTest, PublishedValuesReadByName)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_DOUBLE_EQ(polygon->property("Area").toDouble(), 100);
    EXPECT_DOUBLE_EQ(polygon->property("Perimeter").toDouble(), 40);
    EXPECT_DOUBLE_EQ(polygon->property("CornerCount").toDouble(), 4);
    EXPECT_DOUBLE_EQ(polygon->property("Angle").toDouble(), 0);
    delete polygon;
}

TEST_F(PolygonTest, ValueAndPropertyListsInDisplayOrder)
{
    TKuVectorObjectPolygon polygon(&draw, false);
    const TKuPropertyList &values = polygon.GetValueList();
    std::vector<QString> valueNames;
    for (int i = 0; i < values.Count(); ++i)
        valueNames.push_back(values.Name(i));
    EXPECT_EQ(valueNames, (std::vector<QString>{"Area", "Perimeter", "CornerCount", "Angle"}));
    EXPECT_EQ(values.Details(0).KuPropertyUnitType(), putUnit2);
    EXPECT_EQ(values.Details(2).KuPropertyType(), ptInteger);
    EXPECT_EQ(values.Details(2).Caption(), QString("Corners"));

    std::vector<QString> names;
    for (int i = 0; i < polygon.PropertyList.Count(); ++i)
        names.push_back(polygon.PropertyList.Name(i));
    EXPECT_EQ(names,
              (std::vector<QString>{"Tag", "UserText", "ShowAutoText", "FontSize", "FontName",
                                    "Angle", "LineThickness", "StrokeColor", "FillColor"}));
    EXPECT_EQ(polygon.PropertyList.Details(2).Items(), (QStringList{"Draw", "Hide"}));
    EXPECT_EQ(polygon.PropertyList.Details(5).KuPropertyUnitType(), putDegree);
}

TEST_F(PolygonTest, LabelShowsAreaThenUserText)
{
    TestCalibration calibration(2, "mm");
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(polygon->GetDisplayText(), QString::fromUtf8("25.00 mm\u00B2"));
    polygon->SetUserText("abc");
    EXPECT_EQ(polygon->GetDisplayText(), QString::fromUtf8("25.00 mm\u00B2 abc"));
    polygon->SetShowAutoText(false);
    EXPECT_EQ(polygon->GetDisplayText(), QString(" abc"));
    polygon->SetUserText("");
    EXPECT_EQ(polygon->GetDisplayText(), QString());
    delete polygon;
}

TEST_F(PolygonTest, FlatPolygonShowsNoArea)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 5}, {10, 5}, {20, 5}});
    EXPECT_EQ(polygon->GetDisplayText(), QString());
    EXPECT_DOUBLE_EQ(polygon->GetPaintBox()->Height(), 0);
    EXPECT_DOUBLE_EQ(polygon->GetRotationMarkerDistance(), 10);
    delete polygon;
}

// Beyond the bound of the outline's tracing: no area, no label, and the polygon says why.
TEST_F(PolygonTest, PolygonCrossingItselfTooOftenMeasuresNoArea)
{
    std::vector<TPointD> star;
    for (const auto &[x, y] : CrossingStar(CrossingStarCornersBeyond(OutlineCrossingLimit)))
        star.emplace_back(x, y);
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, star);
    polygon->SetShowAutoText(true);
    EXPECT_TRUE(polygon->HasTooManyCrossings());
    EXPECT_EQ(polygon->GetArea(), 0);
    EXPECT_EQ(polygon->GetDisplayText(), QString());
    EXPECT_GT(polygon->GetPerimeter(), 0);
    delete polygon;
    for (const std::vector<TPointD> &points :
         {std::vector<TPointD>{{0, 0}, {10, 10}, {10, 0}, {0, 10}},
          std::vector<TPointD>{{0, 5}, {10, 5}, {20, 5}}}) {
        auto *other = Make<TKuVectorObjectPolygon>(draw, points);
        EXPECT_FALSE(other->HasTooManyCrossings());
        delete other;
    }
}

TEST_F(PolygonTest, PaintBoxCoversThePointsAndHandleStandsAboveTheCentre)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{10, 20}, {50, 20}, {50, 120}});
    const PaintBoxItem *box = polygon->GetPaintBox();
    EXPECT_EQ(box->Position(), QPointF(10, 20));
    EXPECT_DOUBLE_EQ(box->Width(), 40);
    EXPECT_DOUBLE_EQ(box->Height(), 100);
    // The box was 10 high when the points were added: the handle stands 10 above the centre.
    EXPECT_EQ(polygon->GetRotationMarker()->Point, QPointF(30, 60));
    polygon->AddPoint(TPointD(10, 120), true);
    EXPECT_DOUBLE_EQ(polygon->GetRotationMarkerDistance(), 45);
    EXPECT_EQ(polygon->GetRotationMarker()->Point, QPointF(30, 25));
    delete polygon;
}

TEST_F(PolygonTest, DraggingTheHandleAQuarterTurnTurnsEveryPointAboutTheCentre)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    TKuVectorMarker *handle = polygon->GetRotationMarker();
    const TPointD centre = polygon->GetCenter();
    ASSERT_EQ(centre, QPointF(20, 10));
    DraggedMarker = handle;
    handle->HandleMouseMove(nullptr, Qt::NoModifier, 45, 10); // right of the centre, 25 away
    DraggedMarker = nullptr;

    EXPECT_NEAR(polygon->GetPaintBox()->RotationAngle(), 90, 1e-9);
    const std::vector<TPointD> turned = Points(*polygon);
    const std::vector<TPointD> expected{{30, -10}, {30, 30}, {10, 30}, {10, -10}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(turned[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(turned[i].y(), expected[i].y(), 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(polygon->GetRotationMarkerDistance(), 25);
    EXPECT_NEAR(handle->Point.x(), 45, 1e-9);
    EXPECT_NEAR(handle->Point.y(), 10, 1e-9);
    EXPECT_NEAR(polygon->GetAngle(), 90, 1e-9);
    EXPECT_NEAR(polygon->GetArea(), 800, 1e-6);
    delete polygon;
}

TEST_F(PolygonTest, AngleSetAndReadBack)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    polygon->SetAngle(90);
    EXPECT_NEAR(polygon->GetAngle(), 90, 1e-6);
    polygon->SetAngle(270);
    EXPECT_NEAR(polygon->GetAngle(), -90, 1e-6);
    EXPECT_NEAR(polygon->GetArea(), 800, 1e-6);
    EXPECT_NEAR(polygon->GetCenter().x(), 20, 1e-9);
    EXPECT_NEAR(polygon->GetCenter().y(), 10, 1e-9);
    delete polygon;
}

TEST_F(PolygonTest, AngleReadsZeroWithTwoCorners)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}});
    polygon->SetRotationMarkerPoint(TPointD(100, 0));
    EXPECT_EQ(polygon->GetAngle(), 0);
    delete polygon;
}

TEST_F(PolygonTest, InsertNodeNearTheClosingEdgeBecomesTheFirstCorner)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    // Local frame = picture frame for an unturned box at (0, 0).
    polygon->InsertNode(TPointD(1, 10));
    EXPECT_EQ(Points(*polygon),
              (std::vector<TPointD>{{1, 10}, {0, 0}, {40, 0}, {40, 20}, {0, 20}}));
    delete polygon;
}

TEST_F(PolygonTest, InsertNodeOfATurnedPolygonMapsTheClickToThePicture)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    polygon->SetAngle(90);               // corners now (30, -10), (30, 30), (10, 30), (10, -10)
    polygon->InsertNode(TPointD(20, 1)); // just inside the top of the turned box
    ASSERT_EQ(polygon->MarkerCount(), 5);
    EXPECT_NEAR(polygon->GetMarkerPoint(1).x(), 29, 1e-6);
    EXPECT_NEAR(polygon->GetMarkerPoint(1).y(), 10, 1e-6);
    delete polygon;
}

TEST_F(PolygonTest, InsertNodeOnATieTakesTheEarlierEdge)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    polygon->InsertNode(TPointD(38, 2)); // 2 from the top edge and 2 from the right edge
    EXPECT_EQ(Points(*polygon)[1], QPointF(38, 2));
    delete polygon;
}

TEST_F(PolygonTest, InsertNodeBeyondAnEdgeMeasuresToTheNearerEnd)
{
    auto *polyline = Make<TKuVectorObjectPolyline>(draw, {{0, 0}, {10, 0}, {10, 30}});
    // The click lies beyond the end of the first edge; to its end (10, 0) it is 5 away,
    // to the second edge 5 as well: the earlier edge wins.
    polyline->InsertNode(TPointD(15, 0));
    EXPECT_EQ(Points(*polyline), (std::vector<TPointD>{{0, 0}, {15, 0}, {10, 0}, {10, 30}}));
    delete polyline;
}

TEST_F(PolygonTest, InsertNodeNearThePolylineGapTakesTheNearestOpenEdge)
{
    auto *polyline = Make<TKuVectorObjectPolyline>(draw, {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    polyline->InsertNode(TPointD(1, 30)); // next to the gap from (0, 40) back to (0, 0)
    EXPECT_EQ(Points(*polyline),
              (std::vector<TPointD>{{0, 0}, {40, 0}, {40, 40}, {1, 30}, {0, 40}}));
    delete polyline;
}

TEST_F(PolygonTest, InsertNodeClickWithTheToolFiresDataChanged)
{
    auto *polygon =
        Make<TKuVectorObjectPolygon>(draw, {{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    std::vector<QObject *> changed;
    draw.OnObjectDataChanged = [&](QObject *sender) { changed.push_back(sender); };
    draw.SetKuVectorInsertMode(vimInsertNode);
    surface.Click(QPointF(100, 52));
    EXPECT_EQ(polygon->MarkerCount(), 5);
    EXPECT_EQ(Points(*polygon)[1], QPointF(100, 52));
    EXPECT_EQ(changed, std::vector<QObject *>{polygon});
    draw.OnObjectDataChanged = nullptr;
    delete polygon;
}

TEST_F(PolygonTest, DeleteNodeStopsAtThreePoints)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    int events = 0;
    draw.OnObjectDataChanged = [&](QObject *) { ++events; };

    polygon->DeleteNode(polygon->Marker(1)); // not the delete-node tool
    EXPECT_EQ(polygon->MarkerCount(), 4);

    draw.SetKuVectorInsertMode(vimDeleteNode);
    polygon->DeleteNode(polygon->Marker(1));
    EXPECT_EQ(Points(*polygon), (std::vector<TPointD>{{0, 0}, {40, 20}, {0, 20}}));
    EXPECT_EQ(events, 1);
    polygon->DeleteNode(polygon->Marker(1));
    EXPECT_EQ(polygon->MarkerCount(), 3);
    EXPECT_EQ(events, 1);
    draw.OnObjectDataChanged = nullptr;
    delete polygon;
}

TEST_F(PolygonTest, DeleteNodeByClickingTheHandle)
{
    auto *polyline =
        Make<TKuVectorObjectPolyline>(draw, {{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    polyline->SetSelected(true);
    draw.SetKuVectorInsertMode(vimDeleteNode);
    surface.Click(QPointF(150, 50));
    EXPECT_EQ(Points(*polyline), (std::vector<TPointD>{{50, 50}, {150, 150}, {50, 150}}));
    EXPECT_DOUBLE_EQ(polyline->GetLength(), std::hypot(100, 100) + 100);
    delete polyline;
}

TEST_F(PolygonTest, PolylineLengthLeavesTheGapOut)
{
    auto *polyline = Make<TKuVectorObjectPolyline>(draw, {{0, 0}, {3, 4}, {3, 10}});
    EXPECT_DOUBLE_EQ(polyline->GetLength(), 11);
    EXPECT_EQ(polyline->GetDisplayText(), QString("11.00 px"));
    std::vector<QString> names;
    for (int i = 0; i < polyline->PropertyList.Count(); ++i)
        names.push_back(polyline->PropertyList.Name(i));
    EXPECT_EQ(names, (std::vector<QString>{"Tag", "UserText", "ShowAutoText", "FontSize",
                                           "FontName", "Angle", "LineThickness", "StrokeColor"}));
    delete polyline;
}

// ---- creation click by click ----------------------------------------------------------------

TEST_F(PolygonTest, DoubleClickFinishesAndDropsTheDuplicatePoint)
{
    const TPointD a(20, 20), b(120, 20), c(120, 120), d(60, 160), e(20, 120);
    auto *polygon = PressWithTool<TKuVectorObjectPolygon>(surface, vimPolygon, a);
    surface.Release(a);
    EXPECT_EQ(polygon->MarkerCount(), 2);
    for (const TPointD &p : {b, c, d}) {
        surface.Move(p);
        surface.Click(p);
    }
    surface.Move(e);
    surface.Click(e); // the first click of the double click
    EXPECT_EQ(Points(*polygon), (std::vector<TPointD>{a, b, c, d, e, e}));
    EXPECT_TRUE(polygon->GetCreating());
    // The moving marker stays above the object; the one just fixed lies above it.
    const double movingZ = polygon->Marker(5)->Handle()->zValue();
    EXPECT_GT(movingZ, polygon->GetPaintBox()->zValue());
    EXPECT_GT(polygon->Marker(4)->Handle()->zValue(), movingZ);

    std::vector<QObject *> inserted, changed;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    draw.OnObjectChanged = [&](QObject *sender) { changed.push_back(sender); };
    SendDoubleClickPress(surface, e);
    surface.Release(e);

    EXPECT_EQ(Points(*polygon), (std::vector<TPointD>{a, b, c, d, e}));
    EXPECT_FALSE(polygon->GetCreating());
    EXPECT_TRUE(polygon->GetCreationFinished());
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    EXPECT_EQ(DraggedMarker, nullptr);
    EXPECT_EQ(draw.GetKuVectorInsertMode(), vimSelect);
    EXPECT_EQ(inserted, std::vector<QObject *>{polygon});
    EXPECT_EQ(changed, std::vector<QObject *>{polygon});
    draw.OnObjectInserted = nullptr;
    draw.OnObjectChanged = nullptr;
    delete polygon;
}

TEST_F(PolygonTest, InsertionHandlerMayDeleteThePolygonItFinishes)
{
    const TPointD a(20, 20), b(120, 20), c(120, 120), d(20, 120);
    PressWithTool<TKuVectorObjectPolygon>(surface, vimPolygon, a);
    surface.Release(a);
    for (const TPointD &p : {b, c}) {
        surface.Move(p);
        surface.Click(p);
    }
    surface.Move(d);
    surface.Click(d);
    // As a cancelled dialog does: the new object goes while its creation is ending.
    draw.OnObjectInserted = [&](QObject *) { draw.DeleteSelected(); };
    SendDoubleClickPress(surface, d);
    surface.Release(d);
    draw.OnObjectInserted = nullptr;

    EXPECT_EQ(draw.GetObjectCount(), 0);
    EXPECT_EQ(draw.ObjectUnderConstruction, nullptr);
    EXPECT_EQ(DraggedMarker, nullptr);
}

TEST_F(PolygonTest, DoubleClickAfterOneClickDoesNotFinish)
{
    const TPointD a(20, 20), b(120, 20);
    auto *polyline = PressWithTool<TKuVectorObjectPolyline>(surface, vimPolyline, a);
    surface.Release(a);
    surface.Move(b);
    DoubleClick(surface, b);
    EXPECT_EQ(Points(*polyline), (std::vector<TPointD>{a, b, b, b}));
    EXPECT_TRUE(polyline->GetCreating());
    EXPECT_FALSE(polyline->GetCreationFinished());
    EXPECT_EQ(DraggedMarker, polyline->Marker(3));

    // Changing the tool drops the unfinished object.
    QPointer<TKuVectorObjectPolyline> watch(polyline);
    draw.SetKuVectorInsertMode(vimSelect);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(draw.GetObjectCount(), 0);
}

TEST_F(PolygonTest, MultiInsertModeKeepsTheToolAfterTheFinish)
{
    draw.MultiInsertMode = true;
    const TPointD a(20, 20), b(120, 20), c(120, 120);
    auto *polygon = PressWithTool<TKuVectorObjectPolygon>(surface, vimPolygon, a);
    surface.Release(a);
    surface.Move(b);
    surface.Click(b);
    surface.Move(c);
    DoubleClick(surface, c);
    EXPECT_FALSE(polygon->GetCreating());
    EXPECT_EQ(draw.GetKuVectorInsertMode(), vimPolygon);
    EXPECT_EQ(draw.GetObjectCount(), 1);
    EXPECT_EQ(Points(*polygon), (std::vector<TPointD>{a, b, c}));
    delete polygon;
}

TEST_F(PolygonTest, MovingPointFollowsTheMouseDuringCreation)
{
    const TPointD a(20, 20);
    auto *polygon = PressWithTool<TKuVectorObjectPolygon>(surface, vimPolygon, a);
    surface.Release(a);
    surface.Move(QPointF(80, 60));
    EXPECT_EQ(Points(*polygon), (std::vector<TPointD>{a, {80, 60}}));
    EXPECT_EQ(polygon->GetPaintBox()->Width(), 60);
    delete polygon;
}

// ---- JSON -----------------------------------------------------------------------------------

TEST_F(PolygonTest, JSONOfAPolygonHasTheFamilyPairsFirst)
{
    draw.SetLineThickness(2.5);
    draw.SetFontSize(12);
    draw.SetFontName("Sans");
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {10, 0}, {10, 10.5}, {0, 10}});
    polygon->SetTag("P");
    EXPECT_EQ(JsonOf(*polygon, 2),
              R"({"Type":"Polygon","RotationAngle":"0.0","Index":2,"Tag":"P",)"
              R"("StrokeColor":4278190080,"StrokeMode":0,"LineThickness":2.5,)"
              R"("FillColor":16777215,"UserText":"","ShowAutoText":1,"FontSize":12.0,)"
              R"("FontName":"Sans","Points":[{"x":"0.0","y":"0.0"},{"x":"10.0","y":"0.0"},)"
              R"({"x":"10.0","y":"10.5"},{"x":"0.0","y":"10.0"}],)"
              R"("RotationMarker":[{"x":"5.0","y":"-4.75"}]})");
    delete polygon;
}

TEST_F(PolygonTest, JSONRoundTripKeepsPointsRotationAndHandleDistance)
{
    auto *polygon = Make<TKuVectorObjectPolygon>(draw, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    polygon->SetAngle(30);
    const std::string saved = JsonOf(*polygon);
    auto *loaded = Reload<TKuVectorObjectPolygon>(draw, saved);
    EXPECT_EQ(Points(*loaded), Points(*polygon));
    EXPECT_NEAR(loaded->GetRotationMarker()->Point.x(), polygon->GetRotationMarker()->Point.x(),
                1e-9);
    EXPECT_NEAR(loaded->GetRotationMarker()->Point.y(), polygon->GetRotationMarker()->Point.y(),
                1e-9);
    EXPECT_NEAR(loaded->GetAngle(), 30, 1e-6);
    EXPECT_NEAR(loaded->GetArea(), 800, 1e-6);
    EXPECT_NEAR(loaded->GetRotationMarkerDistance(), polygon->GetRotationMarkerDistance(), 1e-9);
    delete loaded;
    delete polygon;
}

TEST_F(PolygonTest, JSONDetailsWithoutObjectOrAngleFail)
{
    TKuVectorObjectPolyline polyline(&draw, false);
    EXPECT_FALSE(polyline.ObjectDetailsFromJSON(nullptr));
    for (const char *text : {R"({})", R"({"RotationAngle":"abc"})"}) {
        rapidjson::Document document;
        ASSERT_TRUE(JsonText::Parse(text, document));
        const TJSONObject json(document, document.GetAllocator());
        EXPECT_FALSE(polyline.ObjectDetailsFromJSON(&json)) << text;
    }
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(R"({"RotationAngle":"12.5"})", document));
    const TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(polyline.ObjectDetailsFromJSON(&json));
    EXPECT_DOUBLE_EQ(polyline.GetPaintBox()->RotationAngle(), 12.5);
}

} // namespace
