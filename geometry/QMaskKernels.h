#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The work behind the region operations, on plain element blocks, so that a mask stored by
// columns (TQROIL) and a picture-sized mask stored by rows share one implementation.
namespace QMaskKernels {

// 3 x 3 dilation of a mask of lineCount contiguous lines of lineLength elements: every set
// element off the outermost ring sets its eight neighbours to 1; then the outermost ring is
// cleared. The operation is the same whichever axis the lines run along.
void Dilate(std::uint8_t *data, int lineLength, int lineCount);

// One run of set elements of a component: elements First..Last of line Line.
struct TSpan {
    int Line;
    int First;
    int Last;
};

struct TComponent {
    std::vector<TSpan> Spans;
    int MinLine = 0;
    int MaxLine = -1;
    int MinPos = 0;
    int MaxPos = -1;
};

// The connected component of set elements that holds element pos of line line (empty when
// that element is clear). With eightNeighbours diagonal neighbours connect too.
TComponent FloodComponent(const std::uint8_t *data, int lineLength, int lineCount, int line,
                          int pos, bool eightNeighbours);

// A read view of a mask: element (x, y) is Data[x * StrideX + y * StrideY].
struct TMaskView {
    const std::uint8_t *Data;
    int SizeX;
    int SizeY;
    std::ptrdiff_t StrideX;
    std::ptrdiff_t StrideY;
};

struct TPixel {
    int X;
    int Y;
    bool operator==(const TPixel &) const = default;
};

// The outer boundary walk of the component holding the top-most, left-most set element
// (connectivity 0 = four neighbours, otherwise eight).
std::vector<TPixel> TraceOutline(const TMaskView &mask, int connectivity);

// A point of an outline: the absolute position (origin plus position, which may leave the
// 32-bit range) compares with the straight line, the position relative to the origin gives the
// distances between points.
struct TOutlinePoint {
    std::int64_t AbsoluteX;
    std::int64_t AbsoluteY;
    std::int32_t X;
    std::int32_t Y;
};

// The indexes, ascending, of the points that simplification with the tolerance keeps.
std::vector<std::size_t> SimplifiedIndexes(const std::vector<TOutlinePoint> &points,
                                           double tolerance);

} // namespace QMaskKernels
