#include "geometry/MagicWandRegion.h"

#include "geometry/QException.h"
#include "geometry/QMaskKernels.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// One row of the mask: 1 where every colour channel lies within limit of the start colour's.
void MatchRow(const std::uint32_t *pixels, int width, QRgb startColour, int limit,
              std::uint8_t *row)
{
    int x = 0;
#ifdef __SSE2__
    // Sixteen pixels at a time: per-byte absolute differences, saturated by the limit (alpha's
    // limit is 255, so alpha always passes), and a pixel matches when all four bytes are 0.
    const __m128i start = _mm_set1_epi32(static_cast<int>(startColour));
    const __m128i limits =
        _mm_set1_epi32(static_cast<int>(0xFF000000u | limit << 16 | limit << 8 | limit));
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    const auto matches = [&](const std::uint32_t *four) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(four));
        const __m128i difference = _mm_or_si128(_mm_subs_epu8(p, start), _mm_subs_epu8(start, p));
        return _mm_cmpeq_epi32(_mm_subs_epu8(difference, limits), zero);
    };
    for (; x + 16 <= width; x += 16) {
        const __m128i low = _mm_packs_epi32(matches(pixels + x), matches(pixels + x + 4));
        const __m128i high = _mm_packs_epi32(matches(pixels + x + 8), matches(pixels + x + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + x),
                         _mm_and_si128(_mm_packs_epi16(low, high), one));
    }
#endif
    const int red = qRed(startColour);
    const int green = qGreen(startColour);
    const int blue = qBlue(startColour);
    for (; x < width; ++x) {
        const std::uint32_t p = pixels[x];
        const int dr = std::abs(static_cast<int>(p >> 16 & 0xff) - red);
        const int dg = std::abs(static_cast<int>(p >> 8 & 0xff) - green);
        const int db = std::abs(static_cast<int>(p & 0xff) - blue);
        row[x] = (dr <= limit) & (dg <= limit) & (db <= limit);
    }
}

// A picture-sized mask stored row after row, so that it is built in the picture's own order.
std::unique_ptr<std::uint8_t[]> MatchingPixels(const QImage &picture, QRgb startColour,
                                               std::int32_t threshold)
{
    const int width = picture.width();
    const int height = picture.height();
    auto mask =
        std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width) * height);
    // Channel differences never exceed 255.
    const int limit = std::min(threshold, 255);
    for (int y = 0; y < height; ++y)
        MatchRow(reinterpret_cast<const std::uint32_t *>(picture.constScanLine(y)), width,
                 startColour, limit, mask.get() + static_cast<std::size_t>(y) * width);
    return mask;
}

// The start pixel's region, cut to its bounding box and stored row after row.
std::vector<std::uint8_t> RegionRows(const QMaskKernels::TComponent &component)
{
    const int width = component.MaxPos - component.MinPos + 1;
    const int height = component.MaxLine - component.MinLine + 1;
    std::vector<std::uint8_t> region(static_cast<std::size_t>(width) * height, 0);
    for (const QMaskKernels::TSpan &span : component.Spans)
        std::memset(region.data() +
                        static_cast<std::size_t>(span.Line - component.MinLine) * width +
                        (span.First - component.MinPos),
                    1, static_cast<std::size_t>(span.Last - span.First + 1));
    return region;
}

std::vector<QPoint> SimplifiedOutline(std::vector<std::uint8_t> &region, int width, int height,
                                      QPoint origin)
{
    QMaskKernels::Dilate(region.data(), width, height);
    const QMaskKernels::TMaskView view{region.data(), width, height, 1, width};
    std::vector<QMaskKernels::TOutlinePoint> points;
    for (const QMaskKernels::TPixel &pixel : QMaskKernels::TraceOutline(view, 1))
        points.push_back({origin.x() + pixel.X, origin.y() + pixel.Y, pixel.X, pixel.Y});
    std::vector<QPoint> corners;
    for (const std::size_t index : QMaskKernels::SimplifiedIndexes(points, 0.5))
        corners.emplace_back(static_cast<int>(points[index].AbsoluteX),
                             static_cast<int>(points[index].AbsoluteY));
    return corners;
}

// The search proper, on a picture of 32-bit pixels from a start pixel inside it.
void SearchFrom(const QImage &pixels, int sx, int sy, std::int32_t limit,
                TMagicWandOutline &outline)
{
    const auto mask = MatchingPixels(pixels, pixels.pixel(sx, sy), limit);
    // Rows are the contiguous lines of the mask.
    const QMaskKernels::TComponent component =
        QMaskKernels::FloodComponent(mask.get(), pixels.width(), pixels.height(), sy, sx, true);
    if (component.Spans.empty())
        return;
    outline.Search = TMagicWandSearch::mwsFound;
    std::vector<std::uint8_t> region = RegionRows(component);
    outline.Corners = SimplifiedOutline(region, component.MaxPos - component.MinPos + 1,
                                        component.MaxLine - component.MinLine + 1,
                                        QPoint(component.MinPos, component.MinLine));
}

} // namespace

TMagicWandOutline FindRegionOutline(const QImage &picture, QPointF start, std::uint32_t threshold)
{
    TMagicWandOutline outline;
    const double startX = std::trunc(start.x() + 0.5);
    const double startY = std::trunc(start.y() + 0.5);
    if (!(startX >= 0 && startX < picture.width() && startY >= 0 && startY < picture.height()))
        return outline;
    const bool readable =
        picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32;
    const QImage converted = readable ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    const QImage &pixels = readable ? picture : converted;
    if (pixels.isNull())
        return outline;
    const int sx = static_cast<int>(startX);
    const int sy = static_cast<int>(startY);
    outline.Search = TMagicWandSearch::mwsNoRegion;
    const auto limit = static_cast<std::int32_t>(threshold);
    if (limit < 0)
        return outline;
    try {
        SearchFrom(pixels, sx, sy, limit, outline);
    } catch (const std::bad_alloc &) {
        throw TQException::AllocationFailure();
    }
    return outline;
}
