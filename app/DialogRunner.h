#pragma once

#include <QDialog>

#include <functional>

// Every modal showing of the program's own dialogs goes through one runner: QDialog::exec in
// the program, a scripted one in tests, so no test ever waits for a person.
using TDialogRunner = std::function<int(QDialog &dialog)>;

// Shows the dialog modally through the installed runner and returns its result code.
int RunDialogModal(QDialog &dialog);
// Installs a runner (an empty one brings exec back) and returns the one installed before.
TDialogRunner InstallDialogRunner(TDialogRunner runner);
