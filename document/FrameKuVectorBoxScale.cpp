// The four rulers of the drawing frame.
#include "document/FrameKuVectorBox.h"
#include "platform/UserLocale.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

constexpr std::array<double, 22> ScaleSteps = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2,
                                               0.5,   1,     2,     5,    10,   20,   50,  100,
                                               200,   500,   1000,  2000, 5000, 10000};
constexpr double TargetNumberSpacing = 100.0; // screen pixels between numbered ticks
constexpr double SmallestTickDistance = 0.5;  // screen pixels; closer ticks are not drawn
constexpr int TicksPerStep = 10;
constexpr double NumberBoxHalfWidth = 16.0;
constexpr int NumberFontPixels = 12;
const QColor ScaleBackground(0xF8, 0xF8, 0xF8);

QString ScaleNumberText(double value)
{
    // At most four decimals; a value that floating point leaves just below a multiple of
    // 0.0001 shows as that multiple.
    const double tenThousandths = std::trunc(value * 10000 + 0.00005);
    const QLocale locale = UserLocale();
    return locale.toString(tenThousandths * 0.0001, 'g', 15);
}

bool IsHorizontal(TFrameKuVectorBox::TScaleSide side)
{
    return side == TFrameKuVectorBox::ssTop || side == TFrameKuVectorBox::ssBottom;
}

} // namespace

double TFrameKuVectorBox::ChooseScaleStep(double screenPixelsPerUnit)
{
    if (!std::isfinite(screenPixelsPerUnit) || screenPixelsPerUnit <= 0)
        return 0;
    double bestStep = 0;
    double bestScore = 0;
    for (double step : ScaleSteps) {
        const double score = std::abs(1 - TargetNumberSpacing / (screenPixelsPerUnit * step));
        if (bestStep == 0 || score < bestScore) {
            bestStep = step;
            bestScore = score;
        }
    }
    return bestStep;
}

std::vector<TFrameKuVectorBox::TScaleTick> TFrameKuVectorBox::ScaleTicks(double length,
                                                                         double pixelsPerUnit,
                                                                         double zoom, double from,
                                                                         double to)
{
    const double screenPixelsPerUnit = pixelsPerUnit * zoom;
    const double step = ChooseScaleStep(screenPixelsPerUnit);
    const double tickDistance = step / TicksPerStep * screenPixelsPerUnit;
    if (step == 0 || !std::isfinite(tickDistance) || tickDistance < SmallestTickDistance)
        return {};

    std::vector<TScaleTick> ticks;
    const double first = std::max(0.0, std::ceil(from / tickDistance));
    for (double index = first;; ++index) {
        const double position = index * tickDistance;
        if (position >= length || position > to)
            break;
        TScaleTick tick;
        tick.Position = position;
        tick.Major = std::fmod(index, TicksPerStep) == 0;
        if (tick.Major)
            tick.Text = ScaleNumberText(position / screenPixelsPerUnit);
        ticks.push_back(std::move(tick));
    }
    return ticks;
}

namespace {

// A number centred in its box; a side ruler's number wider than its band starts at the band's
// outer edge and reaches into the ruler, so that no digit is cut off at the frame's edge.
// (The box is in the ruler's own frame: the ruler spans x from 0 to rulerWidth.)
void DrawScaleNumber(QPainter &painter, QRectF box, TFrameKuVectorBox::TScaleSide side,
                     const QString &text, double rulerWidth)
{
    constexpr double EdgeGap = 1.0;
    const bool sideRuler = side == TFrameKuVectorBox::ssLeft || side == TFrameKuVectorBox::ssRight;
    const double textWidth = QFontMetricsF(painter.font()).horizontalAdvance(text);
    if (!sideRuler || textWidth + EdgeGap <= box.width()) {
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
        return;
    }
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (side == TFrameKuVectorBox::ssLeft) {
        box = QRectF(box.left() + EdgeGap, box.top(), textWidth, box.height());
    } else {
        box = QRectF(box.right() - EdgeGap - textWidth, box.top(), textWidth, box.height());
        alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // The tick line stops short of the digits that reach into the ruler.
    const QRectF ink = painter.boundingRect(box, alignment, text);
    painter.fillRect(ink.intersected(QRectF(0, ink.top(), rulerWidth, ink.height())),
                     ScaleBackground);
    painter.drawText(box, alignment | Qt::TextDontClip, text);
}

} // namespace

void TFrameKuVectorBox::PaintBands(QPainter &painter, const QRect &exposed)
{
    painter.fillRect(exposed, Qt::white);
    for (TScaleSide side : {ssTop, ssBottom, ssLeft, ssRight})
        PaintScale(painter, exposed, side);
}

void TFrameKuVectorBox::PaintScale(QPainter &painter, const QRect &exposed, TScaleSide side)
{
    const QRect ruler = ScaleRect(side);
    const bool horizontal = IsHorizontal(side);
    // The numbers lie beside the ruler, in the rest of its band.
    const QRect band = horizontal ? ruler.adjusted(0, -ruler.height(), 0, ruler.height())
                                  : ruler.adjusted(-ruler.width(), 0, ruler.width(), 0);
    if (ruler.isEmpty() || !band.intersects(exposed))
        return;

    painter.save();
    painter.fillRect(ruler, ScaleBackground);
    painter.translate(ruler.topLeft());
    painter.setPen(QPen(Qt::black, 0.5));
    QFont font = painter.font();
    font.setPixelSize(NumberFontPixels);
    painter.setFont(font);

    const double width = ruler.width();
    const double height = ruler.height();
    const QRect local = exposed.translated(-ruler.topLeft());
    const double from = (horizontal ? local.left() : local.top()) - NumberBoxHalfWidth;
    const double to = (horizontal ? local.right() : local.bottom()) + NumberBoxHalfWidth;
    const double length = horizontal ? width : height;
    for (const TScaleTick &tick : ScaleTicks(length, m_pixelsPerUnit, m_zoom, from, to)) {
        const double pos = tick.Position;
        QLineF line;
        QRectF numberBox;
        switch (side) {
        case ssTop:
            line = QLineF(pos, tick.Major ? 0 : height / 2, pos, height);
            numberBox = QRectF(pos - NumberBoxHalfWidth, -height, 2 * NumberBoxHalfWidth, height);
            break;
        case ssBottom:
            line = QLineF(pos, 0, pos, tick.Major ? height : height / 2);
            numberBox = QRectF(pos - NumberBoxHalfWidth, height, 2 * NumberBoxHalfWidth, height);
            break;
        case ssLeft:
            line = QLineF(tick.Major ? 0 : width / 2, pos, width, pos);
            numberBox = QRectF(-width, pos - NumberBoxHalfWidth, width, 2 * NumberBoxHalfWidth);
            break;
        case ssRight:
            line = QLineF(0, pos, tick.Major ? width : width / 2, pos);
            numberBox = QRectF(width, pos - NumberBoxHalfWidth, width, 2 * NumberBoxHalfWidth);
            break;
        }
        painter.drawLine(line);
        if (tick.Major)
            DrawScaleNumber(painter, numberBox, side, tick.Text, width);
    }
    painter.restore();
}
