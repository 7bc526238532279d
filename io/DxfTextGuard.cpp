#include "io/DxfTextGuard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <iterator>
#include <optional>
#include <vector>

namespace DxfTextGuard {
namespace {

// The reader's line buffer holds 1024 characters with the line end; stay well below.
constexpr size_t maxLineLength = 1000;
// A code line that is no number is taken as a comment. Comments are left out: the import has
// no use for them, and the reader takes a comment whose text is exactly "dxflib" (its own
// name) for its version stamp and cuts the version number out of it past the end of the text.
constexpr int commentCode = 999;
constexpr int objectCode = 0;
constexpr int variableCode = 9;

struct TGroup {
    int Code = commentCode;
    std::string_view Value;
};

// The groups the import acts on: sections with the header variables, block definitions,
// inserts, lines, arcs, circles and polylines. Every other object is left out before the
// reader sees it, so its handling of them cannot be led astray.
constexpr std::array<std::string_view, 13> keptObjects = {
    "SECTION", "ENDSEC", "EOF",      "BLOCK",  "ENDBLK", "INSERT",    "LINE",
    "ARC",     "CIRCLE", "POLYLINE", "VERTEX", "SEQEND", "LWPOLYLINE"};

// A light-weight polyline declares its vertex count in group 90; each vertex starts with
// group 10.
constexpr std::string_view polylineName = "LWPOLYLINE";
constexpr int vertexCountCode = 90;
constexpr int vertexCode = 10;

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

bool IsKept(std::string_view objectName)
{
    return std::find(keptObjects.begin(), keptObjects.end(), Trimmed(objectName)) !=
           keptObjects.end();
}

// Bounds the vertex counts of the light-weight polyline that spans [begin, end).
void BoundVertexCounts(std::vector<TGroup> &groups, size_t begin, size_t end,
                       std::vector<std::string> &boundValues)
{
    const auto vertices = std::count_if(groups.begin() + begin, groups.begin() + end,
                                        [](const TGroup &g) { return g.Code == vertexCode; });
    for (size_t i = begin; i < end; ++i) {
        if (groups[i].Code != vertexCountCode)
            continue;
        const long long declared = LeadingInteger(groups[i].Value).value_or(0);
        boundValues.push_back(std::to_string(std::clamp<long long>(declared, 0, vertices)));
        groups[i].Value = boundValues.back();
    }
}

// Groups 0 start an object; the reader treats a group 9 (a header variable's name) alike, so
// it starts a span too.
bool StartsSpan(const TGroup &group)
{
    return group.Code == objectCode || group.Code == variableCode;
}

bool IsComment(const TGroup &group)
{
    return group.Code == commentCode;
}

bool IsKeptSpan(const TGroup &first)
{
    if (first.Code == variableCode)
        return Trimmed(first.Value).starts_with('$');
    return first.Code == objectCode && IsKept(first.Value);
}

// Keeps the spans of the kept objects and of the header variables, with the vertex counts
// bounded; what comes before the first object means nothing and goes too.
std::vector<TGroup> KeptGroups(std::vector<TGroup> &groups, std::vector<std::string> &boundValues)
{
    std::vector<TGroup> kept;
    kept.reserve(groups.size());
    size_t spanBegin = 0;
    for (size_t i = 1; i <= groups.size(); ++i) {
        if (i < groups.size() && !StartsSpan(groups[i]))
            continue;
        const TGroup &first = groups[spanBegin];
        if (first.Code == objectCode && Trimmed(first.Value) == polylineName)
            BoundVertexCounts(groups, spanBegin, i, boundValues);
        if (IsKeptSpan(first))
            std::copy_if(groups.begin() + spanBegin, groups.begin() + i, std::back_inserter(kept),
                         [](const TGroup &group) { return !IsComment(group); });
        spanBegin = i;
    }
    return kept;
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
    std::string text;
    text.reserve(fileBytes.size() + groups.size() * 2);
    for (const TGroup &group : KeptGroups(groups, boundValues)) {
        text += std::to_string(group.Code);
        text += '\n';
        text += group.Value;
        text += '\n';
    }
    return text;
}

} // namespace DxfTextGuard
