#include "platform/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <libintl.h>

#include <clocale>

namespace Translation {

namespace {

QStringList CatalogueFolderCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + "/locale", programFolder + "/../share/locale"};
}

} // namespace

void BindTextDomain(const QString &catalogueFolder)
{
    bindtextdomain(VELTIS_TEXT_DOMAIN, QDir::cleanPath(catalogueFolder).toLocal8Bit().constData());
    bind_textdomain_codeset(VELTIS_TEXT_DOMAIN, "UTF-8");
    textdomain(VELTIS_TEXT_DOMAIN);
}

void SetUpTextDomain()
{
    std::setlocale(LC_MESSAGES, "");
    const QStringList candidates = CatalogueFolderCandidates();
    for (const QString &folder : candidates) {
        if (QFileInfo(folder).isDir()) {
            BindTextDomain(folder);
            return;
        }
    }
    BindTextDomain(candidates.front());
}

QString Translate(const char *messageId)
{
    if (messageId == nullptr || *messageId == '\0')
        return QString();
    return QString::fromUtf8(dgettext(VELTIS_TEXT_DOMAIN, messageId));
}

} // namespace Translation
