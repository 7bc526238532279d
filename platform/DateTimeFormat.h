#pragma once

#include <QDateTime>
#include <QString>

// Date and time texts written with the format letters of the program's file-name patterns:
// yyyy or yy year, mm or m month (minutes when the letter before was an hour), dd or d day,
// hh or h hour, nn or n minute, ss or s second, zzz or z millisecond. Letters are read without
// regard to case; every other character is copied. An empty format gives the locale's short
// date and long time.
namespace DateTimeFormat {

QString Format(const QString &format, const QDateTime &moment);

} // namespace DateTimeFormat
