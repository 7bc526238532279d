#include "platform/QtModalInteraction.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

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
QMessageBox::StandardButton RunBox(QWidget *owner, const QString &title, const QString &text,
                                   TModalIcon icon, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton escapeButton)
{
    QMessageBox box(BoxIcon(icon), title, text, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(escapeButton);
    const int result = box.exec();
    return static_cast<QMessageBox::StandardButton>(result);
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
    QFileDialog dialog(owner, request.Title, request.Folder);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (!request.Filters.isEmpty()) {
        dialog.setNameFilters(request.Filters);
        if (request.FilterIndex >= 0 && request.FilterIndex < request.Filters.size())
            dialog.selectNameFilter(request.Filters.at(request.FilterIndex));
    }
    if (!request.DefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.DefaultSuffix);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const int filterIndex = static_cast<int>(request.Filters.indexOf(dialog.selectedNameFilter()));
    return TFileDialogResult{dialog.selectedFiles().constFirst(), qMax(0, filterIndex)};
}

} // namespace

QWidget *QtModalInteraction::Owner()
{
    return QApplication::activeWindow();
}

void QtModalInteraction::ShowMessage(const QString &title, const QString &text, TModalIcon icon)
{
    RunBox(Owner(), title, text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

TModalAnswer QtModalInteraction::AskYesNo(const QString &title, const QString &text,
                                          TModalIcon icon)
{
    const auto button =
        RunBox(Owner(), title, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return button == QMessageBox::Yes ? TModalAnswer::Yes : TModalAnswer::No;
}

TModalAnswer QtModalInteraction::AskYesNoCancel(const QString &title, const QString &text,
                                                TModalIcon icon)
{
    return AnswerOf(RunBox(Owner(), title, text, icon,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                           QMessageBox::Cancel));
}

std::optional<TFileDialogResult>
QtModalInteraction::AskOpenFileName(const TFileDialogRequest &request)
{
    return RunFileDialog(Owner(), request, QFileDialog::AcceptOpen);
}

std::optional<TFileDialogResult>
QtModalInteraction::AskSaveFileName(const TFileDialogRequest &request)
{
    return RunFileDialog(Owner(), request, QFileDialog::AcceptSave);
}

std::optional<QString> QtModalInteraction::AskText(const QString &title, const QString &label,
                                                   const QString &initialText)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(Owner(), title, label, QLineEdit::Normal, initialText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}
