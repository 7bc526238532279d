#pragma once

#include <cstddef>
#include <vector>

// A uniform grid over a box that files segments under every cell they pass within a tolerance
// of, so that segments which may touch are found without testing every pair. Segments are
// identified by their index and may be added at any time.
class TSegmentGrid {
public:
    TSegmentGrid(double minX, double minY, double maxX, double maxY, std::size_t expectedSegments,
                 double tolerance);

    void Insert(int index, double x1, double y1, double x2, double y2);

    // Appends to found, once each, the segments above firstIndex filed under a cell near the
    // given segment.
    void Collect(double x1, double y1, double x2, double y2, int firstIndex,
                 std::vector<std::size_t> &found);

private:
    int Column(double x) const;
    int Row(double y) const;
    template <typename CellVisitor>
    void ForEachCell(double x1, double y1, double x2, double y2, CellVisitor &&visitCell) const;

    struct TEntry {
        int Segment;
        int Next;
    };

    double MinX;
    double MinY;
    double CellSize;
    double Tolerance;
    int Columns;
    int Rows;
    std::vector<int> CellHead;
    std::vector<TEntry> Entries;
    std::vector<unsigned> SeenStamp;
    unsigned CurrentStamp = 0;
};
