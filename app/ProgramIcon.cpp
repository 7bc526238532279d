#include "app/ProgramIcon.h"

#include <QApplication>
#include <QString>

namespace {
const int PixelSizes[] = {16, 24, 32, 48, 64, 128, 256};
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : PixelSizes)
        icon.addFile(QStringLiteral(":/icons/veltis-%1.png").arg(size), QSize(size, size));
    return icon;
}

void SetProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}
