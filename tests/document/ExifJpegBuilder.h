#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Builds JPEG files with a hand-made EXIF segment (one directory of picture tags), so tests can
// control every byte, broken offsets included.
class ExifJpegBuilder {
public:
    struct Entry {
        std::uint16_t Tag;
        std::uint16_t Type;
        std::uint32_t Count;
        QByteArray Value; // in the builder's byte order; up to 4 bytes stay in the entry
    };

    bool BigEndian = false;
    std::vector<Entry> Entries;
    // Offset of the directory after the first one; 0 ends the chain.
    std::uint32_t NextDirectory = 0;
    // When set, the first value stored outside its entry points here instead.
    std::int64_t ValueOffsetOverride = -1;
    // When set, the first directory claims this many entries.
    std::int64_t CountOverride = -1;

    static constexpr std::uint32_t FirstDirectoryOffset = 8;

    QByteArray Short(std::uint16_t value) const { return Bytes(value, 2); }
    QByteArray Long(std::uint32_t value) const { return Bytes(value, 4); }
    QByteArray Rational(std::uint32_t numerator, std::uint32_t denominator) const
    {
        return Long(numerator) + Long(denominator);
    }

    void AddShort(std::uint16_t tag, std::uint16_t value)
    {
        Entries.push_back({tag, 3, 1, Short(value)});
    }
    void AddOrientation(std::uint16_t value) { AddShort(274, value); }

    QByteArray Tiff() const
    {
        const std::uint32_t count = static_cast<std::uint32_t>(Entries.size());
        const std::uint32_t valuesStart = FirstDirectoryOffset + 2 + count * 12 + 4;
        QByteArray directory;
        QByteArray values;
        bool overridden = false;
        for (const Entry &entry : Entries) {
            directory += Short(entry.Tag) + Short(entry.Type) + Long(entry.Count);
            if (entry.Value.size() <= 4) {
                directory += entry.Value + QByteArray(4 - entry.Value.size(), '\0');
                continue;
            }
            std::uint32_t offset = valuesStart + values.size();
            if (ValueOffsetOverride >= 0 && !overridden) {
                offset = static_cast<std::uint32_t>(ValueOffsetOverride);
                overridden = true;
            }
            directory += Long(offset);
            values += entry.Value;
            if (values.size() % 2 != 0)
                values += '\0';
        }
        const auto claimed = static_cast<std::uint16_t>(CountOverride >= 0 ? CountOverride : count);
        QByteArray tiff = BigEndian ? QByteArray("MM") : QByteArray("II");
        tiff += Short(42) + Long(FirstDirectoryOffset);
        tiff += Short(claimed) + directory + Long(NextDirectory) + values;
        return tiff;
    }

    QByteArray App1Segment() const
    {
        const QByteArray payload = QByteArray("Exif", 4) + QByteArray(2, '\0') + Tiff();
        const int length = payload.size() + 2;
        QByteArray segment("\xFF\xE1", 2);
        segment += char(length >> 8);
        segment += char(length & 0xFF);
        return segment + payload;
    }

    // A small JPEG of the given colours (left half, right half) with or without the segment.
    static QByteArray PlainJpeg(int width = 40, int height = 20, QColor left = Qt::red,
                                QColor right = Qt::blue)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixelColor(x, y, x < width / 2 ? left : right);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 95);
        return bytes;
    }

    QByteArray Jpeg(int width = 40, int height = 20) const
    {
        QByteArray jpeg = PlainJpeg(width, height);
        return jpeg.left(2) + App1Segment() + jpeg.mid(2);
    }

    static bool Write(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private:
    QByteArray Bytes(std::uint32_t value, int size) const
    {
        QByteArray bytes(size, '\0');
        for (int index = 0; index < size; ++index) {
            const int shift = 8 * (BigEndian ? size - 1 - index : index);
            bytes[index] = char((value >> shift) & 0xFF);
        }
        return bytes;
    }
};
