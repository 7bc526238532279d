#include "CommandsFixture.h"

#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectScale.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

class DefaultRuler : public CommandsFixture {
protected:
    // A ruler of 250 pixels calibrated to 10 mm.
    TKuVectorObjectScale *AddCalibratedRuler()
    {
        auto *ruler = Insert(new TKuVectorObjectScale(draw, {20, 30}, {270, 30}, false));
        FormScale->SetUnit("mm");
        FormScale->SetImageDistance(250);
        FormScale->SetRealDistance(10);
        draw->OnScaleChanged(nullptr);
        return ruler;
    }

    void WriteRulerFile(const QByteArray &content)
    {
        QDir().mkpath(GetAppDataFolder());
        QFile file(TFormMain::GetRulerFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A run of the ruler settings in which the user replaces what the Distance box holds by
    // the text, keystroke by keystroke, and clicks Ok.
    static TDialogAnswer TypeDistanceAndOk(const QString &text)
    {
        return [text](QDialog *dialog) {
            QLineEdit *box = FormScale->NumberBoxRealDistance();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, text);
            QTest::mouseClick(FormScale->ButtonOk(), Qt::LeftButton);
            return dialog->result();
        };
    }

    TKuVectorObjectScale *Ruler() const
    {
        const int index = draw->GetScaleIndex();
        return index < 0 ? nullptr : qobject_cast<TKuVectorObjectScale *>(draw->GetObject(index));
    }

    // Deletes every object (the ruler's deletion resets the calibration) and loads a picture.
    void StartAgainWithAPicture()
    {
        draw->Clear();
        ASSERT_EQ(frame->UnitText(), "px");
        ASSERT_TRUE(form->LoadImage(WritePicture("next.png", 300, 200)));
    }
};

} // namespace

TEST_F(DefaultRuler, SavedRulerFileHoldsRulerAndCalibrationInOrder)
{
    AddCalibratedRuler();
    form->MenuItemSaveRulerAsDefaultClick();
    const QByteArray text = FileBytes(TFormMain::GetRulerFileName());
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.startsWith("{\"Ruler\":[{\"Type\":\"Scale\"")) << text.toStdString();
    EXPECT_TRUE(
        text.contains("],\"Unit\":\"mm\",\"ImageDistance\":\"250.0\",\"RealDistance\":\"10.0\","
                      "\"ShowRuler\":true}"))
        << text.toStdString();
    EXPECT_EQ(text.count('\n'), 1);
}

TEST_F(DefaultRuler, NextPictureReceivesTheSavedRulerAndCalibration)
{
    AddCalibratedRuler();
    form->MenuItemSaveRulerAsDefaultClick();
    StartAgainWithAPicture();
    auto *line = Insert(new TKuVectorObjectLine(draw, {0, 100}, {125, 100}, false));

    TKuVectorObjectScale *ruler = Ruler();
    ASSERT_NE(ruler, nullptr);
    EXPECT_EQ(ruler->GetMarkerPoint(0).x(), 20);
    EXPECT_EQ(ruler->GetMarkerPoint(1).x(), 270);
    EXPECT_EQ(ruler->GetMarkerPoint(1).y(), 30);
    EXPECT_FALSE(ruler->GetSelected());
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 25);
    EXPECT_EQ(FormScale->Unit(), "mm");
    EXPECT_TRUE(draw->GetRulerVisible());
    EXPECT_TRUE(form->MenuItemShowRuler->isChecked());
    // The ruler is placed without a tree item; the line measures in millimetres.
    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    EXPECT_DOUBLE_EQ(QLocale().toDouble(RowValue(0, "Length")), 5)
        << RowValue(0, "Length").toStdString();
    (void)line;
}

TEST_F(DefaultRuler, ExistingRulerGetsNoSecondOne)
{
    AddCalibratedRuler();
    form->MenuItemSaveRulerAsDefaultClick();
    ASSERT_TRUE(form->LoadImage(WritePicture("second.png")));
    int rulers = 0;
    for (int i = 0; i < draw->GetObjectCount(); ++i)
        rulers += draw->GetObject(i)->GetTypeName() == "Scale";
    EXPECT_EQ(rulers, 1);
}

TEST_F(DefaultRuler, HiddenRulerIsPlacedHidden)
{
    AddCalibratedRuler();
    form->MenuItemShowRuler->trigger();
    ASSERT_FALSE(form->MenuItemShowRuler->isChecked());
    form->MenuItemSaveRulerAsDefaultClick();
    draw->Clear();
    form->MenuItemShowRuler->trigger();
    ASSERT_TRUE(form->MenuItemShowRuler->isChecked());

    ASSERT_TRUE(form->LoadImage(WritePicture("next.png")));
    ASSERT_NE(Ruler(), nullptr);
    EXPECT_FALSE(draw->GetRulerVisible());
    EXPECT_FALSE(form->MenuItemShowRuler->isChecked());
}

