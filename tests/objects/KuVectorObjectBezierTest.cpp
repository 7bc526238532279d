#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"

#include "PointListFixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace PointListFixture;

namespace {

class CurveTest : public ::testing::Test {
protected:
    DrawingSurface surface;
    TKuVectorDraw &draw = *surface.draw;
};

std::vector<TPointD> Around(TPointD centre, double radius, int count)
{
    std::vector<TPointD> points;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        points.emplace_back(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
    return points;
}

double FlattenedArea(const SmoothCurve::TCurve &curve)
{
    return PointListGeometry::ShoelaceArea(
        PointListGeometry::FlattenCubicSegments(curve.Segments, 0.01));
}

// ---- open curve -----------------------------------------------------------------------------

struct TLengthCase {
    const char *name;
    std::vector<TPointD> points;
    double length;
};

TEST_F(CurveTest, OpenCurveLengthByPointCount)
{
    const TLengthCase cases[] = {
        {"two points: their distance", {{0, 0}, {30, 40}}, 50},
        {"three points on one spot", {{5, 5}, {5, 5}, {5, 5}}, 0},
        {"evenly spaced on a line", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 30},
        {"one point", {{5, 5}}, 0},
    };
    for (const TLengthCase &c : cases) {
        auto *curve = Make<TKuVectorObjectBezier>(draw, c.points);
        EXPECT_NEAR(curve->GetLength(), c.length, 1e-9) << c.name;
        EXPECT_NEAR(curve->property("Length").toDouble(), c.length, 1e-9) << c.name;
        delete curve;
    }
}

TEST_F(CurveTest, UnevenPointsOnALineOvershootBackwards)
{
    auto *curve = Make<TKuVectorObjectBezier>(draw, {{100, 50}, {101, 50}, {110, 50}});
    EXPECT_GT(curve->GetLength(), 10);
    EXPECT_TRUE(curve->GetPathText().startsWith("M 0.00000000 0.00000000 C -0.33333333 "));
    delete curve;
}

TEST_F(CurveTest, PathTextHasOneLinePerSegmentAndOneMove)
{
    auto *curve = Make<TKuVectorObjectBezier>(draw, {{0, 0}, {10, 20}, {30, 0}});
    const QStringList lines = curve->GetPathText().split('\n');
    ASSERT_EQ(lines.size(), 3); // two segments, each ended by a line feed
    EXPECT_TRUE(lines[0].startsWith("M 0.00000000 0.00000000 C "));
    EXPECT_TRUE(lines[1].startsWith(" C "));
    EXPECT_TRUE(lines[1].endsWith("30.00000000 0.00000000"));
    EXPECT_TRUE(lines[2].isEmpty());
    delete curve;
}

TEST_F(CurveTest, OpenCurveWithoutLengthShowsNoAutoText)
{
    auto *curve = Make<TKuVectorObjectBezier>(draw, {{5, 5}, {5, 5}, {5, 5}});
    EXPECT_EQ(curve->GetDisplayText(), QString());
    curve->SetUserText("x");
    EXPECT_EQ(curve->GetDisplayText(), QString(" x"));
    delete curve;
}

TEST_F(CurveTest, SetAngleTurnsTheCurveAboutItsCentre)
{
    auto *curve = Make<TKuVectorObjectBezier>(draw, {{0, 0}, {40, 20}, {80, 0}});
    const double length = curve->GetLength();
    const std::vector<TPointD> before = Points(*curve);
    curve->SetAngle(0);
    EXPECT_EQ(Points(*curve), before);

    const TPointD centre = curve->GetCenter(); // (40, 10)
    curve->SetAngle(90);
    const TPointD handle = curve->GetRotationMarker()->Point;
    EXPECT_NEAR(handle.y(), centre.y(), 1e-9);
    EXPECT_GT(handle.x(), centre.x());
    // (0, 0) is 40 left and 10 above the centre: a quarter turn clockwise puts it 40 above
    // and 10 right.
    EXPECT_NEAR(Points(*curve)[0].x(), 50, 1e-9);
    EXPECT_NEAR(Points(*curve)[0].y(), -30, 1e-9);
    EXPECT_NEAR(curve->GetLength(), length, 1e-6);
    EXPECT_NEAR(curve->GetAngle(), 90, 1e-6);
    delete curve;
}

TEST_F(CurveTest, OpenCurveSurvivesAJSONRoundTrip)
{
    auto *curve = Make<TKuVectorObjectBezier>(draw, {{0, 0}, {40, 20}, {80, 0}, {90, 50}});
    curve->SetAngle(-20);
    const std::string saved = JsonOf(*curve);
    EXPECT_EQ(saved.substr(0, 16), R"({"Type":"Curve",)");
    auto *loaded = Reload<TKuVectorObjectBezier>(draw, saved);
    EXPECT_EQ(Points(*loaded), Points(*curve));
    EXPECT_NEAR(loaded->GetLength(), curve->GetLength(), 1e-6);
    EXPECT_NEAR(loaded->GetAngle(), -20, 1e-6);
    delete loaded;
    delete curve;
}

TEST_F(CurveTest, OpenCurveLists)
{
    TKuVectorObjectBezier curve(&draw, false);
    EXPECT_EQ(curve.GetValueList().Name(0), QString("Length"));
    EXPECT_EQ(curve.GetValueList().Name(1), QString("Angle"));
    EXPECT_EQ(curve.PropertyList.Count(), 8);
    EXPECT_EQ(curve.PropertyList.Name(5), QString("Angle"));
    EXPECT_EQ(curve.PropertyList.Name(7), QString("StrokeColor"));
}

// ---- closed curve ---------------------------------------------------------------------------

TEST_F(CurveTest, ClosedCurvePerimeterIsTheSampledLengthOfItsSegments)
{
    auto *curve = Make<TKuVectorObjectBezierClosed>(draw, {{10, 10}, {110, 10}, {60, 90}});
    std::vector<TPointD> knots;
    for (const TPointD &p : Points(*curve))
        knots.push_back(curve->ImageToLocal(p));
    knots.push_back(knots.front());
    const SmoothCurve::TCurve expected = SmoothCurve::Through(knots);
    EXPECT_DOUBLE_EQ(curve->GetPerimeter(), expected.Length);
    EXPECT_EQ(curve->GetPathText(), expected.PathText);
    EXPECT_EQ(curve->GetPathText().count('\n'), 3);
    EXPECT_NEAR(curve->GetArea(), FlattenedArea(expected), 0.02 * expected.Length);
    delete curve;
}

TEST_F(CurveTest, ClosedCurveOfTwoPointsIsFlat)
{
    auto *curve = Make<TKuVectorObjectBezierClosed>(draw, {{10, 10}, {40, 10}});
    EXPECT_DOUBLE_EQ(curve->GetPerimeter(), 30);
    EXPECT_EQ(curve->GetArea(), 0);
    delete curve;
}

TEST_F(CurveTest, ClosedCurveOnOneLineHasNoAreaAndNoAutoText)
{
    auto *curve = Make<TKuVectorObjectBezierClosed>(draw, {{10, 10}, {40, 10}, {90, 10}});
    EXPECT_EQ(curve->GetArea(), 0);
    EXPECT_EQ(curve->GetDisplayText(), QString());
    delete curve;
}

TEST_F(CurveTest, ClosedCurveAreaCountsPixelCentresNotTouchedPixels)
{
    const double radius = 150;
    auto *curve = Make<TKuVectorObjectBezierClosed>(draw, Around({200, 200}, radius, 12));
    std::vector<TPointD> knots;
    for (const TPointD &p : Points(*curve))
        knots.push_back(curve->ImageToLocal(p));
    knots.push_back(knots.front());
    const double exact = FlattenedArea(SmoothCurve::Through(knots));
    // Counting every pixel the edge touches would add about half the perimeter (470).
    EXPECT_NEAR(curve->GetArea(), exact, 40);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(curve->GetDisplayText(), locale.toString(curve->GetArea(), 'f', 2) + QString(" px"));
    delete curve;
}

TEST_F(CurveTest, CurveFollowsItsPointsAlsoWithoutAutoText)
{
    auto *curve = Make<TKuVectorObjectBezierClosed>(draw, {{10, 10}, {110, 30}, {90, 120}});
    curve->SetShowAutoText(false);
    const QString before = curve->GetPathText();
    curve->SetMarkerPoint(2, 60, 140);
    EXPECT_NE(curve->GetPathText(), before);
    EXPECT_EQ(curve->GetDisplayText(), QString());
    EXPECT_GT(curve->GetArea(), 0);
    delete curve;
}

TEST_F(CurveTest, PaintingReachesAsFarAsTheCurveSwingsOut)
{
    // The curve through these points bulges above the top point and below the bottom one.
    auto *curve = Make<TKuVectorObjectBezier>(draw, {{0, 50}, {40, 0}, {80, 100}, {120, 50}});
    const QRectF bounds = curve->GetPaintBox()->boundingRect();
    EXPECT_LT(bounds.top(), -5);
    EXPECT_GT(bounds.bottom(), curve->GetPaintBox()->Height() + 5);
    delete curve;
}

TEST_F(CurveTest, MovingOrTurningKeepsAreaAndPerimeter)
{
    auto *curve =
        Make<TKuVectorObjectBezierClosed>(draw, {{10, 10}, {110, 30}, {90, 120}, {20, 80}});
    const double area = curve->GetArea(), perimeter = curve->GetPerimeter();
    curve->MoveBy(0.3, 17.6);
    EXPECT_NEAR(curve->GetArea(), area, 0.01 * area);
    EXPECT_NEAR(curve->GetPerimeter(), perimeter, 1e-6);
    curve->SetAngle(33);
    EXPECT_NEAR(curve->GetArea(), area, 0.01 * area);
    EXPECT_NEAR(curve->GetPerimeter(), perimeter, 1e-6);
    delete curve;
}

TEST_F(CurveTest, HugeClosedCurveIsCountedWithBoundedWork)
{
    auto *curve = Make<TKuVectorObjectBezierClosed>(draw, Around({0, 0}, 3e6, 8));
    std::vector<TPointD> knots;
    for (const TPointD &p : Points(*curve))
        knots.push_back(curve->ImageToLocal(p));
    knots.push_back(knots.front());
    const double exact = FlattenedArea(SmoothCurve::Through(knots));
    EXPECT_NEAR(curve->GetArea(), exact, 0.002 * exact);
    delete curve;
}

TEST_F(CurveTest, TransparentFillDrawsTheOutlineOnly)
{
    for (const std::uint32_t fill : {0x00FF0000u, 0x40FF0000u}) {
        auto *curve = Make<TKuVectorObjectBezierClosed>(draw, Around({30, 30}, 25, 6));
        curve->SetFillColor(fill);
        curve->SetShowAutoText(false);
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(curve->GetPaintBox()->Position());
        curve->GetPaintBox()->paint(&painter, nullptr, nullptr);
        painter.end();
        const QPoint inside = (curve->GetCenter()).toPoint();
        EXPECT_EQ(image.pixel(inside) == qRgb(255, 255, 255), (fill >> 24) == 0) << fill;
        delete curve;
    }
}

TEST_F(CurveTest, ClosedCurveListsAndJSON)
{
    TKuVectorObjectBezierClosed empty(&draw, false);
    std::vector<QString> values;
    for (int i = 0; i < empty.GetValueList().Count(); ++i)
        values.push_back(empty.GetValueList().Name(i));
    EXPECT_EQ(values, (std::vector<QString>{"Area", "Perimeter", "Angle"}));
    EXPECT_EQ(empty.PropertyList.Count(), 9);
    EXPECT_EQ(empty.PropertyList.Name(8), QString("FillColor"));

    auto *curve = Make<TKuVectorObjectBezierClosed>(draw, {{10, 10}, {110, 30}, {90, 120}});
    const std::string saved = JsonOf(*curve);
    EXPECT_EQ(saved.substr(0, 23), R"({"Type":"Closed Curve",)");
    auto *loaded = Reload<TKuVectorObjectBezierClosed>(draw, saved);
    EXPECT_EQ(JsonOf(*loaded), saved);
    EXPECT_DOUBLE_EQ(loaded->GetArea(), curve->GetArea());
    delete loaded;
    delete curve;
}

TEST_F(CurveTest, ClosedCurveCreatedClickByClick)
{
    const TPointD a(20, 20), b(120, 20), c(70, 100);
    auto *curve = PressWithTool<TKuVectorObjectBezierClosed>(surface, vimBezierClosed, a);
    surface.Release(a);
    surface.Move(b);
    surface.Click(b);
    surface.Move(c);
    DoubleClick(surface, c);
    EXPECT_FALSE(curve->GetCreating());
    EXPECT_EQ(Points(*curve), (std::vector<TPointD>{a, b, c}));
    EXPECT_GT(curve->GetArea(), 0);
    delete curve;
}

} // namespace
