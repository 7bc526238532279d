#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using TJSONAllocator = rapidjson::Document::AllocatorType;

// One JSON object of a measurement file, the clipboard or the settings file: an ordered set of
// name-value pairs. Pairs are appended in call order; reading takes the first pair of a name.
// Files are parsed with numbers kept as their text, so a value is read through its text form
// whether the file wrote it as a number or as a string.
class TJSONObject {
public:
    // value must be a JSON object; both must outlive this wrapper.
    TJSONObject(rapidjson::Value &value, TJSONAllocator &allocator);

    rapidjson::Value &Value() { return *m_value; }
    const rapidjson::Value &Value() const { return *m_value; }
    TJSONAllocator &Allocator() const { return *m_allocator; }

    void AddString(std::string_view name, const QString &text);
    // A string of UTF-8 text that is kept as bytes (the Base64 text of a picture).
    void AddUtf8String(std::string_view name, QByteArrayView utf8);
    void AddDouble(std::string_view name, double value);     // a JSON number, exact number text
    void AddDoubleText(std::string_view name, double value); // a JSON string of the number text
    void AddInteger(std::string_view name, std::int64_t value);
    void AddUnsigned(std::string_view name, std::uint64_t value);
    void AddBool(std::string_view name, bool value); // the literal true or false
    // Appends an empty array or object and returns it for filling.
    rapidjson::Value &AddArray(std::string_view name);
    rapidjson::Value &AddObject(std::string_view name);

    // The first pair of that name, or null.
    const rapidjson::Value *Find(std::string_view name) const;
    // The text of a string, number or literal value; std::nullopt when missing or not a scalar.
    std::optional<QString> ReadText(std::string_view name) const;
    std::optional<double> ReadDouble(std::string_view name) const;

    // The text form of a scalar value (string, number kept as text, true, false, null).
    static std::optional<QString> ScalarText(const rapidjson::Value &value);
    // The same text as UTF-8 bytes; a string's bytes are taken as they stand.
    static std::optional<QByteArray> ScalarUtf8(const rapidjson::Value &value);

private:
    rapidjson::Value MakeName(std::string_view name) const;

    rapidjson::Value *m_value;
    TJSONAllocator *m_allocator;
};

namespace JsonText {

// Parses a whole JSON text, keeping numbers as their text and the first of duplicate keys.
// Returns false (with document left empty) on a syntax error, also when anything but
// whitespace follows the value.
bool Parse(std::string_view text, rapidjson::Document &document);
// The same for a text that may be overwritten: the document's strings are decoded in place
// and point into it, so it must outlive the document and stay unchanged.
bool ParseInPlace(QByteArray &text, rapidjson::Document &document);
// The room the in-place parser may read past a text's end: its vector scan reads whole aligned
// blocks of sixteen bytes. A buffer reserved with this much to spare is parsed without a copy.
inline constexpr qsizetype ParseInPlaceSlack = 16;

// One compact line; doubles are written with NumberText::FormatDouble.
std::string WriteCompact(const rapidjson::Value &value);
// The same line appended to the buffer.
void WriteCompact(const rapidjson::Value &value, rapidjson::StringBuffer &buffer);

} // namespace JsonText
