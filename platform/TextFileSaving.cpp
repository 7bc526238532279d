#include "platform/TextFileSaving.h"

#include "platform/JsonObject.h"
#include "platform/TextFileDecoding.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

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

// Writes every byte. A short write is no failure of its own: the system tells why the rest
// does not fit (a full disk, a size limit) only on the write that follows it.
bool WriteWhole(QFileDevice &file, const QByteArray &bytes, QString *reason)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            *reason = file.errorString();
            return false;
        }
        written += count;
    }
    return true;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file's blocks reach the disk; a disk that fills up late says so here rather than never.
bool SyncToDisk(QFileDevice &file, QString *reason)
{
    if (::fsync(file.handle()) == 0 || errno == EINVAL)
        return true;
    *reason = SystemReason(errno);
    return false;
}

// Why QSaveFile could not open the file. It refuses an existing file that may not be written,
// or a folder, with a text of its own ("Existing file ... is not writable"); the system's reason
// for the same refusal ("Read-only file system") is what a new file in that place gets told.
QString OpenFailureReason(const QString &fileName, const QSaveFile &file)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
        return file.errorString();
    }
    return error == ENOENT ? file.errorString() : SystemReason(error);
}

bool WriteAtomically(const QString &fileName, const QByteArray &bytes, QString *errorText)
{
    QSaveFile file(fileName);
    QString reason;
    // Unbuffered, so that no write waits in a buffer for a flush whose failure would go unseen.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        SetError(errorText, fileName, OpenFailureReason(fileName, file));
        return false;
    }
    if (!WriteWhole(file, bytes, &reason) || !SyncToDisk(file, &reason)) {
        SetError(errorText, fileName, reason);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        SetError(errorText, fileName, file.errorString());
        return false;
    }
    return true;
}

bool WriteInPlace(const QString &fileName, const QByteArray &bytes, QString *errorText)
{
    QFile file(fileName);
    QString reason;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        SetError(errorText, fileName, file.errorString());
        return false;
    }
    if (!WriteWhole(file, bytes, &reason)) {
        SetError(errorText, fileName, reason);
        return false;
    }
    return true;
}

bool IsSpecialFile(const QString &fileName)
{
    const QFileInfo target(fileName);
    return target.exists() && !target.isFile() && !target.isDir();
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

bool SaveBytes(const QString &fileName, const QByteArray &bytes, QString *errorText)
{
    if (IsSpecialFile(fileName))
        return WriteInPlace(fileName, bytes, errorText);
    return WriteAtomically(fileName, bytes, errorText);
}

bool SaveText(const QString &fileName, const QString &text, QString *errorText)
{
    return SaveBytes(fileName, Encode(text), errorText);
}

bool SaveUtf8Text(const QString &fileName, const QByteArray &utf8, QString *errorText)
{
    return SaveBytes(fileName, EncodeUtf8(utf8), errorText);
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
    // which for a measurement with a picture is megabytes more. The few bytes to spare let the
    // JSON parser scan the text in place without a copy.
    QByteArray bytes;
    bytes.reserve(qMax<qint64>(0, file.size()) + JsonText::ParseInPlaceSlack);
    bytes.resize(qMax<qint64>(0, file.size()));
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
