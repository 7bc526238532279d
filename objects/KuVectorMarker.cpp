#include "objects/KuVectorMarker.h"

#include "document/KuVectorDraw.h"
#include "objects/KuVectorObject.h"
#include "platform/JsonObject.h"

#include <cmath>
#include <cstdlib>

TKuVectorMarker *DraggedMarker = nullptr;

TKuVectorMarker::TKuVectorMarker(TKuVectorObject *owner, int index, TPointD point)
    : Index(index), Owner(owner), Point(point), PreviousPoint(point)
{
    DraggedMarker = nullptr;
    TKuVectorDraw *document = owner->GetVectorDraw();
    m_handle = new MarkerItem(this);
    m_handle->SetFillColor(0x00FFFFFF);
    m_handle->SetStrokeColor(document->GetStrokeColor());
    m_handle->hide();
    m_handle->SetFixed(true);
    if (document->ScrollBoxDraw() != nullptr)
        document->ScrollBoxDraw()->addItem(m_handle);
    UpdateHandle();
}

TKuVectorMarker::~TKuVectorMarker()
{
    if (DraggedMarker == this)
        DraggedMarker = nullptr;
    if (m_handle)
        m_handle->Dispose();
}

double TKuVectorMarker::Diameter() const
{
    const double size = Owner->GetVectorDraw()->GetMarkerSize();
    return size > 1 ? size : 1.0;
}

void TKuVectorMarker::UpdateHandle()
{
    if (!m_handle)
        return;
    const double d = Diameter();
    m_handle->SetDiameter(d);
    m_handle->setPos(MakePointF(Point.x() - d * 0.5, Point.y() - d * 0.5));
}

void TKuVectorMarker::Show(bool visible, bool fixed)
{
    if (!m_handle)
        return;
    m_handle->setVisible(visible);
    m_handle->SetFixed(fixed);
    if (visible)
        UpdateHandle();
}

void TKuVectorMarker::SetStrokeColor(std::uint32_t argb)
{
    if (m_handle)
        m_handle->SetStrokeColor(argb);
}

void TKuVectorMarker::BringToFront()
{
    if (m_handle)
        m_handle->BringToFront();
}

void TKuVectorMarker::SendToBack()
{
    if (m_handle)
        m_handle->SendToBack();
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
    if (m_handle) {
        const double d = m_handle->Diameter();
        m_handle->setPos(MakePointF(p.x() - d * 0.5, p.y() - d * 0.5));
    }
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
