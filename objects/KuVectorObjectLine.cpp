#include "objects/KuVectorObjectLine.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/Propertytools.h"
#include "geometry/ConvertPolarRectangular.h"
#include "objects/PointListProperties.h"
#include "platform/JsonObject.h"
#include "platform/Translation.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;

} // namespace

using PointListProperties::Details;

TKuVectorObjectLine::TKuVectorObjectLine(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2,
                                         bool creating)
    : TKuVectorObject(vectorDraw, creating)
{
    LineThickness = vectorDraw->GetLineThickness();
    SetCreationPoint(0);
    MaxCreationPoints = 2;
    StrokeMode = vectorDraw->GetStrokeMode();
    AddMarker(point1);
    AddMarker(point2);
    CreatePaintBox(10, 10, 0);
    CreateValueList();
    CreatePropertyList();
    Update(nullptr);
    if (creating)
        Marker(1)->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, point2.x(), point2.y());
}

void TKuVectorObjectLine::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        PointListProperties::AddLengthAndAngle(list);
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectLine::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        const QString twoStates = _("Draw") + QLatin1Char(',') + _("Hide");
        const QString point = _("Point");
        TKuPropertyList list;
        PointListProperties::AddLabelEntries(list);
        PointListProperties::AddStrokeEntries(list);
        list.Add("DrawArrow", Details(_("Draw Arrow"), ptBool, putNone, twoStates));
        list.Add("Point1X", Details(point + QStringLiteral(" 1 X"), ptFloat, putUnit));
        list.Add("Point1Y", Details(point + QStringLiteral(" 1 Y"), ptFloat, putUnit));
        list.Add("Point2X", Details(point + QStringLiteral(" 2 X"), ptFloat, putUnit));
        list.Add("Point2Y", Details(point + QStringLiteral(" 2 Y"), ptFloat, putUnit));
        list.Add("Length", Details(_("Length"), ptFloat, putUnit));
        return list;
    }();
    PropertyList = shared;
}

// ---- geometry -------------------------------------------------------------------------------

double TKuVectorObjectLine::GetLength() const
{
    const TPointD d = GetMarkerPoint(1) - GetMarkerPoint(0);
    return std::hypot(d.x(), d.y());
}

void TKuVectorObjectLine::SetLength(double value)
{
    const TPointD p1 = GetMarkerPoint(0);
    const TPointD d = GetMarkerPoint(1) - p1;
    const TPolarCoordinates polar = RectangularToPolar(d.x(), d.y());
    const TRectangularCoordinates end = PolarToRectangular(value, polar.Angle);
    SetMarkerPoint(1, p1.x() + end.GetX(), p1.y() + end.GetY());
}

double TKuVectorObjectLine::GetAngle() const
{
    const TPointD p1 = GetMarkerPoint(0);
    const TPointD p2 = GetMarkerPoint(1);
    const double dy = p1.y() - p2.y();
    const double dx = p1.x() - p2.x();
    const double q = dx != 0 ? dy / dx : (dy >= 0 ? 1E39 : -1E39);
    return std::atan(q) * DegreesPerRadian;
}

void TKuVectorObjectLine::SetDrawArrow(bool value)
{
    DrawArrow = value;
    UpdatePaintMargins();
    Repaint();
}

void TKuVectorObjectLine::Update(TKuVectorMarker *)
{
    UpdateBand();
}

QString TKuVectorObjectLine::AutoText() const
{
    return FormatDrawingValue(GetLength(), ptFloat, putUnit);
}

void TKuVectorObjectLine::UpdateBand()
{
    const double m = BandMargin;
    const TPointD p1 = GetMarkerPoint(0);
    const TPointD p2 = GetMarkerPoint(1);
    const double length = GetLength();
    double direction = 0;
    const bool hasDirection = DirectionAngle(p1, p2, direction);
    {
        TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
        if (PaintBox) {
            PaintBox->SetPosition(TPointD((p1.x() + p2.x() - length - m) * 0.5,
                                          (p1.y() + p2.y() - m) * 0.5 - BandBorder));
            PaintBox->SetSize(QSizeF(length + m, m + 2 * BandBorder));
            if (hasDirection)
                PaintBox->SetRotationAngle((direction + std::numbers::pi / 2) * DegreesPerRadian);
        }
        UpdateMarkerHandles();
        QString label = ShowAutoText ? AutoText() : QString();
        if (!UserText.trimmed().isEmpty())
            label += QLatin1Char(' ') + UserText;
        SetText(label);
        UpdatePaintMargins();
    }
    InvalidateLabel();
}

