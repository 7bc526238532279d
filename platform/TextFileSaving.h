#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whole text files that the program writes and reads back, and that older versions of the
// program must still read: a text of plain ASCII is written byte for byte as it stands, any
// other text as UTF-8 behind a byte-order mark. Reading honours a byte-order mark, then takes
// valid UTF-8, then Windows-1252.
namespace TextFileSaving {

QByteArray Encode(const QString &text);
// The same for text that is UTF-8 already.
QByteArray EncodeUtf8(const QByteArray &utf8);

// Writes the whole file through a temporary file that replaces the old one only when every
// byte was written, so a failed save leaves the previous file as it was. On failure errorText
// (when given) receives the system's reason.
bool SaveText(const QString &fileName, const QString &text, QString *errorText = nullptr);
bool SaveUtf8Text(const QString &fileName, const QByteArray &utf8, QString *errorText = nullptr);
// Any bytes, written the same way. A file that is no regular file (a device, a pipe) is written
// in place, since it cannot be replaced.
bool SaveBytes(const QString &fileName, const QByteArray &bytes, QString *errorText = nullptr);

// The whole file decoded; std::nullopt, with the reason in errorText, when it cannot be read.
std::optional<QString> LoadText(const QString &fileName, QString *errorText = nullptr);
// The same text as UTF-8 bytes, without the round trip through UTF-16 for a UTF-8 file.
std::optional<QByteArray> LoadUtf8Text(const QString &fileName, QString *errorText = nullptr);

} // namespace TextFileSaving
