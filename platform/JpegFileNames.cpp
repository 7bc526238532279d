#include "platform/JpegFileNames.h"

#include <QFileInfo>

namespace JpegFileNames {

const QStringList &Suffixes()
{
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg")};
    return suffixes;
}

QString NamePatterns()
{
    QStringList patterns;
    for (const QString &suffix : Suffixes())
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(QLatin1Char(' '));
}

bool HasJpegSuffix(const QString &fileName)
{
    return Suffixes().contains(QFileInfo(fileName).suffix(), Qt::CaseInsensitive);
}

} // namespace JpegFileNames
