// Perspective correction of a 24-megapixel photo onto a rectangle of about its own size, side
// by side with OpenCV's warpPerspective (nearest neighbour, one thread) on the same inverse map.
#include "geometry/HomographyFMX.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <cstdint>
#include <random>

#ifdef VELTIS_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int PhotoWidth = 6000;
constexpr int PhotoHeight = 4000;
constexpr int TargetWidth = 5800;
constexpr int TargetHeight = 3800;

const QImage &Photo()
{
    static const QImage photo = [] {
        QImage image(PhotoWidth, PhotoHeight, QImage::Format_ARGB32);
        std::mt19937 generator(1);
        for (int y = 0; y < PhotoHeight; ++y) {
            auto *row = reinterpret_cast<uint32_t *>(image.scanLine(y));
            for (int x = 0; x < PhotoWidth; ++x)
                row[x] = 0xFF000000u | (generator() & 0x00FFFFFFu);
        }
        return image;
    }();
    return photo;
}

// A rectangle seen at an angle: its far edge shorter and slanted.
const TQuadrilateral SourceCorners = {QPointF(420, 310), QPointF(150, 3850), QPointF(5880, 3700),
                                      QPointF(5500, 180)};

void BM_Warp(benchmark::State &state)
{
    THomographyFMX warp;
    QImage result;
    for (auto _ : state) {
        result = warp.WarpToRectangle(Photo(), SourceCorners, TargetWidth, TargetHeight);
        benchmark::DoNotOptimize(result.constBits());
    }
    state.counters["result_width"] = result.width();
    state.counters["result_height"] = result.height();
    state.counters["megapixels_per_s"] =
        benchmark::Counter(static_cast<double>(result.width()) * result.height() * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate);
}

#ifdef VELTIS_HAVE_OPENCV
// freshResult: a new result picture per call, as the warp returns one; otherwise OpenCV keeps
// writing into the same, already mapped, memory.
void OpenCvWarpPerspective(benchmark::State &state, bool freshResult)
{
    cv::setNumThreads(1);
    THomographyFMX warp;
    const QImage reference =
        warp.WarpToRectangle(Photo(), SourceCorners, TargetWidth, TargetHeight);
    // The warp leaves H mapping target to source; the result's pixel (0, 0) is target point
    // (minX, minY), and the scale is 1 at this size.
    const double minX = -warp.ResultCorners[0].x();
    const double minY = -warp.ResultCorners[0].y();
    const auto &h = warp.H;
    const cv::Matx33d inverse(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8]);
    const cv::Matx33d shift(1, 0, minX, 0, 1, minY, 0, 0, 1);
    const cv::Mat map(inverse * shift);
    const QImage &photo = Photo();
    const cv::Mat source(photo.height(), photo.width(), CV_8UC4,
                         const_cast<uchar *>(photo.constBits()),
                         static_cast<size_t>(photo.bytesPerLine()));
    cv::Mat result;
    for (auto _ : state) {
        if (freshResult)
            result = cv::Mat();
        cv::warpPerspective(source, result, map, cv::Size(reference.width(), reference.height()),
                            cv::INTER_NEAREST | cv::WARP_INVERSE_MAP, cv::BORDER_CONSTANT,
                            cv::Scalar(0, 0, 0, 0));
        benchmark::DoNotOptimize(result.data);
    }
    state.counters["result_width"] = result.cols;
    state.counters["result_height"] = result.rows;
    state.counters["megapixels_per_s"] =
        benchmark::Counter(static_cast<double>(result.cols) * result.rows * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate);
}
void BM_OpenCvWarpPerspectiveNewResult(benchmark::State &state)
{
    OpenCvWarpPerspective(state, true);
}
void BM_OpenCvWarpPerspectiveReusedResult(benchmark::State &state)
{
    OpenCvWarpPerspective(state, false);
}
BENCHMARK(BM_OpenCvWarpPerspectiveNewResult)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenCvWarpPerspectiveReusedResult)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

BENCHMARK(BM_Warp)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
