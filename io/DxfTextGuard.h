#pragma once

#include <string>
#include <string_view>

// The DXF reader trusts its input more than a file from outside deserves: a line longer than
// its line buffer makes it read for ever, and element counts declared in the file (vertices
// of a light-weight polyline, knots and points of a spline, vertices of a leader) size its
// arrays unchecked, so a large or negative count overruns memory. This turns the bytes of a
// file into text the reader can take safely and that it reads the way it would read the
// original: group codes in plain decimal, lines cut to what the reader can hold, and every
// such count at most the number of elements the entity really holds.
namespace DxfTextGuard {

std::string ReadableText(std::string_view fileBytes);

} // namespace DxfTextGuard
