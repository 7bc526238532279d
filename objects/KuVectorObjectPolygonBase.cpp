#include "objects/KuVectorObjectPolygonBase.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/Propertytools.h"
#include "objects/PointListGeometry.h"
#include "platform/JsonObject.h"
#include "platform/NumberText.h"
#include "platform/Translation.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

TKuVectorObjectPolygonBase::TKuVectorObjectPolygonBase(TKuVectorDraw *vectorDraw, bool creating)
    : TKuVectorObjectShape(vectorDraw, creating)
{
    MaxCreationPoints = 999999;
    LineThickness = vectorDraw->GetLineThickness();
    StrokeMode = vectorDraw->GetStrokeMode();
    CreatePaintBox(10, 10, 0);
    ApplyRotationMarkerDistanceRule();
}

TKuVectorObjectPolygonBase::~TKuVectorObjectPolygonBase() = default;

void TKuVectorObjectPolygonBase::StartInteractiveCreation(TPointD first, TPointD second,
                                                          bool creating)
{
    AddPoint(first, true);
    AddPoint(second, true);
    Update(nullptr);
    if (creating)
        Marker(1)->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, second.x(), second.y());
}

void TKuVectorObjectPolygonBase::ApplyRotationMarkerDistanceRule()
{
    const double height = PaintBox ? PaintBox->Height() : 0.0;
    RotationMarkerDistance = std::max(0.45 * height, 10.0);
}

void TKuVectorObjectPolygonBase::AddPoint(TPointD point, bool update)
{
    if (!IsFinitePoint(point))
        return;
    AddMarker(point);
    Dragging = false;
    ApplyRotationMarkerDistanceRule();
    if (update)
        Update(nullptr);
}

std::vector<TPointD> TKuVectorObjectPolygonBase::MarkerPoints() const
{
    std::vector<TPointD> points;
    points.reserve(Markers.size());
    for (const auto &marker : Markers)
        points.push_back(marker->Point);
    return points;
}

std::vector<TPointD> TKuVectorObjectPolygonBase::LocalPoints() const
{
    std::vector<TPointD> points;
    points.reserve(Markers.size());
    for (const auto &marker : Markers)
        points.push_back(ImageToLocal(marker->Point));
    return points;
}

// ---- Update ---------------------------------------------------------------------------------

void TKuVectorObjectPolygonBase::Update(TKuVectorMarker *marker)
{
    if (PaintBox) {
        if (marker != nullptr && marker == RotationMarker.get())
            TurnByRotationMarker();
        else if (!Markers.empty())
            FitPaintBoxToPoints();
        PlaceRotationMarker();
    }
    UpdateMarkerHandles();
    UpdateLabel();
    UpdatePaintMargins();
}

void TKuVectorObjectPolygonBase::TurnByRotationMarker()
{
    const TPointD from = ImageToLocal(RotationMarker->PreviousPoint);
    const TPointD to = ImageToLocal(RotationMarker->Point);
    const TPointD localCentre(PaintBox->Width() / 2, PaintBox->Height() / 2);
    double before = 0, after = 0;
    if (!DirectionAngle(from, localCentre, before))
        before = 0;
    if (!DirectionAngle(to, localCentre, after))
        after = 0;
    const double turn = after - before;
    if (!std::isfinite(turn))
        return; // a handle put where no point can be: it goes back above the centre
    const TPointD centre = LocalToImage(localCentre);
    for (auto &point : Markers)
        point->Point = RotatePoint(point->Point, centre, turn);
    PaintBox->SetRotationAngle(PaintBox->RotationAngle() + turn * DegreesPerRadian);
    const TPointD offset = RotationMarker->Point - centre;
    RotationMarkerDistance = std::hypot(offset.x(), offset.y());
    // Without a turn (a handle put back where a file had it) the handle lies on its place
    // already: placed anew from its distance it would move in the last digits.
    if (turn == 0)
        KeepRotationMarkerWhereItIs();
}

void TKuVectorObjectPolygonBase::FitPaintBoxToPoints()
{
    const double turn = PaintBox->RotationAngle() * RadiansPerDegree;
    double minX = 1e100, minY = 1e100, maxX = -1e100, maxY = -1e100;
    for (const auto &marker : Markers) {
        const TPointD q = RotatePoint(marker->Point, TPointD(0, 0), -turn);
        minX = std::min(minX, q.x());
        maxX = std::max(maxX, q.x());
        minY = std::min(minY, q.y());
        maxY = std::max(maxY, q.y());
    }
    const TPointD middle((minX + maxX) / 2, (minY + maxY) / 2);
    const TPointD turnedMiddle = RotatePoint(middle, TPointD(0, 0), turn);
    TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
    PaintBox->SetPosition(
        TPointD(minX - middle.x() + turnedMiddle.x(), minY - middle.y() + turnedMiddle.y()));
    PaintBox->SetSize(QSizeF(maxX - minX, maxY - minY));
}

