#include "MainWindowFixture.h"

#include "app/ColorComboBox.h"
#include "app/PropertyEditor.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "foundation/VeltisSettings.h"
#include "objects/KuVectorObjectAngle.h"
#include "objects/KuVectorObjectCircle.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"
#include "objects/KuVectorObjectText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

class MainPropertyWindow : public MainWindowFixture {
protected:
    MainPropertyWindow()
    {
        FormPropertyEditor = new TFormPropertyEditor(form.get());
        SetPicture();
    }
    ~MainPropertyWindow() override
    {
        delete FormPropertyEditor;
        FormPropertyEditor = nullptr;
    }

    TKuVectorObjectRectangle *AddRectangle(double x)
    {
        return Insert(new TKuVectorObjectRectangle(draw, {x, 10}, {x + 40, 10}, {x + 40, 30},
                                                   {x, 30}, {x + 20, 0}, false));
    }
    QCheckBox &PixelBox() const { return *FormPropertyEditor->CheckBoxUsePixelUnit; }

    // 10 picture pixels to the millimetre, as a calibration dialog leaves it.
    void CalibrateInMillimetres()
    {
        FormScale->SetUnit("mm");
        FormScale->SetImageDistance(100);
        FormScale->SetRealDistance(10);
        draw->OnScaleChanged(nullptr);
    }

    template <typename Control> Control *EditorOf(const QString &name) const
    {
        for (int i = 0; i < FormPropertyEditor->RowCount(); ++i) {
            QWidget *control = FormPropertyEditor->Row(i)->DataControl;
            if (control->property("TagString").toString() == name)
                return qobject_cast<Control *>(control);
        }
        return nullptr;
    }

    // Types into an edit (or an editable combo's edit) as a user would, ending with Enter.
    static void Type(QLineEdit *edit, const QString &text)
    {
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The shown properties of the object, as the Properties command opens them.
    void ShowPropertiesOf(TKuVectorObject *object)
    {
        draw->DeselectAll();
        object->SetSelected(true);
        form->ActionShowObjectPropertiesExecute();
        ASSERT_EQ(FormPropertyEditor->CurrentObject, object);
    }

    // A close keeps the window open when the save question is cancelled.
    bool CloseAsksToSave()
    {
        const size_t asked = modal.CallsOf(ScriptedModalInteraction::TCallKind::YesNoCancel).size();
        modal.QueueAnswer(TModalAnswer::Cancel);
        const bool closed = form->close();
        return !closed &&
               modal.CallsOf(ScriptedModalInteraction::TCallKind::YesNoCancel).size() == asked + 1;
    }
};

// Property edits with the number texts of one locale.
class PropertyWindowEdits : public MainPropertyWindow {
protected:
    PropertyWindowEdits() { QLocale::setDefault(QLocale(QLocale::English)); }
    ~PropertyWindowEdits() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(MainPropertyWindow, PropertiesShowTheLastSelectedObjectInTheList)
{
    TKuVectorObjectRectangle *first = AddRectangle(10);
    TKuVectorObjectRectangle *second = AddRectangle(100);
    AddRectangle(200);
    second->SetSelected(true);
    first->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_TRUE(FormPropertyEditor->isVisible());
    EXPECT_EQ(FormPropertyEditor->CurrentObject, second);
}

TEST_F(MainPropertyWindow, PropertiesWithoutSelectionDoNothing)
{
    AddRectangle(10);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_FALSE(FormPropertyEditor->isVisible());
}

TEST_F(MainPropertyWindow, PixelBoxIsHiddenAndCheckedForAnUncalibratedDrawing)
{
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_TRUE(PixelBox().isHidden());
    EXPECT_TRUE(PixelBox().isChecked());
}

TEST_F(MainPropertyWindow, PixelBoxOfACalibratedDrawingSwitchesTheFramesValues)
{
    frame->SetUnitText("mm");
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    EXPECT_FALSE(PixelBox().isHidden());
    EXPECT_FALSE(PixelBox().isChecked());
    PixelBox().setChecked(true);
    EXPECT_TRUE(frame->ValuesInPixels());
    PixelBox().setChecked(false);
    EXPECT_FALSE(frame->ValuesInPixels());
}

TEST_F(MainPropertyWindow, SettingsShowWithoutThePixelBoxAndKeepTheFramesValues)
{
    frame->SetUnitText("mm");
    frame->SetValuesInPixels(true);
    form->ActionProgramSettingsExecute();
    EXPECT_EQ(FormPropertyEditor->CurrentObject, form->SettingsGlobal);
    EXPECT_TRUE(PixelBox().isHidden());
    EXPECT_FALSE(PixelBox().isChecked());
    EXPECT_TRUE(frame->ValuesInPixels());
}

TEST_F(MainPropertyWindow, ShownWindowFollowsTheInsertedObject)
{
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    TKuVectorObjectRectangle *inserted = AddRectangle(100);
    EXPECT_EQ(FormPropertyEditor->CurrentObject, inserted);
}

TEST_F(MainPropertyWindow, HiddenWindowIsLeftAlone)
{
    TKuVectorObjectRectangle *first = AddRectangle(10);
    form->RefreshPropertyEditor(first);
    EXPECT_FALSE(FormPropertyEditor->isVisible());
    EXPECT_EQ(FormPropertyEditor->CurrentObject, nullptr);
}

TEST_F(MainPropertyWindow, DeselectingAnObjectClosesTheWindow)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10);
    rectangle->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    rectangle->SetSelected(false);
    EXPECT_FALSE(FormPropertyEditor->isVisible());
}

