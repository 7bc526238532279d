#include "geometry/QListPoint.h"

#include "geometry/QTextFile.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The file's text: a UTF-16 byte-order mark is honoured, a UTF-8 one dropped; other bytes are
// kept as they are. Only digits, signs and separators matter to the reader, so a UTF-16 character
// outside ASCII is read as '?', which like any such character is neither blank nor a digit.
std::string ReadText(const std::string &fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto startsWith = [&bytes](std::string_view prefix) {
        return std::string_view(bytes).substr(0, prefix.size()) == prefix;
    };
    if (startsWith("\xEF\xBB\xBF"))
        return bytes.substr(3);
    const bool littleEndian = startsWith("\xFF\xFE");
    if (littleEndian || startsWith("\xFE\xFF")) {
        std::string text;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto low = static_cast<unsigned char>(bytes[littleEndian ? i : i + 1]);
            const auto high = static_cast<unsigned char>(bytes[littleEndian ? i + 1 : i]);
            text += high == 0 && low < 0x80 ? static_cast<char>(low) : '?';
        }
        return text;
    }
    return bytes;
}

std::vector<std::string> SplitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

bool IsBlank(char c)
{
    return c != '\0' && static_cast<unsigned char>(c) <= ' ';
}

// Comma text: fields are separated by commas and by blanks (any character up to the space)
// outside double quotes; a quoted field may hold separators and doubled quotes.
std::vector<std::string> SplitCommaText(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t p = 0;
    const std::size_t n = line.size();
    while (p < n && IsBlank(line[p]))
        ++p;
    while (p < n) {
        std::string field;
        if (line[p] == '"') {
            ++p;
            while (p < n) {
                if (line[p] == '"') {
                    if (p + 1 < n && line[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += line[p++];
            }
        } else {
            const std::size_t first = p;
            while (p < n && !IsBlank(line[p]) && line[p] != ',')
                ++p;
            field = line.substr(first, p - first);
        }
        fields.push_back(field);
        while (p < n && IsBlank(line[p]))
            ++p;
        if (p < n && line[p] == ',') {
            if (p + 1 == n)
                fields.emplace_back();
            ++p;
            while (p < n && IsBlank(line[p]))
                ++p;
        }
    }
    return fields;
}

// A decimal integer, or hexadecimal after "$" or "0x"; anything else is an error.
std::int32_t ToInteger(const std::string &text)
{
    std::string_view digits(text);
    bool negative = false;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    if (!digits.empty() && digits[0] == '$') {
        base = 16;
        digits.remove_prefix(1);
    } else if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    long long value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        throw TQException("'" + text + "' is not a valid integer value");
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX)
        throw TQException("'" + text + "' is not a valid integer value");
    return static_cast<std::int32_t>(value);
}

} // namespace

void TQListPoint::Assign(const TQObject &source, bool dataOnly)
{
    if (&source == this)
        return;
    TQListTemplate<TQPoint>::Assign(source, dataOnly);
    if (const auto *list = dynamic_cast<const TQListPoint *>(&source); list && !dataOnly)
        Tag = list->Tag;
}

void TQListPoint::SaveToFile(const std::string &fileName) const
{
    TQTextFile file(fileName);
    file.Text("i\tx\ty\n");
    for (int i = 0; i < Count(); ++i) {
        const TQPoint &point = *Items[static_cast<std::size_t>(i)];
        file.Integer(i).Text("\t").Integer(point.X).Text("\t").Integer(point.Y).Text("\n");
    }
}

bool TQListPoint::LoadFromFile(const std::string &fileName)
{
    std::error_code error;
    if (fileName.empty() || !std::filesystem::is_regular_file(fileName, error))
        return false;
    const std::vector<std::string> lines = SplitLines(ReadText(fileName));
    Items.clear();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitCommaText(lines[i]);
        if (fields.size() != 3)
            continue;
        const std::int32_t x = ToInteger(fields[1]);
        const std::int32_t y = ToInteger(fields[2]);
        AddPoint(x, y, 0, 0);
    }
    return true;
}

bool TQListPoint::AddPoint(std::int32_t x, std::int32_t y, std::int32_t x0, std::int32_t y0)
{
    auto point = std::make_unique<TQPoint>(x, y, x0, y0);
    point->Tag = Tag;
    return Add(std::move(point));
}
