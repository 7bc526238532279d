// The polygon outline against the exact reference on thousands of random polygons: lattice
// polygons, thin triangles, scattered corners (ten pixels far from the origin, a hundred with
// many crossings) and corners moved to within a hair of an edge. Prints every polygon
// whose outline differs from the reference as a row for the table in
// tests/geometry/PolygonOutlineExactTest.cpp, and the counts per kind.
//
//   outline_sweep [--seed N] [--rounds N] [--above R]
//                 [--kind lattice|triangle|scattered|near|all]
//
// The same seed gives the same polygons. With --above, only the polygons whose area differs by
// more than R of the exact area are printed (all are counted), to tell rounding from wrong
// outlines.

#include "OutlineAgainstReference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TPolygon {
    std::vector<double> Xs, Ys;
    // For a lattice polygon: its corners (i, j) and the lattice; empty otherwise.
    std::vector<std::pair<int, int>> LatticeCorners;
    double Step = 0, Offset = 0;
};

// Steps such as 0.7 give corners that lie on one another's edges on the lattice but, rounded to
// doubles, only nearly so; step 1 keeps every meeting of the lattice exact.
const double LatticeSteps[] = {0.7, 1.3, 7.1, 1};
const double LatticeOffsets[] = {0, 100};

class TRandomPolygons {
public:
    explicit TRandomPolygons(unsigned seed) : Generator(seed) {}

    // Corners (step * i + offset, step * j + offset) of a lattice of the given size.
    TPolygon Lattice(int corners, int size, double step, double offset)
    {
        std::uniform_int_distribution<int> index(0, size - 1);
        TPolygon polygon;
        polygon.Step = step;
        polygon.Offset = offset;
        for (int k = 0; k < corners; ++k) {
            const int i = index(Generator), j = index(Generator);
            polygon.LatticeCorners.emplace_back(i, j);
            polygon.Xs.push_back(step * i + offset);
            polygon.Ys.push_back(step * j + offset);
        }
        return polygon;
    }

    // Corners anywhere in a square of the given size, moved by the offset.
    TPolygon Scattered(int corners, double size, double offset)
    {
        std::uniform_real_distribution<double> coordinate(0, size);
        TPolygon polygon;
        for (int k = 0; k < corners; ++k) {
            polygon.Xs.push_back(coordinate(Generator) + offset);
            polygon.Ys.push_back(coordinate(Generator) + offset);
        }
        return polygon;
    }

    // A triangle whose apex lies the given distance off its base.
    TPolygon ThinTriangle(double distance)
    {
        std::uniform_real_distribution<double> coordinate(0, 1000), along(0.05, 0.95);
        const double ax = coordinate(Generator), ay = coordinate(Generator);
        const double cx = coordinate(Generator), cy = coordinate(Generator);
        const double t = along(Generator), length = std::hypot(cx - ax, cy - ay);
        TPolygon triangle;
        triangle.Xs = {ax, ax + t * (cx - ax) - distance * (cy - ay) / length, cx};
        triangle.Ys = {ay, ay + t * (cy - ay) + distance * (cx - ax) / length, cy};
        return triangle;
    }

    // One corner of the polygon moved onto another edge and from there by a hair: along the
    // edge's normal by the given distance, or, with distance 0, by a few ulps in x or y.
    void MoveCornerNearAnEdge(TPolygon &polygon, double distance)
    {
        const int n = static_cast<int>(polygon.Xs.size());
        std::uniform_int_distribution<int> index(0, n - 1), ulps(-3, 3);
        std::uniform_real_distribution<double> along(0, 1);
        const int corner = index(Generator);
        int edge = index(Generator);
        while (edge == corner || (edge + 1) % n == corner)
            edge = index(Generator);
        const int next = (edge + 1) % n;
        const double dx = polygon.Xs[next] - polygon.Xs[edge];
        const double dy = polygon.Ys[next] - polygon.Ys[edge];
        const double length = std::hypot(dx, dy);
        if (length == 0)
            return;
        const double t = Generator() % 2 ? 0.5 : along(Generator);
        double x = polygon.Xs[edge] + t * dx, y = polygon.Ys[edge] + t * dy;
        if (distance != 0) {
            x -= distance * dy / length;
            y += distance * dx / length;
        } else {
            double &moved = Generator() % 2 ? x : y;
            for (int k = ulps(Generator); k != 0; k += k > 0 ? -1 : 1)
                moved = std::nextafter(moved, k > 0 ? INFINITY : -INFINITY);
        }
        polygon.Xs[corner] = x;
        polygon.Ys[corner] = y;
        polygon.LatticeCorners.clear();
    }

