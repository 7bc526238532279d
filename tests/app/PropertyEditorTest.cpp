#include "app/PropertyEditor.h"
#include "PropertyTestObject.h"
#include "app/ColorComboBox.h"
#include "common/CaseName.h"
#include "common/TestCalibration.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "foundation/VeltisSettings.h"
#include "platform/ScriptedModalInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class PropertyEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English));
        GlobalSettings().SetDecimalPlaces(2);
        editor.show();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    TPropertyEditorLine *RowOf(const QString &name) const
    {
        for (int i = 0; i < editor.RowCount(); ++i)
            if (editor.Row(i)->DataControl->property("TagString").toString() == name)
                return editor.Row(i);
        return nullptr;
    }
    template <typename Control> Control *EditorOf(const QString &name) const
    {
        TPropertyEditorLine *row = RowOf(name);
        return row ? qobject_cast<Control *>(row->DataControl) : nullptr;
    }
    // Types the text into the row's edit as a user would and ends the entry with Enter.
    void Type(const QString &name, const QString &text) const
    {
        QLineEdit *edit = EditorOf<QLineEdit>(name);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString TextOf(const QString &name) const { return EditorOf<QLineEdit>(name)->text(); }

    TestCalibration calibration{10.0, QStringLiteral("mm")};
    TFormPropertyEditor editor;
    TPropertyTestObject object;
    ScriptedModalInteraction modal;
};

TEST_F(PropertyEditorTest, EmptyPropertyListShowsOnlyTheTypeName)
{
    TPropertyTestObject bare(false, "Circle");
    editor.ShowObject(&bare);
    EXPECT_EQ(editor.TextControl->text(), "Circle");
    EXPECT_EQ(editor.RowCount(), 0);
    EXPECT_EQ(editor.TreeViewPV->topLevelItemCount(), 0);
}

struct TEditorKindCase {
    const char *Name;
    const char *ControlClass;
    const char *Caption;
};

class EditorKinds : public PropertyEditorTest,
                    public ::testing::WithParamInterface<TEditorKindCase> {};

TEST_P(EditorKinds, EveryKindGetsItsEditorAndCaption)
{
    editor.ShowObject(&object);
    TPropertyEditorLine *row = RowOf(GetParam().Name);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->DataControl->inherits(GetParam().ControlClass))
        << row->DataControl->metaObject()->className();
    EXPECT_EQ(row->TextLabel->text(), GetParam().Caption);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EditorKinds,
                         ::testing::Values(TEditorKindCase{"Tag", "QLineEdit", "Tag"},
                                           TEditorKindCase{"Threshold", "QLineEdit", "Threshold"},
                                           TEditorKindCase{"Length", "QLineEdit", "Length"},
                                           TEditorKindCase{"ShowAutoText", "QComboBox", "Label"},
                                           TEditorKindCase{"StrokeColor", "ColorComboBox",
                                                           "Stroke"},
                                           TEditorKindCase{"FontName", "QComboBox", "Font"}),
                         [](const auto &info) { return CaseName(info.param.Name); });

TEST_F(PropertyEditorTest, RowsFollowTheListAndKindsWithoutEditorGetNone)
{
    editor.ShowObject(&object);
    ASSERT_EQ(editor.RowCount(), 7);
    EXPECT_EQ(RowOf("Hidden"), nullptr);
    EXPECT_EQ(editor.Row(0)->DataControl->property("TagString").toString(), "Tag");
    EXPECT_EQ(editor.Row(6)->DataControl->property("TagString").toString(), "FontName");
}

TEST_F(PropertyEditorTest, InitialValuesComeFromTheObject)
{
    editor.SetUpPixelUnitCheckBox(true, false);
    editor.ShowObject(&object);
    EXPECT_EQ(TextOf("Tag"), "first");
    EXPECT_EQ(TextOf("Threshold"), "30");
    EXPECT_EQ(TextOf("Length"), "20.00");
    EXPECT_EQ(TextOf("Angle"), "45.50");
    EXPECT_EQ(EditorOf<QComboBox>("ShowAutoText")->currentText(), "Draw");
    EXPECT_EQ(EditorOf<ColorComboBox>("StrokeColor")->Color(), 0xFFFFD700u);
    EXPECT_EQ(EditorOf<QComboBox>("FontName")->currentText(), "Sans");
    EXPECT_EQ(object.WriteCount, 0) << "filling the rows writes nothing back";
}

struct TLengthCase {
    bool RealUnit;
    bool ValuesInPixels;
    bool BoxVisible;
    const char *Shown;
    const char *Typed;
    double Stored;
};

class LengthUnits : public PropertyEditorTest, public ::testing::WithParamInterface<TLengthCase> {};

