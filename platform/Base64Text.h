#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The Base64 text of a picture embedded in a measurement file: standard Base64 broken into
// lines of 76 characters separated by CR LF (no break after the last line). The text is plain
// ASCII and is kept as bytes.
namespace Base64Text {

QByteArray EncodeLines(const QByteArray &bytes);

// Reads Base64 text, skipping every line break and blank; std::nullopt when anything else
// is not Base64.
std::optional<QByteArray> Decode(QByteArrayView text);
std::optional<QByteArray> Decode(QStringView text);

} // namespace Base64Text