    std::mt19937 Generator;
};

struct TTally {
    std::string Kind;
    int Tested = 0;
    int Differing = 0;
    int DifferingAbove = 0;
    double WorstRelative = 0;
};

// Differences of no more than this part of the area are printed only when asked for.
double ReportAbove = 0;

std::string CaseName(const std::string &kind, unsigned seed, int round)
{
    return kind + "Seed" + std::to_string(seed) + "Round" + std::to_string(round);
}

// The polygon as a row of the table; a lattice polygon by its lattice corners.
std::string TableRow(const std::string &name, const TPolygon &polygon)
{
    if (polygon.LatticeCorners.empty())
        return PolygonAsTableRow(name, polygon.Xs, polygon.Ys);
    std::ostringstream row;
    row << "TExactCase{\"" << name << "\", Lattice(" << polygon.Step << ", " << polygon.Offset
        << ", {";
    for (std::size_t k = 0; k < polygon.LatticeCorners.size(); ++k)
        row << (k ? ", {" : "{") << polygon.LatticeCorners[k].first << ", "
            << polygon.LatticeCorners[k].second << "}";
    row << "})},";
    return row.str();
}

void Check(const TPolygon &polygon, const std::string &name, TTally &tally)
{
    const TOutlineComparison comparison = CompareOutlineWithReference(polygon.Xs, polygon.Ys);
    ++tally.Tested;
    if (comparison.Fault.empty())
        return;
    ++tally.Differing;
    const double relative =
        comparison.Reference > 0
            ? std::abs(comparison.Area - comparison.Reference) / comparison.Reference
            : INFINITY;
    tally.WorstRelative = std::max(tally.WorstRelative, relative);
    if (relative <= ReportAbove)
        return;
    ++tally.DifferingAbove;
    std::printf("// %s\n%s\n", comparison.Fault.c_str(), TableRow(name, polygon).c_str());
    std::fflush(stdout);
}

std::string StepName(double step)
{
    std::string name = std::to_string(step).substr(0, 3);
    name[1] = '_';
    return name;
}

// One tally for each step and offset.
void SweepLattices(unsigned seed, int rounds, std::vector<TTally> &tallies)
{
    TRandomPolygons random(seed);
    std::uniform_int_distribution<int> corners(30, 60);
    const int sizes[] = {6, 8, 12};
    const std::size_t first = tallies.size();
    for (double step : LatticeSteps)
        for (double offset : LatticeOffsets)
            tallies.push_back({"lattice polygons, step " + std::to_string(step).substr(0, 3) +
                               ", offset " + std::to_string(static_cast<int>(offset))});
    for (int round = 0; round < rounds; ++round) {
        std::size_t tally = first;
        for (double step : LatticeSteps)
            for (double offset : LatticeOffsets) {
                const TPolygon polygon =
                    random.Lattice(corners(random.Generator), sizes[round % 3], step, offset);
                const std::string kind = "Lattice" + StepName(step) + (offset != 0 ? "Moved" : "");
                Check(polygon, CaseName(kind, seed, round), tallies[tally++]);
            }
    }
}

