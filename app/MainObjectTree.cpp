// TFormMain: the object tree with one item per measurement object and a row per measured
// value, the totals above it, and the handlers of the document's events.
#include "app/Main.h"

#include "app/ColorComboBox.h"
#include "app/DialogRunner.h"
#include "app/SyncTrackBarEdit.h"
#include "document/FrameKuVectorBox.h"
#include "document/KuVectorDraw.h"
#include "document/Scale.h"
#include "foundation/Brevix.h"
#include "foundation/DrawingCalibration.h"
#include "foundation/Propertytools.h"
#include "objects/KuVectorObject.h"
#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"
#include "objects/KuVectorObjectDxf.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "objects/KuVectorObjectPolyline.h"
#include "objects/KuVectorObjectScale.h"
#include "objects/KuVectorObjectText.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int CaptionColumn = 0;
constexpr int ValueColumn = 1;
constexpr int ObjectRole = Qt::UserRole;

template <typename Class> bool IsExactly(const QObject *object)
{
    return object != nullptr && object->metaObject() == &Class::staticMetaObject;
}

// The ruler's length in the program's number format, for the calibration dialog.
QString RulerLengthText(const TKuVectorObjectScale *ruler)
{
    return FormatPropValue(ruler->GetLength(), ptFloat, putNone, 1.0, QString());
}

// Removes the one object; other objects may still be selected, in multi-insert mode the one
// finished before.
void DeleteOnly(TKuVectorDraw &draw, const TKuVectorObject *object)
{
    for (int i = draw.GetObjectCount() - 1; i >= 0; --i)
        if (draw.GetObject(i) == object) {
            draw.DeleteObject(i);
            return;
        }
}

} // namespace

// ---- items --------------------------------------------------------------------------------------

void TFormMain::TreeBeginUpdate()
{
    if (m_treeUpdateDepth++ == 0)
        TreeViewMain->setUpdatesEnabled(false);
}

void TFormMain::TreeEndUpdate()
{
    if (m_treeUpdateDepth == 0)
        return;
    if (--m_treeUpdateDepth == 0)
        TreeViewMain->setUpdatesEnabled(true);
}

bool TFormMain::IsNodeEditable(const QObject *object)
{
    return IsExactly<TKuVectorObjectPolygon>(object) ||
           IsExactly<TKuVectorObjectPolyline>(object) ||
           IsExactly<TKuVectorObjectPolygonMagicWand>(object) ||
           IsExactly<TKuVectorObjectBezier>(object) ||
           IsExactly<TKuVectorObjectBezierClosed>(object);
}

TKuVectorObject *TFormMain::ObjectOfItem(const QTreeWidgetItem *item) const
{
    if (item == nullptr || item->parent() != nullptr)
        return nullptr;
    return qobject_cast<TKuVectorObject *>(
        item->data(CaptionColumn, ObjectRole).value<QObject *>());
}

QTreeWidgetItem *TFormMain::ItemOfObject(const TKuVectorObject *object)
{
    return object != nullptr ? static_cast<QTreeWidgetItem *>(object->TreeViewItem) : nullptr;
}

