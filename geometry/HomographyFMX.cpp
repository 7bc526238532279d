#include "geometry/HomographyFMX.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

bool IsFiniteQuad(const TQuadrilateral &quad)
{
    for (const QPointF &point : quad)
        if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
            return false;
    return true;
}

// Truncation toward zero of a mapped picture corner; refused when it does not fit 32 bits.
bool TruncateCoordinate(double value, long long &result)
{
    constexpr double Limit = 2147483648.0;
    if (!(value > -Limit && value < Limit))
        return false;
    result = static_cast<long long>(std::trunc(value));
    return true;
}

QImage::Format ResultFormat(QImage::Format sourceFormat)
{
    return sourceFormat == QImage::Format_ARGB32_Premultiplied ? sourceFormat
                                                               : QImage::Format_ARGB32;
}

QImage ThirtyTwoBitPixels(const QImage &source)
{
    switch (source.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB32:
        return source;
    default:
        return source.convertToFormat(QImage::Format_ARGB32);
    }
}

void FreePixels(void *pixels)
{
    std::free(pixels);
}

// A picture of uninitialised pixels. Large pictures are placed on huge pages where the system
// offers them: filling a freshly mapped picture of a hundred megabytes otherwise spends much of
// its time in page faults.
QImage UninitialisedPicture(int width, int height, QImage::Format format)
{
    constexpr size_t HugePage = size_t(2) << 20;
    const size_t stride = static_cast<size_t>(width) * 4;
    const size_t bytes = stride * static_cast<size_t>(height);
    if (bytes < 4 * HugePage)
        return QImage(width, height, format);
    void *pixels = std::aligned_alloc(HugePage, (bytes + HugePage - 1) / HugePage * HugePage);
    if (!pixels)
        return {};
#ifdef MADV_HUGEPAGE
    madvise(pixels, bytes, MADV_HUGEPAGE);
#endif
    QImage picture(static_cast<uchar *>(pixels), width, height, static_cast<qsizetype>(stride),
                   format, FreePixels, pixels);
    if (picture.isNull())
        std::free(pixels);
    return picture;
}

} // namespace

THomographyFMX::THomographyFMX() : ResultCorners{} {}

QImage THomographyFMX::WarpToRectangle(const QImage &source, const TQuadrilateral &srcQuad,
                                       int width, int height)
{
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    return Warp(source, srcQuad,
                {QPointF(0.0f, 0.0f), QPointF(0.0f, h), QPointF(w, h), QPointF(w, 0.0f)});
}

QImage THomographyFMX::Warp(const QImage &source, const TQuadrilateral &srcQuad,
                            const TQuadrilateral &dstQuad)
{
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return {};
    if (!IsFiniteQuad(srcQuad) || !IsFiniteQuad(dstQuad))
        return {};
    const QImage pixels = ThirtyTwoBitPixels(source);
    if (pixels.isNull())
        return {};

    THomography forward;
    if (!forward.Compute(srcQuad[0].x(), srcQuad[0].y(), dstQuad[0].x(), dstQuad[0].y(),
                         srcQuad[1].x(), srcQuad[1].y(), dstQuad[1].x(), dstQuad[1].y(),
                         srcQuad[2].x(), srcQuad[2].y(), dstQuad[2].x(), dstQuad[2].y(),
                         srcQuad[3].x(), srcQuad[3].y(), dstQuad[3].x(), dstQuad[3].y()))
        return {};
    H = forward.H;

    TTargetRegion region;
    if (!FindTargetRegion(pixels.width(), pixels.height(), region))
        return {};
    if (!Invert() || !IsFinite())
        return {};

    // Every pixel is written by the rendering, so the image needs no clearing first.
    QImage result =
        UninitialisedPicture(region.Width, region.Height, ResultFormat(pixels.format()));
    if (result.isNull())
        return {};
    RenderInverse(pixels, region, result);

    // Single precision, as the drawing surface keeps its points.
    for (int k = 0; k < 4; ++k) {
        const float x =
            static_cast<float>(std::trunc((dstQuad[k].x() - region.MinX) * region.Scale));
        const float y =
            static_cast<float>(std::trunc((dstQuad[k].y() - region.MinY) * region.Scale));
        ResultCorners[k] = QPointF(x, y);
    }
    return result;
}