TEST_F(MainPropertyWindow, ClosePromptClosesTheWindowFirst)
{
    AddRectangle(10)->SetSelected(true);
    form->ActionShowObjectPropertiesExecute();
    modal.QueueAnswer(TModalAnswer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(FormPropertyEditor->isVisible());
}

TEST_F(PropertyWindowEdits, TypedWidthReachesTreeTotalsAndTheSaveQuestion)
{
    CalibrateInMillimetres();
    TKuVectorObjectRectangle *rectangle = AddRectangle(10); // 4 x 2 mm
    ShowPropertiesOf(rectangle);
    form->Modified = false; // as after a save

    Type(EditorOf<QLineEdit>("Width"), "6");

    EXPECT_DOUBLE_EQ(rectangle->GetWidth(), 60);
    EXPECT_EQ(RowValue(0, "Width"), "6.00 mm");
    EXPECT_EQ(form->EditTotalArea->text(), QString("12.00 mm") + QChar(0x00B2));
    EXPECT_TRUE(form->Modified);
    EXPECT_TRUE(CloseAsksToSave());
}

TEST_F(PropertyWindowEdits, TypedRulerPointRecalibratesAsADragDoes)
{
    auto *ruler = Insert(new TKuVectorObjectScale(draw, {20, 30}, {120, 30}, false));
    CalibrateInMillimetres(); // the ruler's 100 pixels are 10 mm
    Insert(new TKuVectorObjectLine(draw, {10, 60}, {110, 60}, false));
    form->UpdateAllTreeItems();
    ASSERT_EQ(RowValue(0, "Length"), "10.00 mm");
    ShowPropertiesOf(ruler);
    PixelBox().setChecked(true);
    form->Modified = false;

    Type(EditorOf<QLineEdit>("Point2X"), "220"); // 200 pixels for the same 10 mm

    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 20);
    EXPECT_EQ(RowValue(0, "Length"), "5.00 mm");
    EXPECT_TRUE(form->Modified);
}

TEST_F(PropertyWindowEdits, EntryStillBeingTypedIsTakenBeforeTheCloseQuestion)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10);
    ShowPropertiesOf(rectangle);
    form->Modified = false;
    QLineEdit *width = EditorOf<QLineEdit>("Width");
    ASSERT_NE(width, nullptr);
    width->selectAll();
    QTest::keyClicks(width, "55"); // no Enter: the main window is closed from outside

    EXPECT_TRUE(CloseAsksToSave());
    EXPECT_DOUBLE_EQ(rectangle->GetWidth(), 55);
}

TEST_F(PropertyWindowEdits, RefusedWriteLeavesTheMeasurementUnmodified)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10);
    ShowPropertiesOf(rectangle);
    form->Modified = false;
    QLineEdit *width = EditorOf<QLineEdit>("Width");
    ASSERT_NE(width, nullptr);
    width->setProperty("TagString", "NoSuchProperty");

    Type(width, "50");

    EXPECT_FALSE(form->Modified);
    EXPECT_DOUBLE_EQ(rectangle->GetWidth(), 40);
}

class PropertyEditKinds;

// One edit of each editor kind, made as the user makes it.
struct TPropertyEditCase {
    const char *Name;
    void (*Edit)(PropertyEditKinds &test);
    bool (*Took)(const TKuVectorObjectRectangle &rectangle);
};

void PrintTo(const TPropertyEditCase &c, std::ostream *out)
{
    *out << c.Name;
}

class PropertyEditKinds : public PropertyWindowEdits,
                          public ::testing::WithParamInterface<TPropertyEditCase> {
public:
    using MainPropertyWindow::EditorOf;
    using MainPropertyWindow::Type;
};

