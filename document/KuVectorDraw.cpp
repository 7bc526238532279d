// TKuVectorDraw: construction, the object list, the update bracket, default styles and events.
#include "document/KuVectorDraw.h"

#include "document/KuVectorDrawHeldObjects.h"
#include "objects/KuVectorObject.h"
#include "platform/SurfaceItem.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

TKuVectorDraw::TKuVectorDraw(DrawingScene *scrollBoxDraw, QWidget *rectangleDrawMain)
    : m_scrollBoxDraw(scrollBoxDraw), m_rectangleDrawMain(rectangleDrawMain)
{
    ConnectSurface();
    SetKuVectorInsertMode(vimSelect);
}

TKuVectorDraw::~TKuVectorDraw()
{
    {
        TUpdateGuard bracket(this);
        SurfaceItem::DisposalBatch batch;
        for (int i = GetObjectCount() - 1; i >= 0; --i)
            if (i < GetObjectCount())
                delete m_objects.At(i);
    }
    if (m_scrollBoxDraw != nullptr) {
        m_scrollBoxDraw->OnMouseDown = nullptr;
        m_scrollBoxDraw->OnMouseMove = nullptr;
        m_scrollBoxDraw->OnMouseUp = nullptr;
    }
}

void TKuVectorDraw::ConnectSurface()
{
    if (m_scrollBoxDraw == nullptr)
        return;
    m_scrollBoxDraw->OnMouseDown = [this](const DrawingScene::MouseInput &input) {
        ScrollBoxDrawMouseDown(nullptr, input.button, input.modifiers, input.position.x(),
                               input.position.y());
    };
    m_scrollBoxDraw->OnMouseMove = [this](const DrawingScene::MouseInput &input) {
        ScrollBoxDrawMouseMove(nullptr, input.modifiers, input.position.x(), input.position.y());
    };
    m_scrollBoxDraw->OnMouseUp = [this](const DrawingScene::MouseInput &input) {
        ScrollBoxDrawMouseUp(nullptr, input.button, input.modifiers, input.position.x(),
                             input.position.y());
    };
}

// ---- update bracket -------------------------------------------------------------------------

void TKuVectorDraw::BeginUpdate()
{
    ++m_updateDepth;
}

void TKuVectorDraw::EndUpdate()
{
    if (m_updateDepth == 0)
        return;
    --m_updateDepth;
    if (m_updateDepth == 0 && m_rectangleDrawMain != nullptr)
        m_rectangleDrawMain->update();
}

// ---- object list ----------------------------------------------------------------------------

void TKuVectorDraw::AddToObjectList(TKuVectorObject *object)
{
    if (m_held != nullptr && m_held->TakesNewObjects())
        m_held->Add(object);
    else
        m_objects.Append(object);
}

void TKuVectorDraw::RemoveFromObjectList(TKuVectorObject *object)
{
    if (m_held == nullptr || !m_held->Remove(object))
        m_objects.Remove(object);
}

bool TKuVectorDraw::IsHeld(const TKuVectorObject *object) const
{
    return m_held != nullptr && m_held->Holds(object);
}

TKuVectorObject *TKuVectorDraw::GetObject(int index) const
{
    if (index < 0 || index >= GetObjectCount())
        return nullptr;
    return m_objects.At(index);
}

bool TKuVectorDraw::IsObjectSelected(int index) const
{
    const TKuVectorObject *object = GetObject(index);
    return object != nullptr && object->GetSelected();
}

int TKuVectorDraw::GetSelectedObjectCount() const
{
    int count = 0;
    for (int i = 0; i < GetObjectCount(); ++i)
        count += m_objects.At(i)->GetSelected() ? 1 : 0;
    return count;
}

int TKuVectorDraw::GetScaleIndex() const
{
    for (int i = 0; i < GetObjectCount(); ++i)
        if (m_objects.At(i)->GetTypeName() == QLatin1String("Scale"))
            return i;
    return -1;
}

bool TKuVectorDraw::DeleteObject(int index)
{
    TKuVectorObject *object = GetObject(index);
    if (object == nullptr)
        return false;
    DeleteAnnounced(object);
    return true;
}

void TKuVectorDraw::DeleteAnnounced(TKuVectorObject *object)
{
    const QPointer<TKuVectorObject> alive(object);
    Fire(OnObjectDeleted, object);
    delete alive.data(); // null when the handler has deleted it already
}

void TKuVectorDraw::DeleteSelected()
{
    TUpdateGuard bracket(this);
    SurfaceItem::DisposalBatch batch;
    for (int i = GetObjectCount() - 1; i >= 0; --i) {
        if (IsObjectSelected(i))
            DeleteAnnounced(GetObject(i));
    }
}

void TKuVectorDraw::Clear()
{
    SurfaceItem::DisposalBatch batch;
    for (int i = GetObjectCount() - 1; i >= 0; --i)
        if (TKuVectorObject *object = GetObject(i))
            DeleteAnnounced(object);
}

