// TKuVectorDraw: the drawing tool, the surface's mouse input, selection and the creators.
#include "document/KuVectorDraw.h"

#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectScale.h"

#include <QGraphicsItem>

namespace {

// The tools that keep the selection and the hit testing of the objects.
bool KeepsSelection(TKuVectorInsertMode mode)
{
    return mode == vimSelect || mode == vimInsertNode || mode == vimDeleteNode;
}

} // namespace

void TKuVectorDraw::SetKuVectorInsertMode(TKuVectorInsertMode mode)
{
    if (mode == m_insertMode)
        return;
    m_insertMode = mode;
    if (!KeepsSelection(mode)) {
        DeselectAll();
        TUpdateGuard bracket(this);
        SetHitTestAll(false);
    }
    if (OnInsertModeChanged)
        OnInsertModeChanged(mode);
    TKuVectorObject *unfinished = ObjectUnderConstruction;
    if (unfinished != nullptr && unfinished->GetCreating() && unfinished->CreationUnfinished()) {
        DeselectAll();
        DraggedMarker = nullptr;
        delete unfinished; // it leaves the list and ObjectUnderConstruction by itself
        ObjectUnderConstruction = nullptr;
    }
}

void TKuVectorDraw::ScrollBoxDrawMouseDown(QGraphicsItem *sender, Qt::MouseButton,
                                           Qt::KeyboardModifiers shift, double x, double y)
{
    if (ObjectUnderConstruction != nullptr)
        return;
    const TPointD p = sender != nullptr ? sender->mapToScene(QPointF(x, y)) : TPointD(x, y);
    switch (m_insertMode) {
    case vimSelect:
        if (!shift.testFlag(Qt::ShiftModifier)) {
            DeselectAll();
            RubberBandStart = TPointF(float(p.x()), float(p.y()));
            RubberBandActive = true;
        }
        {
            TUpdateGuard bracket(this);
            SetHitTestAll(true);
        }
        break;
    case vimScale: {
        auto *ruler = new TKuVectorObjectScale(this, p, p, true);
        ruler->SetSelected(true);
        ObjectUnderConstruction = ruler;
        ruler->SetDrawArrow(true);
        break;
    }
    case vimLine: {
        auto *line = new TKuVectorObjectLine(this, p, p, true);
        line->SetStrokeColor(m_strokeColor);
        line->SetSelected(true);
        ObjectUnderConstruction = line;
        line->SetDrawArrow(true);
        break;
    }
    default:
        CreateObjectByTool(p);
        break;
    }
}

void TKuVectorDraw::ScrollBoxDrawMouseMove(QGraphicsItem *sender, Qt::KeyboardModifiers shift,
                                           double x, double y)
{
    if (DraggedMarker != nullptr)
        DraggedMarker->HandleMouseMove(sender, shift, x, y);
    else if (RubberBandActive)
        DragRubberBand(sender != nullptr ? sender->mapToScene(QPointF(x, y)) : TPointD(x, y));
}

void TKuVectorDraw::ScrollBoxDrawMouseUp(QGraphicsItem *sender, Qt::MouseButton,
                                         Qt::KeyboardModifiers, double x, double y)
{
    if (DraggedMarker != nullptr)
        DraggedMarker->HandleMouseUp(sender, Qt::LeftButton, Qt::NoModifier, 0, 0);
    else if (ObjectUnderConstruction == nullptr && m_insertMode == vimMagicWand)
        UseMagicWand(sender != nullptr ? sender->mapToScene(QPointF(x, y)) : TPointD(x, y));
    FinishRubberBand();
}

void TKuVectorDraw::DeselectAll()
{
    TUpdateGuard bracket(this);
    for (TKuVectorObject *object : m_objects.Entries())
        if (object->GetSelected())
            object->SetSelected(false);
}

TKuVectorObject *TKuVectorDraw::FindObjectAt(TPointF point, TKuVectorObject *current) const
{
    TKuVectorObject *firstOther = nullptr;
    bool currentPassed = false;
    for (TKuVectorObject *object : m_objects.Entries()) {
        const PaintBoxItem *box = object->GetPaintBox();
        if (box == nullptr || !box->PointInObject(point))
            continue;
        if (object == current) {
            currentPassed = true;
            continue;
        }
        if (currentPassed)
            return object;
        if (firstOther == nullptr)
            firstOther = object;
    }
    return firstOther;
}

void TKuVectorDraw::MoveSelected(float dx, float dy, TKuVectorObject *except)
{
    for (int i = GetObjectCount() - 1; i >= 0; --i) {
        TKuVectorObject *object = GetObject(i);
        if (object != nullptr && object != except && object->GetSelected())
            object->MoveBy(dx, dy);
    }
}

void TKuVectorDraw::SetRulerVisible(bool visible)
{
    if (TKuVectorObject *ruler = GetObject(GetScaleIndex())) {
        if (ruler->GetSelected())
            ruler->SetSelected(false);
        if (ruler->GetPaintBox() != nullptr)
            ruler->GetPaintBox()->setVisible(visible);
    }
    m_rulerVisible = visible;
}

TKuVectorObjectScale *TKuVectorDraw::AddScaleFromPoints(TPointF p1, TPointF p2, bool select)
{
    auto *ruler = new TKuVectorObjectScale(this, p1, p2, select);
    ruler->SetSelected(select);
    return ruler;
}