TEST_P(PropertyEditKinds, EveryEditMarksTheMeasurementModified)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10);
    ShowPropertiesOf(rectangle);
    form->Modified = false;

    GetParam().Edit(*this);

    EXPECT_TRUE(GetParam().Took(*rectangle));
    EXPECT_TRUE(form->Modified);
    EXPECT_TRUE(CloseAsksToSave());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PropertyEditKinds,
    ::testing::Values(
        TPropertyEditCase{
            "LengthInPixels",
            [](PropertyEditKinds &t) { t.Type(t.EditorOf<QLineEdit>("Height"), "35"); },
            [](const TKuVectorObjectRectangle &r) { return r.GetHeight() == 35; }},
        TPropertyEditCase{
            "PlainNumber",
            [](PropertyEditKinds &t) { t.Type(t.EditorOf<QLineEdit>("LineThickness"), "4"); },
            [](const TKuVectorObjectRectangle &r) { return r.GetLineThickness() == 4; }},
        TPropertyEditCase{
            "Text", [](PropertyEditKinds &t) { t.Type(t.EditorOf<QLineEdit>("UserText"), "door"); },
            [](const TKuVectorObjectRectangle &r) { return r.GetUserText() == "door"; }},
        TPropertyEditCase{
            "Choice",
            [](PropertyEditKinds &t) { t.EditorOf<QComboBox>("ShowAutoText")->setCurrentIndex(1); },
            [](const TKuVectorObjectRectangle &r) { return !r.GetShowAutoText(); }},
        TPropertyEditCase{
            "Colour",
            [](PropertyEditKinds &t) {
                t.Type(t.EditorOf<ColorComboBox>("StrokeColor")->lineEdit(), "#FF102030");
            },
            [](const TKuVectorObjectRectangle &r) { return r.GetStrokeColor() == 0xFF102030u; }},
        TPropertyEditCase{
            "FontName",
            [](PropertyEditKinds &t) {
                t.Type(t.EditorOf<QComboBox>("FontName")->lineEdit(), "Serif");
            },
            [](const TKuVectorObjectRectangle &r) { return r.GetFontName() == "Serif"; }}),
    [](const auto &info) { return std::string(info.param.Name); });

struct TCaptionCase {
    const char *Name;
    // Shows the window with an object of the kind (or the settings) in the main window.
    std::function<void(TFormMain &, TKuVectorDraw *)> Show;
};

class CaptionsFit : public MainPropertyWindow,
                    public ::testing::WithParamInterface<TCaptionCase> {};

void ShowSelected(TFormMain &form, TKuVectorObject *object)
{
    object->SetSelected(true);
    form.ActionShowObjectPropertiesExecute();
}