void TKuVectorDraw::BringToFront()
{
    for (TKuVectorObject *object : m_objects.Entries())
        if (object->GetSelected())
            object->BringToFront();
}

void TKuVectorDraw::SendToBack()
{
    for (TKuVectorObject *object : m_objects.Entries())
        if (object->GetSelected())
            object->SendToBack();
}

void TKuVectorDraw::UpdateAllObjects()
{
    for (int i = 0; i < GetObjectCount(); ++i) {
        TKuVectorObject *object = GetObject(i);
        object->Update(nullptr);
        Fire(OnObjectDataChanged, object);
    }
}

// ---- default styles -------------------------------------------------------------------------

void TKuVectorDraw::ReportRestyled(const std::vector<QPointer<TKuVectorObject>> &objects)
{
    for (const QPointer<TKuVectorObject> &object : objects)
        if (object)
            DoObjectDataChanged(object);
}

template <typename Apply> void TKuVectorDraw::ApplyToSelected(Apply apply)
{
    if (GetSelectedObjectCount() == 0)
        return;
    std::vector<QPointer<TKuVectorObject>> changed;
    {
        TUpdateGuard bracket(this);
        for (TKuVectorObject *object : m_objects.Entries())
            if (object->GetSelected() && apply(object))
                changed.emplace_back(object);
    }
    ReportRestyled(changed);
}

void TKuVectorDraw::SetStrokeColor(std::uint32_t value)
{
    m_strokeColor = value;
    ApplyToSelected([value](TKuVectorObject *o) {
        if (o->GetStrokeColor() == value)
            return false;
        o->SetStrokeColor(value);
        return true;
    });
}

void TKuVectorDraw::SetFillColor(std::uint32_t value)
{
    m_fillColor = value;
    ApplyToSelected([value](TKuVectorObject *o) {
        if (o->GetFillColor() == value)
            return false;
        o->SetFillColor(value);
        return true;
    });
}

void TKuVectorDraw::SetStrokeMode(TKuStrokeMode value)
{
    m_strokeMode = value;
    ApplyToSelected([value](TKuVectorObject *o) {
        if (o->GetStrokeMode() == value)
            return false;
        o->SetStrokeMode(value);
        return true;
    });
}

void TKuVectorDraw::SetFontName(const QString &value)
{
    m_fontName = value;
    ApplyToSelected([&value](TKuVectorObject *o) {
        if (o->GetFontName() == value)
            return false;
        o->SetFontName(value);
        return true;
    });
}

void TKuVectorDraw::SetFontSize(float value)
{
    m_fontSize = value;
    ApplyToSelected([value](TKuVectorObject *o) {
        if (o->GetFontSize() == double(value))
            return false;
        o->SetFontSize(value);
        return true;
    });
}

namespace {

// Not-a-number always counts as a change.
bool SameSingle(float stored, float value)
{
    return !std::isnan(value) && stored == value;
}

} // namespace

void TKuVectorDraw::SetLineThickness(float value)
{
    if (SameSingle(m_lineThickness, value))
        return;
    m_lineThickness = value;
    std::vector<QPointer<TKuVectorObject>> changed;
    for (TKuVectorObject *object : m_objects.Entries()) {
        if (!object->GetSelected())
            continue;
        if (object->GetLineThickness() != double(value))
            changed.emplace_back(object);
        object->SetLineThickness(value);
        object->Update(nullptr);
    }
    ReportRestyled(changed);
}

void TKuVectorDraw::SetMarkerSize(float value)
{
    if (SameSingle(m_markerSize, value))
        return;
    m_markerSize = value;
    for (TKuVectorObject *object : m_objects.Entries())
        if (object->GetSelected())
            object->Update(nullptr);
}

// ---- events ---------------------------------------------------------------------------------

void TKuVectorDraw::Fire(const TNotifyEvent &event, QObject *sender)
{
    if (event)
        event(sender);
}

// An object that a load still holds is not in the drawing yet: its changes are told to no one.

void TKuVectorDraw::DoObjectChanged(TKuVectorObject *object)
{
    if (!IsHeld(object))
        Fire(OnObjectChanged, object);
}

void TKuVectorDraw::DoObjectSelected(TKuVectorObject *object)
{
    if (!IsHeld(object))
        Fire(OnObjectSelected, object);
}

void TKuVectorDraw::DoObjectDeselected(TKuVectorObject *object)
{
    if (!IsHeld(object))
        Fire(OnObjectDeselected, object);
}

void TKuVectorDraw::DoObjectDataChanged(TKuVectorObject *object)
{
    if (!IsHeld(object))
        Fire(OnObjectDataChanged, object);
}

void TKuVectorDraw::DoObjectInserted(TKuVectorObject *object)
{
    {
        TUpdateGuard bracket(this);
        SetHitTestAll(true);
    }
    Fire(OnObjectInserted, object);
}

void TKuVectorDraw::SetHitTestAll(bool value)
{
    m_allHitTestOn = value;
    for (TKuVectorObject *object : m_objects.Entries())
        object->SetHitTest(value);
}
