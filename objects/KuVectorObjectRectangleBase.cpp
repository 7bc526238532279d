#include "objects/KuVectorObjectRectangleBase.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/Propertytools.h"
#include "objects/PointListProperties.h"
#include "platform/JsonObject.h"
#include "platform/Translation.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
constexpr int CornerCount = 4;

float Dot(const TVector &a, const TVector &b)
{
    return a.X * b.X + a.Y * b.Y + a.W * b.W;
}
TVector Scaled(const TVector &v, float factor)
{
    return {v.X * factor, v.Y * factor, v.W * factor};
}
TPointD AsPoint(const TVector &v)
{
    return TPointD(v.X, v.Y);
}
TPointD Plus(TPointD p, const TVector &v)
{
    return p + AsPoint(v);
}
bool IsZero(const TVector &v)
{
    return v.X == 0 && v.Y == 0 && v.W == 0;
}
double Distance(TPointD a, TPointD b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}
// The direction of the line from one point to the other, 0 when it has none.
double DirectionOrZero(TPointD from, TPointD to)
{
    double angle = 0;
    DirectionAngle(from, to, angle);
    return angle;
}

// The new sides of a rectangle whose corner moved to moved, seen from the fixed opposite corner
// along the unit directions of its two edges: each side at least 1 pixel, so the rectangle never
// turns over.
struct TCornerSides {
    TVector Edge1, Edge2; // unit directions opposite -> next, opposite -> previous
    float Side1 = 1, Side2 = 1;
};

TCornerSides ProjectedSides(TPointD opposite, TPointD next, TPointD previous, TPointD moved,
                            TPointD movedBefore, bool proportional, bool regular)
{
    TCornerSides sides;
    sides.Edge1 = UnitDirection(opposite, next);
    sides.Edge2 = UnitDirection(opposite, previous);
    // A collapsed edge takes the direction that keeps the corners clockwise: the first edge is
    // the second turned a quarter clockwise on the screen.
    if (IsZero(sides.Edge1))
        sides.Edge1 = {-sides.Edge2.Y, sides.Edge2.X, 0};
    if (IsZero(sides.Edge2))
        sides.Edge2 = {sides.Edge1.Y, -sides.Edge1.X, 0};
    if (IsZero(sides.Edge1)) { // every corner on one point: start from an unturned rectangle
        sides.Edge2 = {1, 0, 0};
        sides.Edge1 = {0, 1, 0};
    }
    TVector d = DifferenceVector(opposite, moved);
    if (proportional) {
        const TVector diagonal = UnitDirection(opposite, movedBefore);
        d = Scaled(diagonal, Dot(d, diagonal));
    }
    sides.Side1 = std::max(Dot(d, sides.Edge1), 1.0f);
    sides.Side2 = std::max(Dot(d, sides.Edge2), 1.0f);
    if (regular) {
        const TPointD where = next + previous - opposite; // the corner's place before the change
        const TVector diagonal = UnitDirection(opposite, where);
        if (!IsZero(diagonal)) {
            const TVector dq = Scaled(diagonal, Dot(d, diagonal));
            sides.Side1 = std::max(Dot(dq, sides.Edge1), 1.0f);
            sides.Side2 = std::max(Dot(dq, sides.Edge2), 1.0f);
        }
        sides.Side1 = sides.Side2 = std::min(sides.Side1, sides.Side2);
    }
    return sides;
}

} // namespace

using PointListProperties::Details;

TKuVectorObjectRectangleBase::TKuVectorObjectRectangleBase(TKuVectorDraw *vectorDraw,
                                                           TPointD point1, TPointD point2,
                                                           TPointD point3, TPointD point4,
                                                           TPointD rotationPoint, bool creating)
    : TKuVectorObjectShape(vectorDraw, creating)
{
    LineThickness = vectorDraw->GetLineThickness();
    StrokeMode = vectorDraw->GetStrokeMode();
    MaxCreationPoints = 2;
    CreateCornerMarkers(point1, point2, point3, point4, rotationPoint, creating);
    CreateValueList();
    CreatePropertyList();
}