// Whatever the window shows, every caption is whole: its column is at least as wide as the
// caption's text, no caption runs past the window's edge, and the values keep room of their own.
TEST_P(CaptionsFit, EveryCaptionIsShownWhole)
{
    GetParam().Show(*form, draw);
    QApplication::processEvents();
    ASSERT_TRUE(FormPropertyEditor->isVisible());
    ASSERT_GT(FormPropertyEditor->RowCount(), 0);
    const QWidget *viewport = FormPropertyEditor->TreeViewPV->viewport();
    for (int i = 0; i < FormPropertyEditor->RowCount(); ++i) {
        const TPropertyEditorLine *row = FormPropertyEditor->Row(i);
        const QLabel *caption = row->TextLabel;
        const QString text = caption->text();
        const int needed = caption->fontMetrics().horizontalAdvance(text) +
                           caption->contentsMargins().left() + caption->contentsMargins().right();
        EXPECT_GE(caption->width(), needed) << text.toStdString();
        EXPECT_LE(caption->mapTo(viewport, QPoint(caption->width(), 0)).x(), viewport->width())
            << text.toStdString();
        EXPECT_GE(row->Layout->width(), 60) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, CaptionsFit,
    ::testing::Values(
        TCaptionCase{"Settings",
                     [](TFormMain &form, TKuVectorDraw *) { form.ActionProgramSettingsExecute(); }},
        TCaptionCase{"Line",
                     [](TFormMain &form, TKuVectorDraw *draw) {
                         auto *line = new TKuVectorObjectLine(draw, {10, 10}, {90, 40}, false);
                         draw->DoObjectInserted(line);
                         ShowSelected(form, line);
                     }},
        TCaptionCase{"Rectangle",
                     [](TFormMain &form, TKuVectorDraw *draw) {
                         auto *rectangle = new TKuVectorObjectRectangle(
                             draw, {10, 10}, {50, 10}, {50, 30}, {10, 30}, {30, 0}, false);
                         draw->DoObjectInserted(rectangle);
                         ShowSelected(form, rectangle);
                     }},
        TCaptionCase{"Circle",
                     [](TFormMain &form, TKuVectorDraw *draw) {
                         auto *circle = new TKuVectorObjectCircle(
                             draw, {10, 10}, {50, 10}, {50, 50}, {10, 50}, {30, 0}, false);
                         draw->DoObjectInserted(circle);
                         ShowSelected(form, circle);
                     }},
        TCaptionCase{"Angle",
                     [](TFormMain &form, TKuVectorDraw *draw) {
                         auto *angle = new TKuVectorObjectAngle(draw, {10, 10}, {60, 40}, false);
                         draw->DoObjectInserted(angle);
                         ShowSelected(form, angle);
                     }},
        TCaptionCase{
            "Polygon",
            [](TFormMain &form, TKuVectorDraw *draw) {
                auto *polygon = new TKuVectorObjectPolygon(draw, {10, 10}, {80, 30}, false);
                draw->DoObjectInserted(polygon);
                ShowSelected(form, polygon);
            }},
        TCaptionCase{"Text",
                     [](TFormMain &form, TKuVectorDraw *draw) {
                         auto *text = new TKuVectorObjectText(draw, {10, 10}, {90, 10}, {90, 30},
                                                              {10, 30}, {50, 0}, false);
                         draw->DoObjectInserted(text);
                         ShowSelected(form, text);
                     }},
        TCaptionCase{"Ruler",
                     [](TFormMain &form, TKuVectorDraw *draw) {
                         auto *ruler = new TKuVectorObjectScale(draw, {10, 100}, {210, 100}, false);
                         draw->DoObjectInserted(ruler);
                         ShowSelected(form, ruler);
                     }}),
    [](const ::testing::TestParamInfo<TCaptionCase> &info) { return info.param.Name; });

class StyleRoads;

// A style change that reaches the selected objects from outside their own property rows.
struct TStyleRoadCase {
    const char *Name;
    void (*Change)(StyleRoads &test);
    bool (*Took)(const TKuVectorObjectRectangle &rectangle);
};

void PrintTo(const TStyleRoadCase &c, std::ostream *out)
{
    *out << c.Name;
}

class StyleRoads : public PropertyWindowEdits,
                   public ::testing::WithParamInterface<TStyleRoadCase> {
public:
    using MainPropertyWindow::EditorOf;
    using MainPropertyWindow::Type;
    using MainWindowFixture::form;

    // Types into a row of the settings window.
    void TypeSetting(const char *name, const QString &text)
    {
        form->ActionProgramSettingsExecute();
        ASSERT_EQ(FormPropertyEditor->CurrentObject, form->SettingsGlobal);
        if (auto *colors = EditorOf<ColorComboBox>(name))
            Type(colors->lineEdit(), text);
        else if (auto *fonts = EditorOf<QComboBox>(name))
            Type(fonts->lineEdit(), text);
        else
            Type(EditorOf<QLineEdit>(name), text);
    }
};

TEST_P(StyleRoads, RestyledSelectedObjectIsAnUnsavedChange)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10);
    AddRectangle(80);
    draw->DeselectAll();
    rectangle->SetSelected(true);
    form->Modified = false; // as after a save

    GetParam().Change(*this);

    EXPECT_TRUE(GetParam().Took(*rectangle));
    EXPECT_TRUE(form->Modified);
    EXPECT_TRUE(CloseAsksToSave());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, StyleRoads,
    ::testing::Values(
        TStyleRoadCase{
            "StrokeColourBox",
            [](StyleRoads &t) { t.Type(t.form->ComboColorBoxStroke->lineEdit(), "#FF00A040"); },
            [](const TKuVectorObjectRectangle &r) { return r.GetStrokeColor() == 0xFF00A040u; }},
        TStyleRoadCase{
            "SettingsFillColour", [](StyleRoads &t) { t.TypeSetting("FillColor", "#80102030"); },
            [](const TKuVectorObjectRectangle &r) { return r.GetFillColor() == 0x80102030u; }},
        TStyleRoadCase{"SettingsLineThickness",
                       [](StyleRoads &t) { t.TypeSetting("LineThickness", "7"); },
                       [](const TKuVectorObjectRectangle &r) { return r.GetLineThickness() == 7; }},
        TStyleRoadCase{"SettingsFontSize", [](StyleRoads &t) { t.TypeSetting("FontSize", "31"); },
                       [](const TKuVectorObjectRectangle &r) { return r.GetFontSize() == 31; }},
        TStyleRoadCase{
            "SettingsFontName", [](StyleRoads &t) { t.TypeSetting("FontName", "Serif"); },
            [](const TKuVectorObjectRectangle &r) { return r.GetFontName() == "Serif"; }}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(PropertyWindowEdits, SelectingAnObjectOfItsOwnColourChangesNothing)
{
    TKuVectorObjectRectangle *rectangle = AddRectangle(10);
    rectangle->SetStrokeColor(0xFF123456u);
    draw->DeselectAll();
    form->Modified = false;

    rectangle->SetSelected(true);

    EXPECT_EQ(form->ComboColorBoxStroke->Color(), 0xFF123456u);
    EXPECT_FALSE(form->Modified);
}

} // namespace
