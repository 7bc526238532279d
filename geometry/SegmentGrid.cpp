#include "geometry/SegmentGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Cells along a side of span cell sizes; one where the span is not a number (coordinates so far
// apart that their difference overflows).
int CellCount(double span)
{
    return span >= 1.0 ? static_cast<int>(std::min(span, 1e8)) + 1 : 1;
}

// The cell at position cells sizes from the grid's edge; outside positions, and those that are
// not a number, go to the nearest edge cell.
int CellIndex(double position, int count)
{
    const double cell = std::floor(position);
    return cell >= 0.0 ? static_cast<int>(std::min(cell, count - 1.0)) : 0;
}

} // namespace

TSegmentGrid::TSegmentGrid(double minX, double minY, double maxX, double maxY,
                           size_t expectedSegments, double tolerance)
    : MinX(minX), MinY(minY), Tolerance(tolerance)
{
    const double width = std::max(maxX - minX, 0.0);
    const double height = std::max(maxY - minY, 0.0);
    const double segments = static_cast<double>(std::max<size_t>(expectedSegments, 1));
    // About sixteen cells per segment, so that the short edges of traced outlines, which crowd
    // along a line through the box, share a cell with few others: (w / c + 1) * (h / c + 1)
    // stays below 2 * cells + 1.
    const double cells = 16.0 * segments;
    CellSize = std::max({std::sqrt(width * height / cells), (width + height) / cells, 1e-300});
    Columns = CellCount(width / CellSize);
    Rows = CellCount(height / CellSize);
    CellHead.assign(static_cast<size_t>(Columns) * static_cast<size_t>(Rows), -1);
}

inline int TSegmentGrid::Column(double x) const
{
    return CellIndex((x - MinX) / CellSize, Columns);
}

inline int TSegmentGrid::Row(double y) const
{
    return CellIndex((y - MinY) / CellSize, Rows);
}

// Walks the rows the segment spans; within each row, the columns between the segment's x at the
// row's top and bottom, all widened by the tolerance.
template <typename CellVisitor>
void TSegmentGrid::ForEachCell(double x1, double y1, double x2, double y2,
                               CellVisitor &&visitCell) const
{
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int firstRow = Row(y1 - Tolerance);
    const int lastRow = Row(y2 + Tolerance);
    const double dy = y2 - y1;
    for (int row = firstRow; row <= lastRow; ++row) {
        double left = std::min(x1, x2);
        double right = std::max(x1, x2);
        if (dy > 0.0 && firstRow != lastRow) {
            const double top = std::max(y1, MinY + row * CellSize - Tolerance);
            const double bottom = std::min(y2, MinY + (row + 1) * CellSize + Tolerance);
            const double xTop = x1 + (x2 - x1) * ((top - y1) / dy);
            const double xBottom = x1 + (x2 - x1) * ((bottom - y1) / dy);
            left = std::max(left, std::min(xTop, xBottom));
            right = std::min(right, std::max(xTop, xBottom));
        }
        const int lastColumn = Column(right + Tolerance);
        for (int column = Column(left - Tolerance); column <= lastColumn; ++column)
            visitCell(static_cast<size_t>(row) * static_cast<size_t>(Columns) +
                      static_cast<size_t>(column));
    }
}

void TSegmentGrid::Insert(int index, double x1, double y1, double x2, double y2)
{
    if (SeenStamp.size() <= static_cast<size_t>(index))
        SeenStamp.resize(static_cast<size_t>(index) + 1, 0u);
    ForEachCell(x1, y1, x2, y2, [&](size_t cell) {
        Entries.push_back({index, CellHead[cell]});
        CellHead[cell] = static_cast<int>(Entries.size() - 1);
    });
}

void TSegmentGrid::Collect(double x1, double y1, double x2, double y2, int firstIndex,
                           std::vector<size_t> &found)
{
    ++CurrentStamp;
    if (CurrentStamp == 0) {
        std::fill(SeenStamp.begin(), SeenStamp.end(), 0u);
        CurrentStamp = 1;
    }
    ForEachCell(x1, y1, x2, y2, [&](size_t cell) {
        for (int entry = CellHead[cell]; entry >= 0; entry = Entries[entry].Next) {
            const int segment = Entries[entry].Segment;
            if (segment > firstIndex && SeenStamp[segment] != CurrentStamp) {
                SeenStamp[segment] = CurrentStamp;
                found.push_back(static_cast<size_t>(segment));
            }
        }
    });
}
