#include "objects/Kuvectorutils.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

TEST(Kuvectorutils, RotatePointByZeroReturnsThePointUnchanged)
{
    const TPointD p(0.1 + 0.2, -7.3);
    const TPointD r = RotatePoint(p, TPointD(5, 5), 0.0);
    EXPECT_EQ(r.x(), p.x());
    EXPECT_EQ(r.y(), p.y());
}

TEST(Kuvectorutils, RotatePointByQuarterTurnsClockwiseOnTheScreen)
{
    const TPointD r = RotatePoint(TPointD(1, 0), TPointD(0, 0), pi / 2);
    EXPECT_NEAR(r.x(), 0, 1e-12);
    EXPECT_NEAR(r.y(), 1, 1e-12);
    const TPointD about = RotatePoint(TPointD(12, 10), TPointD(10, 10), pi / 2);
    EXPECT_NEAR(about.x(), 10, 1e-12);
    EXPECT_NEAR(about.y(), 12, 1e-12);
}

TEST(Kuvectorutils, DirectionAngleIsZeroStraightDownAndTurnsThroughMinusPi)
{
    struct Case {
        TPointD to;
        double angle;
    };
    for (const Case &c :
         {Case{{0, 5}, 0.0}, Case{{5, 0}, -pi / 2}, Case{{-5, 0}, pi / 2}, Case{{0, -5}, -pi}}) {
        double angle = 99;
        ASSERT_TRUE(DirectionAngle(TPointD(0, 0), c.to, angle));
        EXPECT_NEAR(angle, c.angle, 1e-12) << c.to.x() << "," << c.to.y();
    }
}

TEST(Kuvectorutils, DirectionAngleOfCoincidingPointsFailsAndKeepsTheAngle)
{
    double angle = 1.25;
    EXPECT_FALSE(DirectionAngle(TPointD(0, 0), TPointD(1E-11, 0), angle));
    EXPECT_EQ(angle, 1.25);
}

TEST(Kuvectorutils, UnitDirectionOfEqualPointsIsTheZeroVector)
{
    const TVector v = UnitDirection(TPointD(3, 4), TPointD(3, 4));
    EXPECT_EQ(v.X, 0.0f);
    EXPECT_EQ(v.Y, 0.0f);
    const TVector u = UnitDirection(TPointD(0, 0), TPointD(3, 4));
    EXPECT_FLOAT_EQ(u.X, 0.6f);
    EXPECT_FLOAT_EQ(u.Y, 0.8f);
}

TEST(Kuvectorutils, OutlineIsBlackOnBrightTextAndWhiteOnDarkText)
{
    struct Case {
        std::uint32_t text;
        std::uint32_t outline;
    };
    for (const Case &c :
         {Case{0xFFFFFFFF, 0xFF000000}, Case{0xFFFF0000, 0xFF000000}, Case{0xFF404040, 0xFFFFFFFF},
          Case{0xFF00BF10, 0xFFFFFFFF}, Case{0xFF1010C0, 0xFF000000}})
        EXPECT_EQ(ObjectTextOutlineColor(c.text), c.outline) << std::hex << c.text;
}

TEST(Kuvectorutils, LabelAsWideAsItsRectangleDoesNotFit)
{
    const QFont font = LabelFont(QString(), 12);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(QStringLiteral("12.50 mm"));
    const double height = metrics.height();
    EXPECT_FALSE(ObjectTextFits(QStringLiteral("12.50 mm"), font, QRectF(0, 0, width, 3 * height)));
    EXPECT_TRUE(
        ObjectTextFits(QStringLiteral("  12.50 mm\t"), font, QRectF(0, 0, width + 1, 3 * height)));
    EXPECT_FALSE(ObjectTextFits(QStringLiteral("12.50 mm"), font, QRectF(0, 0, 500, height)));
}

int CountPixelsNot(const QImage &image, QRgb background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background;
    return count;
}

QImage DrawLabel(const QString &text, QRectF rect)
{
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(0xFF808080);
    QPainter painter(&image);
    painter.setFont(LabelFont(QString(), 14));
    DrawObjectText(text, painter, rect, 0xFFFFFF00, true);
    return image;
}

TEST(Kuvectorutils, LabelThatFitsIsDrawnAndOneThatDoesNotIsLeftOut)
{
    EXPECT_GT(
        CountPixelsNot(DrawLabel(QStringLiteral("5.00 mm"), QRectF(0, 0, 200, 60)), 0xFF808080),
        20);
    EXPECT_EQ(
        CountPixelsNot(DrawLabel(QStringLiteral("5.00 mm"), QRectF(0, 0, 20, 60)), 0xFF808080), 0);
    EXPECT_EQ(CountPixelsNot(DrawLabel(QStringLiteral("   "), QRectF(0, 0, 200, 60)), 0xFF808080),
              0);
}

} // namespace
