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
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <unordered_set>
#include <utility>
#include <vector>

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
    // Still inside the bracket while finishing, so that nothing in it waits again.
    if (m_treeUpdateDepth == 1)
        FinishTreeUpdate();
    if (--m_treeUpdateDepth == 0)
        TreeViewMain->setUpdatesEnabled(true);
}

void TFormMain::FinishTreeUpdate()
{
    RemovePendingItems();
    if (std::exchange(m_pendingTreeChanges.Selection, false))
        SelectItemsOfSelectedObjects();
    if (std::exchange(m_pendingTreeChanges.Totals, false))
        ComputeTotals();
}

void TFormMain::RemovePendingItems()
{
    std::unordered_set<const QTreeWidgetItem *> gone;
    gone.swap(m_pendingTreeChanges.RemovedItems);
    if (gone.empty())
        return;
    std::vector<QTreeWidgetItem *> staying;
    std::vector<std::pair<int, int>> runs; // first row and row count
    for (int i = 0; i < TreeViewMain->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = TreeViewMain->topLevelItem(i);
        if (gone.count(item) == 0)
            staying.push_back(item);
        else if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.emplace_back(i, 1);
    }
    if (staying.empty())
        TreeViewMain->clear();
    // Each removal of rows visits every expanded item and selection range that stays, so many
    // scattered runs are removed by giving the tree the staying items anew.
    else if (runs.size() <= 1)
        RemoveItemRuns(runs);
    else
        KeepOnlyItems(staying);
}

void TFormMain::RemoveItemRuns(const std::vector<std::pair<int, int>> &runs)
{
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        TreeViewMain->model()->removeRows(run->first, run->second);
}

void TFormMain::KeepOnlyItems(const std::vector<QTreeWidgetItem *> &staying)
{
    std::vector<bool> expanded;
    expanded.reserve(staying.size());
    for (const QTreeWidgetItem *item : staying)
        expanded.push_back(item->isExpanded());
    const std::unordered_set<QTreeWidgetItem *> kept(staying.begin(), staying.end());
    for (QTreeWidgetItem *item : TreeViewMain->invisibleRootItem()->takeChildren())
        if (kept.count(item) == 0)
            delete item;
    TreeViewMain->addTopLevelItems(QList<QTreeWidgetItem *>(staying.begin(), staying.end()));
    for (std::size_t i = 0; i < staying.size(); ++i)
        if (expanded[i])
            staying[i]->setExpanded(true);
    m_pendingTreeChanges.Selection = true;
}

void TFormMain::SelectItem(QTreeWidgetItem *item, bool selected)
{
    // Inside the bracket the items follow their objects once, when it closes.
    if (TreeInUpdate())
        m_pendingTreeChanges.Selection = true;
    else
        item->setSelected(selected);
}

void TFormMain::SelectItemsOfSelectedObjects()
{
    const QAbstractItemModel *model = TreeViewMain->model();
    const int lastColumn = TreeViewMain->columnCount() - 1;
    QItemSelection selection;
    for (const QItemSelectionRange &range : TreeViewMain->selectionModel()->selection())
        if (range.parent().isValid())
            selection.append(range);
    // Runs of items whose objects are selected, each one range.
    const int count = TreeViewMain->topLevelItemCount();
    int runStart = -1;
    for (int i = 0; i <= count; ++i) {
        const TKuVectorObject *object =
            i < count ? ObjectOfItem(TreeViewMain->topLevelItem(i)) : nullptr;
        const bool selected = object != nullptr && object->GetSelected();
        if (selected && runStart < 0) {
            runStart = i;
        } else if (!selected && runStart >= 0) {
            selection.select(model->index(runStart, 0), model->index(i - 1, lastColumn));
            runStart = -1;
        }
    }
    TreeViewMain->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

bool TFormMain::IsNodeEditable(const QObject *object)
{
    return IsExactly<TKuVectorObjectPolygon>(object) ||
           IsExactly<TKuVectorObjectPolyline>(object) ||
           IsExactly<TKuVectorObjectPolygonMagicWand>(object) ||
           IsExactly<TKuVectorObjectBezier>(object) ||
           IsExactly<TKuVectorObjectBezierClosed>(object);
}

bool TFormMain::AtMostOneObjectSelected() const
{
    // Stops at the second selected object: selecting all, that is the second in the list.
    int selected = 0;
    for (int i = 0; i < VectorDraw->GetObjectCount() && selected < 2; ++i)
        selected += VectorDraw->IsObjectSelected(i) ? 1 : 0;
    return selected <= 1;
}

TKuVectorObject *TFormMain::ObjectOfItem(const QTreeWidgetItem *item) const
{
    // An item whose object has been deleted waits for its removal.
    if (item == nullptr || item->parent() != nullptr ||
        m_pendingTreeChanges.RemovedItems.count(item) > 0)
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
    if (TreeInUpdate())
        m_pendingTreeChanges.Totals = true;
    else
        ComputeTotals();
}

void TFormMain::ComputeTotals()
{
    ++m_totalsWalks;
    const QString areaCaption = _("Area");
    double total = 0;
    TKuPropertyType propertyType = ptNone;
    TKuPropertyUnitType unitType = putNone;
    for (int i = 0; i < TreeViewMain->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = TreeViewMain->topLevelItem(i);
        ++m_totalsItemsVisited;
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
        TTreeUpdateGuard treeUpdate(this);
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
                TTreeUpdateGuard treeUpdate(this);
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
        LetPendingEventsRunNowAndThen();
    Modified = true;
}

void TFormMain::LetPendingEventsRunNowAndThen()
{
    // Often enough for the window to stay alive through a long run of insertions, rarely
    // enough that the passes do not add up with the objects.
    constexpr qint64 PassIntervalMs = 50;
    if (m_sincePendingEvents.isValid() && m_sincePendingEvents.elapsed() < PassIntervalMs)
        return;
    LetPendingEventsRun();
    m_sincePendingEvents.start();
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
        SelectItem(item, true);
    if (object->GetStrokeColor() != VectorDraw->GetStrokeColor() && AtMostOneObjectSelected()) {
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
        SelectItem(item, false);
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
        {
            TTreeUpdateGuard treeUpdate(this);
            VectorDraw->UpdateAllObjects();
            UpdateAllTreeItems();
        }
        TreeViewMain->updateGeometry();
        Modified = true;
    }
    if (QTreeWidgetItem *item = ItemOfObject(object)) {
        object->TreeViewItem = nullptr;
        if (TreeInUpdate())
            m_pendingTreeChanges.RemovedItems.insert(item);
        else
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
    TTreeUpdateGuard treeUpdate(this);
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
