#include "platform/TextFileSaving.h"

#include "platform/TextFileDecoding.h"

#include <QFile>
#include <QSaveFile>

#include <utility>

namespace TextFileSaving {

namespace {

bool IsAscii(const QByteArray &bytes)
{
    // A plain reduction, which the compiler turns into vector code.
    unsigned char allBits = 0;
    for (const char c : bytes)
        allBits |= static_cast<unsigned char>(c);
    return allBits < 0x80;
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

namespace {

std::optional<QByteArray> ReadWhole(const QString &fileName, QString *errorText)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(errorText, fileName, file.errorString());
        return std::nullopt;
    }
    // Read into a buffer of the file's size: readAll rounds its buffer up to a power of two,
    // which for a measurement with a picture is megabytes more.
    QByteArray bytes(qMax<qint64>(0, file.size()), Qt::Uninitialized);
    const qint64 read = file.read(bytes.data(), bytes.size());
    bytes.truncate(qMax<qint64>(0, read));
    if (read >= 0 && file.error() == QFileDevice::NoError && !file.atEnd())
        bytes += file.readAll(); // the file grew meanwhile
    if (read < 0 || file.error() != QFileDevice::NoError) {
        SetError(errorText, fileName, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<QString> LoadText(const QString &fileName, QString *errorText)
{
    const std::optional<QByteArray> bytes = ReadWhole(fileName, errorText);
    if (!bytes)
        return std::nullopt;
    return TextFileDecoding::Decode(*bytes);
}

std::optional<QByteArray> LoadUtf8Text(const QString &fileName, QString *errorText)
{
    std::optional<QByteArray> bytes = ReadWhole(fileName, errorText);
    if (!bytes)
        return std::nullopt;
    return TextFileDecoding::DecodeToUtf8(std::exchange(*bytes, QByteArray()));
}

} // namespace TextFileSaving
