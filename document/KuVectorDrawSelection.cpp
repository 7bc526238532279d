// TKuVectorDraw: the rubber-band selection and the creators of the rectangle-family tools.
#include "document/KuVectorDraw.h"

#include "objects/KuVectorObjectCircle.h"
#include "objects/KuVectorObjectDxf.h"
#include "objects/KuVectorObjectEllipse.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectText.h"

#include <QGraphicsRectItem>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The band is shown once the mouse has left the press point by more than this (dx + dy).
constexpr float rubberBandThreshold = 2.0f;

// Whether value lies at or beyond edge, allowing the rounding of single precision.
bool AtOrBeyond(float value, float edge)
{
    if (value > edge)
        return true;
    float epsilon = 1.25e-6f * std::max(std::abs(value), std::abs(edge));
    if (epsilon == 0)
        epsilon = 6.25e-37f;
    return edge - value <= epsilon;
}

bool PointInBand(TPointD point, float left, float top, float right, float bottom)
{
    const auto x = float(point.x());
    const auto y = float(point.y());
    return x < right && y < bottom && AtOrBeyond(x, left) && AtOrBeyond(y, top);
}

bool HasMarkerInBand(const TKuVectorObject *object, float left, float top, float right,
                     float bottom)
{
    for (int i = 0; i < object->MarkerCount(); ++i)
        if (PointInBand(object->GetMarkerPoint(i), left, top, right, bottom))
            return true;
    return false;
}

} // namespace

void TKuVectorDraw::SelectObjectsInRect(float left, float top, float right, float bottom)
{
    for (int i = 0; i < GetObjectCount(); ++i) {
        TKuVectorObject *object = GetObject(i);
        if (!HasMarkerInBand(object, left, top, right, bottom))
            continue;
        if (!m_rulerVisible && object->GetTypeName() == QLatin1String("Scale"))
            continue;
        object->SetSelected(true);
    }
}

void TKuVectorDraw::DragRubberBand(TPointD point)
{
    const auto x = float(point.x());
    const auto y = float(point.y());
    const auto startX = float(RubberBandStart.x());
    const auto startY = float(RubberBandStart.y());
    const float dx = std::abs(startX - x);
    const float dy = std::abs(startY - y);
    if (dx + dy > rubberBandThreshold && RubberBand == nullptr && m_scrollBoxDraw != nullptr) {
        RubberBand = new QGraphicsRectItem();
        QPen pen(QColor::fromRgba(0xFFFFFFFF));
        pen.setStyle(Qt::DotLine);
        pen.setCosmetic(true);
        RubberBand->setPen(pen);
        RubberBand->setBrush(Qt::NoBrush);
        RubberBand->setAcceptedMouseButtons(Qt::NoButton);
        RubberBand->setZValue(std::numeric_limits<double>::max());
        m_scrollBoxDraw->addItem(RubberBand);
    }
    if (RubberBand != nullptr)
        RubberBand->setRect(QRectF(std::min(startX, x), std::min(startY, y), dx, dy));
}

void TKuVectorDraw::FinishRubberBand()
{
    if (RubberBand != nullptr) {
        const QRectF band = RubberBand->rect();
        SelectObjectsInRect(float(band.left()), float(band.top()), float(band.right()),
                            float(band.bottom()));
        delete RubberBand;
        RubberBand = nullptr;
    }
    RubberBandActive = false;
}

void TKuVectorDraw::CreateObjectByTool(TPointD pressPoint)
{
    const double d = 1.0 / m_zoom; // one screen pixel in picture pixels
    const auto x = float(pressPoint.x());
    const auto y = float(pressPoint.y());
    // Surface points are singles; they are widened for the constructors.
    const auto single = [](double value) { return double(float(value)); };
    const double x1 = single(x + d), y1 = single(y + d), xMiddle = single(x + d / 2);
    const TPointF c1(x, y), c2(x1, y), c3(x1, y1), c4(x, y1);
    const TPointF atCorner(x1, y);
    const TPointF atMiddle(xMiddle, y);
    TKuVectorObject *object = nullptr;
    switch (m_insertMode) {
    case vimRectangle:
        object = new TKuVectorObjectRectangle(this, c1, c2, c3, c4, atCorner, true);
        break;
    case vimEllipse:
        object = new TKuVectorObjectEllipse(this, c1, c2, c3, c4, atCorner, true);
        break;
    case vimCircle:
        object = new TKuVectorObjectCircle(this, c1, c2, c3, c4, atMiddle, true);
        break;
    case vimText:
        ObjectUnderConstruction = AddTextFromPoints(c1, c2, c3, c4, atMiddle, true);
        return;
    case vimDxf:
        ObjectUnderConstruction = AddDxfFromPoints(c1, c2, c3, c4, atMiddle, true);
        return;
    default:
        object = CreatePointListByTool(pressPoint);
        if (object == nullptr)
            return; // the tool makes nothing on a press
        break;
    }
    object->SetSelected(true);
    ObjectUnderConstruction = object;
}

TKuVectorObjectText *TKuVectorDraw::AddTextFromPoints(TPointF p1, TPointF p2, TPointF p3,
                                                      TPointF p4, TPointF rotationPoint,
                                                      bool select)
{
    auto *text = new TKuVectorObjectText(this, p1, p2, p3, p4, rotationPoint, select);
    text->SetSelected(select);
    return text;
}

TKuVectorObjectDxf *TKuVectorDraw::AddDxfFromPoints(TPointF p1, TPointF p2, TPointF p3, TPointF p4,
                                                    TPointF rotationPoint, bool select)
{
    auto *dxf = new TKuVectorObjectDxf(this, p1, p2, p3, p4, rotationPoint, select);
    dxf->SetSelected(select);
    return dxf;
}
