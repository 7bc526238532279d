#include "platform/TextFileSaving.h"

#include "platform/TextFileDecoding.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace TextFileSaving {

namespace {

bool IsAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void SetError(QString *errorText, const QString &fileName, const QString &reason)
{
    if (errorText != nullptr)
        *errorText = fileName + QLatin1String(": ") + reason;
}

bool WriteAtomically(const QString &fileName, const QByteArray &bytes, QString *errorText)
{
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

} // namespace

QByteArray EncodeUtf8(const QByteArray &utf8)
{
    if (IsAscii(utf8))
        return utf8;
    return QByteArray("\xEF\xBB\xBF") + utf8;
}

QByteArray Encode(const QString &text)
{
    return EncodeUtf8(text.toUtf8());
}

bool SaveText(const QString &fileName, const QString &text, QString *errorText)
{
    return WriteAtomically(fileName, Encode(text), errorText);
}

bool SaveUtf8Text(const QString &fileName, const QByteArray &utf8, QString *errorText)
{
    return WriteAtomically(fileName, EncodeUtf8(utf8), errorText);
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
