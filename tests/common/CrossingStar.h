#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

// The star polygon {n/k} with k = (n - 1) / 2 for odd n: n corners on a circle, each joined to
// the corner k places further on. Every edge crosses 2 (k - 1) others, so the polygon has
// n (k - 1) = n (n - 3) / 2 pairs of crossing edges; no edge passes the centre or another
// corner.
inline std::vector<std::pair<double, double>> CrossingStar(std::size_t corners, double centreX = 600,
                                                           double centreY = 600,
                                                           double radius = 500)
{
    const std::size_t step = (corners - 1) / 2;
    std::vector<std::pair<double, double>> star;
    for (std::size_t i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * double(i * step % corners) / double(corners);
        star.emplace_back(centreX + radius * std::cos(angle), centreY + radius * std::sin(angle));
    }
    return star;
}

inline std::size_t CrossingStarCrossings(std::size_t corners)
{
    return corners * (corners - 3) / 2;
}

// The fewest corners (odd) of a crossing star with more crossings than the given number.
inline std::size_t CrossingStarCornersBeyond(std::size_t crossings)
{
    std::size_t corners = 5;
    while (CrossingStarCrossings(corners) <= crossings)
        corners += 2;
    return corners;
}
