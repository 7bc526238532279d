#include "MainWindowFixture.h"

#include "app/ColorComboBox.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"
#include "objects/KuVectorObjectText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

namespace {

class ObjectTree : public MainWindowFixture {
protected:
    ObjectTree()
    {
        QLocale::setDefault(QLocale::c());
        SetPicture();
    }
    ~ObjectTree() override { QLocale::setDefault(QLocale::system()); }

    // A rectangle of width x height pixels with its top-left corner at (x, y).
    TKuVectorObjectRectangle *AddRectangle(double x, double y, double width, double height)
    {
        return Insert(new TKuVectorObjectRectangle(draw, {x, y}, {x + width, y},
                                                   {x + width, y + height}, {x, y + height},
                                                   {x + width / 2, y - 20}, false));
    }
    TKuVectorObjectLine *AddLine(QPointF from, QPointF to)
    {
        return Insert(new TKuVectorObjectLine(draw, from, to, false));
    }
    // 10 picture pixels per millimetre.
    void CalibrateInMillimetres()
    {
        FormScale->SetUnit("mm");
        FormScale->SetImageDistance(100);
        FormScale->SetRealDistance(10);
        draw->OnScaleChanged(nullptr);
    }
    QStringList RowCaptions(int item) const
    {
        QStringList captions;
        const QTreeWidgetItem *top = Tree().topLevelItem(item);
        for (int r = 0; r < top->childCount(); ++r)
            captions << top->child(r)->text(0);
        return captions;
    }
    // A ruler drawn with the mouse, finished as the release of its second handle finishes it.
    void DrawRuler(QPointF from, QPointF to)
    {
        auto *ruler = new TKuVectorObjectScale(draw, from, to, true);
        DraggedMarker = nullptr;
        ruler->SetCreating(false);
    }
};

TEST_F(ObjectTree, EmptyDocumentShowsZeroInBothTotals)
{
    form->UpdateTotals();
    EXPECT_EQ(form->EditTotalArea->text(), "0");
    EXPECT_EQ(form->EditObjectCount->text(), "0");
}

TEST_F(ObjectTree, InsertedObjectGetsItsItemWithOneRowPerValue)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10, 10, 50, 30);

    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    QTreeWidgetItem *item = Tree().topLevelItem(0);
    EXPECT_EQ(item->text(0), "Rectangle");
    EXPECT_EQ(rectangle->TreeViewItem, item);
    EXPECT_EQ(form->ObjectOfItem(item), rectangle);
    EXPECT_EQ(RowCaptions(0), QStringList({"Area", "Perimeter", "Width", "Height", "Angle"}));
    // Rows written on insertion show no unit.
    EXPECT_EQ(RowValue(0, "Area"), "1500.00");
    EXPECT_EQ(RowValue(0, "Width"), "50.00");
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->isExpanded());
    EXPECT_EQ(rectangle->GetPopupMenu(), form->PopupMenuObject);
    EXPECT_EQ(form->EditTotalArea->text(), "1500.00 px");
    EXPECT_EQ(form->EditObjectCount->text(), "1");
    EXPECT_TRUE(form->Modified);
}

TEST_F(ObjectTree, NewItemsStayUnselectedWhileLoading)
{
    form->SelectNewTreeItems = false;
    AddRectangle(10, 10, 50, 30);
    EXPECT_FALSE(Tree().topLevelItem(0)->isSelected());
    EXPECT_FALSE(Tree().topLevelItem(0)->isExpanded());
}

TEST_F(ObjectTree, LineShowsItsLengthWithoutUnitUntilItChanges)
{
    TKuVectorObjectLine *line = AddLine({10, 10}, {40, 50});
    EXPECT_EQ(RowValue(0, "Length"), "50.00");
    line->SetMarkerPoint(1, 70, 90);
    EXPECT_EQ(RowValue(0, "Length"), "100.00 px");
    EXPECT_EQ(RowValue(0, "Angle"), "53.13 °");
}

TEST_F(ObjectTree, TagJoinsTheItemText)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10, 10, 50, 30);
    form->Modified = false;
    rectangle->SetTag("north field");
    EXPECT_EQ(Tree().topLevelItem(0)->text(0), "Rectangle (north field)");
    EXPECT_TRUE(form->Modified);
}

