#include "platform/TextFileSaving.h"

#include "platform/TextFileDecoding.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace TextFileSaving {

namespace {

bool IsAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

void SetError(QString *errorText, const QString &fileName, const QString &reason)
{
    if (errorText != nullptr)
        *errorText = fileName + QLatin1String(": ") + reason;
}

} // namespace

QByteArray Encode(const QString &text)
{
    if (IsAscii(text))
        return text.toLatin1();
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool SaveText(const QString &fileName, const QString &text, QString *errorText)
{
    const QByteArray bytes = Encode(text);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(errorText, fileName, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        SetError(errorText, fileName, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        SetError(errorText, fileName, file.errorString());
        return false;
    }
    return true;
}

std::optional<QString> LoadText(const QString &fileName, QString *errorText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(errorText, fileName, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        SetError(errorText, fileName, file.errorString());
        return std::nullopt;
    }
    return TextFileDecoding::Decode(bytes);
}

} // namespace TextFileSaving
