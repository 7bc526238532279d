#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Every modal interaction of the program (message boxes, questions, file names, text input)
// goes through one installed implementation: the Qt dialogs in the program, a scripted one in
// tests, so no test ever waits for a person.

enum class TModalIcon { None, Information, Warning, Error, Question };

enum class TModalAnswer { Ok, Yes, No, Cancel };

// What a file dialog shows. Filters are Qt name filters such as "Pictures (*.png *.jpg)".
struct TFileDialogRequest {
    QString Title;
    QString Folder;   // initial folder; empty: the dialog's own choice
    QString FileName; // suggested name (with or without folder)
    QStringList Filters;
    int FilterIndex = 0; // preselected filter, 0-based
    QString DefaultSuffix;
};

struct TFileDialogResult {
    QString FileName;
    int FilterIndex = 0; // the filter chosen, 0-based
};

class ModalInteraction {
public:
    virtual ~ModalInteraction() = default;

    // A message with the single OK button.
    virtual void ShowMessage(const QString &title, const QString &text, TModalIcon icon) = 0;
    // Yes or No; defaultAnswer (Yes or No) is the button that Enter presses.
    virtual TModalAnswer AskYesNo(const QString &title, const QString &text, TModalIcon icon,
                                  TModalAnswer defaultAnswer) = 0;
    // Yes, No or Cancel; closing the box counts as Cancel. defaultAnswer (Yes, No or Cancel) is
    // the button that Enter presses.
    virtual TModalAnswer AskYesNoCancel(const QString &title, const QString &text, TModalIcon icon,
                                        TModalAnswer defaultAnswer) = 0;
    // std::nullopt when the user cancels.
    virtual std::optional<TFileDialogResult> AskOpenFileName(const TFileDialogRequest &request) = 0;
    virtual std::optional<TFileDialogResult> AskSaveFileName(const TFileDialogRequest &request) = 0;
    virtual std::optional<QString> AskText(const QString &title, const QString &label,
                                           const QString &initialText) = 0;
};

// The implementation in use: the installed one, else the Qt dialogs.
ModalInteraction &Modal();

// Installs an implementation that the caller keeps alive; nullptr brings the Qt dialogs back.
// Returns the implementation installed before (nullptr when that was the Qt one).
ModalInteraction *InstallModalInteraction(ModalInteraction *interaction);
