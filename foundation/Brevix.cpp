#include "foundation/Brevix.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

// Minimal versions until the modal-interaction layer exists.
void ReportError(const QString &code, const QString &caption, const QString &message,
                 const QString &detail)
{
    qWarning().noquote() << caption << code << message << detail;
}

void SetWaitCursor(bool) {}
void SetSizeAllCursor(bool) {}

QString GetAppDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Korvan/Veltis/";
}

QString GetIniFileName() { return GetAppDataFolder() + "Veltis.ini"; }
