#include "document/ExifSegment.h"

#include <QFile>

#include <cstdint>
#include <set>
#include <vector>

namespace {

constexpr char ExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr int ExifHeaderSize = 6;
constexpr unsigned char MarkerStart = 0xFF;
constexpr unsigned char MarkerSoi = 0xD8;
constexpr unsigned char MarkerApp1 = 0xE1;
constexpr unsigned char MarkerSos = 0xDA;
constexpr unsigned char MarkerEoi = 0xD9;
constexpr int MostSegmentsBeforeExif = 64;
constexpr int MostDirectories = 16;
constexpr std::uint16_t TagExifDirectory = 0x8769;
constexpr std::uint16_t TagGpsDirectory = 0x8825;
constexpr std::uint16_t TagInteroperabilityDirectory = 0xA005;
constexpr int EntrySize = 12;

bool IsStandaloneMarker(unsigned char marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Reads the TIFF structure that follows the EXIF header, in its own byte order.
class TiffReader {
public:
    explicit TiffReader(const QByteArray &tiff) : m_tiff(tiff) {}

    bool ReadByteOrder()
    {
        if (m_tiff.size() < 8)
            return false;
        if (m_tiff.startsWith("II"))
            m_littleEndian = true;
        else if (m_tiff.startsWith("MM"))
            m_littleEndian = false;
        else
            return false;
        return Short(2) == 42;
    }

    bool Contains(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= std::uint64_t(m_tiff.size()) &&
               length <= std::uint64_t(m_tiff.size()) - offset;
    }

    std::uint16_t Short(std::uint64_t offset) const
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_tiff.constData()) + offset;
        return m_littleEndian ? std::uint16_t(bytes[0] | bytes[1] << 8)
                              : std::uint16_t(bytes[0] << 8 | bytes[1]);
    }

    std::uint32_t Long(std::uint64_t offset) const
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_tiff.constData()) + offset;
        const std::uint32_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2], b3 = bytes[3];
        return m_littleEndian ? (b0 | b1 << 8 | b2 << 16 | b3 << 24)
                              : (b0 << 24 | b1 << 16 | b2 << 8 | b3);
    }

private:
    const QByteArray &m_tiff;
    bool m_littleEndian = true;
};

std::uint64_t FieldTypeSize(std::uint16_t type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
        return 1;
    case 3:
    case 8:
        return 2;
    case 4:
    case 9:
    case 11:
        return 4;
    case 5:
    case 10:
    case 12:
        return 8;
    default:
        return 0; // unknown types carry no value anyone reads
    }
}

struct PendingDirectory {
    std::uint32_t Offset;
    bool FollowNext; // the picture's directory: its successor is the thumbnail's
};

// Checks one directory; appends the directories it points to.
bool CheckDirectory(const TiffReader &tiff, PendingDirectory directory,
                    std::vector<PendingDirectory> &pending)
{
    const std::uint32_t offset = directory.Offset;
    if (!tiff.Contains(offset, 2))
        return false;
    const std::uint16_t count = tiff.Short(offset);
    const std::uint64_t table = std::uint64_t(offset) + 2;
    if (!tiff.Contains(table, std::uint64_t(count) * EntrySize))
        return false;
    for (std::uint16_t index = 0; index < count; ++index) {
        const std::uint64_t entry = table + std::uint64_t(index) * EntrySize;
        const std::uint16_t tag = tiff.Short(entry);
        const std::uint16_t type = tiff.Short(entry + 2);
        const std::uint64_t valueSize = FieldTypeSize(type) * tiff.Long(entry + 4);
        if (valueSize > 4 && !tiff.Contains(tiff.Long(entry + 8), valueSize))
            return false;
        if (tag == TagExifDirectory || tag == TagGpsDirectory ||
            tag == TagInteroperabilityDirectory)
            pending.push_back({tiff.Long(entry + 8), false});
    }
    const std::uint64_t next = table + std::uint64_t(count) * EntrySize;
    if (directory.FollowNext && tiff.Contains(next, 4) && tiff.Long(next) != 0)
        pending.push_back({tiff.Long(next), false}); // the thumbnail's; its own next is unused
    return true;
}

} // namespace

namespace ExifSegment {

QByteArray ReadFromJpeg(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray soi = file.read(2);
    if (soi.size() != 2 || uchar(soi[0]) != MarkerStart || uchar(soi[1]) != MarkerSoi)
        return {};
    for (int segment = 0; segment < MostSegmentsBeforeExif; ++segment) {
        const QByteArray head = file.read(2);
        if (head.size() != 2 || uchar(head[0]) != MarkerStart)
            return {};
        const unsigned char marker = uchar(head[1]);
        if (marker == MarkerStart) { // fill byte: the marker follows
            file.seek(file.pos() - 1);
            continue;
        }
        if (marker == MarkerSos || marker == MarkerEoi)
            return {};
        if (IsStandaloneMarker(marker))
            continue;
        const QByteArray lengthBytes = file.read(2);
        if (lengthBytes.size() != 2)
            return {};
        const int length = uchar(lengthBytes[0]) << 8 | uchar(lengthBytes[1]);
        if (length < 2)
            return {};
        if (marker == MarkerApp1) {
            QByteArray payload = file.read(length - 2);
            if (payload.size() != length - 2)
                return {};
            if (payload.startsWith(QByteArray::fromRawData(ExifHeader, ExifHeaderSize)))
                return payload;
        } else if (!file.seek(file.pos() + length - 2)) {
            return {};
        }
    }
    return {};
}

bool HasSoundStructure(const QByteArray &payload)
{
    if (!payload.startsWith(QByteArray::fromRawData(ExifHeader, ExifHeaderSize)))
        return false;
    const QByteArray tiffBytes = payload.mid(ExifHeaderSize);
    TiffReader tiff(tiffBytes);
    if (!tiff.ReadByteOrder())
        return false;

    // A directory reached twice means a loop of offsets: refused, like any offset outside.
    std::vector<PendingDirectory> pending{{tiff.Long(4), true}};
    std::set<std::uint32_t> seen;
    while (!pending.empty()) {
        const PendingDirectory directory = pending.back();
        pending.pop_back();
        if (!seen.insert(directory.Offset).second || int(seen.size()) > MostDirectories)
            return false;
        if (!CheckDirectory(tiff, directory, pending))
            return false;
    }
    return true;
}

} // namespace ExifSegment