void TKuVectorObjectRectangleBase::CreateCornerMarkers(TPointD point1, TPointD point2,
                                                       TPointD point3, TPointD point4,
                                                       TPointD rotationPoint, bool creating)
{
    Selected = false;
    Proportional = false;
    Regular = false;
    Markers.clear();
    for (TPointD corner : {point1, point2, point3, point4})
        AddMarker(corner);
    RotationMarker->Point = rotationPoint;
    const double angle = DirectionOrZero(rotationPoint, (point1 + point3) / 2) * DegreesPerRadian;
    CreatePaintBox(Distance(point1, point2), Distance(point2, point3), angle);
    Dragging = false;
    Update(nullptr);
    if (creating)
        Marker(2)->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, point3.x(), point3.y());
}

std::unique_ptr<TKuPropertyDetails> TKuVectorObjectRectangleBase::FamilyEntry(std::string_view name)
{
    if (name == "Tag")
        return Details(_("Tag"), ptText, putNone);
    if (name == "UserText")
        return Details(_("Text"), ptText, putNone);
    if (name == "ShowAutoText")
        return Details(_("Show Auto Text"), ptBool, putNone,
                       _("Draw") + QLatin1Char(',') + _("Hide"));
    if (name == "FontSize")
        return Details(_("Font Size"), ptFloat, putNone);
    if (name == "FontName")
        return Details(_("Font Name"), ptFontName, putNone);
    if (name == "LineThickness")
        return Details(_("Line Thickness"), ptFloat, putNone);
    if (name == "StrokeColor")
        return Details(_("Stroke Color"), ptColor, putNone);
    if (name == "FillColor")
        return Details(_("Fill Color"), ptColor, putNone);
    if (name == "Area")
        return Details(_("Area"), ptFloat, putUnit2);
    if (name == "Perimeter")
        return Details(_("Perimeter"), ptFloat, putUnit);
    if (name == "Width")
        return Details(_("Width"), ptFloat, putUnit);
    if (name == "Height")
        return Details(_("Height"), ptFloat, putUnit);
    if (name == "Radius")
        return Details(_("Radius"), ptFloat, putUnit);
    if (name == "Angle")
        return Details(_("Angle"), ptFloat, putDegree);
    // The numbered names end in their number or axis: "Diameter 1", "Center X", "Point 2 Y".
    const auto last = [name](std::size_t fromEnd) {
        return QString(QLatin1Char(' ')) + QLatin1Char(name[name.size() - fromEnd]);
    };
    if (name == "Diameter_1" || name == "Diameter_2")
        return Details(_("Diameter") + last(1), ptFloat, putUnit);
    if (name == "CenterX" || name == "CenterY")
        return Details(_("Center") + last(1), ptFloat, putUnit);
    Q_ASSERT(name.size() == 7 && name.starts_with("Point")); // Point1X ... Point4Y
    return Details(_("Point") + last(2) + last(1), ptFloat, putUnit);
}

void TKuVectorObjectRectangleBase::AddEntries(TKuPropertyList &list,
                                              std::initializer_list<std::string_view> names)
{
    for (std::string_view name : names)
        list.Add(QString::fromLatin1(name), FamilyEntry(name));
}

void TKuVectorObjectRectangleBase::AddCornerEntries(TKuPropertyList &list)
{
    AddEntries(list, {"Point1X", "Point1Y", "Point2X", "Point2Y", "Point3X", "Point3Y", "Point4X",
                      "Point4Y"});
}

void TKuVectorObjectRectangleBase::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list, {"Area", "Perimeter", "Width", "Height", "Angle"});
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectRectangleBase::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list,
                   {"Tag", "UserText", "ShowAutoText", "FontSize", "FontName", "CenterX", "CenterY",
                    "Height", "Width", "Angle", "LineThickness", "StrokeColor", "FillColor"});
        AddCornerEntries(list);
        return list;
    }();
    PropertyList = shared;
}

