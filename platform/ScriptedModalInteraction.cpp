#include "platform/ScriptedModalInteraction.h"

#include <algorithm>
#include <iterator>

ScriptedModalInteraction::ScriptedModalInteraction() : m_previous(InstallModalInteraction(this)) {}

ScriptedModalInteraction::~ScriptedModalInteraction()
{
    InstallModalInteraction(m_previous);
}

void ScriptedModalInteraction::QueueAnswer(TModalAnswer answer)
{
    m_answers.push_back({TAnswerKind::Button, answer, {}, 0});
}

void ScriptedModalInteraction::QueueFileName(const QString &fileName, int filterIndex)
{
    m_answers.push_back({TAnswerKind::FileName, TModalAnswer::Ok, fileName, filterIndex});
}

void ScriptedModalInteraction::QueueText(const QString &text)
{
    m_answers.push_back({TAnswerKind::Text, TModalAnswer::Ok, text, 0});
}

void ScriptedModalInteraction::QueueCancel()
{
    m_answers.push_back({TAnswerKind::Cancel, TModalAnswer::Cancel, {}, 0});
}

std::vector<ScriptedModalInteraction::TCall> ScriptedModalInteraction::CallsOf(TCallKind kind) const
{
    std::vector<TCall> calls;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(calls),
                 [kind](const TCall &call) { return call.Kind == kind; });
    return calls;
}

std::optional<ScriptedModalInteraction::TAnswer>
ScriptedModalInteraction::TakeAnswer(std::initializer_list<TAnswerKind> fitting,
                                     const QString &callDescription)
{
    const bool fits = !m_answers.empty() && std::find(fitting.begin(), fitting.end(),
                                                      m_answers.front().Kind) != fitting.end();
    if (!fits) {
        m_problems << QString("%1 found no fitting answer").arg(callDescription);
        return std::nullopt;
    }
    TAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedModalInteraction::RecordQuestion(TCallKind kind, const QString &title,
                                              const QString &text, TModalIcon icon,
                                              TModalAnswer defaultAnswer,
                                              std::initializer_list<TModalAnswer> buttons)
{
    m_calls.push_back({kind, title, text, icon, defaultAnswer, {}, {}});
    if (std::find(buttons.begin(), buttons.end(), defaultAnswer) == buttons.end())
        m_problems << QString("Question \"%1\" has a default answer that is none of its buttons")
                          .arg(title);
}

void ScriptedModalInteraction::ShowMessage(const QString &title, const QString &text,
                                           TModalIcon icon)
{
    m_calls.push_back({TCallKind::Message, title, text, icon, TModalAnswer::Ok, {}, {}});
}

TModalAnswer ScriptedModalInteraction::AskYesNo(const QString &title, const QString &text,
                                                TModalIcon icon, TModalAnswer defaultAnswer)
{
    RecordQuestion(TCallKind::YesNo, title, text, icon, defaultAnswer,
                   {TModalAnswer::Yes, TModalAnswer::No});
    const auto answer = TakeAnswer({TAnswerKind::Button}, "Yes/No question \"" + title + "\"");
    if (answer && answer->Button == TModalAnswer::Yes)
        return TModalAnswer::Yes;
    return TModalAnswer::No;
}

TModalAnswer ScriptedModalInteraction::AskYesNoCancel(const QString &title, const QString &text,
                                                      TModalIcon icon, TModalAnswer defaultAnswer)
{
    RecordQuestion(TCallKind::YesNoCancel, title, text, icon, defaultAnswer,
                   {TModalAnswer::Yes, TModalAnswer::No, TModalAnswer::Cancel});
    const auto answer =
        TakeAnswer({TAnswerKind::Button}, "Yes/No/Cancel question \"" + title + "\"");
    if (!answer || answer->Button == TModalAnswer::Ok)
        return TModalAnswer::Cancel;
    return answer->Button;
}

std::optional<TFileDialogResult>
ScriptedModalInteraction::AnswerFileDialog(TCallKind kind, const TFileDialogRequest &request)
{
    m_calls.push_back({kind, request.Title, {}, TModalIcon::None, TModalAnswer::Ok, request, {}});
    const auto answer = TakeAnswer({TAnswerKind::FileName, TAnswerKind::Cancel},
                                   "File dialog \"" + request.Title + "\"");
    if (!answer || answer->Kind == TAnswerKind::Cancel)
        return std::nullopt;
    return TFileDialogResult{answer->Text, answer->FilterIndex};
}

std::optional<TFileDialogResult>
ScriptedModalInteraction::AskOpenFileName(const TFileDialogRequest &request)
{
    return AnswerFileDialog(TCallKind::OpenFileName, request);
}

std::optional<TFileDialogResult>
ScriptedModalInteraction::AskSaveFileName(const TFileDialogRequest &request)
{
    return AnswerFileDialog(TCallKind::SaveFileName, request);
}

std::optional<QString> ScriptedModalInteraction::AskText(const QString &title, const QString &label,
                                                         const QString &initialText)
{
    m_calls.push_back(
        {TCallKind::Text, title, label, TModalIcon::None, TModalAnswer::Ok, {}, initialText});
    const auto answer =
        TakeAnswer({TAnswerKind::Text, TAnswerKind::Cancel}, "Text input \"" + title + "\"");
    if (!answer || answer->Kind == TAnswerKind::Cancel)
        return std::nullopt;
    return answer->Text;
}
