#pragma once

#include <QByteArray>
#include <QString>

// The EXIF segment of a JPEG file and a check of its structure before anyone parses it.
namespace ExifSegment {

// The payload of the first APP1 segment that starts with "Exif\0\0" (that header included),
// read without loading the picture; empty when the file has none or is no JPEG.
QByteArray ReadFromJpeg(const QString &fileName);

// True when every directory, entry table and value of the payload lies inside it and no chain
// of directory offsets comes back to a directory already seen.
bool HasSoundStructure(const QByteArray &payload);

} // namespace ExifSegment