void TFormMain::AddTreeItem(TKuVectorObject *object)
{
    TTreeUpdateGuard treeUpdate(this);
    auto *item = new QTreeWidgetItem(TreeViewMain);
    item->setText(CaptionColumn, object->GetCaption());
    item->setData(CaptionColumn, ObjectRole, QVariant::fromValue<QObject *>(object));
    if (SelectNewTreeItems)
        item->setSelected(true);
    object->TreeViewItem = item;
    const TKuPropertyList &values = object->GetValueList();
    for (int i = 0; i < values.Count(); ++i) {
        const TKuPropertyDetails &details = values.Details(i);
        auto *row = new QTreeWidgetItem(item);
        row->setText(CaptionColumn, details.Caption());
        row->setText(ValueColumn,
                     FormatPropValueNoUnit(GetObjectPropValue(object, values.Name(i)),
                                           details.KuPropertyType(), details.KuPropertyUnitType(),
                                           m_frame->PixelsPerUnit(), m_frame->UnitText()));
        row->setTextAlignment(ValueColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (SelectNewTreeItems)
        item->setExpanded(true);
}

void TFormMain::UpdateTreeItem(TKuVectorObject *object)
{
    QTreeWidgetItem *item = ItemOfObject(object);
    if (item == nullptr)
        return;
    {
        TTreeUpdateGuard treeUpdate(this);
        item->setText(CaptionColumn, object->GetCaption());
        const TKuPropertyList &values = object->GetValueList();
        for (int i = 0; i < values.Count(); ++i) {
            const TKuPropertyDetails &details = values.Details(i);
            for (int r = 0; r < item->childCount(); ++r) {
                QTreeWidgetItem *row = item->child(r);
                if (row->text(CaptionColumn) != details.Caption())
                    continue;
                row->setText(ValueColumn,
                             FormatPropValue(GetObjectPropValue(object, values.Name(i)),
                                             details.KuPropertyType(), details.KuPropertyUnitType(),
                                             m_frame->PixelsPerUnit(), m_frame->UnitText()));
                break;
            }
        }
    }
    TreeViewMain->viewport()->update();
    UpdateTotals();
}

void TFormMain::UpdateAllTreeItems()
{
    if (VectorDraw == nullptr)
        return;
    TTreeUpdateGuard treeUpdate(this);
    for (int i = 0; i < VectorDraw->GetObjectCount(); ++i)
        UpdateTreeItem(VectorDraw->GetObject(i));
}

void TFormMain::UpdateTotals()
{
    if (TreeViewMain == nullptr)
        return;
    const QString areaCaption = _("Area");
    double total = 0;
    TKuPropertyType propertyType = ptNone;
    TKuPropertyUnitType unitType = putNone;
    for (int i = 0; i < TreeViewMain->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = TreeViewMain->topLevelItem(i);
        TKuVectorObject *object = ObjectOfItem(item);
        if (object == nullptr)
            continue;
        const TKuPropertyList &values = object->GetValueList();
        for (int r = 0; r < item->childCount() && r < values.Count(); ++r) {
            if (item->child(r)->text(CaptionColumn) != areaCaption)
                continue;
            total += GetObjectPropValue(object, QStringLiteral("Area")).toDouble();
            propertyType = values.Details(r).KuPropertyType();
            unitType = values.Details(r).KuPropertyUnitType();
        }
    }
    EditTotalArea->setText(FormatPropValue(total, propertyType, unitType, m_frame->PixelsPerUnit(),
                                           m_frame->UnitText()));
    EditObjectCount->setText(QString::number(TreeViewMain->topLevelItemCount()));
}

void TFormMain::RefreshAllObjects()
{
    if (VectorDraw == nullptr)
        return;
    {
        TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
        for (int i = 0; i < VectorDraw->GetObjectCount(); ++i)
            VectorDraw->GetObject(i)->Update(nullptr);
    }
    UpdateAllTreeItems();
    TreeViewMain->viewport()->update();
}

void TFormMain::ApplyCalibration()
{
    if (FormScale == nullptr)
        return;
    m_frame->SetUnitText(FormScale->Unit());
    m_frame->SetPixelsPerUnit(
        CalibrationScale(FormScale->ImageDistance(), FormScale->RealDistance()));
    m_frame->update();
}

// ---- document events ------------------------------------------------------------------------

void TFormMain::VectorDrawObjectChanged(QObject *Sender)
{
    auto *object = qobject_cast<TKuVectorObject *>(Sender);
    if (object == nullptr)
        return;
    // Also a moved ruler whose length the calibration cannot take is a change to save.
    Modified = true;
    if (IsExactly<TKuVectorObjectScale>(object)) {
        if (FormScale == nullptr)
            return;
        FormScale->EditImageDistance()->setText(
            RulerLengthText(static_cast<TKuVectorObjectScale *>(object)));
        // Real distance and unit stay; an image distance it cannot take changes nothing.
        if (!FormScale->ReadInput()) {
            FormScale->ReportRefusedInput();
            return;
        }
        ApplyCalibration();
        UpdateAllTreeItems();
        VectorDraw->UpdateAllObjects();
    } else {
        if (VectorDraw->GetSelectedObjectCount() == 1)
            UpdateTreeItem(object);
        else
            UpdateAllTreeItems();
        RefreshPropertyEditor(object);
    }
}

void TFormMain::VectorDrawObjectDataChanged(QObject *Sender)
{
    auto *object = qobject_cast<TKuVectorObject *>(Sender);
    if (object == nullptr)
        return;
    UpdateTreeItem(object);
    Modified = true;
}

void TFormMain::VectorDrawObjectInserted(QObject *Sender)
{
    auto *object = qobject_cast<TKuVectorObject *>(Sender);
    if (object == nullptr)
        return;
    object->SetPopupMenu(PopupMenuObject);
    if (IsExactly<TKuVectorObjectScale>(object)) {
        auto *ruler = static_cast<TKuVectorObjectScale *>(object);
        if (ruler->CreatedInteractively() && FormScale != nullptr) {
            FormScale->EditImageDistance()->setText(RulerLengthText(ruler));
            if (RunDialogModal(*FormScale) == QDialog::Accepted) {
                ApplyCalibration();
                UpdateAllTreeItems();
                ruler->Update(nullptr);
                VectorDraw->UpdateAllObjects();
            } else {
                VectorDraw->DeleteObject(VectorDraw->GetScaleIndex());
            }
        }
    } else {
        bool removed = false;
        if (IsExactly<TKuVectorObjectText>(object)) {
            QString text = object->GetUserText();
            if (object->CreationIndex == 2) {
                if (AskObjectText(text)) {
                    object->SetUserText(text);
                    object->Update(nullptr);
                } else {
                    DeleteOnly(*VectorDraw, object);
                    removed = true;
                }
            }
        } else if (IsExactly<TKuVectorObjectDxf>(object) && object->CreationIndex > 0) {
            QString pathData;
            if (AskDxfPathData(pathData)) {
                static_cast<TKuVectorObjectDxf *>(object)->SetPathData(pathData);
                object->Update(nullptr);
            } else {
                DeleteOnly(*VectorDraw, object);
                removed = true;
            }
        }
        if (!removed) {
            AddTreeItem(object);
            RefreshPropertyEditor(object);
            UpdateTotals();
        }
    }
    if (!TreeInUpdate())
        LetPendingEventsRun();
    Modified = true;
}

void TFormMain::VectorDrawObjectSelected(QObject *Sender)
{
    auto *object = qobject_cast<TKuVectorObject *>(Sender);
    if (object == nullptr)
        return;
    const bool nodeEditable = IsNodeEditable(object);
    SpeedButtonInsertNode->setEnabled(nodeEditable);
    SpeedButtonDeleteNode->setEnabled(nodeEditable);
    if (QTreeWidgetItem *item = ItemOfObject(object))
        item->setSelected(true);
    if (object->GetStrokeColor() != VectorDraw->GetStrokeColor() &&
        VectorDraw->GetSelectedObjectCount() <= 1) {
        VectorDraw->SetStrokeColor(object->GetStrokeColor());
        // Shown only: the box's change handler does not run for this.
        ComboColorBoxStroke->SetColor(object->GetStrokeColor());
    }
    object->BringToFront();
}

void TFormMain::VectorDrawObjectDeselected(QObject *Sender)
{
    ClosePropertyEditor();
    auto *object = qobject_cast<TKuVectorObject *>(Sender);
    if (QTreeWidgetItem *item = ItemOfObject(object))
        item->setSelected(false);
}

void TFormMain::VectorDrawObjectDeleted(QObject *Sender)
{
    auto *object = qobject_cast<TKuVectorObject *>(Sender);
    if (object == nullptr)
        return;
    if (IsNodeEditable(object)) {
        SpeedButtonInsertNode->setEnabled(false);
        SpeedButtonDeleteNode->setEnabled(false);
    }
    if (IsExactly<TKuVectorObjectScale>(object)) {
        if (FormScale != nullptr) {
            FormScale->SetUnit(QStringLiteral("px"));
            FormScale->SetImageDistance(1);
            FormScale->SetRealDistance(1);
            FormScale->EditImageDistance()->clear();
            FormScale->NumberBoxRealDistance()->clear();
            FormScale->ComboEditUnit()->setCurrentIndex(0);
        }
        m_frame->SetPixelsPerUnit(1);
        m_frame->SetUnitText(QStringLiteral("px"));
        m_frame->update();
        VectorDraw->UpdateAllObjects();
        UpdateAllTreeItems();
        TreeViewMain->updateGeometry();
        Modified = true;
    }
    if (QTreeWidgetItem *item = ItemOfObject(object)) {
        object->TreeViewItem = nullptr;
        delete item;
        UpdateTotals();
        Modified = true;
    }
}

void TFormMain::VectorDrawInsertModeChanged(TKuVectorInsertMode vim)
{
    if (vim == vimSelect)
        SpeedButtonArrow->setChecked(true);
}

void TFormMain::VectorDrawScaleChanged(QObject *)
{
    if (m_frame == nullptr)
        return;
    ApplyCalibration();
    UpdateAllTreeItems();
    VectorDraw->UpdateAllObjects();
}

// ---- the tree's own commands ----------------------------------------------------------------

void TFormMain::TreeViewMainClick()
{
    if (VectorDraw == nullptr)
        return;
    for (int i = 0; i < TreeViewMain->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = TreeViewMain->topLevelItem(i);
        TKuVectorObject *object = ObjectOfItem(item);
        if (object == nullptr)
            continue;
        if (item->isSelected() && !object->GetSelected()) {
            object->SetSelected(true);
            // Brings the selected object into view at the current zoom.
            SyncZoom->TrackBarChange(this);
        } else if (!item->isSelected() && object->GetSelected()) {
            object->SetSelected(false);
        }
    }
}

void TFormMain::MenuItemPopupTreeViewExpandAllClick()
{
    TreeViewMain->expandAll();
}

void TFormMain::MenuItemPopupTreeViewCollapseAllClick()
{
    TreeViewMain->collapseAll();
}

void TFormMain::ComboColorBoxStrokeChange()
{
    if (VectorDraw != nullptr)
        VectorDraw->SetStrokeColor(ComboColorBoxStroke->Color());
}
