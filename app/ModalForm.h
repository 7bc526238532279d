#pragma once

#include <functional>

class QDialog;

// Runs one of the program's dialogs modally and returns its result (QDialog::Accepted or
// Rejected). Tests install a runner that fills the dialog and answers, so none of them waits.
int ShowModalForm(QDialog *form);

using TModalFormRunner = std::function<int(QDialog *form)>;
// Installs a runner; an empty one brings back QDialog::exec. Returns the runner before.
TModalFormRunner InstallModalFormRunner(TModalFormRunner runner);