TEST_F(DefaultRuler, SaveWithoutRulerDeletesTheFileOnYes)
{
    AddCalibratedRuler();
    form->MenuItemSaveRulerAsDefaultClick();
    draw->Clear();

    modal.QueueAnswer(TModalAnswer::No);
    form->MenuItemSaveRulerAsDefaultClick();
    EXPECT_TRUE(QFileInfo::exists(TFormMain::GetRulerFileName()));

    modal.QueueAnswer(TModalAnswer::Yes);
    form->MenuItemSaveRulerAsDefaultClick();
    EXPECT_FALSE(QFileInfo::exists(TFormMain::GetRulerFileName()));
    ASSERT_EQ(modal.CallsOf(TCallKind::YesNo).size(), 2u);
    EXPECT_EQ(modal.CallsOf(TCallKind::YesNo)[0].Text,
              "No ruler defined. Do you want to delete the saved default ruler?");

    ASSERT_TRUE(form->LoadImage(WritePicture("next.png")));
    EXPECT_EQ(Ruler(), nullptr);
    // Deleting a file that is gone is no error.
    modal.QueueAnswer(TModalAnswer::Yes);
    form->MenuItemSaveRulerAsDefaultClick();
    EXPECT_TRUE(ErrorCodes().isEmpty());
}

TEST_F(DefaultRuler, DamagedRulerFilePlacesNothing)
{
    const QByteArray ruler =
        R"({"Type":"Scale","Points":[{"x":"1.0","y":"2.0"},{"x":"90.0","y":"2.0"}]})";
    const QByteArray files[] = {
        "not json",
        "[]",
        "{\"Ruler\":[" + ruler + "],\"Unit\":\"mm\",\"ImageDistance\":\"89.0\"}",
        "{\"Ruler\":[" + ruler +
            "],\"Unit\":\"mm\",\"ImageDistance\":\"x\",\"RealDistance\":\"1.0\",\"ShowRuler\":"
            "true}",
        "{\"Ruler\":[" + ruler +
            "],\"Unit\":\"mm\",\"ImageDistance\":\"-5\",\"RealDistance\":\"1.0\","
            "\"ShowRuler\":true}",
        "{\"Ruler\":7,\"Unit\":\"mm\",\"ImageDistance\":\"89.0\",\"RealDistance\":\"1.0\","
        "\"ShowRuler\":true}",
        "{\"Ruler\":[" + ruler +
            "],\"Unit\":\"mm\",\"ImageDistance\":\"1e300\",\"RealDistance\":\"1e-300\","
            "\"ShowRuler\":true}",
        "{\"Ruler\":[" + ruler +
            "],\"Unit\":\"mm\",\"ImageDistance\":\"1.0\",\"RealDistance\":\"1e200\","
            "\"ShowRuler\":true}",
    };
    for (const QByteArray &content : files) {
        draw->Clear();
        WriteRulerFile(content);
        form->LoadDefaultRuler();
        EXPECT_EQ(Ruler(), nullptr) << content.toStdString();
        EXPECT_EQ(frame->UnitText(), "px") << content.toStdString();
    }
}

TEST_F(DefaultRuler, HandWrittenFileWithNumbersAndEmptyUnitIsRead)
{
    WriteRulerFile(R"({"Ruler":[{"Type":"Scale","Points":[{"x":10,"y":5},{"x":110,"y":5}]}],)"
                   R"("Unit":"","ImageDistance":100,"RealDistance":4,"ShowRuler":1})");
    form->LoadDefaultRuler();
    ASSERT_NE(Ruler(), nullptr);
    EXPECT_EQ(FormScale->Unit(), "px");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 25);
}

TEST_F(DefaultRuler, ShowRulerTwiceReturnsToVisibleAndDeselected)
{
    auto *ruler = AddCalibratedRuler();
    ruler->SetSelected(true);
    form->MenuItemShowRuler->trigger();
    EXPECT_FALSE(draw->GetRulerVisible());
    form->MenuItemShowRuler->trigger();
    EXPECT_TRUE(draw->GetRulerVisible());
    EXPECT_TRUE(form->MenuItemShowRuler->isChecked());
    EXPECT_FALSE(ruler->GetSelected());
}