// Thick outlines, arrow heads wider than the band and the label above it are painted outside
// the band.
QMarginsF TKuVectorObjectLine::NeededPaintMargins()
{
    const double outline = 1 + LineThickness / VectorDraw->GetZoom();
    double across = outline;
    if (DrawArrow) {
        const double halfBand = BandBorder + BandMargin / 2.0;
        across = std::max(across, ArrowHalfWidth() - halfBand + 1);
    }
    double top = across;
    if (!DisplayText.isEmpty()) {
        MeasureLabelHeight();
        top = std::max(top, 2.0 * LabelHeight + 1);
    }
    return QMarginsF(outline, top, outline, across);
}

void TKuVectorObjectLine::UpdatePaintMargins()
{
    if (PaintBox)
        PaintBox->SetPaintMargins(NeededPaintMargins());
}

double TKuVectorObjectLine::ArrowHalfWidth() const
{
    return static_cast<float>(VectorDraw->GetMarkerSize() / 3);
}

void TKuVectorObjectLine::InvalidateLabel()
{
    if (PaintBox)
        PaintBox->update(QRectF(QPointF(-0.5, -0.5 - 2 * LabelHeight),
                                QPointF(PaintBox->Width() + 0.5, LabelHeight + 0.5)));
}

void TKuVectorObjectLine::MeasureLabelHeight()
{
    if (LabelHeight >= 0 && m_labelHeightFamily == FontName && m_labelHeightSize == FontSize)
        return;
    LabelHeight = static_cast<float>(QFontMetricsF(LabelFont(FontName, FontSize)).height());
    m_labelHeightFamily = FontName;
    m_labelHeightSize = FontSize;
}

// ---- painting -------------------------------------------------------------------------------

void TKuVectorObjectLine::PaintSegment(QPainter &canvas, double width, double y) const
{
    const double h = BandMargin / 2.0;
    if (!DrawArrow) {
        canvas.drawLine(QPointF((BandMargin + LineThickness) * 0.5, y),
                        QPointF(width - h - LineThickness * 0.5, y));
        return;
    }
    const double a = 0.75 * VectorDraw->GetMarkerSize();
    const double b = ArrowHalfWidth();
    const QColor outline = canvas.pen().color();
    QPainterPath heads;
    heads.addPolygon(QPolygonF({{h, y}, {h + a, y - b}, {h + a, y + b}, {h, y}}));
    heads.addPolygon(QPolygonF(
        {{width - h, y}, {width - h - a, y - b}, {width - h - a, y + b}, {width - h, y}}));
    canvas.setBrush(outline);
    canvas.fillPath(heads, outline);
    canvas.drawLine(QPointF(h + a, y), QPointF(width - h - a, y));
}

void TKuVectorObjectLine::PaintBoxPaint(PaintBoxItem &sender, QPainter &canvas)
{
    // The font, the zoom or the handle size may have changed without an Update (the property
    // window, a zoom step while the line is not selected): the paint area follows at once.
    if (NeededPaintMargins() != sender.PaintMargins())
        QMetaObject::invokeMethod(this, &TKuVectorObjectLine::UpdatePaintMargins,
                                  Qt::QueuedConnection);
    const double width = sender.Width();
    PrepareCanvas(canvas);
    canvas.setRenderHint(QPainter::Antialiasing);
    PaintSegment(canvas, width, BandBorder + BandMargin / 2.0);
    if (DisplayText.isEmpty())
        return;
    MeasureLabelHeight();
    canvas.setFont(LabelFont(FontName, FontSize));
    DrawObjectText(DisplayText, canvas, MakeRectF(0, -2 * LabelHeight, width, LabelHeight),
                   StrokeColor, true);
}

// ---- JSON -----------------------------------------------------------------------------------

bool TKuVectorObjectLine::ObjectDetailsToJSON(TJSONObject *json)
{
    if (json == nullptr) {
        ReportError(QStringLiteral("#179"), _("Internal Error"), _("ObjectDetailsToJSON failed."),
                    QString());
        return false;
    }
    json->AddString("Type", GetTypeName());
    json->AddBool("DrawArrow", DrawArrow);
    return true;
}

bool TKuVectorObjectLine::ObjectDetailsFromJSON(const TJSONObject *json)
{
    if (json == nullptr)
        return false;
    if (const auto text = json->ReadText("DrawArrow"))
        DrawArrow = *text == QLatin1String("true");
    return true;
}
