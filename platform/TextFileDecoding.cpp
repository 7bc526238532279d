#include "platform/TextFileDecoding.h"

#include <QStringDecoder>

namespace TextFileDecoding {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five unassigned codes stay as the
// C1 control characters, as Windows itself maps them.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code < 0xA0 ? QChar(windows1252High[code - 0x80])
                                                : QChar(code));
    }
    return text;
}

constexpr char utf8Bom[] = "\xEF\xBB\xBF";

QString Utf8OrWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return DecodeWindows1252(bytes);
    return text;
}

} // namespace

QString Decode(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Bom))
        return Utf8OrWindows1252(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    return Utf8OrWindows1252(bytes);
}

QByteArray DecodeToUtf8(const QByteArray &bytes)
{
    // Neither byte-order mark of UTF-16 is valid UTF-8. The decoder would also drop a second
    // UTF-8 mark, so such texts take the long way.
    if (!bytes.startsWith(utf8Bom) && bytes.isValidUtf8())
        return bytes;
    if (bytes.startsWith(utf8Bom)) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(3);
        if (!rest.startsWith(utf8Bom) && rest.isValidUtf8())
            return rest.toByteArray();
    }
    return Decode(bytes).toUtf8();
}

} // namespace TextFileDecoding
