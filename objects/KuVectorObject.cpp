#include "objects/KuVectorObject.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "foundation/VeltisSettings.h"
#include "platform/JsonObject.h"
#include "platform/Translation.h"

#include <QPainter>

#include <algorithm>
#include <numbers>

TKuVectorObject::TKuVectorObject(TKuVectorDraw *vectorDraw, bool creating)
    : VectorDraw(vectorDraw), Creating(creating)
{
    VectorDraw->AddToObjectList(this);
    StrokeColor = VectorDraw->GetStrokeColor();
    FillColor = VectorDraw->GetFillColor();
    FontName = VectorDraw->GetFontName();
    FontSize = VectorDraw->GetFontSize();
}

TKuVectorObject::~TKuVectorObject()
{
    // An outline may hold tens of thousands of handles: their circles go together.
    SurfaceItem::DisposalBatch batch;
    Markers.clear();
    RotationMarker.reset();
    VectorDraw->RemoveFromObjectList(this);
    if (VectorDraw->ObjectUnderConstruction == this)
        VectorDraw->ObjectUnderConstruction = nullptr;
    if (PaintBox)
        PaintBox->Dispose();
    if (m_markerLayer)
        m_markerLayer->Dispose();
    if (m_pointerInside) // no leave will come
        SetSizeAllCursor(false);
}

TKuVectorMarker *TKuVectorObject::AddMarker(TPointD point)
{
    Markers.push_back(std::make_unique<TKuVectorMarker>(this, MarkerCount(), point));
    return Markers.back().get();
}

MarkerLayerItem *TKuVectorObject::MarkerLayer()
{
    if (!m_markerLayer) {
        m_markerLayer = new MarkerLayerItem;
        if (VectorDraw->ScrollBoxDraw() != nullptr)
            VectorDraw->ScrollBoxDraw()->addItem(m_markerLayer);
    }
    return m_markerLayer;
}

TKuVectorMarker *TKuVectorObject::Marker(int index) const
{
    if (index < 0 || index >= MarkerCount())
        return nullptr;
    return Markers[static_cast<size_t>(index)].get();
}

// ---- paint box ------------------------------------------------------------------------------

bool TKuVectorObject::CreatePaintBox(double width, double height, double rotationAngle)
{
    if (!PaintBox) {
        PaintBox = new PaintBoxItem(this);
        if (VectorDraw->ScrollBoxDraw() != nullptr)
            VectorDraw->ScrollBoxDraw()->addItem(PaintBox);
    }
    PaintBox->StatusHint = _("Right click for properties");
    PaintBox->SetSize(QSizeF(width, height));
    PaintBox->SetRotationAngle(rotationAngle);
    PaintBox->SetHitTest(!Creating);
    return true;
}

void TKuVectorObject::PrepareCanvas(QPainter &canvas) const
{
    QPen pen(QColor::fromRgba(StrokeColor));
    pen.setWidthF(LineThickness / VectorDraw->GetZoom());
    pen.setStyle(Selected ? Qt::DashLine : Qt::SolidLine);
    canvas.setPen(pen);
    canvas.setBrush(QColor::fromRgba(FillColor));
}

void TKuVectorObject::Repaint()
{
    if (PaintBox)
        PaintBox->update();
}

void TKuVectorObject::SetHitTest(bool value)
{
    if (PaintBox)
        PaintBox->SetHitTest(value);
    if (!value && m_pointerInside) { // a box that takes no input gets no leave either
        m_pointerInside = false;
        SetSizeAllCursor(false);
    }
}

// ---- selection and creation -----------------------------------------------------------------

void TKuVectorObject::SetSelected(bool value)
{
    if (Selected == value)
        return;
    TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
    if (RotationMarker)
        RotationMarker->Show(ShowRotationMarker && value, false);
    for (auto &marker : Markers)
        marker->Show(value, MarkersFixed);
    // Shown handles lie above the paint box, which would otherwise cover them and turn a
    // handle drag into a drag of the whole object.
    if (value)
        BringMarkersToFront();
    Selected = value;
    Repaint();
    if (value)
        VectorDraw->DoObjectSelected(this);
    else
        VectorDraw->DoObjectDeselected(this);
}

