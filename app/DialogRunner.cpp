#include "app/DialogRunner.h"

#include <utility>

namespace {
TDialogRunner &InstalledRunner()
{
    static TDialogRunner runner;
    return runner;
}
} // namespace

int RunDialogModal(QDialog &dialog)
{
    const TDialogRunner &runner = InstalledRunner();
    return runner ? runner(dialog) : dialog.exec();
}

TDialogRunner InstallDialogRunner(TDialogRunner runner)
{
    return std::exchange(InstalledRunner(), std::move(runner));
}