// ---- geometry -------------------------------------------------------------------------------

TPointD TKuVectorObjectRectangleBase::Centre() const
{
    return (GetMarkerPoint(0) + GetMarkerPoint(2)) / 2;
}

void TKuVectorObjectRectangleBase::Update(TKuVectorMarker *marker)
{
    bool creationEnded = false;
    if (marker != nullptr && marker == RotationMarker.get()) {
        UpdateRotation();
    } else if (marker != nullptr) {
        for (int i = 0; i < MarkerCount(); ++i)
            if (Marker(i) == marker && MarkerCount() == CornerCount)
                creationEnded = UpdateCorner(i);
    }
    UpdateCommon();
    // Last step: the handler of the insertion may delete this object.
    if (creationEnded)
        SetCreating(false);
}

void TKuVectorObjectRectangleBase::UpdateRotation()
{
    const TPointD centre = Centre();
    const double before = DirectionOrZero(RotationMarker->PreviousPoint, centre);
    const double after = DirectionOrZero(RotationMarker->Point, centre);
    RotateCorners(centre, after - before);
}

bool TKuVectorObjectRectangleBase::UpdateCorner(int changed)
{
    TKuVectorMarker &moved = *Marker(changed);
    TKuVectorMarker &opposite = *Marker((changed + 2) % CornerCount);
    TKuVectorMarker &next = *Marker((changed + 1) % CornerCount);
    TKuVectorMarker &previous = *Marker((changed + 3) % CornerCount);
    const TPointD oldCentre = (next.Point + previous.Point) / 2;

    const TCornerSides sides =
        ProjectedSides(opposite.Point, next.Point, previous.Point, moved.Point, moved.PreviousPoint,
                       Proportional, Regular);
    const TVector side1 = Scaled(sides.Edge1, sides.Side1);
    const TVector side2 = Scaled(sides.Edge2, sides.Side2);
    next.Point = Plus(opposite.Point, side1);
    previous.Point = Plus(opposite.Point, side2);
    moved.Point = Plus(Plus(opposite.Point, side1), side2);

    const TPointD newCentre = (moved.Point + opposite.Point) / 2;
    PlaceRotationMarker(oldCentre, newCentre, Distance(GetMarkerPoint(1), GetMarkerPoint(2)));
    return Creating && CreationIndex == 2;
}

void TKuVectorObjectRectangleBase::PlaceRotationMarker(TPointD oldCentre, TPointD newCentre,
                                                       double newHeight)
{
    const TVector heightDirection = UnitDirection(GetMarkerPoint(1), GetMarkerPoint(2));
    const double boxHeight = PaintBox ? PaintBox->Height() : 0;
    if (Creating) {
        RotationMarker->Point =
            newCentre - AsPoint(Scaled(heightDirection, float(0.4 * newHeight)));
    } else if (boxHeight > 0) {
        // The handle keeps the ratio of its distance from the centre to the height.
        const double ratio = Distance(oldCentre, RotationMarker->Point) / boxHeight;
        RotationMarker->Point =
            newCentre - AsPoint(Scaled(heightDirection, float(newHeight * ratio)));
    } else {
        RotationMarker->Point += newCentre - oldCentre;
    }
}

void TKuVectorObjectRectangleBase::UpdateCommon()
{
    if (MarkerCount() == CornerCount && PaintBox) {
        TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
        const TPointD centre = Centre();
        const double w = GetWidth();
        const double h = GetHeight();
        PaintBox->SetPosition(TPointD(centre.x() - w / 2, centre.y() - h / 2));
        PaintBox->SetSize(QSizeF(std::max(w, 1.0), std::max(h, 1.0)));
        double direction = 0;
        if (BoxDirection(direction))
            PaintBox->SetRotationAngle(direction * DegreesPerRadian);
        // Room for the outline and for a rotation guide that reaches beyond the box.
        const double pen = LineThickness / VectorDraw->GetZoom() + 2;
        const double guide = std::max(0.0, RotationGuideLength() - PaintBox->Height() / 2);
        PaintBox->SetPaintMargins(QMarginsF(pen, pen + guide, pen, pen + guide));
    }
    UpdateMarkerHandles();
    SetText(BuildLabel());
}

