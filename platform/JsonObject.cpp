#include "platform/JsonObject.h"

#include "platform/NumberText.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// What the JSON writer puts for each byte of a string: 0 for the byte itself, else the letter
// after the backslash ('u' for the six-character form \u00XX).
constexpr std::array<char, 256> EscapeTable()
{
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = 'u';
    table['\b'] = 'b';
    table['\t'] = 't';
    table['\n'] = 'n';
    table['\f'] = 'f';
    table['\r'] = 'r';
    table['"'] = '"';
    table['\\'] = '\\';
    return table;
}
constexpr std::array<char, 256> escapeTable = EscapeTable();

// The first byte from text on that needs an escape, or end. Eight bytes are looked at in one
// step: a byte is flagged when it lies below 0x20 or equals '"' or '\\' (the usual tests for
// a zero or smaller byte in a word; a false flag can only follow a true one, so the lowest
// flag is exact).
const char *NextEscaped(const char *text, const char *end)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highBits = 0x8080808080808080u;
        for (; end - text >= 8; text += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text, sizeof word);
            const std::uint64_t quote = word ^ (ones * '"');
            const std::uint64_t backslash = word ^ (ones * '\\');
            const std::uint64_t flags =
                (((word - ones * 0x20) & ~word) | ((quote - ones) & ~quote) |
                 ((backslash - ones) & ~backslash)) &
                highBits;
            if (flags != 0)
                return text + std::countr_zero(flags) / 8;
        }
    }
    while (text != end && escapeTable[static_cast<unsigned char>(*text)] == 0)
        ++text;
    return text;
}

// Appends the string with its quotes and escapes, byte for byte as RapidJSON's writer does
// for UTF-8, in one pass: runs of plain bytes are copied whole.
void AppendEscaped(rapidjson::StringBuffer &buffer, const char *text, std::size_t length)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    // Room for the text and a few escapes; more is made only when a text has many.
    buffer.Reserve(length + length / 16 + 8);
    buffer.PutUnsafe('"');
    const char *end = text + length;
    while (text != end) {
        const char *run = text;
        text = NextEscaped(text, end);
        const std::size_t runLength = static_cast<std::size_t>(text - run);
        buffer.Reserve(runLength + 7);
        std::memcpy(buffer.PushUnsafe(runLength), run, runLength);
        if (text == end)
            break;
        const auto c = static_cast<unsigned char>(*text++);
        buffer.PutUnsafe('\\');
        buffer.PutUnsafe(escapeTable[c]);
        if (escapeTable[c] == 'u') {
            buffer.PutUnsafe('0');
            buffer.PutUnsafe('0');
            buffer.PutUnsafe(hexDigits[c >> 4]);
            buffer.PutUnsafe(hexDigits[c & 0xF]);
        }
    }
    buffer.PutUnsafe('"');
}

// Writes doubles with the program's number text; everything else as RapidJSON does.
class NumberTextWriter : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Base = rapidjson::Writer<rapidjson::StringBuffer>;
    using Base::Base;

    bool Double(double value)
    {
        const std::string text = NumberText::FormatDouble(value);
        return RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }

    // The base writer reserves six bytes per character of a string; a picture's text of many
    // megabytes gets only the room it needs.
    bool String(const Ch *text, rapidjson::SizeType length, bool copy = false)
    {
        if (length < longString)
            return Base::String(text, length, copy);
        Prefix(rapidjson::kStringType);
        AppendEscaped(*os_, text, length);
        return EndValue(true);
    }

private:
    static constexpr rapidjson::SizeType longString = 4096;
};

