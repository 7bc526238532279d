#include "platform/QtModalInteraction.h"

#include "platform/FileDialogSetup.h"

#include <QApplication>
#include <QDebug>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>

#include <algorithm>
#include <memory>

namespace {

QMessageBox::Icon BoxIcon(TModalIcon icon)
{
    switch (icon) {
    case TModalIcon::Information:
        return QMessageBox::Information;
    case TModalIcon::Warning:
        return QMessageBox::Warning;
    case TModalIcon::Error:
        return QMessageBox::Critical;
    case TModalIcon::Question:
        return QMessageBox::Question;
    case TModalIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Texts are shown as plain text: file names and messages may hold "<" or "&".
std::unique_ptr<QMessageBox> MakeBox(QWidget *owner, const QString &title, const QString &text,
                                     TModalIcon icon, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton,
                                     QMessageBox::StandardButton escapeButton)
{
    auto box = std::make_unique<QMessageBox>(BoxIcon(icon), title, text, buttons, owner);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultButton);
    box->setEscapeButton(escapeButton);
    return box;
}

QMessageBox::StandardButton RunBox(QMessageBox &box)
{
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton ButtonOf(TModalAnswer answer)
{
    switch (answer) {
    case TModalAnswer::Yes:
        return QMessageBox::Yes;
    case TModalAnswer::No:
        return QMessageBox::No;
    case TModalAnswer::Ok:
        return QMessageBox::Ok;
    case TModalAnswer::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

TModalAnswer AnswerOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return TModalAnswer::Yes;
    case QMessageBox::No:
        return TModalAnswer::No;
    case QMessageBox::Ok:
        return TModalAnswer::Ok;
    default:
        return TModalAnswer::Cancel;
    }
}

std::optional<TFileDialogResult> RunFileDialog(QWidget *owner, const TFileDialogRequest &request,
                                               QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner);
    FileDialogSetup::SetUp(dialog, request, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return TFileDialogResult{dialog.selectedFiles().constFirst(),
                             FileDialogSetup::ChosenFilterIndex(dialog)};
}

} // namespace

// An open dialog, else the active window, else the visible main window: a box that the
// program shows while another program has the focus still belongs to the program's window.
QWidget *QtModalInteraction::Owner()
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto mainWindow = std::find_if(windows.begin(), windows.end(), [](QWidget *window) {
        return window->isVisible() && qobject_cast<QMainWindow *>(window);
    });
    return mainWindow == windows.end() ? nullptr : *mainWindow;
}

bool QtModalInteraction::CanShowDialogs(const QString &title, const QString &text)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    qWarning().noquote() << title << text; // no widgets in this program: keep the text at least
    return false;
}

std::unique_ptr<QMessageBox> QtModalInteraction::QuestionBox(QWidget *owner, const QString &title,
                                                             const QString &text, TModalIcon icon,
                                                             bool withCancel,
                                                             TModalAnswer defaultAnswer)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    return MakeBox(owner, title, text, icon, buttons, ButtonOf(defaultAnswer),
                   withCancel ? QMessageBox::Cancel : QMessageBox::No);
}

void QtModalInteraction::ShowMessage(const QString &title, const QString &text, TModalIcon icon)
{
    if (!CanShowDialogs(title, text))
        return;
    RunBox(*MakeBox(Owner(), title, text, icon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok));
}

TModalAnswer QtModalInteraction::AskYesNo(const QString &title, const QString &text,
                                          TModalIcon icon, TModalAnswer defaultAnswer)
{
    if (!CanShowDialogs(title, text))
        return TModalAnswer::No;
    const auto button = RunBox(*QuestionBox(Owner(), title, text, icon, false, defaultAnswer));
    return button == QMessageBox::Yes ? TModalAnswer::Yes : TModalAnswer::No;
}

TModalAnswer QtModalInteraction::AskYesNoCancel(const QString &title, const QString &text,
                                                TModalIcon icon, TModalAnswer defaultAnswer)
{
    if (!CanShowDialogs(title, text))
        return TModalAnswer::Cancel;
    return AnswerOf(RunBox(*QuestionBox(Owner(), title, text, icon, true, defaultAnswer)));
}

std::optional<TFileDialogResult>
QtModalInteraction::AskOpenFileName(const TFileDialogRequest &request)
{
    if (!CanShowDialogs(request.Title, QString()))
        return std::nullopt;
    return RunFileDialog(Owner(), request, QFileDialog::AcceptOpen);
}

std::optional<TFileDialogResult>
QtModalInteraction::AskSaveFileName(const TFileDialogRequest &request)
{
    if (!CanShowDialogs(request.Title, QString()))
        return std::nullopt;
    return RunFileDialog(Owner(), request, QFileDialog::AcceptSave);
}

std::optional<QString> QtModalInteraction::AskText(const QString &title, const QString &label,
                                                   const QString &initialText)
{
    if (!CanShowDialogs(title, label))
        return std::nullopt;
    bool accepted = false;
    const QString text =
        QInputDialog::getText(Owner(), title, label, QLineEdit::Normal, initialText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}