bool TKuVectorObjectRectangleBase::BoxDirection(double &radians) const
{
    if (DirectionAngle(GetMarkerPoint(1), GetMarkerPoint(2), radians))
        return true;
    // A box of height 0 (a drawing of one horizontal line) still turns: its height edge is the
    // width edge turned a quarter clockwise on the screen.
    if (!DirectionAngle(GetMarkerPoint(0), GetMarkerPoint(1), radians))
        return false;
    radians += std::numbers::pi / 2;
    if (radians >= std::numbers::pi)
        radians -= 2 * std::numbers::pi;
    return true;
}

QString TKuVectorObjectRectangleBase::BuildLabel() const
{
    const double value = LabelValue();
    QString label =
        value > 0 && ShowAutoText ? FormatDrawingValue(value, ptFloat, putUnit2) : QString();
    if (!UserText.isEmpty())
        label += QLatin1Char(' ') + UserText;
    return label;
}

double TKuVectorObjectRectangleBase::RotationGuideLength() const
{
    return Distance(RotationMarker->Point, Centre());
}

void TKuVectorObjectRectangleBase::MoveCorners(TPointD offset)
{
    for (auto &corner : Markers)
        corner->Point += offset;
}

void TKuVectorObjectRectangleBase::RotateCorners(TPointD centre, double radians)
{
    for (auto &corner : Markers)
        corner->Point = RotatePoint(corner->Point, centre, radians);
}

// Every size written from outside ends here (width, height, radius, a drawing's path).
void TKuVectorObjectRectangleBase::Resize(double width, double height)
{
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    const TPointD centre = Centre();
    const double radians = PaintBox ? PaintBox->RotationAngle() / DegreesPerRadian : 0;
    const TPointD halfWidth = TPointD(std::cos(radians), std::sin(radians)) * (width / 2);
    const TPointD halfHeight = TPointD(-std::sin(radians), std::cos(radians)) * (height / 2);
    const TPointD corners[CornerCount] = {
        centre - halfWidth - halfHeight, centre + halfWidth - halfHeight,
        centre + halfWidth + halfHeight, centre - halfWidth + halfHeight};
    for (int i = 0; i < MarkerCount() && i < CornerCount; ++i)
        Marker(i)->Point = corners[i];
    Update(nullptr);
}

// ---- published properties -------------------------------------------------------------------

double TKuVectorObjectRectangleBase::GetArea() const
{
    return GetWidth() * GetHeight();
}

double TKuVectorObjectRectangleBase::GetPerimeter() const
{
    return 2 * (GetWidth() + GetHeight());
}

double TKuVectorObjectRectangleBase::GetWidth() const
{
    if (MarkerCount() < CornerCount)
        return -1;
    return Distance(GetMarkerPoint(0), GetMarkerPoint(1));
}

double TKuVectorObjectRectangleBase::GetHeight() const
{
    if (MarkerCount() < CornerCount)
        return -1;
    return Distance(GetMarkerPoint(1), GetMarkerPoint(2));
}

// Checked before the size is kept at least 1, which would turn minus infinity into 1.
void TKuVectorObjectRectangleBase::SetWidth(double value)
{
    if (std::isfinite(value))
        Resize(std::max(value, 1.0), GetHeight());
}

void TKuVectorObjectRectangleBase::SetHeight(double value)
{
    if (std::isfinite(value))
        Resize(GetWidth(), std::max(value, 1.0));
}

double TKuVectorObjectRectangleBase::GetAngle() const
{
    if (!(GetWidth() > 0 || GetHeight() > 0))
        return 0;
    return DirectionOrZero(RotationMarker->Point, Centre()) * DegreesPerRadian;
}

