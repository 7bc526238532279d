#include "app/ModalForm.h"

#include <QDialog>

namespace {

TModalFormRunner &InstalledRunner()
{
    static TModalFormRunner runner;
    return runner;
}

} // namespace

int ShowModalForm(QDialog *form)
{
    if (form == nullptr)
        return QDialog::Rejected;
    if (const TModalFormRunner &runner = InstalledRunner())
        return runner(form);
    return form->exec();
}

TModalFormRunner InstallModalFormRunner(TModalFormRunner runner)
{
    TModalFormRunner previous = std::move(InstalledRunner());
    InstalledRunner() = std::move(runner);
    return previous;
}
