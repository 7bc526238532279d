#pragma once

#include <string>
#include <string_view>

// The DXF reader trusts its input more than a file from outside deserves: a line longer than
// its line buffer makes it read for ever, the vertex count that a light-weight polyline
// declares sizes an array unchecked, and several of the objects that the import ignores
// (hatches, splines, leaders...) lead it to read memory it never wrote. This turns the bytes
// of a file into text that the reader takes safely and that gives the import what the
// original gives: group codes in plain decimal, lines cut to what the reader can hold, only
// the objects the import acts on, no comments, and polyline vertex counts at most the
// vertices present.
namespace DxfTextGuard {

std::string ReadableText(std::string_view fileBytes);

} // namespace DxfTextGuard