void TKuVectorObjectRectangleBase::SetAngle(double value)
{
    if (!std::isfinite(value))
        return;
    const TPointD centre = Centre();
    const double radius = Distance(RotationMarker->Point, centre);
    const double delta = value - GetAngle();
    const TPointD above = MakePointF(centre.x(), centre.y() - radius);
    RotationMarker->Point = RotatePoint(above, centre, value / DegreesPerRadian);
    if (delta != 0)
        RotateCorners(centre, delta / DegreesPerRadian);
    Update(nullptr);
}

void TKuVectorObjectRectangleBase::SetCenterX(double value)
{
    if (!std::isfinite(value))
        return;
    const TPointD offset(value - GetCenterX(), 0);
    MoveCorners(offset);
    RotationMarker->Point += offset;
    Update(nullptr);
}

void TKuVectorObjectRectangleBase::SetCenterY(double value)
{
    if (!std::isfinite(value))
        return;
    const TPointD offset(0, value - GetCenterY());
    MoveCorners(offset);
    RotationMarker->Point += offset;
    Update(nullptr);
}

void TKuVectorObjectRectangleBase::SetCornerCoordinate(int index, bool x, double value)
{
    if (x)
        SetMarkerX(index, value);
    else
        SetMarkerY(index, value);
}

// ---- painting -------------------------------------------------------------------------------

void TKuVectorObjectRectangleBase::PaintBoxPaint(PaintBoxItem &sender, QPainter &canvas)
{
    const double w = sender.Width();
    const double h = sender.Height();
    canvas.save();
    PrepareCanvas(canvas);
    canvas.setRenderHint(QPainter::Antialiasing);
    if (Selected && ShowRotationMarker) {
        const double d = RotationGuideLength();
        const bool above = Distance(RotationMarker->Point, GetMarkerPoint(2)) >
                           Distance(RotationMarker->Point, GetMarkerPoint(0));
        canvas.drawLine(QPointF(w / 2, h / 2), QPointF(w / 2, above ? h / 2 - d : h / 2 + d));
    }
    Draw(canvas, TRectF(0, 0, w, h));
    canvas.restore();
}

void TKuVectorObjectRectangleBase::DrawInscribedEllipse(QPainter &canvas, const TRectF &rect) const
{
    if (qAlpha(FillColor) != 0) {
        QPainterPath ellipse;
        ellipse.addEllipse(rect);
        canvas.fillPath(ellipse, QColor::fromRgba(FillColor));
    }
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(rect);
}

void TKuVectorObjectRectangleBase::DrawLabel(QPainter &canvas, const TRectF &rect) const
{
    if (DisplayText.isEmpty())
        return;
    canvas.setFont(LabelFont(FontName, FontSize));
    DrawObjectText(DisplayText, canvas, rect, StrokeColor, true);
}

void TKuVectorObjectRectangleBase::DrawSelectionOutline(QPainter &canvas, const TRectF &rect) const
{
    if (!Selected)
        return;
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(rect);
}

// ---- JSON -----------------------------------------------------------------------------------

bool TKuVectorObjectRectangleBase::ObjectDetailsToJSON(TJSONObject *json)
{
    if (json == nullptr) {
        ReportError(QStringLiteral("#411"), _("Internal Error"), _("ObjectDetailsToJSON failed."),
                    QString());
        return false;
    }
    json->AddString("Type", GetTypeName());
    json->AddBool("Proportional", Proportional);
    json->AddBool("Regular", Regular);
    return true;
}

bool TKuVectorObjectRectangleBase::ObjectDetailsFromJSON(const TJSONObject *json)
{
    if (json == nullptr)
        return false;
    // A missing flag keeps its value.
    if (const auto text = json->ReadText("Proportional"))
        Proportional = *text == QLatin1String("true");
    if (const auto text = json->ReadText("Regular"))
        Regular = *text == QLatin1String("true");
    return true;
}