TEST_P(LengthUnits, LengthsAreShownAndTypedInTheChosenUnit)
{
    editor.SetUpPixelUnitCheckBox(GetParam().RealUnit, GetParam().ValuesInPixels);
    EXPECT_EQ(editor.CheckBoxUsePixelUnit->isVisible(), GetParam().BoxVisible);
    editor.ShowObject(&object);
    EXPECT_EQ(TextOf("Length"), GetParam().Shown);
    Type("Length", GetParam().Typed);
    EXPECT_DOUBLE_EQ(object.Length(), GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Units, LengthUnits,
                         ::testing::Values(TLengthCase{true, false, true, "20.00", "30", 300.0},
                                           TLengthCase{true, true, true, "200.00", "30", 30.0},
                                           TLengthCase{false, false, false, "200.00", "30", 30.0},
                                           TLengthCase{true, false, true, "20.00", "0.5", 5.0}),
                         [](const auto &info) {
                             return CaseName(info.param.RealUnit ? "RealUnit" : "Pixels",
                                             info.param.ValuesInPixels ? "ValuesInPixels"
                                                                       : "ValuesInUnit",
                                             info.param.BoxVisible ? "BoxShown" : "BoxHidden",
                                             info.param.Typed);
                         });

TEST_F(PropertyEditorTest, AnglesAreNeverConverted)
{
    editor.SetUpPixelUnitCheckBox(true, false);
    editor.ShowObject(&object);
    Type("Angle", "90");
    EXPECT_DOUBLE_EQ(object.Angle(), 90.0);
    EXPECT_EQ(TextOf("Angle"), "90.00");
}

TEST_F(PropertyEditorTest, PixelUnitBoxIsHiddenAndCheckedForPixels)
{
    editor.SetUpPixelUnitCheckBox(false, false);
    EXPECT_FALSE(editor.CheckBoxUsePixelUnit->isVisible());
    EXPECT_TRUE(editor.CheckBoxUsePixelUnit->isChecked());
    editor.HidePixelUnitCheckBox();
    EXPECT_FALSE(editor.CheckBoxUsePixelUnit->isChecked());
}

TEST_F(PropertyEditorTest, CheckingTheBoxAndRefreshingReReadsAllRowsInPixels)
{
    editor.SetUpPixelUnitCheckBox(true, false);
    editor.ShowObject(&object);
    QLineEdit *lengthEdit = EditorOf<QLineEdit>("Length");
    editor.CheckBoxUsePixelUnit->setChecked(true);
    editor.RefreshCurrent();
    EXPECT_EQ(EditorOf<QLineEdit>("Length"), lengthEdit) << "refreshing keeps the rows";
    EXPECT_EQ(TextOf("Length"), "200.00");
}

TEST_F(PropertyEditorTest, TypedFloatRefreshesEveryRowAtOnce)
{
    editor.ShowObject(&object);
    object.SetTag("changed elsewhere");
    Type("Angle", "10");
    EXPECT_EQ(TextOf("Tag"), "changed elsewhere");
}

struct TChoiceCase {
    int Index;
    bool Stored;
};

class ChoiceIndexes : public PropertyEditorTest,
                      public ::testing::WithParamInterface<TChoiceCase> {};

TEST_P(ChoiceIndexes, FirstItemStandsForTrue)
{
    object.SetShowAutoText(!GetParam().Stored);
    editor.ShowObject(&object);
    EditorOf<QComboBox>("ShowAutoText")->setCurrentIndex(GetParam().Index);
    EXPECT_EQ(object.ShowAutoText(), GetParam().Stored);
    EXPECT_EQ(object.UpdateCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoiceIndexes,
                         ::testing::Values(TChoiceCase{0, true}, TChoiceCase{1, false},
                                           TChoiceCase{-1, false}),
                         [](const auto &info) { return CaseName(info.param.Index); });

TEST_F(PropertyEditorTest, ColourAndFontChangesAreWrittenAndUpdateTheObject)
{
    editor.ShowObject(&object);
    ColorComboBox *colors = EditorOf<ColorComboBox>("StrokeColor");
    colors->lineEdit()->selectAll();
    QTest::keyClicks(colors->lineEdit(), "#FF102030");
    QTest::keyClick(colors->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(object.StrokeColor(), 0xFF102030u);
    QComboBox *fonts = EditorOf<QComboBox>("FontName");
    fonts->lineEdit()->selectAll();
    QTest::keyClicks(fonts->lineEdit(), "Serif");
    QTest::keyClick(fonts->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(object.FontName(), "Serif");
    EXPECT_EQ(object.UpdateCount, 2);
}

struct TIntegerCase {
    const char *Typed;
    int Stored;
};

class IntegerTexts : public PropertyEditorTest,
                     public ::testing::WithParamInterface<TIntegerCase> {};

TEST_P(IntegerTexts, IntegerTextThatIsNoNumberWritesZero)
{
    editor.ShowObject(&object);
    Type("Threshold", GetParam().Typed);
    EXPECT_EQ(object.Threshold(), GetParam().Stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, IntegerTexts,
                         ::testing::Values(TIntegerCase{"42", 42}, TIntegerCase{"-7", -7},
                                           TIntegerCase{"-", 0}, TIntegerCase{"12ab", 12},
                                           TIntegerCase{"99999999999", 0}),
                         [](const auto &info) { return CaseName(info.param.Typed); });

TEST_F(PropertyEditorTest, FloatTextThatIsNoNumberIsReportedAndNotWritten)
{
    editor.ShowObject(&object);
    Type("Length", "-");
    EXPECT_DOUBLE_EQ(object.Length(), 200.0);
    EXPECT_EQ(object.WriteCount, 0);
    ASSERT_EQ(modal.CallsOf(ScriptedModalInteraction::TCallKind::Message).size(), 1u);
    EXPECT_EQ(TextOf("Length"), "20.00") << "the row shows the stored value again";
}

TEST_F(PropertyEditorTest, EmptyTextIsWrittenButAnEmptyNameIsNot)
{
    editor.ShowObject(&object);
    Type("Tag", "");
    EXPECT_EQ(object.Tag(), "");
    QLineEdit *edit = EditorOf<QLineEdit>("Tag");
    edit->setProperty("TagString", QString());
    const int writes = object.WriteCount;
    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(object.WriteCount, writes);
}

TEST_F(PropertyEditorTest, ChangesWhileTheWindowFillsItsRowsAreNotWrittenBack)
{
    editor.ShowObject(&object);
    editor.Updating = true;
    EditorOf<QComboBox>("ShowAutoText")->setCurrentIndex(1);
    Type("Tag", "typed");
    editor.Updating = false;
    EXPECT_EQ(object.WriteCount, 0);
    EXPECT_TRUE(object.ShowAutoText());
}

TEST_F(PropertyEditorTest, EndingAnUnchangedEntryWritesNothing)
{
    editor.ShowObject(&object);
    QTest::keyClick(EditorOf<QLineEdit>("Length"), Qt::Key_Return);
    EXPECT_EQ(object.WriteCount, 0);
}

TEST_F(PropertyEditorTest, RefreshOfAnotherObjectSwitchesTheWindowToIt)
{
    editor.ShowObject(&object);
    TPropertyTestObject other(true, "Polygon");
    other.SetTag("other");
    editor.RefreshValues(&other);
    EXPECT_EQ(editor.CurrentObject, &other);
    EXPECT_EQ(editor.TextControl->text(), "Polygon");
    EXPECT_EQ(TextOf("Tag"), "other");
}

TEST_F(PropertyEditorTest, DeletedObjectIsForgotten)
{
    auto shown = std::make_unique<TPropertyTestObject>();
    editor.ShowObject(shown.get());
    shown.reset();
    EXPECT_EQ(editor.CurrentObject, nullptr);
    editor.RefreshCurrent();
    Type("Tag", "after");
    SUCCEED();
}

TEST_F(PropertyEditorTest, SettingsRowsShowTheirValuesAsStored)
{
    QTemporaryDir folder;
    TKuObjectSettingsGlobal settings(folder.filePath("settings.json"));
    editor.HidePixelUnitCheckBox();
    editor.ShowObject(&settings);
    EXPECT_EQ(editor.TextControl->text(), "Settings");
    ASSERT_EQ(editor.RowCount(), settings.PropertyList.Count());
    EXPECT_EQ(TextOf("DecimalPlaces"), "2");
    EXPECT_EQ(TextOf("FontSize"), QLocale().toString(double(GlobalSettings().FontSize()), 'f', 2));
    Type("MagicWandThreshold", "55");
    EXPECT_EQ(GlobalSettings().MagicWandThreshold(), 55u);
    GlobalSettings().SetMagicWandThreshold(30);
}

struct TFontCase {
    QStringList Reported;
    QStringList Listed;
};

class FontFamilies : public ::testing::TestWithParam<TFontCase> {};

TEST_P(FontFamilies, FamilyRepeatedInARowIsListedOnce)
{
    QStringList families;
    for (const QString &family : GetParam().Reported)
        TFormPropertyEditor::FontEnumProc(families, family);
    EXPECT_EQ(families, GetParam().Listed);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, FontFamilies,
    ::testing::Values(TFontCase{{"Arial", "Arial", "ARIAL"}, {"Arial"}},
                      TFontCase{{"Arial", "Times", "Arial"}, {"Arial", "Times", "Arial"}},
                      TFontCase{{"Zeta", "Alpha"}, {"Zeta", "Alpha"}}, TFontCase{{}, {}}),
    [](const auto &info) { return CaseName(info.param.Reported.join(" ")); });

} // namespace
