#include "OutlineAgainstReference.h"

#include "ExactEnclosedArea.h"
#include "geometry/MathPolygon.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

double Tolerance(const std::vector<double> &xs, const std::vector<double> &ys,
                 std::size_t outlinePoints)
{
    const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
    const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
    const double extent = std::max(*maxX - *minX, *maxY - *minY);
    double size = extent, length = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const std::size_t j = (i + 1) % xs.size();
        size = std::max({size, std::abs(xs[i]), std::abs(ys[i])});
        length += std::hypot(xs[j] - xs[i], ys[j] - ys[i]);
    }
    return 16 * std::ldexp(size, -52) * (length + static_cast<double>(outlinePoints) * extent);
}

std::string Shortest(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// What is wrong with the traced outline, or nothing.
std::string OutlineFault(const std::vector<double> &xs, const std::vector<double> &ys,
                         const std::vector<double> &outXs, const std::vector<double> &outYs)
{
    if (outXs.size() < 4 || outXs.front() != outXs.back() || outYs.front() != outYs.back())
        return "the outline is not closed";
    bool startIsCorner = false;
    for (std::size_t i = 0; i < xs.size(); ++i)
        startIsCorner = startIsCorner || (xs[i] == outXs.front() && ys[i] == outYs.front());
    if (!startIsCorner || *std::min_element(outXs.begin(), outXs.end()) < outXs.front())
        return "the outline does not start at its leftmost corner";
    return {};
}

} // namespace

TOutlineComparison CompareOutlineWithReference(const std::vector<double> &xs,
                                               const std::vector<double> &ys)
{
    TOutlineComparison comparison;
    std::vector<double> outXs, outYs;
    comparison.Traced = PolygonOutline(xs, ys, outXs, outYs);
    comparison.Area = comparison.Traced ? PolygonArea(outXs, outYs) : 0.0;
    const TExactEnclosedArea reference(xs, ys);
    comparison.Reference = reference.Value();
    if (xs.empty() || xs.size() != ys.size())
        return comparison;
    comparison.Tolerance = Tolerance(xs, ys, outXs.size());
    std::ostringstream fault;
    if (comparison.Traced && sgn(reference.Area()) == 0)
        fault << "an outline traced round nothing";
    else if (comparison.Traced && !OutlineFault(xs, ys, outXs, outYs).empty())
        fault << OutlineFault(xs, ys, outXs, outYs);
    else if (std::abs(comparison.Area - comparison.Reference) > comparison.Tolerance)
        fault << (comparison.Traced ? "area " : "nothing traced, area ")
              << Shortest(comparison.Area) << " where the exact area is "
              << Shortest(comparison.Reference) << " (tolerance " << comparison.Tolerance << ")";
    comparison.Fault = fault.str();
    return comparison;
}

std::string PolygonAsTableRow(const std::string &name, const std::vector<double> &xs,
                              const std::vector<double> &ys)
{
    std::string row = "TExactCase{\"" + name + "\", {";
    for (std::size_t i = 0; i < xs.size(); ++i)
        row += (i ? ", {" : "{") + Shortest(xs[i]) + ", " + Shortest(ys[i]) + "}";
    return row + "}},";
}
