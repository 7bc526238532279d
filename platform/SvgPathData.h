#pragma once

#include <QPainterPath>
#include <QString>

#include <cstddef>
#include <string_view>

// Reader of path data in the notation of SVG ("M 0 0 L 10 5 A 5 5 0 0 1 20 5 Z"): every command
// in absolute and relative form (M, L, H, V, C, S, Q, T, A, Z), numbers with "." whatever the
// locale. The text comes from files and the clipboard, so any text is read safely: reading stops
// at the first error and keeps the path drawn up to there, as SVG renderers do, and the path
// never holds a NaN or an infinite coordinate.
namespace SvgPathData {

// Coordinates and radii of larger magnitude are taken for errors: no picture comes near them,
// and keeping them bounded keeps the arc arithmetic finite.
constexpr double kCoordinateLimit = 1e9;

struct TParseResult {
    QPainterPath Path;           // the segments before the first error
    bool Ok = true;              // false when the text holds an error
    std::size_t ErrorOffset = 0; // byte offset of the error in the text
};

TParseResult Parse(std::string_view text);
TParseResult Parse(const QString &text);

} // namespace SvgPathData