void TKuVectorObject::SetCreating(bool value)
{
    Creating = value;
    if (value)
        return;
    if (!VectorDraw->MultiInsertMode)
        VectorDraw->SetKuVectorInsertMode(vimSelect);
    VectorDraw->ObjectUnderConstruction = nullptr;
    SetHitTest(true);
    BringMarkersToFront();
    // The handler may delete this object (a refused ruler): this is the last step.
    VectorDraw->DoObjectInserted(this);
}

void TKuVectorObject::NotifyDataChanged()
{
    VectorDraw->DoObjectDataChanged(this);
}

void TKuVectorObject::PropertyWritten()
{
    VectorDraw->DoObjectChanged(this);
}

// ---- points ---------------------------------------------------------------------------------

TPointD TKuVectorObject::GetMarkerPoint(int index) const
{
    const TKuVectorMarker *marker = Marker(index);
    return marker != nullptr ? marker->Point : TPointD(0, 0);
}

void TKuVectorObject::PlaceAllHandles()
{
    TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
    if (RotationMarker)
        RotationMarker->UpdateHandle();
    for (auto &marker : Markers)
        marker->UpdateHandle();
}

void TKuVectorObject::SetMarkerX(int index, double value)
{
    SetMarkerPoint(index, value, GetMarkerPoint(index).y());
}

void TKuVectorObject::SetMarkerY(int index, double value)
{
    SetMarkerPoint(index, GetMarkerPoint(index).x(), value);
}

// Every coordinate written from outside passes here (the point properties, a line's length):
// a point that is not finite would wipe the object, so it changes nothing.
void TKuVectorObject::SetMarkerPoint(int index, double x, double y)
{
    TKuVectorMarker *marker = Marker(index);
    if (marker == nullptr || !IsFinitePoint(TPointD(x, y)))
        return;
    marker->Point = TPointD(x, y);
    PlaceAllHandles();
    Update(marker);
    VectorDraw->DoObjectChanged(this);
}

void TKuVectorObject::MoveBy(double dx, double dy)
{
    const TPointD offset(dx, dy);
    if (!IsFinitePoint(offset))
        return;
    TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
    if (RotationMarker)
        RotationMarker->Point += offset;
    for (auto &marker : Markers)
        marker->Point += offset;
    Update(nullptr);
}

void TKuVectorObject::UpdateMarkerHandles()
{
    PlaceAllHandles();
}

void TKuVectorObject::BringMarkersToFront()
{
    for (auto &marker : Markers)
        marker->BringToFront();
    if (RotationMarker)
        RotationMarker->BringToFront();
}

void TKuVectorObject::BringToFront()
{
    if (Selected) {
        for (auto &marker : Markers)
            marker->BringToFront();
        if (RotationMarker)
            RotationMarker->BringToFront();
    }
    if (PaintBox)
        PaintBox->BringToFront();
    Repaint();
}

void TKuVectorObject::SendToBack()
{
    if (PaintBox)
        PaintBox->SendToBack();
    if (Selected) {
        for (auto &marker : Markers)
            marker->SendToBack();
        if (RotationMarker)
            RotationMarker->SendToBack();
    }
    Repaint();
}

// ---- paint box frame ------------------------------------------------------------------------

TPointD TKuVectorObject::ImageToLocal(TPointD point) const
{
    if (!PaintBox)
        return TPointD(0, 0);
    const double angle = -PaintBox->RotationAngle() * std::numbers::pi / 180.0;
    return RotatePoint(point, PaintBox->Center(), angle) - PaintBox->Position();
}

TPointD TKuVectorObject::LocalToImage(TPointD point) const
{
    if (!PaintBox)
        return TPointD(0, 0);
    const double angle = PaintBox->RotationAngle() * std::numbers::pi / 180.0;
    const TPointD centre(PaintBox->Width() * 0.5, PaintBox->Height() * 0.5);
    return RotatePoint(point, centre, angle) + PaintBox->Position();
}

