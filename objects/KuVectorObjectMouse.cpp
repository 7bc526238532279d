// The whole-object mouse protocol of TKuVectorObject: selection on a press, dragging the whole
// object, and the release.
#include "objects/KuVectorObject.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"

#include <QPointer>

namespace {

// One drag step at a time for all objects: a step that arrives while another runs is dropped.
bool dragStepRunning = false;

} // namespace

void TKuVectorObject::PaintBoxMouseDown(PaintBoxItem &, const ItemMouseInput &input)
{
    if (input.button != Qt::LeftButton && input.button != Qt::RightButton)
        return;
    Dragging = true;
    DragStart = input.scenePos;
    SelectOnPress(input);
}

void TKuVectorObject::SelectOnPress(const ItemMouseInput &input)
{
    TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
    const bool ctrl = input.modifiers.testFlag(Qt::ControlModifier);
    const bool shift = input.modifiers.testFlag(Qt::ShiftModifier);
    if (Selected && ctrl) {
        TKuVectorObject *below = VectorDraw->FindObjectAt(input.scenePos, this);
        if (below != nullptr) {
            SetSelected(false);
            VectorDraw->DeselectAll();
            below->SetSelected(true);
        }
    } else if (Selected && shift) {
        SetSelected(false);
    } else if (!Selected) {
        if (!shift)
            VectorDraw->DeselectAll();
        SetSelected(true);
    }
}

void TKuVectorObject::PaintBoxMouseMove(PaintBoxItem &sender, const ItemMouseInput &input)
{
    if (dragStepRunning)
        return;
    dragStepRunning = true;
    if (Dragging)
        DragBy(input);
    else
        VectorDraw->ScrollBoxDrawMouseMove(&sender, input.modifiers, input.localPos.x(),
                                           input.localPos.y());
    dragStepRunning = false;
}

void TKuVectorObject::DragBy(const ItemMouseInput &input)
{
    // Scene positions are picture pixels: the view's transform already holds the zoom and
    // the screen scale.
    const TPointF mouse = input.scenePos;
    {
        TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
        const float dx = static_cast<float>(mouse.x() - DragStart.x());
        const float dy = static_cast<float>(mouse.y() - DragStart.y());
        MoveBy(dx, dy);
        if (VectorDraw->GetSelectedObjectCount() > 1)
            VectorDraw->MoveSelected(dx, dy, this);
    }
    DragStart = mouse;
    if (VectorDraw->GetKuVectorInsertMode() == vimInsertNode)
        VectorDraw->SetKuVectorInsertMode(vimSelect);
}

void TKuVectorObject::PaintBoxMouseUp(PaintBoxItem &, const ItemMouseInput &input)
{
    const QPointer<TKuVectorObject> self(this);
    VectorDraw->DoObjectChanged(this);
    if (!self)
        return; // the handler deleted the object
    BringMarkersToFront();
    Dragging = false;
    if (input.button != Qt::RightButton || !PopupMenu || !Selected)
        return;
    if (VectorDraw->GetSelectedObjectCount() >= 2) {
        VectorDraw->DeselectAll();
        SetSelected(true);
    }
    PopupMenu->popup(input.screenPos.toPoint());
}

void TKuVectorObject::PaintBoxMouseEnter(PaintBoxItem &)
{
    m_pointerInside = true;
    SetSizeAllCursor(true);
}

void TKuVectorObject::PaintBoxMouseLeave(PaintBoxItem &)
{
    m_pointerInside = false;
    SetSizeAllCursor(false);
}
