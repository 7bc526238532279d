#include "platform/VersionResource.h"

#include "Version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace VersionResource {

QString ProgramFilePath()
{
    return QCoreApplication::applicationFilePath();
}

bool IsProgramFile(const QString &fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(ProgramFilePath()).canonicalFilePath();
}

QString ProgramString(const QString &key)
{
    struct Entry {
        const char *Key;
        const char *Value;
    };
    static constexpr Entry table[] = {
        {"CompanyName", VELTIS_COMPANY_NAME},
        {"FileVersion", VELTIS_VERSION_TEXT},
        {"ProductName", VELTIS_PRODUCT_NAME},
        {"ProductVersion", VELTIS_VERSION_TEXT},
    };
    for (const Entry &entry : table) {
        if (key == QLatin1String(entry.Key))
            return QString::fromUtf8(entry.Value);
    }
    return {};
}

} // namespace VersionResource