TKuVectorObjectPolygonBase::THandleFrame TKuVectorObjectPolygonBase::HandleFrame() const
{
    const TPointD position = PaintBox->Position();
    return {position.x(),
            position.y(),
            PaintBox->Width(),
            PaintBox->Height(),
            PaintBox->RotationAngle(),
            RotationMarkerDistance,
            RotationMarker->Point.x(),
            RotationMarker->Point.y()};
}

void TKuVectorObjectPolygonBase::KeepRotationMarkerWhereItIs()
{
    RotationMarker->PreviousPoint = RotationMarker->Point;
    m_handleFrame = HandleFrame();
}

// The handle stands straight above the centre in the object's frame. It is placed only when
// its frame has changed, so that saving, loading and saving again writes the same handle.
void TKuVectorObjectPolygonBase::PlaceRotationMarker()
{
    if (HandleFrame() == m_handleFrame)
        return;
    const TPointD local(PaintBox->Width() / 2, PaintBox->Height() / 2 - RotationMarkerDistance);
    const TPointD point = LocalToImage(local);
    RotationMarker->Point = point;
    RotationMarker->PreviousPoint = point;
    m_handleFrame = HandleFrame();
}

QRectF TKuVectorObjectPolygonBase::DrawingExtent() const
{
    return PaintBox ? QRectF(0, 0, PaintBox->Width(), PaintBox->Height()) : QRectF();
}

void TKuVectorObjectPolygonBase::UpdatePaintMargins()
{
    if (!PaintBox)
        return;
    // Thick outlines, the stem up to the rotation handle, arcs and curves reach outside.
    const double w = PaintBox->Width(), h = PaintBox->Height();
    const QRectF extent = DrawingExtent();
    const double line = LineThickness + 1;
    const double stem = RotationMarkerDistance - h / 2;
    PaintBox->SetPaintMargins(QMarginsF(
        std::max(0.0, -extent.left()) + line, std::max({0.0, -extent.top(), stem}) + line,
        std::max(0.0, extent.right() - w) + line, std::max(0.0, extent.bottom() - h) + line));
}

void TKuVectorObjectPolygonBase::UpdateLabel()
{
    // Measured also without the auto text: the curves rebuild their path here.
    const TLabelValue measured = LabelValue();
    QString text;
    if (ShowAutoText && measured.Value > 0)
        text = FormatDrawingValue(measured.Value, ptFloat, measured.Unit);
    if (!UserText.isEmpty())
        text += QLatin1Char(' ') + UserText;
    SetText(text);
}

// ---- painting -------------------------------------------------------------------------------

void TKuVectorObjectPolygonBase::PaintBoxPaint(PaintBoxItem &sender, QPainter &painter)
{
    const double w = sender.Width(), h = sender.Height();
    painter.setRenderHint(QPainter::Antialiasing);
    PrepareCanvas(painter);
    if (Selected && ShowRotationMarker) {
        const TPointD offset = RotationMarker->Point - GetCenter();
        const double d = std::hypot(offset.x(), offset.y());
        painter.drawLine(QPointF(w / 2, h / 2), QPointF(w / 2, h / 2 - d));
    }
    Draw(painter);
}

void TKuVectorObjectPolygonBase::DrawLabel(QPainter &canvas) const
{
    if (DisplayText.isEmpty() || !PaintBox)
        return;
    canvas.setFont(LabelFont(FontName, FontSize));
    DrawObjectText(DisplayText, canvas, MakeRectF(0, 0, PaintBox->Width(), PaintBox->Height()),
                   StrokeColor, true);
}

// ---- rotation of the whole object -----------------------------------------------------------

double TKuVectorObjectPolygonBase::GetShapeAngle() const
{
    if (MarkerCount() < 3)
        return 0;
    double direction = 0;
    if (!DirectionAngle(RotationMarker->Point, GetCenter(), direction))
        return 0;
    return direction * DegreesPerRadian;
}

// The one road of every point list's angle property.
void TKuVectorObjectPolygonBase::SetShapeAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    const TPointD centre = GetCenter();
    const double current = GetShapeAngle();
    RotationMarker->Point =
        RotatePoint(RotationMarker->Point, centre, (degrees - current) * RadiansPerDegree);
    Update(RotationMarker.get());
}

// ---- creation -------------------------------------------------------------------------------

