#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A test polygon as its list of corners, and the two coordinate lists the polygon functions
// take and give.
using TPoints = std::vector<std::pair<double, double>>;

struct TCoordinateLists {
    std::vector<double> Xs;
    std::vector<double> Ys;
};

inline TCoordinateLists CoordinateListsOf(const TPoints &polygon)
{
    TCoordinateLists lists;
    for (const auto &[x, y] : polygon) {
        lists.Xs.push_back(x);
        lists.Ys.push_back(y);
    }
    return lists;
}

inline TPoints CornersOf(const std::vector<double> &xs, const std::vector<double> &ys)
{
    TPoints corners;
    for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i)
        corners.emplace_back(xs[i], ys[i]);
    return corners;
}