TEST_F(ObjectTree, TotalAddsTheAreasOfAreaObjectsOnly)
{
    AddRectangle(10, 10, 50, 30);
    AddLine({0, 0}, {100, 100});
    AddRectangle(100, 100, 20, 10);
    EXPECT_EQ(form->EditTotalArea->text(), "1700.00 px");
    EXPECT_EQ(form->EditObjectCount->text(), "3");
}

TEST_F(ObjectTree, CalibrationRewritesRowsAndTotalsInTheUnit)
{
    AddRectangle(10, 10, 50, 30);
    CalibrateInMillimetres();
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 10.0);
    EXPECT_EQ(RowValue(0, "Area"), "15.00 mm²");
    EXPECT_EQ(RowValue(0, "Width"), "5.00 mm");
    EXPECT_EQ(RowValue(0, "Angle"), "0.00 °");
    EXPECT_EQ(form->EditTotalArea->text(), "15.00 mm²");
}

TEST_F(ObjectTree, CalibrationWithRealDistanceZeroCountsAsOnePixelPerUnit)
{
    FormScale->SetUnit("cm");
    FormScale->SetImageDistance(100);
    FormScale->SetRealDistance(0);
    draw->OnScaleChanged(nullptr);
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 1.0);
    EXPECT_EQ(frame->UnitText(), "cm");
}

TEST_F(ObjectTree, DeletedObjectTakesItsItemAndItsArea)
{
    AddRectangle(10, 10, 50, 30);
    AddRectangle(100, 100, 20, 10);
    form->Modified = false;
    draw->DeleteObject(0);
    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_EQ(form->EditTotalArea->text(), "200.00 px");
    EXPECT_EQ(form->EditObjectCount->text(), "1");
    EXPECT_TRUE(form->Modified);
}

TEST_F(ObjectTree, RulerGetsNoItem)
{
    Insert(new TKuVectorObjectScale(draw, {0, 0}, {100, 0}, false));
    EXPECT_EQ(draw->GetObjectCount(), 1);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_EQ(form->EditObjectCount->text(), "0");
    EXPECT_TRUE(DialogRuns.empty()); // a loaded ruler keeps the calibration it came with
}

TEST_F(ObjectTree, DrawnRulerCalibratesWithTheDialogsAnswer)
{
    AddRectangle(10, 10, 50, 30);
    QString shownImageDistance;
    DialogAnswers.push_back([&](QDialog *dialog) {
        shownImageDistance = FormScale->EditImageDistance()->text();
        FormScale->NumberBoxRealDistance()->setText("20");
        FormScale->ComboEditUnit()->setCurrentText("mm");
        FormScale->ButtonOkClick();
        return dialog->result();
    });
    DrawRuler({0, 0}, {200, 0});

    ASSERT_EQ(DialogRuns.size(), 1u);
    EXPECT_EQ(DialogRuns[0], FormScale);
    EXPECT_EQ(shownImageDistance, "200.00");
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 10.0);
    EXPECT_EQ(RowValue(0, "Area"), "15.00 mm²");
    EXPECT_EQ(draw->GetObjectCount(), 2);
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
}

TEST_F(ObjectTree, DrawnRulerIsRemovedWhenItsCalibrationIsCancelled)
{
    form->Modified = false;
    DrawRuler({0, 0}, {200, 0});
    EXPECT_EQ(DialogRuns.size(), 1u);
    EXPECT_EQ(draw->GetObjectCount(), 0);
    EXPECT_EQ(frame->UnitText(), "px");
    EXPECT_TRUE(form->Modified);
}

TEST_F(ObjectTree, MovedRulerRecalibratesAndKeepsTheRealDistance)
{
    auto *ruler = Insert(new TKuVectorObjectScale(draw, {0, 0}, {100, 0}, false));
    AddRectangle(10, 10, 50, 30);
    FormScale->SetUnit("mm");
    FormScale->SetImageDistance(100);
    FormScale->SetRealDistance(10);
    draw->OnScaleChanged(nullptr);

    ruler->SetMarkerPoint(1, 200, 0);
    EXPECT_EQ(FormScale->EditImageDistance()->text(), "200.00");
    EXPECT_DOUBLE_EQ(FormScale->ImageDistance(), 200.0);
    EXPECT_DOUBLE_EQ(FormScale->RealDistance(), 10.0);
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 20.0);
    EXPECT_EQ(RowValue(0, "Width"), "2.50 mm");
}

