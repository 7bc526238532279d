#include "CommandsFixture.h"

#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"

#include <QClipboard>

namespace {

using TCallKind = ScriptedModalInteraction::TCallKind;

const char *const DeleteObjectsQuestion = "Do you want to delete the existing objects?";

class QuestionDefaults;

// One question of the program, reached the way a user reaches it.
struct TQuestionCase {
    const char *Name;
    void (*Ask)(QuestionDefaults &test);
    TCallKind Kind;
    const char *Text;
    TModalAnswer Default;
};

void PrintTo(const TQuestionCase &c, std::ostream *out)
{
    *out << c.Name;
}

class QuestionDefaults : public CommandsFixture,
                         public ::testing::WithParamInterface<TQuestionCase> {
public:
    using CommandsFixture::PathOf;
    using CommandsFixture::WritePicture;
    using MainWindowFixture::draw;
    using MainWindowFixture::form;
    using MainWindowFixture::modal;

    void AddRectangle()
    {
        Insert(
            new TKuVectorObjectRectangle(draw, {5, 5}, {30, 5}, {30, 25}, {5, 25}, {17, 0}, false));
    }
    void AddRuler() { Insert(new TKuVectorObjectScale(draw, {10, 40}, {60, 40}, false)); }
};

TEST_P(QuestionDefaults, EnterGivesTheAnswerThatLosesNothingUnasked)
{
    SetPicture();
    const TQuestionCase &c = GetParam();
    c.Ask(*this);

    const auto questions = modal.CallsOf(c.Kind);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].Text, c.Text);
    EXPECT_EQ(questions[0].DefaultAnswer, c.Default);
    EXPECT_TRUE(modal.Problems().isEmpty()) << modal.Problems().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionDefaults,
    ::testing::Values(
        TQuestionCase{"CloseWithUnsavedObjects",
                      [](QuestionDefaults &t) {
                          t.AddRectangle();
                          t.modal.QueueAnswer(TModalAnswer::Cancel);
                          t.form->close();
                      },
                      TCallKind::YesNoCancel, "Do you want to save the measurement changes?",
                      TModalAnswer::No},
        TQuestionCase{"LoadMeasurementOverObjects",
                      [](QuestionDefaults &t) {
                          t.AddRectangle();
                          t.modal.QueueAnswer(TModalAnswer::Cancel);
                          t.form->ActionLoadMeasurementExecute();
                      },
                      TCallKind::YesNoCancel, DeleteObjectsQuestion, TModalAnswer::No},
        TQuestionCase{"LoadImageOverObjects",
                      [](QuestionDefaults &t) {
                          t.AddRectangle();
                          t.modal.QueueFileName(t.WritePicture("next.png"));
                          t.modal.QueueAnswer(TModalAnswer::Cancel);
                          t.form->ActionLoadImageExecute();
                      },
                      TCallKind::YesNoCancel, DeleteObjectsQuestion, TModalAnswer::No},
        TQuestionCase{"ClipboardPictureOverObjects",
                      [](QuestionDefaults &t) {
                          t.AddRectangle();
                          QGuiApplication::clipboard()->clear();
                          t.modal.QueueAnswer(TModalAnswer::Cancel);
                          t.form->ActionLoadImageFromClipboardExecute();
                      },
                      TCallKind::YesNoCancel, DeleteObjectsQuestion, TModalAnswer::No},
        TQuestionCase{"NewImageOverObjects",
                      [](QuestionDefaults &t) {
                          t.AddRectangle();
                          t.modal.QueueAnswer(TModalAnswer::Cancel);
                          t.form->ActionCreateImageExecute();
                      },
                      TCallKind::YesNoCancel, DeleteObjectsQuestion, TModalAnswer::No},
        TQuestionCase{"DroppedFileOverObjects",
                      [](QuestionDefaults &t) {
                          t.AddRectangle();
                          t.modal.QueueAnswer(TModalAnswer::Cancel);
                          t.form->ScrollBoxDrawDragDrop({t.WritePicture("dropped.png")});
                      },
                      TCallKind::YesNoCancel, DeleteObjectsQuestion, TModalAnswer::No},
        TQuestionCase{"RulerToolOverARuler",
                      [](QuestionDefaults &t) {
                          t.AddRuler();
                          t.modal.QueueAnswer(TModalAnswer::No);
                          t.form->ActionInsertRulerExecute();
                      },
                      TCallKind::YesNo,
                      "Ruler already exists. Do you want to delete the existing ruler?",
                      TModalAnswer::Yes},
        TQuestionCase{"DefaultRulerWithoutARuler",
                      [](QuestionDefaults &t) {
                          t.modal.QueueAnswer(TModalAnswer::No);
                          t.form->MenuItemSaveRulerAsDefaultClick();
                      },
                      TCallKind::YesNo,
                      "No ruler defined. Do you want to delete the saved default ruler?",
                      TModalAnswer::Yes}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
