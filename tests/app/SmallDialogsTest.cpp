#include "DialogRunnerScript.h"
#include "app/ColorComboBox.h"
#include "app/CreateImage.h"
#include "app/Credits.h"
#include "app/Info.h"
#include "app/TextInput.h"
#include "common/CaseName.h"
#include "foundation/Brevix.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TKeyCase {
    Qt::Key Key;
    int Result;
};

class TextInputKeys : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(TextInputKeys, EnterAcceptsEscapeCancelsOtherKeysKeepItOpen)
{
    TFormTextInput dialog;
    dialog.show();
    dialog.setResult(-1);
    QTest::keyClick(dialog.EditText, GetParam().Key);
    EXPECT_EQ(dialog.result(), GetParam().Result);
    EXPECT_EQ(dialog.isVisible(), GetParam().Result == -1);
}

INSTANTIATE_TEST_SUITE_P(Keys, TextInputKeys,
                         ::testing::Values(TKeyCase{Qt::Key_Return, QDialog::Accepted},
                                           TKeyCase{Qt::Key_Enter, QDialog::Accepted},
                                           TKeyCase{Qt::Key_Escape, QDialog::Rejected},
                                           TKeyCase{Qt::Key_A, -1}, TKeyCase{Qt::Key_Tab, -1}),
                         [](const auto &info) {
                             return CaseName(QKeySequence(info.param.Key).toString());
                         });

TEST(TextInput, ExecuteReturnsTypedTextAfterEnterAndNothingAfterEscape)
{
    TFormTextInput dialog;
    Qt::Key closingKey = Qt::Key_Return;
    TDialogScript script([&](QDialog &) {
        EXPECT_EQ(dialog.focusWidget(), dialog.EditText) << "the focus is in the edit on showing";
        dialog.EditText->end(false);
        QTest::keyClicks(dialog.EditText, " two");
        QTest::keyClick(dialog.EditText, closingKey);
    });
    EXPECT_EQ(dialog.Execute("one"), std::optional<QString>("one two"));
    closingKey = Qt::Key_Escape;
    EXPECT_EQ(dialog.Execute("one"), std::nullopt);
}

TEST(TextInput, FocusReturnsToTheEditAtEveryShowing)
{
    TFormTextInput dialog;
    dialog.show();
    dialog.ButtonOk->setFocus();
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.focusWidget(), dialog.EditText);
}

TEST(CreateImage, SecondOpeningShowsTheSizeAndColourChosenTheFirstTime)
{
    TFormCreateImage dialog;
    bool firstTime = true;
    TDialogScript script([&](QDialog &) {
        if (firstTime) {
            dialog.NumberBoxWidth->setValue(640);
            dialog.NumberBoxHeight->setValue(480);
            dialog.ColorPanelBG->SetColor(0xFF112233u);
        }
        firstTime = false;
        dialog.ButtonOk->click();
    });
    const auto first = dialog.Execute();
    const auto second = dialog.Execute();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->Size, QSize(640, 480));
    EXPECT_EQ(second->Color, 0xFF112233u);
}

TEST(CreateImage, StartsAtFullHdOnWhiteAndCancelGivesNothing)
{
    TFormCreateImage dialog;
    EXPECT_EQ(dialog.Chosen().Size, QSize(1920, 1200));
    EXPECT_EQ(dialog.Chosen().Color, 0xFFFFFFFFu);
    TDialogScript script([&](QDialog &) { dialog.ButtonCancel->click(); });
    EXPECT_EQ(dialog.Execute(), std::nullopt);
}

struct TSideCase {
    int Entered;
    int Kept;
};

class CreateImageSides : public ::testing::TestWithParam<TSideCase> {};