TEST_F(DefaultRuler, RulerSettingsBeforeCalibrationReports844)
{
    FormScale->SetImageDistance(0);
    form->ActionShowRulerSettingsExecute();
    EXPECT_EQ(ErrorCodes(), QStringList{"#844"});
    EXPECT_TRUE(DialogRuns.empty());
}

TEST_F(DefaultRuler, RulerSettingsTakeTheEnteredCalibration)
{
    AddCalibratedRuler();
    Insert(new TKuVectorObjectLine(draw, {0, 100}, {50, 100}, false));
    DialogAnswers.push_back([](QDialog *dialog) {
        FormScale->NumberBoxRealDistance()->setText("50");
        FormScale->ComboEditUnit()->setCurrentText("cm");
        EXPECT_TRUE(FormScale->ReadInput());
        return int(QDialog::Accepted);
        (void)dialog;
    });
    form->ActionShowRulerSettingsExecute();
    ASSERT_EQ(DialogRuns.size(), 1u);
    EXPECT_EQ(frame->UnitText(), "cm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 5);
    EXPECT_DOUBLE_EQ(QLocale().toDouble(RowValue(0, "Length").section(' ', 0, 0)), 10)
        << RowValue(0, "Length").toStdString();
}

// 1000 pixels as 10 cm; the box emptied (one unit per pixel), then the old distance typed again.
TEST_F(DefaultRuler, RulerSettingsTakeWhatTheDistanceBoxHolds)
{
    Insert(new TKuVectorObjectScale(draw, {0, 30}, {1000, 30}, false));
    FormScale->SetUnit("cm");
    FormScale->SetImageDistance(1000);
    FormScale->SetRealDistance(10);
    draw->OnScaleChanged(nullptr);
    Insert(new TKuVectorObjectLine(draw, {0, 100}, {500, 100}, false));

    const struct {
        QString Typed;
        double PixelsPerUnit;
    } steps[] = {{"", 1}, {"10", 100}, {"", 1}, {"20", 50}, {"10", 100}};
    for (const auto &step : steps) {
        DialogAnswers.push_back(TypeDistanceAndOk(step.Typed));
        form->ActionShowRulerSettingsExecute();
        EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), step.PixelsPerUnit) << step.Typed.toStdString();
        EXPECT_DOUBLE_EQ(QLocale().toDouble(RowValue(0, "Length").section(' ', 0, 0)),
                         500 / step.PixelsPerUnit)
            << step.Typed.toStdString();
    }
    EXPECT_EQ(DialogRuns.size(), std::size(steps));
    EXPECT_TRUE(ErrorCodes().isEmpty());
}

// A real distance of 0 gives the scale 1, in the unit chosen.
TEST_F(DefaultRuler, RulerSettingsTakeADistanceOfZeroAsScaleOne)
{
    AddCalibratedRuler();
    DialogAnswers.push_back(TypeDistanceAndOk("0"));
    form->ActionShowRulerSettingsExecute();
    EXPECT_FALSE(FormScale->isVisible());
    EXPECT_EQ(FormScale->RealDistance(), 0);
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 1);
    EXPECT_TRUE(ErrorCodes().isEmpty());
}

TEST_F(DefaultRuler, CancelledRulerSettingsChangeNothing)
{
    AddCalibratedRuler();
    DialogAnswers.push_back([](QDialog *) { return int(QDialog::Rejected); });
    form->ActionShowRulerSettingsExecute();
    EXPECT_EQ(frame->UnitText(), "mm");
    EXPECT_DOUBLE_EQ(frame->PixelsPerUnit(), 25);
}

TEST_F(DefaultRuler, MeasurementWithItsOwnRulerKeepsIt)
{
    AddCalibratedRuler();
    form->MenuItemSaveRulerAsDefaultClick();
    ASSERT_TRUE(form->LoadImage(WritePicture("own.png", 300, 200)));
    // The measurement's own ruler lies elsewhere.
    draw->Clear();
    Insert(new TKuVectorObjectScale(draw, {50, 150}, {150, 150}, false));
    const QString measurement = PathOf("own.zlt");
    modal.QueueFileName(measurement);
    ASSERT_TRUE(form->SaveMeasurement(true));
    draw->Clear();

    form->LoadMeasurement(measurement);
    ASSERT_NE(Ruler(), nullptr);
    EXPECT_EQ(Ruler()->GetMarkerPoint(0).x(), 50);
    int rulers = 0;
    for (int i = 0; i < draw->GetObjectCount(); ++i)
        rulers += draw->GetObject(i)->GetTypeName() == "Scale";
    EXPECT_EQ(rulers, 1);
}
