#include "platform/NumberText.h"

#include <charconv>
#include <cmath>

// Placeholder implementations; the full rules of the number text are built with their tests.
namespace NumberText {

std::string FormatDouble(double value)
{
    if (!std::isfinite(value))
        return "0.0";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

std::optional<double> ParseDouble(std::string_view text)
{
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FormatBool(bool value) { return value ? "-1" : "0"; }

std::optional<bool> ParseBool(std::string_view text)
{
    if (text == "true" || text == "True")
        return true;
    if (text == "false" || text == "False")
        return false;
    auto number = ParseDouble(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::string FormatColor(std::uint32_t argb) { return std::to_string(argb); }

std::optional<std::uint32_t> ParseColor(std::string_view text)
{
    long long value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return static_cast<std::uint32_t>(static_cast<unsigned long long>(value) & 0xFFFFFFFFu);
}

} // namespace NumberText
