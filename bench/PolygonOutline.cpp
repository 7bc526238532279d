// Outline and area of large traced outlines: simple staircase polygons of about 100,000
// corners, as the magic wand produces them for a ragged region.
#include "geometry/MathPolygon.h"

#include <benchmark/benchmark.h>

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

void BM_OutlineWobblyDisc(benchmark::State &state)
{
    MeasureOutline(state, WobblyDisc(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_OutlineRaggedColumns)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineWobblyDisc)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
