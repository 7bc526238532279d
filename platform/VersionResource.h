#pragma once

#include <QString>

// The version strings compiled into the running program from the build's project version:
// the string table that a program file carries. Other files carry none.
namespace VersionResource {

// The running program's own file, with its full path.
QString ProgramFilePath();

// Whether fileName names the running program's own file.
bool IsProgramFile(const QString &fileName);

// The value of one key of the running program's string table ("CompanyName", "FileVersion",
// "ProductName", ...); empty for a key the program does not carry. Keys compare exactly.
QString ProgramString(const QString &key);

} // namespace VersionResource
