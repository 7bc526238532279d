#include "objects/KuVectorObjectAngle.h"

#include "PointListFixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace PointListFixture;

namespace {

class AngleTest : public ::testing::Test {
protected:
    // Angles never read their points through the paint box, so any offset works.
    TKuVectorObjectAngle *MakeAngle(std::vector<TPointD> points)
    {
        for (TPointD &p : points)
            p += QPointF(50, 50);
        return Make<TKuVectorObjectAngle>(draw, points);
    }

    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

struct TAngleCase {
    const char *name;
    std::vector<TPointD> points;
    double angle, radius, sweep;
};

TEST_F(AngleTest, AngleAndArcFollowTheLegs)
{
    const TAngleCase cases[] = {
        {"quarter turn clockwise", {{10, 0}, {0, 0}, {0, 10}}, 90, 5, 90},
        {"legs exchanged", {{0, 10}, {0, 0}, {10, 0}}, 270, 5, 270},
        {"first leg of length 0", {{0, 0}, {0, 0}, {0, 10}}, 90, 0, 90},
        {"legs in one direction", {{5, 0}, {0, 0}, {20, 0}}, 0, 2.5, 0},
        {"shorter second leg", {{-30, 0}, {0, 0}, {0, -8}}, 90, 4, 90},
    };
    for (const TAngleCase &c : cases) {
        TKuVectorObjectAngle *angle = MakeAngle(c.points);
        EXPECT_NEAR(angle->GetAngle(), c.angle, 1e-9) << c.name;
        const TKuVectorObjectAngle::TArc arc = angle->GetArc();
        EXPECT_NEAR(arc.Radius, c.radius, 1e-6) << c.name;
        EXPECT_NEAR(arc.SweepDegrees, c.sweep, 1e-9) << c.name;
        EXPECT_EQ(arc.Centre, angle->ImageToLocal(angle->GetMarkerPoint(1))) << c.name;
        delete angle;
    }
}

TEST_F(AngleTest, ArcStartsAtTheFirstLeg)
{
    TKuVectorObjectAngle *angle = MakeAngle({{10, 0}, {0, 0}, {0, 10}});
    EXPECT_DOUBLE_EQ(angle->GetArc().StartDegrees, 360);
    delete angle;
    angle = MakeAngle({{0, 10}, {0, 0}, {10, 0}});
    EXPECT_DOUBLE_EQ(angle->GetArc().StartDegrees, 450);
    delete angle;
}

TEST_F(AngleTest, LabelShowsDegreesAndNothingForZero)
{
    TKuVectorObjectAngle *angle = MakeAngle({{10, 0}, {0, 0}, {0, 10}});
    EXPECT_EQ(angle->GetDisplayText(), QString::fromUtf8("90.00 \u00B0"));
    angle->SetPoint2X(70);
    angle->SetPoint2Y(50);
    EXPECT_EQ(angle->GetAngle(), 0);
    EXPECT_EQ(angle->GetDisplayText(), QString());
    delete angle;
}

TEST_F(AngleTest, CoordinatePropertiesMoveTheirPoints)
{
    TKuVectorObjectAngle *angle = MakeAngle({{10, 0}, {0, 0}, {0, 10}});
    std::vector<QObject *> changed;
    draw.OnObjectChanged = [&](QObject *sender) { changed.push_back(sender); };
    EXPECT_TRUE(angle->setProperty("AngularPointX", 40.0));
    EXPECT_TRUE(angle->setProperty("Point1Y", 20.0));
    EXPECT_EQ(angle->GetMarkerPoint(1), QPointF(40, 50));
    EXPECT_EQ(angle->GetMarkerPoint(0), QPointF(60, 20));
    EXPECT_DOUBLE_EQ(angle->property("Point2Y").toDouble(), 60);
    EXPECT_EQ(changed.size(), 2u);
    draw.OnObjectChanged = nullptr;
    delete angle;
}

TEST_F(AngleTest, ListsHaveNoRotationAndNoFill)
{
    TKuVectorObjectAngle angle(&draw, false);
    EXPECT_FALSE(angle.GetShowRotationMarker());
    ASSERT_EQ(angle.GetValueList().Count(), 1);
    EXPECT_EQ(angle.GetValueList().Name(0), QString("Angle"));
    std::vector<QString> names, captions;
    for (int i = 0; i < angle.PropertyList.Count(); ++i) {
        names.push_back(angle.PropertyList.Name(i));
        captions.push_back(angle.PropertyList.Details(i).Caption());
    }
    EXPECT_EQ(names,
              (std::vector<QString>{"Tag", "UserText", "ShowAutoText", "FontSize", "FontName",
                                    "LineThickness", "StrokeColor", "AngularPointX",
                                    "AngularPointY", "Point1X", "Point1Y", "Point2X", "Point2Y"}));
    EXPECT_EQ(captions[7], QString("Angular Point X"));
    EXPECT_EQ(captions[10], QString("Point 1 Y"));
}

TEST_F(AngleTest, DrawingWithTooFewPointsDrawsNothing)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    for (int points = 0; points < 2; ++points) {
        image.fill(Qt::transparent);
        TKuVectorObjectAngle angle(&draw, false);
        for (int i = 0; i < points; ++i)
            angle.AddPoint(TPointD(10, 10), true);
        QPainter painter(&image);
        angle.Draw(painter);
        painter.end();
        EXPECT_EQ(image, [] {
            QImage empty(40, 40, QImage::Format_ARGB32);
            empty.fill(Qt::transparent);
            return empty;
        }()) << points;
    }
}

TEST_F(AngleTest, CreationEndsOnTheThirdClick)
{
    const TPointD a(150, 50), vertex(50, 50), b(50, 150);
    auto *angle = PressWithTool<TKuVectorObjectAngle>(surface, vimAngle, a);
    surface.Release(a);
    surface.Move(vertex);
    surface.Click(vertex);
    EXPECT_EQ(angle->MarkerCount(), 3);
    EXPECT_DOUBLE_EQ(angle->GetArc().Radius, 0);
    surface.Move(b);
    std::vector<QObject *> inserted;
    draw.OnObjectInserted = [&](QObject *sender) { inserted.push_back(sender); };
    surface.Click(b);
    EXPECT_FALSE(angle->GetCreating());
    EXPECT_EQ(Points(*angle), (std::vector<TPointD>{a, vertex, b}));
    EXPECT_EQ(inserted, std::vector<QObject *>{angle});
    EXPECT_EQ(DraggedMarker, nullptr);
    EXPECT_NEAR(angle->GetAngle(), 90, 1e-9);
    draw.OnObjectInserted = nullptr;
    delete angle;
}

TEST_F(AngleTest, DoubleClickDoesNotFinishAnAngle)
{
    const TPointD a(150, 50), vertex(50, 50);
    auto *angle = PressWithTool<TKuVectorObjectAngle>(surface, vimAngle, a);
    surface.Release(a);
    surface.Move(vertex);
    surface.Click(vertex);
    surface.Move(QPointF(80, 120));
    // The double click's two clicks count as clicks: the second of them is the third click.
    DoubleClick(surface, QPointF(80, 120));
    EXPECT_FALSE(angle->GetCreating());
    EXPECT_EQ(angle->MarkerCount(), 3);
    EXPECT_FALSE(angle->GetCreationFinished());
    delete angle;
}

TEST_F(AngleTest, InsertNodeToolLeavesAnglesAlone)
{
    TKuVectorObjectAngle *angle = MakeAngle({{100, 0}, {0, 0}, {0, 100}});
    std::vector<QObject *> dataChanged;
    draw.OnObjectDataChanged = [&](QObject *sender) { dataChanged.push_back(sender); };
    draw.SetKuVectorInsertMode(vimInsertNode);
    surface.Click(QPointF(100, 52));
    EXPECT_EQ(angle->MarkerCount(), 3);
    EXPECT_TRUE(dataChanged.empty());
    EXPECT_EQ(angle->GetDisplayText(), QString::fromUtf8("90.00 \u00B0"));
    draw.OnObjectDataChanged = nullptr;
    delete angle;
}

TEST_F(AngleTest, DeleteNodeNeverRemovesAPoint)
{
    TKuVectorObjectAngle *angle = MakeAngle({{10, 0}, {0, 0}, {0, 10}});
    draw.SetKuVectorInsertMode(vimDeleteNode);
    angle->DeleteNode(angle->Marker(0));
    EXPECT_EQ(angle->MarkerCount(), 3);
    delete angle;
}

TEST_F(AngleTest, JSONRoundTrip)
{
    TKuVectorObjectAngle *angle = MakeAngle({{10, 0}, {0, 0.5}, {0, 10}});
    const std::string saved = JsonOf(*angle);
    EXPECT_EQ(saved.substr(0, 40), R"({"Type":"Angle","RotationAngle":"0.0","I)");
    EXPECT_NE(saved.find(R"("Points":[{"x":"60.0","y":"50.0"},{"x":"50.0","y":"50.5"},)"
                         R"({"x":"50.0","y":"60.0"}])"),
              std::string::npos);
    // The angle's loader: three points, the geometry updated on the third, then the details.
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(saved, document));
    const TJSONObject json(document, document.GetAllocator());
    auto *loaded = new TKuVectorObjectAngle(&draw, false);
    const std::vector<TPointD> points = PointsOf(document["Points"]);
    for (int i = 0; i < 3; ++i)
        loaded->AddPoint(points[i], i == 2);
    loaded->SetSelected(false);
    EXPECT_TRUE(loaded->ObjectDetailsFromJSON(&json));
    EXPECT_EQ(JsonOf(*loaded), saved);
    EXPECT_DOUBLE_EQ(loaded->GetAngle(), angle->GetAngle());
    delete loaded;
    delete angle;
}

} // namespace
