#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace NumberText {

namespace {

constexpr int significantDigits = 17;

std::string_view TrimBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// std::from_chars takes no leading "+"; a file may hold one.
std::string_view WithoutPlusSign(std::string_view text)
{
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// "1.5e-05" -> "1.5E-5", "1e+20" -> "1.0E20"; fixed texts only get their ".0".
std::string ToFileNotation(std::string text)
{
    const auto exponentAt = text.find('e');
    std::string mantissa = text.substr(0, exponentAt);
    if (mantissa.find('.') == std::string::npos)
        mantissa += ".0";
    if (exponentAt == std::string::npos)
        return mantissa;

    std::string_view exponent(text);
    exponent.remove_prefix(exponentAt + 1);
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '-' || exponent.front() == '+')
        exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.remove_prefix(1);
    return mantissa + "E" + (negative ? "-" : "") + std::string(exponent);
}

} // namespace

std::string FormatDouble(double value)
{
    if (!std::isfinite(value) || value == 0)
        return "0.0";
    // The general format with 17 digits switches to an exponent below 1e-4 and from 1e17 on,
    // and drops trailing zeros, as the files expect.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, significantDigits);
    return ToFileNotation(std::string(buffer, result.ptr));
}

std::optional<double> ParseDouble(std::string_view text)
{
    text = WithoutPlusSign(TrimBlanks(text));
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ParseAnyNumber(std::string_view text)
{
    text = WithoutPlusSign(TrimBlanks(text));
    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || result.ptr != text.data() + text.size())
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    text = WithoutPlusSign(TrimBlanks(text));
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> ParseLow32(std::string_view text)
{
    const auto value = ParseInt64(text);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(*value) & 0xFFFFFFFFu);
}

std::string FormatBool(bool value)
{
    return value ? "-1" : "0";
}

std::optional<bool> ParseBool(std::string_view text)
{
    const QString word = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const auto number = ParseDouble(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::string FormatColor(std::uint32_t argb)
{
    return std::to_string(argb);
}

namespace {

// A hexadecimal integer text: "$" or "0x" in front of at most 16 digits, a minus sign allowed
// before it; the 64-bit value, negative ones in two's complement.
std::optional<std::uint64_t> ParseHex64(std::string_view text)
{
    text = TrimBlanks(text);
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    if (text.starts_with('$'))
        text.remove_prefix(1);
    else if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    else
        return std::nullopt;
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return negative ? 0 - value : value;
}

} // namespace

std::optional<std::uint32_t> ParseColor(std::string_view text)
{
    if (const auto decimal = ParseLow32(text))
        return decimal;
    const auto hexadecimal = ParseHex64(text);
    if (!hexadecimal)
        return std::nullopt;
    return static_cast<std::uint32_t>(*hexadecimal & 0xFFFFFFFFu);
}

} // namespace NumberText
