#pragma once

#include "platform/ModalInteraction.h"

class QWidget;

// The modal interactions as Qt dialogs, owned by the active window when there is one.
class QtModalInteraction : public ModalInteraction {
public:
    void ShowMessage(const QString &title, const QString &text, TModalIcon icon) override;
    TModalAnswer AskYesNo(const QString &title, const QString &text, TModalIcon icon) override;
    TModalAnswer AskYesNoCancel(const QString &title, const QString &text,
                                TModalIcon icon) override;
    std::optional<TFileDialogResult> AskOpenFileName(const TFileDialogRequest &request) override;
    std::optional<TFileDialogResult> AskSaveFileName(const TFileDialogRequest &request) override;
    std::optional<QString> AskText(const QString &title, const QString &label,
                                   const QString &initialText) override;

private:
    static QWidget *Owner();
};
