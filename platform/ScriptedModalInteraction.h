#pragma once

#include "platform/ModalInteraction.h"

#include <deque>
#include <initializer_list>
#include <vector>

// Modal interactions for tests: answers are queued beforehand, every call is recorded, and
// nothing is shown. It installs itself for its lifetime and then puts back what was installed.
//
// A call that finds no fitting answer at the head of the queue gets the cautious default (No,
// Cancel, no file name, no text), leaves the queue as it is, and is noted in Problems(). So is
// a question whose default answer is none of its buttons.
class ScriptedModalInteraction : public ModalInteraction {
public:
    enum class TCallKind { Message, YesNo, YesNoCancel, OpenFileName, SaveFileName, Text };

    struct TCall {
        TCallKind Kind = TCallKind::Message;
        QString Title;
        QString Text; // the message, question or input label
        TModalIcon Icon = TModalIcon::None;
        // The button that Enter presses: the question's default, else Ok.
        TModalAnswer DefaultAnswer = TModalAnswer::Ok;
        TFileDialogRequest FileRequest; // file dialogs only
        QString InitialText;            // text input only
    };

    ScriptedModalInteraction();
    ~ScriptedModalInteraction() override;
    ScriptedModalInteraction(const ScriptedModalInteraction &) = delete;
    ScriptedModalInteraction &operator=(const ScriptedModalInteraction &) = delete;

    void QueueAnswer(TModalAnswer answer); // for the next question
    void QueueFileName(const QString &fileName, int filterIndex = 0);
    void QueueText(const QString &text);
    void QueueCancel(); // the next file dialog or text input is cancelled

    const std::vector<TCall> &Calls() const { return m_calls; }
    // Calls of one kind, in order.
    std::vector<TCall> CallsOf(TCallKind kind) const;
    const QStringList &Problems() const { return m_problems; }
    bool AllAnswersUsed() const { return m_answers.empty(); }

    void ShowMessage(const QString &title, const QString &text, TModalIcon icon) override;
    TModalAnswer AskYesNo(const QString &title, const QString &text, TModalIcon icon,
                          TModalAnswer defaultAnswer) override;
    TModalAnswer AskYesNoCancel(const QString &title, const QString &text, TModalIcon icon,
                                TModalAnswer defaultAnswer) override;
    std::optional<TFileDialogResult> AskOpenFileName(const TFileDialogRequest &request) override;
    std::optional<TFileDialogResult> AskSaveFileName(const TFileDialogRequest &request) override;
    std::optional<QString> AskText(const QString &title, const QString &label,
                                   const QString &initialText) override;

private:
    enum class TAnswerKind { Button, FileName, Text, Cancel };
    struct TAnswer {
        TAnswerKind Kind;
        TModalAnswer Button = TModalAnswer::Cancel;
        QString Text; // file name or input text
        int FilterIndex = 0;
    };

    std::optional<TAnswer> TakeAnswer(std::initializer_list<TAnswerKind> fitting,
                                      const QString &callDescription);
    void RecordQuestion(TCallKind kind, const QString &title, const QString &text, TModalIcon icon,
                        TModalAnswer defaultAnswer, std::initializer_list<TModalAnswer> buttons);
    std::optional<TFileDialogResult> AnswerFileDialog(TCallKind kind,
                                                      const TFileDialogRequest &request);

    std::deque<TAnswer> m_answers;
    std::vector<TCall> m_calls;
    QStringList m_problems;
    ModalInteraction *m_previous = nullptr;
};
