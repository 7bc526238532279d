#include "platform/JsonObject.h"

#include "platform/NumberText.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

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

bool Parse(std::string_view text, rapidjson::Document &document)
{
    // The iterative parser keeps its state on the heap, so deeply nested outside text cannot
    // exhaust the stack. It stops after the value; what follows is checked here, since the
    // parser's own check ends at a NUL character as if the text ended there.
    constexpr unsigned flags = rapidjson::kParseNumbersAsStringsFlag |
                               rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseIterativeFlag;
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(stream);
    document.ParseStream<flags, rapidjson::UTF8<>>(input);
    if (document.HasParseError() || !OnlyWhitespace(text.substr(stream.Tell()))) {
        document.SetNull();
        return false;
    }
    return true;
}

std::string WriteCompact(const rapidjson::Value &value)
{
    rapidjson::StringBuffer buffer;
    NumberTextWriter writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace JsonText
