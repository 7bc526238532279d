// Outline and area of large traced outlines (simple staircase polygons of about 100,000
// corners, as the magic wand produces them for a ragged region), of simple polygons whose long
// edges crowd one another (a fan round one point, a tight zigzag) and of random polygons whose
// edges cross one another many times.
#include "geometry/MagicWandRegion.h"
#include "geometry/MathPolygon.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

struct TPolygon {
    std::vector<double> Xs;
    std::vector<double> Ys;

    void Add(double x, double y)
    {
        Xs.push_back(x);
        Ys.push_back(y);
    }
};

// A row of columns of random heights above and depths below a base line: every column adds two
// corners to the top edge and two to the bottom edge.
TPolygon RaggedColumns(int corners)
{
    std::mt19937 generator(42);
    std::uniform_int_distribution<int> change(1, 6);
    std::bernoulli_distribution up(0.5);
    auto walk = [&](int value) {
        const int step = change(generator);
        const int next = up(generator) ? value + step : value - step;
        return next < 1 || next > 2000 ? value + (value < 1000 ? step : -step) : next;
    };
    const int columns = corners / 4;
    std::vector<int> heights(columns), depths(columns);
    int height = 500, depth = 500;
    for (int c = 0; c < columns; ++c) {
        heights[c] = height = walk(height);
        depths[c] = depth = walk(depth);
    }
    TPolygon polygon;
    for (int c = 0; c < columns; ++c) {
        polygon.Add(c, -heights[c]);
        polygon.Add(c + 1, -heights[c]);
    }
    for (int c = columns - 1; c >= 0; --c) {
        polygon.Add(c + 1, depths[c]);
        polygon.Add(c, depths[c]);
    }
    return polygon;
}

// The pixel staircase around a disc whose radius wobbles, traced corner by corner.
TPolygon WobblyDisc(int corners)
{
    const double radius = corners / 8.0;
    TPolygon polygon;
    int x = static_cast<int>(radius), y = 0;
    const int steps = corners;
    for (int k = 1; k <= steps / 2; ++k) {
        const double angle = 2 * std::numbers::pi * k / (steps / 2);
        const double r = radius * (1 + 0.02 * std::sin(37 * angle));
        const int nextX = static_cast<int>(std::lround(r * std::cos(angle)));
        const int nextY = static_cast<int>(std::lround(r * std::sin(angle)));
        if (nextX != x) {
            polygon.Add(nextX, y);
            x = nextX;
        }
        if (nextY != y) {
            polygon.Add(x, nextY);
            y = nextY;
        }
    }
    return polygon;
}

// The magic wand's own outline of a comb on a 6000 x 4000 picture: a spine down the left side
// and bands across the picture whose upper and lower edges wander by up to three pixels from
// column to column.
TPolygon TracedComb(int bands)
{
    constexpr int Width = 6000, Height = 4000, Spine = 60;
    QImage picture(Width, Height, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 0));
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> step(-3, 3);
    const int pitch = Height / bands;
    for (int b = 0; b < bands; ++b) {
        int top = b * pitch + pitch / 4, bottom = top + pitch / 2;
        for (int x = 0; x < Width; ++x) {
            top = std::clamp(top + step(generator), b * pitch + 10, b * pitch + pitch / 2 - 10);
            bottom = std::clamp(bottom + step(generator), b * pitch + pitch / 2 + 10,
                                (b + 1) * pitch - 10);
            for (int y = top; y <= bottom; ++y)
                picture.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Spine; ++x)
            picture.setPixel(x, y, qRgb(255, 255, 255));
    TPolygon polygon;
    for (const QPoint &corner : FindRegionOutline(picture, QPointF(Spine / 2, 5), 10).Corners)
        polygon.Add(corner.x(), corner.y());
    return polygon;
}

// A star of corners round one point, every second one at distance 1 from it and the others at
// distance 1000: all the long edges pass close by the centre.
TPolygon Fan(int corners)
{
    TPolygon polygon;
    for (int k = 0; k < corners; ++k) {
        const double angle = 2 * std::numbers::pi * k / corners;
        const double radius = k % 2 ? 1.0 : 1000.0;
        polygon.Add(3000 + radius * std::cos(angle), 2000 + radius * std::sin(angle));
    }
    return polygon;
}