// JSON's whitespace: blank, tab, line feed, carriage return.
bool OnlyWhitespace(std::string_view text)
{
    return text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

rapidjson::Value MakeString(std::string_view text, TJSONAllocator &allocator)
{
    return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

} // namespace

TJSONObject::TJSONObject(rapidjson::Value &value, TJSONAllocator &allocator)
    : m_value(&value), m_allocator(&allocator)
{
}

rapidjson::Value TJSONObject::MakeName(std::string_view name) const
{
    return MakeString(name, *m_allocator);
}

void TJSONObject::AddString(std::string_view name, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    m_value->AddMember(MakeName(name),
                       MakeString({utf8.constData(), size_t(utf8.size())}, *m_allocator),
                       *m_allocator);
}

void TJSONObject::AddUtf8String(std::string_view name, QByteArrayView utf8)
{
    m_value->AddMember(MakeName(name), MakeString({utf8.data(), size_t(utf8.size())}, *m_allocator),
                       *m_allocator);
}

void TJSONObject::AddDouble(std::string_view name, double value)
{
    m_value->AddMember(MakeName(name), rapidjson::Value(value), *m_allocator);
}

void TJSONObject::AddDoubleText(std::string_view name, double value)
{
    m_value->AddMember(MakeName(name), MakeString(NumberText::FormatDouble(value), *m_allocator),
                       *m_allocator);
}

void TJSONObject::AddInteger(std::string_view name, std::int64_t value)
{
    m_value->AddMember(MakeName(name), rapidjson::Value(value), *m_allocator);
}

void TJSONObject::AddUnsigned(std::string_view name, std::uint64_t value)
{
    m_value->AddMember(MakeName(name), rapidjson::Value(value), *m_allocator);
}

void TJSONObject::AddBool(std::string_view name, bool value)
{
    m_value->AddMember(MakeName(name), rapidjson::Value(value), *m_allocator);
}

rapidjson::Value &TJSONObject::AddArray(std::string_view name)
{
    m_value->AddMember(MakeName(name), rapidjson::Value(rapidjson::kArrayType), *m_allocator);
    return (m_value->MemberEnd() - 1)->value;
}

rapidjson::Value &TJSONObject::AddObject(std::string_view name)
{
    m_value->AddMember(MakeName(name), rapidjson::Value(rapidjson::kObjectType), *m_allocator);
    return (m_value->MemberEnd() - 1)->value;
}

const rapidjson::Value *TJSONObject::Find(std::string_view name) const
{
    if (!m_value->IsObject())
        return nullptr;
    for (auto member = m_value->MemberBegin(); member != m_value->MemberEnd(); ++member) {
        const auto &key = member->name;
        if (key.GetStringLength() == name.size() &&
            std::string_view(key.GetString(), key.GetStringLength()) == name)
            return &member->value;
    }
    return nullptr;
}

std::optional<QString> TJSONObject::ScalarText(const rapidjson::Value &value)
{
    if (value.IsString())
        return QString::fromUtf8(value.GetString(), value.GetStringLength());
    if (value.IsTrue())
        return QStringLiteral("true");
    if (value.IsFalse())
        return QStringLiteral("false");
    if (value.IsNull())
        return QStringLiteral("null");
    if (value.IsUint64())
        return QString::number(value.GetUint64());
    if (value.IsInt64())
        return QString::number(value.GetInt64());
    if (value.IsDouble())
        return QString::fromStdString(NumberText::FormatDouble(value.GetDouble()));
    return std::nullopt;
}

std::optional<QByteArray> TJSONObject::ScalarUtf8(const rapidjson::Value &value)
{
    if (value.IsString())
        return QByteArray(value.GetString(), value.GetStringLength());
    const std::optional<QString> text = ScalarText(value);
    if (!text)
        return std::nullopt;
    return text->toUtf8();
}

std::optional<QString> TJSONObject::ReadText(std::string_view name) const
{
    const rapidjson::Value *value = Find(name);
    if (value == nullptr)
        return std::nullopt;
    return ScalarText(*value);
}

std::optional<double> TJSONObject::ReadDouble(std::string_view name) const
{
    const auto text = ReadText(name);
    if (!text)
        return std::nullopt;
    return NumberText::ParseDouble(text->toStdString());
}

namespace JsonText {

namespace {

// The iterative parser keeps its state on the heap, so deeply nested outside text cannot
// exhaust the stack. It stops after the value; what follows is checked by Parsed, since the
// parser's own check ends at a NUL character as if the text ended there.
constexpr unsigned parseFlags = rapidjson::kParseNumbersAsStringsFlag |
                                rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag;

bool Parsed(rapidjson::Document &document, std::string_view rest)
{
    if (document.HasParseError() || !OnlyWhitespace(rest)) {
        document.SetNull();
        return false;
    }
    return true;
}

} // namespace

bool Parse(std::string_view text, rapidjson::Document &document)
{
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(stream);
    document.ParseStream<parseFlags, rapidjson::UTF8<>>(input);
    return Parsed(document, text.substr(std::min(stream.Tell(), text.size())));
}

bool ParseInPlace(QByteArray &text, rapidjson::Document &document)
{
    if (text.capacity() - text.size() < ParseInPlaceSlack)
        text.reserve(text.size() + ParseInPlaceSlack);
    char *begin = text.data();
    const auto size = static_cast<std::size_t>(text.size());
    rapidjson::InsituStringStream stream(begin);
    document.ParseStream<parseFlags | rapidjson::kParseInsituFlag>(stream);
    const std::size_t read = std::min(stream.Tell(), size);
    return Parsed(document, std::string_view(begin + read, size - read));
}

void WriteCompact(const rapidjson::Value &value, rapidjson::StringBuffer &buffer)
{
    NumberTextWriter writer(buffer);
    value.Accept(writer);
}

std::string WriteCompact(const rapidjson::Value &value)
{
    rapidjson::StringBuffer buffer;
    WriteCompact(value, buffer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace JsonText
