#include "io/DxfTextGuard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <vector>

namespace DxfTextGuard {
namespace {

// The reader's line buffer holds 1024 characters with the line end; stay well below.
constexpr size_t maxLineLength = 1000;
// A code line that is no number becomes a comment, which the reader passes over.
constexpr int commentCode = 999;
constexpr int entityCode = 0;

struct TGroup {
    int Code = commentCode;
    std::string_view Value;
};

// One count group: in entities named Entity, the value of CountCode says how many groups
// with ElementCode follow.
struct TCountRule {
    std::string_view Entity;
    int CountCode;
    int ElementCode;
};

constexpr std::array<TCountRule, 5> countRules = {{{"LWPOLYLINE", 90, 10},
                                                   {"SPLINE", 72, 40},
                                                   {"SPLINE", 73, 10},
                                                   {"SPLINE", 74, 11},
                                                   {"LEADER", 76, 10}}};

std::string_view Trimmed(std::string_view text)
{
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The leading integer of a text as the reader takes it ("12abc" is 12); nothing when the
// text does not start with one or it does not fit 32 bits.
std::optional<int> LeadingInteger(std::string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

std::vector<std::string_view> Lines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line.substr(0, maxLineLength));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return lines;
}

// Code and value lines in pairs; a code line without its value ends the text, as it ends
// the reader's reading.
std::vector<TGroup> Groups(const std::vector<std::string_view> &lines)
{
    std::vector<TGroup> groups;
    groups.reserve(lines.size() / 2);
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        groups.push_back({LeadingInteger(lines[i]).value_or(commentCode), lines[i + 1]});
    return groups;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Bounds the count groups of the entity that spans groups [begin, end).
void BoundCounts(std::vector<TGroup> &groups, size_t begin, size_t end,
                 std::vector<std::string> &boundValues)
{
    const std::string_view entity = Trimmed(groups[begin].Value);
    for (const TCountRule &rule : countRules) {
        if (!SameName(entity, rule.Entity))
            continue;
        const auto elements =
            std::count_if(groups.begin() + begin, groups.begin() + end,
                          [&](const TGroup &g) { return g.Code == rule.ElementCode; });
        for (size_t i = begin; i < end; ++i) {
            if (groups[i].Code != rule.CountCode)
                continue;
            const long long declared = LeadingInteger(groups[i].Value).value_or(0);
            boundValues.push_back(std::to_string(std::clamp<long long>(declared, 0, elements)));
            groups[i].Value = boundValues.back();
        }
    }
}

void BoundAllCounts(std::vector<TGroup> &groups, std::vector<std::string> &boundValues)
{
    size_t entityBegin = 0;
    for (size_t i = 1; i <= groups.size(); ++i) {
        if (i == groups.size() || groups[i].Code == entityCode) {
            if (groups[entityBegin].Code == entityCode)
                BoundCounts(groups, entityBegin, i, boundValues);
            entityBegin = i;
        }
    }
}

} // namespace

std::string ReadableText(std::string_view fileBytes)
{
    std::vector<TGroup> groups = Groups(Lines(fileBytes));
    if (groups.empty())
        return {};
    // Reserved up front so that the groups' views into it stay valid.
    std::vector<std::string> boundValues;
    boundValues.reserve(groups.size());
    BoundAllCounts(groups, boundValues);
    std::string text;
    text.reserve(fileBytes.size() + groups.size() * 2);
    for (const TGroup &group : groups) {
        text += std::to_string(group.Code);
        text += '\n';
        text += group.Value;
        text += '\n';
    }
    return text;
}

} // namespace DxfTextGuard