TEST_F(ObjectTree, RulerMovedToZeroLengthKeepsTheCalibrationSaysWhyAndIsAChange)
{
    auto *ruler = Insert(new TKuVectorObjectScale(draw, {0, 0}, {100, 0}, false));
    CalibrateInMillimetres();
    const double pixelsPerUnit = frame->PixelsPerUnit();
    form->Modified = false;

    ruler->SetMarkerPoint(1, 0, 0);
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), pixelsPerUnit);
    EXPECT_TRUE(form->Modified);
    const auto messages = modal.CallsOf(ScriptedModalInteraction::TCallKind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Text.startsWith("Error #1101: The ruler has no length"))
        << messages[0].Text.toStdString();

    ruler->SetMarkerPoint(1, 50, 0); // a length again: calibrates, nothing more to say
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), pixelsPerUnit / 2);
    EXPECT_EQ(modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).size(), 1u);
}

TEST_F(ObjectTree, DeletingTheRulerResetsTheCalibrationToPixels)
{
    Insert(new TKuVectorObjectScale(draw, {0, 0}, {100, 0}, false));
    AddRectangle(10, 10, 50, 30);
    CalibrateInMillimetres();
    form->Modified = false;

    draw->DeleteObject(draw->GetScaleIndex());
    EXPECT_EQ(frame->UnitText(), "px");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 1.0);
    EXPECT_EQ(FormScale->Unit(), "px");
    EXPECT_DOUBLE_EQ(FormScale->ImageDistance(), 1.0);
    EXPECT_DOUBLE_EQ(FormScale->RealDistance(), 1.0);
    EXPECT_TRUE(FormScale->EditImageDistance()->text().isEmpty());
    EXPECT_EQ(RowValue(0, "Area"), "1500.00 px");
    EXPECT_TRUE(form->Modified);
}

TEST_F(ObjectTree, SelectionOfObjectsAndItemsMirrorsBothWays)
{
    form->SelectNewTreeItems = false;
    TKuVectorObjectRectangle *first = AddRectangle(10, 10, 50, 30);
    TKuVectorObjectRectangle *second = AddRectangle(100, 100, 20, 10);
    QTreeWidgetItem *firstItem = Tree().topLevelItem(0);
    QTreeWidgetItem *secondItem = Tree().topLevelItem(1);

    first->SetSelected(true);
    EXPECT_TRUE(firstItem->isSelected());
    first->SetSelected(false);
    EXPECT_FALSE(firstItem->isSelected());

    secondItem->setSelected(true);
    form->TreeViewMainClick();
    EXPECT_TRUE(second->GetSelected());
    EXPECT_FALSE(first->GetSelected());
    secondItem->setSelected(false);
    form->TreeViewMainClick();
    EXPECT_FALSE(second->GetSelected());
}

TEST_F(ObjectTree, NodeButtonsFollowTheSelectedObjectsClass)
{
    auto *polygon = Insert(new TKuVectorObjectPolygon(draw, {10, 10}, {80, 20}, false));
    polygon->AddPoint({40, 70}, true);
    TKuVectorObjectLine *line = AddLine({0, 0}, {50, 50});
    form->EnableTools(true);

    polygon->SetSelected(true);
    EXPECT_TRUE(form->SpeedButtonInsertNode->isEnabled());
    EXPECT_TRUE(form->SpeedButtonDeleteNode->isEnabled());
    line->SetSelected(true);
    EXPECT_FALSE(form->SpeedButtonInsertNode->isEnabled());
    polygon->SetSelected(false);
    polygon->SetSelected(true);
    EXPECT_TRUE(form->SpeedButtonDeleteNode->isEnabled());
    draw->DeleteObject(0);
    EXPECT_FALSE(form->SpeedButtonInsertNode->isEnabled());
    EXPECT_FALSE(form->SpeedButtonDeleteNode->isEnabled());
}

TEST_F(ObjectTree, SelectedObjectAloneLendsItsStrokeColourToTheDefault)
{
    TKuVectorObjectRectangle *red = AddRectangle(10, 10, 50, 30);
    red->SetStrokeColor(0xFFFF0000);
    TKuVectorObjectRectangle *blue = AddRectangle(100, 100, 20, 10);
    blue->SetStrokeColor(0xFF0000FF);
    const std::uint32_t original = draw->GetStrokeColor();

    red->SetSelected(true);
    EXPECT_EQ(draw->GetStrokeColor(), 0xFFFF0000);
    EXPECT_EQ(form->ComboColorBoxStroke->Color(), 0xFFFF0000);
    EXPECT_EQ(red->GetStrokeColor(), 0xFFFF0000);

    // With another object selected the default stays, and so does the blue object's colour.
    blue->SetSelected(true);
    EXPECT_EQ(draw->GetStrokeColor(), 0xFFFF0000);
    EXPECT_EQ(blue->GetStrokeColor(), 0xFF0000FF);
    EXPECT_NE(original, 0xFFFF0000);
}

