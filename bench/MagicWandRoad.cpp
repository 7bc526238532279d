// The magic wand's search on a 24-megapixel photo-sized picture holding one region of about
// 10 megapixels, beside OpenCV's flood fill + contour + polygon approximation of the same region.
#include "geometry/MagicWandRegion.h"
#include "geometry/QEdge.h"
#include "geometry/QListROIL.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#ifdef VELTIS_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int Width = 6000;
constexpr int Height = 4000;
constexpr std::uint32_t Threshold = 20;
const QPointF Start(3000, 2000);

class TNoise {
public:
    int Next(int range)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<int>(m_state % static_cast<std::uint64_t>(2 * range + 1)) - range;
    }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

int Clamped(int value)
{
    return value < 0 ? 0 : (value > 255 ? 255 : value);
}

// A noisy blue-grey background with a wavy orange blob (colour noise within the tolerance),
// sprinkled with small background specks that leave holes in the region.
const QImage &Picture()
{
    static const QImage picture = [] {
        QImage image(Width, Height, QImage::Format_ARGB32);
        TNoise noise;
        for (int y = 0; y < Height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < Width; ++x) {
                const double dx = (x - Start.x()) / 2000.0;
                const double dy = (y - Start.y()) / 1600.0;
                const double angle = std::atan2(dy, dx);
                const double radius =
                    1 + 0.04 * std::sin(9 * angle) + 0.02 * std::sin(23 * angle + 1);
                const bool inside = dx * dx + dy * dy <= radius * radius;
                const bool speck = inside && x % 97 < 3 && y % 89 < 3 && (x / 97 + y / 89) % 3 == 0;
                if (inside && !speck)
                    row[x] = qRgb(Clamped(200 + noise.Next(8)), Clamped(120 + noise.Next(8)),
                                  Clamped(60 + noise.Next(8)));
                else
                    row[x] =
                        qRgb(Clamped(40 + x / 200 + noise.Next(30)),
                             Clamped(80 + y / 100 + noise.Next(30)), Clamped(170 + noise.Next(30)));
            }
        }
        return image;
    }();
    return picture;
}

// The magic wand's search from the picture's centre, once per iteration.
void Search(benchmark::State &state, const QImage &picture)
{
    std::size_t corners = 0;
    for (auto _ : state) {
        const TMagicWandOutline outline = FindRegionOutline(picture, Start, Threshold);
        corners = outline.Corners.size();
        benchmark::DoNotOptimize(outline.Corners.data());
    }
    state.counters["corners"] = static_cast<double>(corners);
}

void BM_MagicWandRoad(benchmark::State &state)
{
    Search(state, Picture());
}
BENCHMARK(BM_MagicWandRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// A picture of one colour: the region is the whole picture and its outline four straight runs.
void BM_MagicWandRoadUniformPicture(benchmark::State &state)
{
    QImage picture(Width, Height, QImage::Format_ARGB32);
    picture.fill(qRgb(250, 250, 245));
    Search(state, picture);
}
BENCHMARK(BM_MagicWandRoadUniformPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// A sheet of about 10 megapixels turned by 7 degrees: long straight runs that are not
// axis-parallel, the costly case of the simplification.
void BM_MagicWandRoadTiltedSheet(benchmark::State &state)
{
    static const QImage picture = [] {
        QImage image(Width, Height, QImage::Format_ARGB32);
        image.fill(qRgb(60, 60, 70));
        const double c = std::cos(7 * M_PI / 180), s = std::sin(7 * M_PI / 180);
        for (int y = 0; y < Height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < Width; ++x) {
                const double u = (x - Start.x()) * c + (y - Start.y()) * s;
                const double v = -(x - Start.x()) * s + (y - Start.y()) * c;
                if (std::abs(u) <= 2000 && std::abs(v) <= 1300)
                    row[x] = qRgb(245, 245, 240);
            }
        }
        return image;
    }();
    Search(state, picture);
}
BENCHMARK(BM_MagicWandRoadTiltedSheet)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same search as the region classes spell it out: the whole-picture mask, every region
// split off with the labelling, the start pixel's region picked, dilated, traced, simplified.
void BM_MagicWandRoadBySplitting(benchmark::State &state)
{
    const QImage &picture = Picture();
    std::size_t corners = 0;
    for (auto _ : state) {
        TQROIL mask(Width, Height);
        mask.Fill(0);
        const QRgb origin = picture.pixel(Start.toPoint());
        for (int y = 0; y < Height; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < Width; ++x)
                if (std::abs(qRed(row[x]) - qRed(origin)) <= int(Threshold) &&
                    std::abs(qGreen(row[x]) - qGreen(origin)) <= int(Threshold) &&
                    std::abs(qBlue(row[x]) - qBlue(origin)) <= int(Threshold))
                    mask.Column(x)[y] = 1;
        }
        const auto regions = mask.Split(1);
        for (int i = 0; i < regions->Count(); ++i) {
            TQROIL &region = *regions->Get(i);
            const int rx = Start.toPoint().x() - region.X0;
            const int ry = Start.toPoint().y() - region.Y0;
            if (!region.IsInside(rx, ry) || !region.Element(rx, ry))
                continue;
            region.Dilate();
            TQEdge edge;
            edge.Trace(region, 1);
            edge.Simplify(0.5);
            corners = static_cast<std::size_t>(edge.Count());
            break;
        }
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_MagicWandRoadBySplitting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

#ifdef VELTIS_HAVE_OPENCV
// OpenCV's road to the same outline: flood fill with a fixed range and eight neighbours into a
// mask, the outer contour of the filled box, and its polygon approximation with 0.5 pixels.
void BM_OpenCvFloodFillContour(benchmark::State &state)
{
    const QImage rgb = Picture().convertToFormat(QImage::Format_RGB888);
    const cv::Mat bgrView(Height, Width, CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                          static_cast<std::size_t>(rgb.bytesPerLine()));
    cv::Mat picture;
    cv::cvtColor(bgrView, picture, cv::COLOR_RGB2BGR);
    const cv::Scalar range(Threshold, Threshold, Threshold);
    std::size_t corners = 0;
    for (auto _ : state) {
        cv::Mat mask = cv::Mat::zeros(Height + 2, Width + 2, CV_8UC1);
        cv::Rect box;
        cv::floodFill(picture, mask, cv::Point(Start.toPoint().x(), Start.toPoint().y()),
                      cv::Scalar(), &box, range, range,
                      8 | cv::FLOODFILL_FIXED_RANGE | cv::FLOODFILL_MASK_ONLY | (1 << 8));
        // The fill mask is offset by one pixel, so this box keeps a clear frame around the region.
        const cv::Mat region = mask(cv::Rect(box.x, box.y, box.width + 2, box.height + 2));
        std::vector<std::vector<cv::Point>> contours;
        cv::findContours(region, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
        std::vector<cv::Point> polygon;
        if (!contours.empty())
            cv::approxPolyDP(contours.front(), polygon, 0.5, true);
        corners = polygon.size();
        benchmark::DoNotOptimize(polygon.data());
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_OpenCvFloodFillContour)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

} // namespace

BENCHMARK_MAIN();