TPointD TKuVectorObject::GetCenter() const
{
    return PaintBox ? PaintBox->Center() : TPointD(0, 0);
}

// ---- published properties -------------------------------------------------------------------

// Sizes follow the rule of the settings: a negative or not finite one is not taken.
void TKuVectorObject::SetLineThickness(double value)
{
    if (!TVeltisSettings::IsValidSize(value))
        return;
    LineThickness = value;
    Repaint();
}

void TKuVectorObject::SetStrokeColor(std::uint32_t value)
{
    StrokeColor = value;
    Update(nullptr);
    for (auto &marker : Markers)
        marker->SetStrokeColor(value);
    if (RotationMarker)
        RotationMarker->SetStrokeColor(value);
}

void TKuVectorObject::SetStrokeMode(TKuStrokeMode value)
{
    StrokeMode = value;
    Repaint();
}

void TKuVectorObject::SetFillColor(std::uint32_t value)
{
    FillColor = value;
    Repaint();
}

void TKuVectorObject::SetText(const QString &value)
{
    DisplayText = value;
    Repaint();
}

void TKuVectorObject::SetShowAutoText(bool value)
{
    ShowAutoText = value;
    Update(nullptr);
    NotifyDataChanged();
}

void TKuVectorObject::SetTag(const QString &value)
{
    Tag = value;
    NotifyDataChanged();
}

QString TKuVectorObject::GetCaption() const
{
    QString caption = _(GetTypeName().toUtf8().constData());
    if (!Tag.isEmpty())
        caption += " (" + Tag + ")";
    return caption;
}

void TKuVectorObject::SetFontSize(double value)
{
    if (!TVeltisSettings::IsValidSize(value))
        return;
    FontSize = value;
    Repaint();
}

void TKuVectorObject::SetFontName(const QString &value)
{
    FontName = value;
    Repaint();
}

void TKuVectorObject::SetShowRotationMarker(bool value)
{
    ShowRotationMarker = value;
    Update(nullptr);
}

void TKuVectorObject::SetUserText(const QString &value)
{
    UserText = value;
    Update(nullptr);
    NotifyDataChanged();
}

// ---- JSON -----------------------------------------------------------------------------------

void TKuVectorObject::AddPointArray(TJSONObject &json, const char *name,
                                    const std::vector<const TKuVectorMarker *> &markers)
{
    rapidjson::Value &array = json.AddArray(name);
    for (const TKuVectorMarker *marker : markers) {
        rapidjson::Value point(rapidjson::kObjectType);
        TJSONObject pointJson(point, json.Allocator());
        marker->ToJSON(&pointJson);
        array.PushBack(point, json.Allocator());
    }
}

bool TKuVectorObject::ObjectToJSON(TJSONObject *json, std::uint32_t index)
{
    if (json == nullptr) {
        ReportError(QStringLiteral("#212"), _("Internal Error"), _("ObjectToJSON failed."),
                    QString());
        return false;
    }
    ObjectDetailsToJSON(json);
    json->AddUnsigned("Index", index);
    json->AddString("Tag", Tag);
    json->AddUnsigned("StrokeColor", StrokeColor);
    json->AddInteger("StrokeMode", static_cast<int>(StrokeMode));
    json->AddDouble("LineThickness", LineThickness);
    json->AddUnsigned("FillColor", FillColor);
    json->AddString("UserText", UserText);
    json->AddInteger("ShowAutoText", ShowAutoText ? 1 : 0);
    json->AddDouble("FontSize", FontSize);
    json->AddString("FontName", FontName);
    std::vector<const TKuVectorMarker *> points;
    for (const auto &marker : Markers)
        points.push_back(marker.get());
    AddPointArray(*json, "Points", points);
    std::vector<const TKuVectorMarker *> rotation;
    if (RotationMarker)
        rotation.push_back(RotationMarker.get());
    AddPointArray(*json, "RotationMarker", rotation);
    return true;
}

bool TKuVectorObject::ObjectFromJSON(const TJSONObject *)
{
    return true;
}