TEST_P(CreateImageSides, SidesStayWithinTenTo8192)
{
    TFormCreateImage dialog;
    dialog.NumberBoxWidth->setValue(GetParam().Entered);
    dialog.NumberBoxHeight->clear();
    QTest::keyClicks(dialog.NumberBoxHeight, QString::number(GetParam().Entered));
    dialog.NumberBoxHeight->interpretText();
    EXPECT_EQ(dialog.Chosen().Size.width(), GetParam().Kept);
    EXPECT_LE(dialog.Chosen().Size.height(), TFormCreateImage::MaxSide);
    EXPECT_GE(dialog.Chosen().Size.height(), TFormCreateImage::MinSide);
}

INSTANTIATE_TEST_SUITE_P(Sides, CreateImageSides,
                         ::testing::Values(TSideCase{0, 10}, TSideCase{9, 10}, TSideCase{10, 10},
                                           TSideCase{8192, 8192}, TSideCase{8193, 8192},
                                           TSideCase{100000, 8192}),
                         [](const auto &info) { return CaseName(info.param.Entered); });

TEST(ColorComboBox, TypedColourIsTakenAndReportedOnce)
{
    ColorComboBox box;
    QSignalSpy changes(&box, &ColorComboBox::ColorChanged);
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), "#80112233");
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.Color(), 0x80112233u);
    EXPECT_EQ(changes.count(), 1);
    box.SetColor(0xFF000000u);
    EXPECT_EQ(changes.count(), 1) << "setting the colour in code is not a change by the user";
}

TEST(ColorComboBox, UnreadableTextKeepsTheColourAndPanelWithoutAlphaStaysOpaque)
{
    ColorComboBox box(nullptr, false);
    box.SetColor(0x00AABBCCu);
    EXPECT_EQ(box.Color(), 0xFFAABBCCu);
    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), "not a colour");
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box.Color(), 0xFFAABBCCu);
    EXPECT_EQ(box.currentText(), "#AABBCC");
}

TEST(Info, ShowsTheProgramsFileVersionWhenShown)
{
    TFormInfo dialog;
    EXPECT_EQ(dialog.LabelVersion->text(), "0.0.0.0");
    dialog.show();
    EXPECT_EQ(dialog.LabelVersion->text(), GetVersionInfo(QString(), 2));
    EXPECT_FALSE(dialog.LabelVersion->text().isEmpty());
}

TEST(Info, ClickedAddressOpensWhatTheLabelShows)
{
    TFormInfo dialog;
    QList<QUrl> opened;
    dialog.OpenUrl = [&](const QUrl &url) {
        opened.push_back(url);
        return false; // a failure is not reported
    };
    dialog.show();
    QTest::mouseClick(dialog.LabelSWURL, Qt::LeftButton);
    QTest::mouseClick(dialog.LabelKorvanURL, Qt::LeftButton);
    QTest::mouseClick(dialog.LabelCompany, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), dialog.LabelSWURL->text());
    EXPECT_EQ(opened[1].toString(), dialog.LabelKorvanURL->text());
}

TEST(Credits, MemoStartsWithTheNoticeAndARuleOf76Underscores)
{
    TFormCredits dialog;
    const QStringList lines = dialog.MemoCredits->toPlainText().split('\n');
    ASSERT_GT(lines.size(), 12);
    EXPECT_EQ(lines[0],
              "Korvan Veltis uses third party software libraries. Credits are given below.");
    EXPECT_EQ(lines[1], QString(76, '_'));
    EXPECT_EQ(lines[2], "");
    EXPECT_TRUE(lines[3].contains("PDFium"));
    EXPECT_TRUE(lines[5].startsWith("* "));
    EXPECT_EQ(lines.count(QString(76, '_')), 2);
}

TEST(Credits, TypedTextStaysWhenShownAgain)
{
    TFormCredits dialog;
    TDialogScript script([&](QDialog &) { dialog.ButtonClose->click(); });
    dialog.MemoCredits->setPlainText("my notes");
    dialog.Execute();
    dialog.Execute();
    EXPECT_EQ(dialog.MemoCredits->toPlainText(), "my notes");
}

} // namespace