void TKuVectorObjectPolygonBase::SetCreationPoint(int index)
{
    CreationIndex = index;
    if (index < 2 || index >= MaxCreationPoints)
        return;
    const TPointD fixed = GetMarkerPoint(index - 1);
    AddPoint(fixed, true);
    DraggedMarker = nullptr;
    Dragging = false;
    Update(nullptr);
    if (TKuVectorMarker *moving = Marker(CreationIndex)) {
        // Qt delivers a double click only to the item that took the first click: the marker
        // just fixed goes above the new one that starts at the same place.
        Marker(CreationIndex - 1)->BringToFront();
        moving->Show(true, false);
        moving->HandleMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, fixed.x(), fixed.y());
    }
}

void TKuVectorObjectPolygonBase::FinishCreation()
{
    const TKuVectorInsertMode mode = VectorDraw->GetKuVectorInsertMode();
    const bool finishingTool =
        mode == vimPolygon || mode == vimPolyline || mode == vimBezier || mode == vimBezierClosed;
    if (!finishingTool || MarkerCount() < 4)
        return;
    CreationFinished = true;
    if (!VectorDraw->MultiInsertMode)
        VectorDraw->SetKuVectorInsertMode(vimSelect);
    Dragging = false;
    const QPointer<TKuVectorObjectPolygonBase> alive(this);
    SetCreating(false);
    if (!alive)
        return; // the insertion handler deleted the new object
    DraggedMarker = nullptr;
    // The double click went to the marker just fixed, which goes now: its release reaches no
    // marker, so the change it would report is reported here.
    Markers.erase(Markers.end() - 2);
    Update(nullptr);
    VectorDraw->DoObjectChanged(this);
}

// ---- node editing ---------------------------------------------------------------------------

void TKuVectorObjectPolygonBase::DeleteNode(TKuVectorMarker *marker)
{
    if (VectorDraw->GetKuVectorInsertMode() != vimDeleteNode || MarkerCount() < 4)
        return;
    const auto found = std::find_if(Markers.begin(), Markers.end(),
                                    [marker](const auto &m) { return m.get() == marker; });
    if (found != Markers.end()) {
        std::unique_ptr<TKuVectorMarker> removed = std::move(*found);
        Markers.erase(found);
        DraggedMarker = nullptr;
        removed->Show(false, false);
        DeletedMarkers.push_back(std::move(removed));
    }
    Update(nullptr);
    VectorDraw->DoObjectDataChanged(this);
}

void TKuVectorObjectPolygonBase::PaintBoxMouseUp(PaintBoxItem &sender, const ItemMouseInput &input)
{
    Dragging = false;
    if (VectorDraw->GetKuVectorInsertMode() == vimInsertNode && AcceptsInsertedNodes()) {
        InsertNode(input.localPos);
        Update(nullptr);
        VectorDraw->DoObjectDataChanged(this);
        return;
    }
    TKuVectorObjectShape::PaintBoxMouseUp(sender, input);
}

double TKuVectorObjectPolygonBase::DistanceToSegment(TPointD a, TPointD b, TPointD p)
{
    return PointListGeometry::DistanceToSegment(a, b, p);
}

void TKuVectorObjectPolygonBase::InsertNode(TPointD point)
{
    const TPointD click = LocalToImage(point);
    if (!IsFinitePoint(click))
        return;
    const int n = MarkerCount();
    double best = 1e39;
    int bestIndex = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1;
        if (j == n) {
            if (!IsClosedOutline())
                break;
            j = 0;
        }
        const double d = DistanceToSegment(GetMarkerPoint(i), GetMarkerPoint(j), click);
        if (best > d) {
            best = d;
            bestIndex = j;
        }
    }
    auto inserted = std::make_unique<TKuVectorMarker>(this, bestIndex, click);
    TKuVectorMarker *node = inserted.get();
    Markers.insert(Markers.begin() + bestIndex, std::move(inserted));
    node->Show(true, false);
    Update(nullptr);
}

// ---- JSON -----------------------------------------------------------------------------------

bool TKuVectorObjectPolygonBase::ObjectDetailsToJSON(TJSONObject *json)
{
    if (json == nullptr) {
        ReportError(QStringLiteral("#469"), _("Internal Error"), _("ObjectDetailsToJSON failed."),
                    QString());
        return false;
    }
    json->AddString("Type", GetTypeName());
    json->AddDoubleText("RotationAngle", PaintBox ? PaintBox->RotationAngle() : 0.0);
    return true;
}

bool TKuVectorObjectPolygonBase::ObjectDetailsFromJSON(const TJSONObject *json)
{
    if (json == nullptr)
        return false;
    const std::optional<QString> text = json->ReadText("RotationAngle");
    if (!text)
        return false;
    const std::optional<double> angle = NumberText::ParseDouble(text->toStdString());
    if (!angle)
        return false;
    if (PaintBox)
        PaintBox->SetRotationAngle(*angle);
    return true;
}
