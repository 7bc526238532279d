#include "document/Gexif.h"

#include "document/ExifSegment.h"
#include "platform/JpegFileNames.h"
#include "platform/Translation.h"

#include <QFileInfo>

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

namespace {

// The directories whose tags describe the picture. The thumbnail's directory is left out: its
// Orientation tag would otherwise be taken for the picture's.
constexpr ExifIfd PictureDirectories[] = {EXIF_IFD_0, EXIF_IFD_EXIF, EXIF_IFD_GPS,
                                          EXIF_IFD_INTEROPERABILITY};

// libexif's option that adds missing mandatory tags and repairs values while loading (bit 1 of
// its option set).
constexpr auto FollowStandardOption = static_cast<ExifDataOption>(1 << 1);

ExifData *LoadExifData(const QByteArray &payload)
{
    ExifData *data = exif_data_new();
    if (data == nullptr)
        return nullptr;
    // Keep the file's tags as they are: no unknown tag dropped, nothing added or "fixed".
    exif_data_unset_option(data, EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    exif_data_unset_option(data, FollowStandardOption);
    exif_data_set_option(data, EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
    exif_data_load_data(data, reinterpret_cast<const unsigned char *>(payload.constData()),
                        static_cast<unsigned int>(payload.size()));
    return data;
}

// Bytes up to the first zero byte, read as 8-bit text.
QString ZeroTerminatedText(const ExifEntry *entry)
{
    const char *bytes = reinterpret_cast<const char *>(entry->data);
    const qsizetype length = qstrnlen(bytes, entry->size);
    return QString::fromLatin1(bytes, length);
}

} // namespace

TExifReader::TExifReader(const QString &fileName)
{
    Open(fileName);
}

TExifReader::~TExifReader()
{
    if (m_image != nullptr)
        exif_data_unref(m_image);
}

void TExifReader::SetError(const QString &text)
{
    ErrorText = text;
    HasError = !text.isEmpty();
}

void TExifReader::Open(const QString &fileName)
{
    SetError(QString());
    m_tagList.clear();
    if (m_image != nullptr) {
        exif_data_unref(m_image);
        m_image = nullptr;
    }
    if (!JpegFileNames::HasJpegSuffix(fileName)) {
        SetError(_("Exif error #17: JPG files only."));
        return;
    }
    if (!QFileInfo(fileName).isFile()) {
        SetError(_("Exif error #22: File not found."));
        return;
    }
    // A segment whose offsets leave it or run in a loop reads as no EXIF data.
    const QByteArray payload = ExifSegment::ReadFromJpeg(fileName);
    if (ExifSegment::HasSoundStructure(payload))
        m_image = LoadExifData(payload);
    ReadAllTags();
}

void TExifReader::ReadAllTags()
{
    QStringList lines;
    if (m_image != nullptr) {
        for (ExifIfd directory : PictureDirectories) {
            const ExifContent *content = m_image->ifd[directory];
            for (unsigned int index = 0; content != nullptr && index < content->count; ++index) {
                const ExifEntry *entry = content->entries[index];
                lines << QString::number(unsigned(entry->tag)) + QLatin1Char('=') +
                             FormatTagValue(entry);
            }
        }
    }
    if (lines.isEmpty()) {
        SetError(_("Exif error #65: No EXIF data found."));
        return;
    }
    m_tagList = lines;
}

QString TExifReader::FormatTagValue(const ExifEntry *entry) const
{
    if (entry->data == nullptr || entry->size == 0)
        return QString();
    const ExifByteOrder order = exif_data_get_byte_order(m_image);
    const unsigned char *data = entry->data;
    const unsigned int size = entry->size;
    switch (entry->format) {
    case EXIF_FORMAT_BYTE:
    case EXIF_FORMAT_UNDEFINED:
    case EXIF_FORMAT_ASCII:
        return ZeroTerminatedText(entry);
    case EXIF_FORMAT_SHORT:
        return size >= 2 ? QString::number(exif_get_short(data, order)) : QString();
    case EXIF_FORMAT_LONG:
        return size >= 4 ? QString::number(exif_get_long(data, order)) : QString();
    case EXIF_FORMAT_SLONG:
        return size >= 4 ? QString::number(exif_get_slong(data, order)) : QString();
    case EXIF_FORMAT_RATIONAL: {
        if (size < 8)
            return QString();
        const ExifRational value = exif_get_rational(data, order);
        return QString::number(value.numerator) + QLatin1Char('/') +
               QString::number(value.denominator);
    }
    case EXIF_FORMAT_SRATIONAL: {
        if (size < 8)
            return QString();
        const ExifSRational value = exif_get_srational(data, order);
        return QString::number(value.numerator) + QLatin1Char('/') +
               QString::number(value.denominator);
    }
    case EXIF_FORMAT_SBYTE:
    case EXIF_FORMAT_SSHORT:
        return QStringLiteral("n/a");
    default:
        return entry->format > EXIF_FORMAT_SRATIONAL ? _("n/a") : QStringLiteral("n/a");
    }
}

QString TExifReader::GetTag(int tagId)
{
    const QString key = QString::number(tagId);
    for (const QString &line : std::as_const(m_tagList)) {
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        if (line.left(separator) == key)
            return line.mid(separator + 1);
    }
    SetError(_("Exif error #189: Tag not found"));
    return QString();
}
