#pragma once

#include "platform/ModalInteraction.h"

#include <memory>

class QMessageBox;
class QWidget;

// The modal interactions as Qt dialogs, owned by the program's window in front.
class QtModalInteraction : public ModalInteraction {
public:
    void ShowMessage(const QString &title, const QString &text, TModalIcon icon) override;
    TModalAnswer AskYesNo(const QString &title, const QString &text, TModalIcon icon,
                          TModalAnswer defaultAnswer) override;
    TModalAnswer AskYesNoCancel(const QString &title, const QString &text, TModalIcon icon,
                                TModalAnswer defaultAnswer) override;
    std::optional<TFileDialogResult> AskOpenFileName(const TFileDialogRequest &request) override;
    std::optional<TFileDialogResult> AskSaveFileName(const TFileDialogRequest &request) override;
    std::optional<QString> AskText(const QString &title, const QString &label,
                                   const QString &initialText) override;

    // The box of a question, not yet run: Yes and No (and Cancel when asked), Enter on the
    // default answer, Escape and the close button on Cancel, or on No without Cancel.
    static std::unique_ptr<QMessageBox> QuestionBox(QWidget *owner, const QString &title,
                                                    const QString &text, TModalIcon icon,
                                                    bool withCancel, TModalAnswer defaultAnswer);

private:
    static QWidget *Owner();
    // False (after writing the text to the log) when the program has no widgets at all.
    static bool CanShowDialogs(const QString &title, const QString &text);
};
