#include "platform/QtModalInteraction.h"

#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The button a key press on the shown box clicks, as the box's own answer.
QMessageBox::StandardButton PressedBy(QMessageBox &box, Qt::Key key)
{
    box.show();
    QTest::keyClick(&box, key);
    return box.standardButton(box.clickedButton());
}

struct TDefaultButtonCase {
    const char *Name;
    bool WithCancel;
    TModalAnswer Default;
    QMessageBox::StandardButton Expected;
};

void PrintTo(const TDefaultButtonCase &c, std::ostream *out)
{
    *out << c.Name;
}

class QuestionDefaults : public ::testing::TestWithParam<TDefaultButtonCase> {};

TEST_P(QuestionDefaults, EnterPressesTheDefaultAnswer)
{
    const TDefaultButtonCase &c = GetParam();
    const auto box = QtModalInteraction::QuestionBox(nullptr, "Confirm", "Delete?",
                                                     TModalIcon::Question, c.WithCancel, c.Default);
    EXPECT_EQ(PressedBy(*box, Qt::Key_Return), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionDefaults,
    ::testing::Values(
        TDefaultButtonCase{"YesNoOnYes", false, TModalAnswer::Yes, QMessageBox::Yes},
        TDefaultButtonCase{"YesNoOnNo", false, TModalAnswer::No, QMessageBox::No},
        TDefaultButtonCase{"YesNoCancelOnYes", true, TModalAnswer::Yes, QMessageBox::Yes},
        TDefaultButtonCase{"YesNoCancelOnNo", true, TModalAnswer::No, QMessageBox::No},
        TDefaultButtonCase{"YesNoCancelOnCancel", true, TModalAnswer::Cancel, QMessageBox::Cancel}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QtModalInteraction, EscapeCancelsAndWithoutCancelAnswersNo)
{
    const auto withCancel = QtModalInteraction::QuestionBox(
        nullptr, "Confirm", "Save?", TModalIcon::Question, true, TModalAnswer::Yes);
    EXPECT_EQ(PressedBy(*withCancel, Qt::Key_Escape), QMessageBox::Cancel);
    const auto withoutCancel = QtModalInteraction::QuestionBox(
        nullptr, "Confirm", "Delete?", TModalIcon::Question, false, TModalAnswer::Yes);
    EXPECT_EQ(PressedBy(*withoutCancel, Qt::Key_Escape), QMessageBox::No);
}

TEST(QtModalInteraction, QuestionTextIsShownAsItStands)
{
    const auto box = QtModalInteraction::QuestionBox(nullptr, "Confirm", "<b>a & b</b>",
                                                     TModalIcon::Question, false, TModalAnswer::No);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "<b>a & b</b>");
}

} // namespace
