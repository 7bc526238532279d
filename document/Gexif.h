#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

struct _ExifData;
struct _ExifEntry;

// EXIF tag ids used by the program.
constexpr int ExifTagOrientation = 274;

// Reads every EXIF property of a JPEG file into lines "<tag id>=<value text>" and answers the
// value text of one tag. Errors are stored, never shown; once set, HasError stays set.
class TExifReader {
public:
    explicit TExifReader(const QString &fileName);
    ~TExifReader();
    TExifReader(const TExifReader &) = delete;
    TExifReader &operator=(const TExifReader &) = delete;

    bool HasError = false;
    QString ErrorText;

    void Open(const QString &fileName);
    void SetError(const QString &text);
    void ReadAllTags();
    // The value text of a tag, or the empty text with error 189.
    QString GetTag(int tagId);
    const QStringList &TagList() const { return m_tagList; }

private:
    QString FormatTagValue(const _ExifEntry *entry) const;

    _ExifData *m_image = nullptr;
    QStringList m_tagList;
};