// Edges 1000 px long running up and down, their corners 0.04 px apart, closed by a base line
// below them.
TPolygon Zigzag(int corners)
{
    TPolygon polygon;
    const int teeth = corners - 2;
    for (int i = 0; i < teeth; ++i)
        polygon.Add(100 + 0.04 * i, i % 2 ? 100.0 : 1100.0);
    polygon.Add(100 + 0.04 * (teeth - 1), 1200);
    polygon.Add(100, 1200);
    return polygon;
}

// Corners spread at random over a 6000 x 4000 picture, joined in the order drawn: nearly every
// edge crosses a good share of the others.
TPolygon RandomSelfCrossing(int corners)
{
    std::mt19937 generator(20261227);
    std::uniform_real_distribution<double> x(0, 6000), y(0, 4000);
    TPolygon polygon;
    for (int i = 0; i < corners; ++i) {
        const double px = x(generator);
        polygon.Add(px, y(generator));
    }
    return polygon;
}

double Orientation(const TPolygon &p, size_t a, size_t b, size_t c)
{
    return (p.Xs[b] - p.Xs[a]) * (p.Ys[c] - p.Ys[a]) - (p.Ys[b] - p.Ys[a]) * (p.Xs[c] - p.Xs[a]);
}

// Pairs of edges that cross, counted pair by pair.
double CrossingCount(const TPolygon &polygon)
{
    const size_t n = polygon.Xs.size();
    double crossings = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            const size_t i2 = (i + 1) % n, j2 = (j + 1) % n;
            if (j2 == i)
                continue;
            const bool iSeparates =
                (Orientation(polygon, i, i2, j) > 0) != (Orientation(polygon, i, i2, j2) > 0);
            const bool jSeparates =
                (Orientation(polygon, j, j2, i) > 0) != (Orientation(polygon, j, j2, i2) > 0);
            crossings += iSeparates && jSeparates;
        }
    return crossings;
}

void MeasureOutline(benchmark::State &state, const TPolygon &polygon)
{
    std::vector<double> outXs, outYs;
    double area = 0;
    for (auto _ : state) {
        outXs.clear();
        outYs.clear();
        const bool traced = PolygonOutline(polygon.Xs, polygon.Ys, outXs, outYs);
        area = traced ? PolygonArea(outXs, outYs) : 0.0;
        benchmark::DoNotOptimize(area);
    }
    state.counters["corners"] = static_cast<double>(polygon.Xs.size());
    state.counters["outline_points"] = static_cast<double>(outXs.size());
    state.counters["area"] = area;
    state.counters["shoelace"] = std::abs(PolygonArea(polygon.Xs, polygon.Ys));
}

void BM_OutlineRaggedColumns(benchmark::State &state)
{
    MeasureOutline(state, RaggedColumns(static_cast<int>(state.range(0))));
}

// The same with one corner of the top edge pulled down below the bottom edge: its two edges
// cross the polygon, which is no longer its own outline.
void BM_OutlineRaggedColumnsOneCornerAcross(benchmark::State &state)
{
    TPolygon polygon = RaggedColumns(static_cast<int>(state.range(0)));
    polygon.Ys[polygon.Ys.size() / 4] = 2500;
    MeasureOutline(state, polygon);
}

void BM_OutlineWobblyDisc(benchmark::State &state)
{
    MeasureOutline(state, WobblyDisc(static_cast<int>(state.range(0))));
}

void BM_OutlineTracedComb(benchmark::State &state)
{
    MeasureOutline(state, TracedComb(static_cast<int>(state.range(0))));
}

void BM_OutlineFan(benchmark::State &state)
{
    MeasureOutline(state, Fan(static_cast<int>(state.range(0))));
}

void BM_OutlineZigzag(benchmark::State &state)
{
    MeasureOutline(state, Zigzag(static_cast<int>(state.range(0))));
}

void BM_OutlineRandomSelfCrossing(benchmark::State &state)
{
    const TPolygon polygon = RandomSelfCrossing(static_cast<int>(state.range(0)));
    MeasureOutline(state, polygon);
    state.counters["crossings"] = CrossingCount(polygon);
}

BENCHMARK(BM_OutlineRaggedColumns)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineRaggedColumnsOneCornerAcross)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineWobblyDisc)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineTracedComb)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineRaggedColumns)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineFan)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineZigzag)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineRandomSelfCrossing)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
