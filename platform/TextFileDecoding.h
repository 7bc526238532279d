#pragma once

#include <QByteArray>
#include <QString>

// Text files written by people and by other programs: a byte-order mark decides the encoding
// (UTF-8, UTF-16 LE or BE); without one, valid UTF-8 is taken as UTF-8 and anything else as
// Windows-1252.
namespace TextFileDecoding {

QString Decode(const QByteArray &bytes);
// The decoded text as UTF-8, the same as Decode(bytes).toUtf8(); a text that is valid UTF-8
// already is handed back without a copy.
QByteArray DecodeToUtf8(const QByteArray &bytes);

} // namespace TextFileDecoding
