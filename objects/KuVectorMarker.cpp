#include "objects/KuVectorMarker.h"

#include "document/KuVectorDraw.h"
#include "objects/KuVectorObject.h"
#include "platform/JsonObject.h"

#include <cmath>
#include <cstdlib>

TKuVectorMarker *DraggedMarker = nullptr;

TKuVectorMarker::TKuVectorMarker(TKuVectorObject *owner, int index, TPointD point)
    : Index(index), Owner(owner), Point(point), PreviousPoint(point),
      m_strokeColor(owner->GetVectorDraw()->GetStrokeColor()), m_z(SurfaceItem::TakeFrontZ())
{
    DraggedMarker = nullptr;
    UpdateHandle();
}

TKuVectorMarker::~TKuVectorMarker()
{
    if (DraggedMarker == this)
        DraggedMarker = nullptr;
    if (m_handle)
        m_handle->Dispose();
}

MarkerItem *TKuVectorMarker::Handle()
{
    if (!m_handleMade)
        MakeHandle();
    return m_handle;
}

// The circle as it would be, had it been on the surface from the start.
void TKuVectorMarker::MakeHandle()
{
    m_handleMade = true;
    m_handle = new MarkerItem(this);
    m_handle->setZValue(m_z);
    m_handle->SetFillColor(0x00FFFFFF);
    m_handle->SetStrokeColor(m_strokeColor);
    m_handle->setVisible(m_visible);
    m_handle->SetFixed(m_fixed);
    m_handle->SetDiameter(m_diameter);
    m_handle->setPos(m_position);
    if (DrawingScene *surface = Owner->GetVectorDraw()->ScrollBoxDraw()) {
        surface->addItem(m_handle);
        m_handle->JoinLayer(Owner->MarkerLayer());
    }
}

double TKuVectorMarker::Diameter() const
{
    const double size = Owner->GetVectorDraw()->GetMarkerSize();
    return size > 1 ? size : 1.0;
}

void TKuVectorMarker::UpdateHandle()
{
    m_diameter = Diameter();
    PlaceHandle(Point);
}

void TKuVectorMarker::PlaceHandle(TPointD centre)
{
    m_position = MakePointF(centre.x() - m_diameter * 0.5, centre.y() - m_diameter * 0.5);
    if (!m_handle)
        return;
    m_handle->SetDiameter(m_diameter);
    m_handle->setPos(m_position);
}

void TKuVectorMarker::Show(bool visible, bool fixed)
{
    m_visible = visible;
    m_fixed = fixed;
    if (visible)
        UpdateHandle();
    if (!m_handleMade && visible)
        MakeHandle();
    if (!m_handle)
        return;
    m_handle->setVisible(visible);
    m_handle->SetFixed(fixed);
}

void TKuVectorMarker::SetStrokeColor(std::uint32_t argb)
{
    m_strokeColor = argb;
    if (m_handle)
        m_handle->SetStrokeColor(argb);
}

void TKuVectorMarker::BringToFront()
{
    m_z = SurfaceItem::TakeFrontZ();
    if (m_handle)
        m_handle->setZValue(m_z);
}

void TKuVectorMarker::SendToBack()
{
    m_z = SurfaceItem::TakeBackZ();
    if (m_handle)
        m_handle->setZValue(m_z);
}

bool TKuVectorMarker::ToJSON(TJSONObject *json) const
{
    if (json == nullptr)
        return false;
    json->AddDoubleText("x", Point.x());
    json->AddDoubleText("y", Point.y());
    return true;
}

void TKuVectorMarker::HandleMouseDown(QGraphicsItem *, Qt::MouseButton button,
                                      Qt::KeyboardModifiers, double, double)
{
    if (button == Qt::LeftButton)
        DraggedMarker = this;
}

void TKuVectorMarker::HandleMouseUp(QGraphicsItem *, Qt::MouseButton button, Qt::KeyboardModifiers,
                                    double, double)
{
    if (button != Qt::LeftButton)
        return;
    TKuVectorObject *owner = Owner;
    if (owner->GetCreating()) {
        owner->SetCreationPoint(owner->CreationIndex + 1);
        if (owner->CreationIndex == owner->MaxCreationPoints) {
            DraggedMarker = nullptr;
            // Ending the creation may delete the object and this handle with it (a refused
            // ruler): nothing below touches either.
            owner->SetCreating(false);
        }
        return;
    }
    DraggedMarker = nullptr;
    owner->GetVectorDraw()->DoObjectChanged(owner);
}

TPointD TKuVectorMarker::SnappedToOtherEnd(TPointD p) const
{
    const QString className = QString::fromLatin1(Owner->metaObject()->className());
    if (className != QLatin1String("TKuVectorObjectLine") &&
        className != QLatin1String("TKuVectorObjectScale"))
        return p;
    const TPointD other = Owner->GetMarkerPoint(Owner->Marker(0) == this ? 1 : 0);
    const int a = static_cast<int>(std::trunc(std::abs(other.x() - p.x())));
    const int b = static_cast<int>(std::trunc(std::abs(other.y() - p.y())));
    if (a + b < 3)
        return p;
    if (a > b)
        p.setY(other.y());
    else
        p.setX(other.x());
    return p;
}

void TKuVectorMarker::HandleMouseMove(QGraphicsItem *sender, Qt::KeyboardModifiers shift, double x,
                                      double y)
{
    if (DraggedMarker != this)
        return;
    // The full transform of the sender, so that a rotated paint box does not make us jump.
    TPointD p = sender != nullptr ? sender->mapToScene(QPointF(x, y)) : QPointF(x, y);
    if (shift.testFlag(Qt::ShiftModifier))
        p = SnappedToOtherEnd(p);
    PlaceHandle(p);
    PreviousPoint = Point;
    Point = p;
    Owner->Update(this);
}

void TKuVectorMarker::HandleDblClick()
{
    Owner->FinishCreation();
}

void TKuVectorMarker::HandleClick()
{
    Owner->DeleteNode(this);
}

void TKuVectorMarker::MarkerMouseDown(MarkerItem &sender, const ItemMouseInput &input)
{
    HandleMouseDown(&sender, input.button, input.modifiers, input.localPos.x(), input.localPos.y());
}

void TKuVectorMarker::MarkerMouseMove(MarkerItem &sender, const ItemMouseInput &input)
{
    HandleMouseMove(&sender, input.modifiers, input.localPos.x(), input.localPos.y());
}

void TKuVectorMarker::MarkerMouseUp(MarkerItem &sender, const ItemMouseInput &input)
{
    HandleMouseUp(&sender, input.button, input.modifiers, input.localPos.x(), input.localPos.y());
}