// Where the picture lands under the forward transform H. Refused when a picture corner lies on
// or beyond the vanishing line (the denominator is zero there or differs in sign between the
// corners), when a mapped corner does not fit 32 bits, or when the scaled region has no pixels.
bool THomographyFMX::FindTargetRegion(int sourceWidth, int sourceHeight,
                                      TTargetRegion &region) const
{
    const double corners[4][2] = {{0.0, 0.0},
                                  {0.0, sourceHeight - 1.0},
                                  {sourceWidth - 1.0, sourceHeight - 1.0},
                                  {sourceWidth - 1.0, 0.0}};
    long long minX = 0, maxX = 0, minY = 0, maxY = 0;
    int denominatorSign = 0;
    for (int k = 0; k < 4; ++k) {
        const double x = corners[k][0];
        const double y = corners[k][1];
        const double w = H[6] * x + H[7] * y + H[8];
        const int sign = w > 0.0 ? 1 : (w < 0.0 ? -1 : 0);
        if (sign == 0 || (k > 0 && sign != denominatorSign))
            return false;
        denominatorSign = sign;
        long long mappedX = 0, mappedY = 0;
        if (!TruncateCoordinate(MapX(x, y), mappedX) || !TruncateCoordinate(MapY(x, y), mappedY))
            return false;
        if (k == 0 || mappedX < minX)
            minX = mappedX;
        if (k == 0 || mappedX > maxX)
            maxX = mappedX;
        if (k == 0 || mappedY < minY)
            minY = mappedY;
        if (k == 0 || mappedY > maxY)
            maxY = mappedY;
    }
    const double regionWidth = static_cast<double>(maxX - minX + 1);
    const double regionHeight = static_cast<double>(maxY - minY + 1);
    double fx = MaxResultSide / regionWidth;
    double fy = MaxResultSide / regionHeight;
    if (!(fx < 1.0))
        fx = 1.0;
    if (!(fy < 1.0))
        fy = 1.0;
    const double scale = fy < fx ? fy : fx;
    const double width = std::trunc(regionWidth * scale);
    const double height = std::trunc(regionHeight * scale);
    if (width < 1.0 || height < 1.0 || width > MaxResultSide || height > MaxResultSide)
        return false;
    region = {minX, minY, scale, static_cast<int>(width), static_cast<int>(height)};
    return true;
}

// Inverse mapping, H taking result coordinates back to the source. Each result pixel evaluates
// the map exactly as MapX and MapY do (same operations in the same order, so the same bits):
// the terms that depend on the row are computed once per row, the target x of each column once
// per warp. Quotients outside the picture, infinite or not a number are clamped before the
// conversion and then fail the bounds test, so they leave the pixel transparent.
void THomographyFMX::RenderInverse(const QImage &source, const TTargetRegion &region,
                                   QImage &result) const
{
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const uchar *sourceBits = source.constBits();
    const qsizetype sourceStride = source.bytesPerLine();
    const double step = 1.0 / region.Scale;
    const double minX = static_cast<double>(region.MinX);
    const double minY = static_cast<double>(region.MinY);

    std::vector<double> targetX(region.Width);
    for (int j = 0; j < region.Width; ++j)
        targetX[j] = j * step + minX;

    auto sourcePixel = [&](int sx, int sy) -> uint32_t {
        if (static_cast<unsigned>(sx) >= static_cast<unsigned>(sourceWidth) ||
            static_cast<unsigned>(sy) >= static_cast<unsigned>(sourceHeight))
            return 0u;
        return reinterpret_cast<const uint32_t *>(sourceBits + sy * sourceStride)[sx];
    };

    for (int i = 0; i < region.Height; ++i) {
        const double y = i * step + minY;
        const double rowX = H[1] * y;
        const double rowY = H[4] * y;
        const double rowW = H[7] * y;
        auto *out = reinterpret_cast<uint32_t *>(result.scanLine(i));
#ifdef __SSE2__
        const __m128d factor = _mm_set_pd(H[3], H[0]);
        const __m128d rowTerm = _mm_set_pd(rowY, rowX);
        const __m128d constant = _mm_set_pd(H[5], H[2]);
        const __m128d lowest = _mm_set1_pd(-2.0);
        const __m128d highest = _mm_set_pd(sourceHeight, sourceWidth);
        for (int j = 0; j < region.Width; ++j) {
            const double x = targetX[j];
            const double w = (H[6] * x + rowW) + H[8];
            const __m128d numerators =
                _mm_add_pd(_mm_add_pd(_mm_mul_pd(factor, _mm_set1_pd(x)), rowTerm), constant);
            __m128d quotients = _mm_div_pd(numerators, _mm_set1_pd(w));
            // The maximum takes its second operand when the first is not a number.
            quotients = _mm_min_pd(_mm_max_pd(quotients, lowest), highest);
            const __m128i truncated = _mm_cvttpd_epi32(quotients);
            const int sx = _mm_cvtsi128_si32(truncated);
            const int sy = _mm_cvtsi128_si32(_mm_shuffle_epi32(truncated, 1));
            out[j] = sourcePixel(sx, sy);
        }
#else
        for (int j = 0; j < region.Width; ++j) {
            const double x = targetX[j];
            const double w = (H[6] * x + rowW) + H[8];
            double qx = ((H[0] * x + rowX) + H[2]) / w;
            double qy = ((H[3] * x + rowY) + H[5]) / w;
            qx = qx >= -2.0 ? (qx < sourceWidth ? qx : sourceWidth) : -2.0;
            qy = qy >= -2.0 ? (qy < sourceHeight ? qy : sourceHeight) : -2.0;
            out[j] = sourcePixel(static_cast<int>(qx), static_cast<int>(qy));
        }
#endif
    }
}
