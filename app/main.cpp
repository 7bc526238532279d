#include "app/Main.h"
#include "app/AutoForms.h"
#include "app/ProgramIcon.h"
#include "platform/AllocatorTuning.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>
#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    TuneAllocatorForManyObjects();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Veltis");
    QApplication::setOrganizationName("Korvan");
    SetProgramIcon();
    Translation::SetUpTextDomain();
    // Large photos exceed Qt's default allocation limit of 256 MB.
    QImageReader::setAllocationLimit(2048);

    try {
        // The main window comes first: it is the main form, and the others belong to it.
        auto formMain = std::make_unique<TFormMain>();
        formMain->ControlFileArgument = QCoreApplication::arguments().value(1);
        CreateAutoForms(formMain.get());
        formMain->show();
        QApplication::exec();
        FreeAutoForms();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "Unknown error\n");
        return 1;
    }
    return 0;
}
