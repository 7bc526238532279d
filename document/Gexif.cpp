#include "document/Gexif.h"

#include <QFileInfo>

TExifReader::TExifReader(const QString &fileName)
{
    Open(fileName);
}

TExifReader::~TExifReader() = default;

void TExifReader::Open(const QString &) {}

void TExifReader::SetError(const QString &text)
{
    ErrorText = text;
    HasError = !text.isEmpty();
}

void TExifReader::ReadAllTags() {}

QString TExifReader::GetTag(int)
{
    return {};
}

bool TExifReader::HasJpgExtension(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
}

QString TExifReader::FormatTagValue(const _ExifEntry *) const
{
    return {};
}
