#include "platform/Base64Text.h"

#include <algorithm>

namespace Base64Text {

namespace {

constexpr qsizetype lineLength = 76;

bool IsSkipped(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == u' ' || c == u'\t';
}

std::optional<QByteArray> DecodeCompact(const QByteArray &compact)
{
    auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return std::move(result.decoded);
}

} // namespace

QByteArray EncodeLines(const QByteArray &bytes)
{
    const QByteArray plain = bytes.toBase64();
    const qsizetype lineCount = (plain.size() + lineLength - 1) / lineLength;
    QByteArray text;
    text.reserve(plain.size() + 2 * lineCount);
    for (qsizetype start = 0; start < plain.size(); start += lineLength) {
        if (start > 0)
            text.append("\r\n", 2);
        text.append(plain.constData() + start, std::min(lineLength, plain.size() - start));
    }
    return text;
}

std::optional<QByteArray> Decode(QByteArrayView text)
{
    QByteArray compact(text.size(), Qt::Uninitialized);
    char *end = std::remove_copy_if(text.begin(), text.end(), compact.data(),
                                    [](char c) { return IsSkipped(char16_t(c)); });
    compact.truncate(end - compact.constData());
    return DecodeCompact(compact);
}

std::optional<QByteArray> Decode(QStringView text)
{
    QByteArray compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (IsSkipped(c.unicode()))
            continue;
        if (c.unicode() > 0x7F)
            return std::nullopt;
        compact.append(static_cast<char>(c.unicode()));
    }
    return DecodeCompact(compact);
}

} // namespace Base64Text
