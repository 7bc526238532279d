#include "platform/Translation.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Veltis");
    QApplication::setOrganizationName("Korvan");
    Translation::SetUpTextDomain();
    // Large photos exceed Qt's default allocation limit of 256 MB.
    QImageReader::setAllocationLimit(2048);

    std::fprintf(
        stderr, "%s\n",
        _("Veltis is set up, but its main window is not built yet.").toLocal8Bit().constData());
    return 0;
}
