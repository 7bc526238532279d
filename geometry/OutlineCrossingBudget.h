#pragma once

#include "geometry/MathPolygon.h"

#include <cstddef>

// The crossings that the outlines traced while a budget lasts find together. Tracing one
// outline is bounded by the crossing limit; a budget bounds a whole series of them, such as the
// polygons of one file or one paste, so that many polygons each just within the limit cannot
// hold the window any longer than one at the limit. Every outline may find a few crossings
// whatever is left, so that a polygon of a few crossings is always measured; beyond that it
// draws on what the outlines before it left. Budgets nest; the innermost one counts. Outside
// any budget each outline has the whole limit.
class TOutlineCrossingBudget {
public:
    // Each outline's own few: a polygon of that many crossings takes a few milliseconds.
    static constexpr std::size_t CrossingsOfEachOutline = 4096;

    explicit TOutlineCrossingBudget(std::size_t crossings = OutlineCrossingLimit,
                                    std::size_t crossingsOfEachOutline = CrossingsOfEachOutline);
    ~TOutlineCrossingBudget();
    TOutlineCrossingBudget(const TOutlineCrossingBudget &) = delete;
    TOutlineCrossingBudget &operator=(const TOutlineCrossingBudget &) = delete;

    // The most crossings the next outline may find, at most limit.
    static std::size_t Available(std::size_t limit);
    // The crossings an outline found (for one that stopped at its bound, more than it was given).
    static void Spend(std::size_t crossings);

private:
    std::size_t m_left;
    std::size_t m_eachOutline;
    TOutlineCrossingBudget *m_outer;
};
