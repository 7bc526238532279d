#include "platform/ScriptedModalInteraction.h"
#include "platform/ModalInteraction.h"

#include <gtest/gtest.h>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

TEST(ScriptedModal, InstallsItselfForItsLifetimeAndPutsBackThePreviousOne)
{
    ModalInteraction *qtDialogs = &Modal();
    {
        ScriptedModalInteraction outer;
        EXPECT_EQ(&Modal(), &outer);
        {
            ScriptedModalInteraction inner;
            EXPECT_EQ(&Modal(), &inner);
        }
        EXPECT_EQ(&Modal(), &outer);
    }
    EXPECT_EQ(&Modal(), qtDialogs);
}

TEST(ScriptedModal, QueuedAnswersAreGivenInOrderAndEveryCallIsRecorded)
{
    ScriptedModalInteraction modal;
    modal.QueueAnswer(TModalAnswer::Yes);
    modal.QueueAnswer(TModalAnswer::Cancel);
    modal.QueueFileName("/tmp/a.zlt", 1);
    modal.QueueText("typed");

    Modal().ShowMessage("Info", "Done.", TModalIcon::Information);
    EXPECT_EQ(Modal().AskYesNo("Delete", "Delete it?", TModalIcon::Question, TModalAnswer::Yes),
              TModalAnswer::Yes);
    EXPECT_EQ(
        Modal().AskYesNoCancel("Save", "Save changes?", TModalIcon::Warning, TModalAnswer::No),
        TModalAnswer::Cancel);
    TFileDialogRequest request;
    request.Title = "Save measurement";
    request.Filters = {"Pictures (*.png)", "Measurements (*.zlt)"};
    const auto file = Modal().AskSaveFileName(request);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->FileName, QString("/tmp/a.zlt"));
    EXPECT_EQ(file->FilterIndex, 1);
    EXPECT_EQ(Modal().AskText("Text", "Enter text", "old"), QString("typed"));

    ASSERT_EQ(modal.Calls().size(), 5u);
    EXPECT_EQ(modal.Calls()[0].Kind, TCallKind::Message);
    EXPECT_EQ(modal.Calls()[0].Icon, TModalIcon::Information);
    EXPECT_EQ(modal.Calls()[1].Text, QString("Delete it?"));
    EXPECT_EQ(modal.Calls()[1].DefaultAnswer, TModalAnswer::Yes);
    EXPECT_EQ(modal.Calls()[2].Icon, TModalIcon::Warning);
    EXPECT_EQ(modal.Calls()[2].DefaultAnswer, TModalAnswer::No);
    EXPECT_EQ(modal.Calls()[3].FileRequest.Filters.size(), 2);
    EXPECT_EQ(modal.Calls()[4].InitialText, QString("old"));
    EXPECT_TRUE(modal.AllAnswersUsed());
    EXPECT_TRUE(modal.Problems().isEmpty());
}

TEST(ScriptedModal, CallWithoutAFittingAnswerGetsTheCautiousDefaultAndIsNoted)
{
    ScriptedModalInteraction modal;
    modal.QueueText("for the text input");

    EXPECT_EQ(Modal().AskYesNo("Q", "?", TModalIcon::Question, TModalAnswer::Yes),
              TModalAnswer::No);
    EXPECT_EQ(Modal().AskYesNoCancel("Q", "?", TModalIcon::Question, TModalAnswer::Yes),
              TModalAnswer::Cancel);
    EXPECT_EQ(Modal().AskOpenFileName({}), std::nullopt);

    EXPECT_EQ(modal.Problems().size(), 3);
    EXPECT_FALSE(modal.AllAnswersUsed());
    EXPECT_EQ(Modal().AskText("T", "label", ""), QString("for the text input"));
}

struct TForeignDefaultCase {
    const char *Name;
    bool WithCancel;
    TModalAnswer Default;
};

void PrintTo(const TForeignDefaultCase &c, std::ostream *out)
{
    *out << c.Name;
}

class ForeignDefaults : public ::testing::TestWithParam<TForeignDefaultCase> {};

TEST_P(ForeignDefaults, DefaultThatIsNoButtonOfTheQuestionIsNoted)
{
    ScriptedModalInteraction modal;
    modal.QueueAnswer(TModalAnswer::Yes);
    const TForeignDefaultCase &c = GetParam();
    if (c.WithCancel)
        Modal().AskYesNoCancel("Q", "?", TModalIcon::Question, c.Default);
    else
        Modal().AskYesNo("Q", "?", TModalIcon::Question, c.Default);
    EXPECT_EQ(modal.Problems().size(), 1);
    EXPECT_TRUE(modal.AllAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(
    Questions, ForeignDefaults,
    ::testing::Values(TForeignDefaultCase{"YesNoOnCancel", false, TModalAnswer::Cancel},
                      TForeignDefaultCase{"YesNoOnOk", false, TModalAnswer::Ok},
                      TForeignDefaultCase{"YesNoCancelOnOk", true, TModalAnswer::Ok}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(ScriptedModal, QueuedCancelCancelsAFileDialogOrTextInput)
{
    ScriptedModalInteraction modal;
    modal.QueueCancel();
    modal.QueueCancel();
    EXPECT_EQ(Modal().AskOpenFileName({}), std::nullopt);
    EXPECT_EQ(Modal().AskText("T", "label", ""), std::nullopt);
    EXPECT_TRUE(modal.Problems().isEmpty());
    EXPECT_EQ(modal.CallsOf(TCallKind::OpenFileName).size(), 1u);
}

} // namespace
