#pragma once

// Pictures generated for the point-list benchmarks.

#include <QImage>
#include <QPointF>

#include <cmath>
#include <cstdint>

namespace BenchPictures {

class TNoise {
public:
    std::uint64_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // -range .. range
    int Within(int range)
    {
        return static_cast<int>(Next() % static_cast<std::uint64_t>(2 * range + 1)) - range;
    }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

inline int Clamped(int value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

// A 6000 x 4000 photo-sized picture: a noisy background and one wavy blob of about 10
// megapixels (colour noise within a tolerance of 20) centred on Start(). With a ragged edge
// the blob's rim is frayed pixel by pixel, so that its traced outline has tens of thousands of
// corners.
inline const QPointF &Start()
{
    static const QPointF start(3000, 2000);
    return start;
}

inline QImage BlobPicture(bool raggedEdge)
{
    constexpr int Width = 6000, Height = 4000;
    QImage image(Width, Height, QImage::Format_ARGB32);
    TNoise noise;
    for (int y = 0; y < Height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const double dx = (x - Start().x()) / 2000.0, dy = (y - Start().y()) / 1600.0;
            const double angle = std::atan2(dy, dx);
            double radius = 1 + 0.04 * std::sin(9 * angle) + 0.02 * std::sin(23 * angle + 1);
            if (raggedEdge)
                radius += 0.02 * std::sin(640 * angle) +
                          0.0015 * static_cast<double>(noise.Next() % 1000) / 1000.0;
            if (dx * dx + dy * dy <= radius * radius)
                row[x] = qRgb(Clamped(200 + noise.Within(8)), Clamped(120 + noise.Within(8)),
                              Clamped(60 + noise.Within(8)));
            else
                row[x] =
                    qRgb(Clamped(40 + x / 200 + noise.Within(30)),
                         Clamped(80 + y / 100 + noise.Within(30)), Clamped(170 + noise.Within(30)));
        }
    }
    return image;
}

} // namespace BenchPictures