TEST_F(ObjectTree, ColourBoxChangeRecoloursTheSelectedObjects)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10, 10, 50, 30);
    rectangle->SetSelected(true);
    form->ComboColorBoxStroke->setEditText("#FF00FF00");
    emit form->ComboColorBoxStroke->lineEdit()->editingFinished();
    EXPECT_EQ(draw->GetStrokeColor(), 0xFF00FF00);
    EXPECT_EQ(rectangle->GetStrokeColor(), 0xFF00FF00);
}

TEST_F(ObjectTree, DrawnTextObjectAsksForItsText)
{
    auto *text =
        new TKuVectorObjectText(draw, {10, 10}, {110, 10}, {110, 40}, {10, 40}, {60, -10}, false);
    text->CreationIndex = 2;
    text->SetUserText("draft");
    QString offered;
    DialogAnswers.push_back([&](QDialog *dialog) {
        offered = FormTextInput->EditText->text();
        FormTextInput->EditText->setText("Hello");
        dialog->accept();
        return dialog->result();
    });
    Insert(text);
    EXPECT_EQ(DialogRuns, std::vector<QDialog *>{FormTextInput});
    EXPECT_EQ(offered, "draft");
    EXPECT_EQ(text->GetUserText(), "Hello");
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_EQ(RowValue(0, "Text"), "Hello");
}

TEST_F(ObjectTree, DrawnTextObjectIsRemovedWhenItsTextIsCancelled)
{
    auto *text =
        new TKuVectorObjectText(draw, {10, 10}, {110, 10}, {110, 40}, {10, 40}, {60, -10}, false);
    text->CreationIndex = 2;
    text->SetSelected(true); // drawn objects are selected
    form->Modified = false;
    Insert(text); // the dialog is cancelled
    EXPECT_EQ(draw->GetObjectCount(), 0);
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(form->Modified);
}

TEST_F(ObjectTree, LoadedTextObjectAsksNothing)
{
    auto *text =
        new TKuVectorObjectText(draw, {10, 10}, {110, 10}, {110, 40}, {10, 40}, {60, -10}, false);
    text->SetUserText("kept");
    Insert(text);
    EXPECT_TRUE(DialogRuns.empty());
    EXPECT_EQ(text->GetUserText(), "kept");
    EXPECT_EQ(Tree().topLevelItemCount(), 1);
}

TEST_F(ObjectTree, DragOfSeveralSelectedObjectsRewritesEveryItem)
{
    TKuVectorObjectRectangle *first = AddRectangle(10, 10, 50, 30);
    TKuVectorObjectRectangle *second = AddRectangle(100, 100, 20, 10);
    first->SetSelected(true);
    second->SetSelected(true);
    form->VectorDrawObjectChanged(first);
    EXPECT_EQ(RowValue(1, "Width"), "20.00 px");
}

TEST_F(ObjectTree, DecimalPlacesOfTheSettingsRefreshEveryRow)
{
    AddRectangle(10, 10, 50, 30);
    GlobalSettings().SetDecimalPlaces(1);
    EXPECT_EQ(RowValue(0, "Area"), "1500.0 px");
    EXPECT_EQ(form->EditTotalArea->text(), "1500.0 px");
}

TEST_F(ObjectTree, MarkerSizeOfTheSettingsReachesTheDocument)
{
    GlobalSettings().SetMarkerSize(7.5f);
    EXPECT_FLOAT_EQ(draw->GetMarkerSize(), 7.5f);
}

TEST_F(ObjectTree, ExpandAllAndCollapseAll)
{
    form->SelectNewTreeItems = false;
    AddRectangle(10, 10, 50, 30);
    AddRectangle(100, 100, 20, 10);
    form->MenuItemPopupTreeViewExpandAllClick();
    EXPECT_TRUE(Tree().topLevelItem(0)->isExpanded());
    EXPECT_TRUE(Tree().topLevelItem(1)->isExpanded());
    form->MenuItemPopupTreeViewCollapseAllClick();
    EXPECT_FALSE(Tree().topLevelItem(0)->isExpanded());
}

} // namespace
