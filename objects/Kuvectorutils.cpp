#include "objects/Kuvectorutils.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

TPointF MakePointF(double x, double y)
{
    return TPointF(static_cast<float>(x), static_cast<float>(y));
}

TRectF MakeRectF(double left, double top, double right, double bottom)
{
    return TRectF(QPointF(static_cast<float>(left), static_cast<float>(top)),
                  QPointF(static_cast<float>(right), static_cast<float>(bottom)));
}

TVector DifferenceVector(TPointD a, TPointD b)
{
    return {static_cast<float>(b.x() - a.x()), static_cast<float>(b.y() - a.y()), 0.0f};
}

TVector UnitDirection(TPointD a, TPointD b)
{
    TVector v = DifferenceVector(a, b);
    const double length = std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y + double(v.W) * v.W);
    if (length > 1E-40) {
        const double factor = 1.0 / length;
        v.X = static_cast<float>(v.X * factor);
        v.Y = static_cast<float>(v.Y * factor);
        v.W = static_cast<float>(v.W * factor);
    }
    return v;
}

TPointD RotatePoint(TPointD point, TPointD centre, double angle)
{
    if (angle == 0)
        return point;
    const double dx = point.x() - centre.x();
    const double dy = point.y() - centre.y();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return TPointD(centre.x() + c * dx - s * dy, centre.y() + s * dx + c * dy);
}

bool IsFinitePoint(TPointD point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

bool DirectionAngle(TPointD from, TPointD to, double &angle)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    if (std::abs(dx) <= 1E-10 && std::abs(dy) <= 1E-10)
        return false;
    double a = std::atan2(dy, dx) - std::numbers::pi / 2;
    if (a < -std::numbers::pi)
        a = std::atan2(dy, dx) + 3 * std::numbers::pi / 2;
    angle = a;
    return true;
}

std::uint32_t ObjectTextOutlineColor(std::uint32_t textColor)
{
    const int brightest = std::max({qRed(textColor), qGreen(textColor), qBlue(textColor)});
    const double brightness = brightest * 0.00392156862745098;
    return brightness > 0.75 ? 0xFF000000u : 0xFFFFFFFFu;
}

QString ObjectTextTrimmed(const QString &text)
{
    auto isBlank = [](QChar c) { return c.unicode() <= 0x20; };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

namespace {

QSizeF LaidOutSize(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

bool SizeFits(const QSizeF &size, const TRectF &rect)
{
    return size.width() < rect.width() && size.height() < rect.height();
}

} // namespace

bool ObjectTextFits(const QString &text, const QFont &font, const TRectF &rect)
{
    return SizeFits(LaidOutSize(ObjectTextTrimmed(text), font), rect);
}

void DrawObjectText(const QString &text, QPainter &canvas, const TRectF &rect, std::uint32_t color,
                    bool outline)
{
    const QString label = ObjectTextTrimmed(text);
    const QFont font = canvas.font();
    const QSizeF size = LaidOutSize(label, font);
    const QPointF topLeft(0.5 * (rect.left() + rect.right()) - 0.5 * size.width(),
                          0.5 * (rect.top() + rect.bottom()) - 0.5 * size.height());
    QPainterPath glyphs;
    glyphs.addText(topLeft + QPointF(0, QFontMetricsF(font).ascent()), font, label);

    if (outline) {
        const QColor previousOutline = canvas.pen().color();
        canvas.setBrush(previousOutline);
        QPen pen(QColor::fromRgba(ObjectTextOutlineColor(color)));
        pen.setWidthF(1);
        pen.setStyle(Qt::SolidLine);
        canvas.setPen(pen);
        if (!SizeFits(size, rect))
            return;
        canvas.strokePath(glyphs, pen);
    }
    canvas.setBrush(QColor::fromRgba(color));
    canvas.fillPath(glyphs, QColor::fromRgba(color));
}

QFont LabelFont(const QString &fontName, double fontSize)
{
    QFont font;
    if (!fontName.isEmpty())
        font.setFamily(fontName);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize))));
    return font;
}
