#include "app/Main.h"
#include "document/Scale.h"
#include "platform/Translation.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>
#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Veltis");
    QApplication::setOrganizationName("Korvan");
    Translation::SetUpTextDomain();
    // Large photos exceed Qt's default allocation limit of 256 MB.
    QImageReader::setAllocationLimit(2048);

    int result = 0;
    try {
        // The main window comes first: it is the main form, and the other forms may use it.
        auto *formMain = new TFormMain;
        formMain->setAttribute(Qt::WA_DeleteOnClose);
        FormScale = new TFormScale(formMain);
        formMain->show();
        result = QApplication::exec();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        result = 1;
    } catch (...) {
        result = 1;
    }
    return result;
}
