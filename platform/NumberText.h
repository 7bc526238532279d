#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number, Boolean and colour texts of the program's files (measurement file, settings file,
// clipboard, path data). Always "." as the decimal separator, whatever the locale.
namespace NumberText {

// A double as the files write it: up to 17 significant digits, trailing zeros removed, ".0"
// appended when the text has no ".", fixed notation from 0.0001 to below 1e17, else an exponent
// with "E" ("1.0E20", "1.5E-5"). Never "inf" or "nan": a non-finite value is written as "0.0".
// Negative zero is written as "0.0".
std::string FormatDouble(double value);

// Reads a number text of a file ("." as separator, optional sign and exponent, blanks around
// it allowed); std::nullopt when it is not a finite number.
std::optional<double> ParseDouble(std::string_view text);
// Reads a number text as ParseDouble does, and also the numbers that are no finite double:
// "nan", "inf" and "infinity" in any letter case, and numbers that no double can hold (such
// as 1e400), which read as NaN. std::nullopt when the text is no number at all.
std::optional<double> ParseAnyNumber(std::string_view text);

// A whole number in the 64-bit range (optional sign, blanks around it allowed).
std::optional<std::int64_t> ParseInt64(std::string_view text);
// A whole number in the 64-bit range reduced to its low 32 bits (-1 reads as 4294967295).
std::optional<std::uint32_t> ParseLow32(std::string_view text);

// Boolean text: written "-1" or "0"; read from a number (non-zero is true) or true/false in any
// case.
std::string FormatBool(bool value);
std::optional<bool> ParseBool(std::string_view text);

// Colour text: a 64-bit integer text, decimal or hexadecimal behind "$" or "0x" ("$FF0000FF",
// "-0x1"), of which the low 32 bits are the ARGB colour. Written as an unsigned decimal.
std::string FormatColor(std::uint32_t argb);
std::optional<std::uint32_t> ParseColor(std::string_view text);

} // namespace NumberText
