#pragma once

#include <QString>
#include <QStringList>

// The names of JPEG picture files: the suffixes that the picture dialogs offer for JPEG, and
// whether a file name has one of them. Whatever offers, writes or reads a JPEG by its name
// uses this one list.
namespace JpegFileNames {

// Without the dot; the first is the one the program gives the pictures it writes.
const QStringList &Suffixes();
// The suffixes as the patterns of a file dialog's filter: "*.jpg *.jpeg".
QString NamePatterns();
// Whether the name ends in a dot and one of the suffixes, in any letter case.
bool HasJpegSuffix(const QString &fileName);

} // namespace JpegFileNames
