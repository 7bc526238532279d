#pragma once

#include <QPoint>
#include <QPointF>

#include <cstdint>
#include <vector>

class QImage;

// How a magic-wand search ended.
enum class TMagicWandSearch {
    // The start pixel lies outside the picture: no search, nothing to report.
    mwsNotSearched,
    // No pixel matched, not even the start pixel (a threshold above 2147483647).
    mwsNoRegion,
    // The region was found. Corners may still be empty: a region under 3 pixels wide or high
    // loses every pixel in the dilation.
    mwsFound
};

struct TMagicWandOutline {
    TMagicWandSearch Search = TMagicWandSearch::mwsNotSearched;
    // The polygon corners in picture pixels, in outline order.
    std::vector<QPoint> Corners;
};

// The magic wand's search, from the picture to the polygon corners:
// 1. the start pixel is (trunc(start.x + 0.5), trunc(start.y + 0.5)), truncated towards zero;
// 2. a pixel matches when each of its red, green and blue values differs from the start pixel's
//    by at most threshold (compared as a signed 32-bit number; alpha is ignored);
// 3. the eight-connected region of matching pixels that holds the start pixel is cut to its
//    bounding box, dilated 3 x 3 with its outermost ring cleared (TQROIL::Dilate), traced with
//    eight neighbours (TQEdge::Trace) and simplified with the tolerance 0.5 (TQEdge::Simplify).
// The result equals splitting the whole mask into its regions (TQROIL::Split) and picking the
// start pixel's, but only that region is ever built: the work is one pass over the picture plus
// the region's size. Pictures that are not 32-bit RGB are converted to ARGB32 first. A picture
// too large for the memory raises TQException.
TMagicWandOutline FindRegionOutline(const QImage &picture, QPointF start, std::uint32_t threshold);