void SweepTriangles(unsigned seed, int rounds, TTally &tally)
{
    TRandomPolygons random(seed);
    std::uniform_real_distribution<double> steps(-3, 3);
    const double gridStep = std::ldexp(1000.0, -26), ulp = std::ldexp(1000.0, -52);
    for (int round = 0; round < rounds; ++round) {
        const double distance = steps(random.Generator) * (round % 2 ? gridStep : 4 * ulp);
        Check(random.ThinTriangle(distance), CaseName("ThinTriangle", seed, round), tally);
    }
}

// Self-crossing polygons of ten pixels, far from the origin, and of a hundred with many crossings.
void SweepScattered(unsigned seed, int rounds, TTally &tally)
{
    TRandomPolygons random(seed);
    std::uniform_int_distribution<int> few(5, 20), many(30, 60);
    const double offsets[] = {0, 1e5, 1e6};
    for (int round = 0; round < rounds; ++round) {
        const TPolygon polygon =
            round % 4 == 3 ? random.Scattered(many(random.Generator), 100, 0)
                           : random.Scattered(few(random.Generator), 10, offsets[round % 4]);
        Check(polygon, CaseName("Scattered", seed, round), tally);
    }
}

void SweepNearMeetings(unsigned seed, int rounds, TTally &tally)
{
    TRandomPolygons random(seed);
    std::uniform_int_distribution<int> corners(5, 24), moves(1, 3);
    const double distances[] = {0, 1e-9, -1e-9, 1e-12, -1e-12};
    for (int round = 0; round < rounds; ++round) {
        const double step = LatticeSteps[round % 4], offset = LatticeOffsets[round / 4 % 2];
        TPolygon polygon = random.Lattice(corners(random.Generator), 8, step, offset);
        for (int move = moves(random.Generator); move > 0; --move)
            random.MoveCornerNearAnEdge(polygon, distances[random.Generator() % 5]);
        Check(polygon, CaseName("NearMeeting", seed, round), tally);
    }
}

struct TOptions {
    unsigned Seed = 1;
    int Rounds = 500;
    std::string Kind = "all";
};

bool ReadOptions(int argc, char **argv, TOptions &options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0)
            options.Seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            options.Rounds = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--kind") == 0)
            options.Kind = argv[i + 1];
        else if (std::strcmp(argv[i], "--above") == 0)
            ReportAbove = std::atof(argv[i + 1]);
        else
            return false;
    }
    const std::string kinds[] = {"lattice", "triangle", "scattered", "near", "all"};
    return argc % 2 == 1 &&
           std::find(std::begin(kinds), std::end(kinds), options.Kind) != std::end(kinds);
}

} // namespace

int main(int argc, char **argv)
{
    TOptions options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: %s [--seed N] [--rounds N] [--kind lattice|triangle|scattered|near|all] "
            "[--above R]\n",
            argv[0]);
        return 2;
    }
    std::vector<TTally> tallies;
    const bool all = options.Kind == "all";
    if (all || options.Kind == "lattice")
        SweepLattices(options.Seed, options.Rounds, tallies);
    if (all || options.Kind == "triangle") {
        tallies.push_back({"thin triangles"});
        SweepTriangles(options.Seed, options.Rounds * 4, tallies.back());
    }
    if (all || options.Kind == "scattered") {
        tallies.push_back({"scattered corners"});
        SweepScattered(options.Seed, options.Rounds * 2, tallies.back());
    }
    if (all || options.Kind == "near") {
        tallies.push_back({"corners moved near an edge"});
        SweepNearMeetings(options.Seed, options.Rounds * 4, tallies.back());
    }
    int differing = 0;
    for (const TTally &tally : tallies) {
        std::printf("// %s: %d of %d differ (%d by more than %g of the area), worst by %.3g of "
                    "the area\n",
                    tally.Kind.c_str(), tally.Differing, tally.Tested, tally.DifferingAbove,
                    ReportAbove, tally.WorstRelative);
        differing += tally.Differing;
    }
    return differing == 0 ? 0 : 1;
}
