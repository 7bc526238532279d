#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// An estimate of the area a closed polygon encloses, found without any polygon geometry: the
// centres of a fine grid over the polygon's box are flooded from the grid's border, passing
// from a centre to its neighbour unless a wall of the polygon lies between them. A wall is
// where the winding number changes: edges lying on one another in opposite directions cancel
// and are no wall. Every centre the flood does not reach counts as enclosed, so regions that
// the polygon's edges close off count even where their winding number is 0.
class TEnclosedAreaRaster {
public:
    using TPoints = std::vector<std::pair<double, double>>;

    TEnclosedAreaRaster(const TPoints &polygon, int cells) : Polygon(polygon), Cells(cells)
    {
        double minX = polygon[0].first, maxX = minX, minY = polygon[0].second, maxY = minY;
        for (const auto &[x, y] : polygon) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        // A margin of two cells keeps the border row and column outside; the odd offsets keep
        // the centres off whole and half numbers, where corners and edges of test polygons lie.
        StepX = std::max(maxX - minX, 1e-9) / (cells - 4);
        StepY = std::max(maxY - minY, 1e-9) / (cells - 4);
        OriginX = minX - 2 * StepX + 0.1372 * StepX;
        OriginY = minY - 2 * StepY + 0.2913 * StepY;
        Flood();
    }

    double Area() const { return static_cast<double>(Enclosed) * StepX * StepY; }

    // Enclosed centres next to a centre outside: the cells whose count may be wrong.
    double Uncertainty() const { return static_cast<double>(Rim) * StepX * StepY; }

private:
    struct TWallCrossing {
        double At;
        int Direction;
    };

    double CentreX(int column) const { return OriginX + (column + 0.5) * StepX; }
    double CentreY(int row) const { return OriginY + (row + 0.5) * StepY; }

    // The places where the polygon's edges cross the line at the given height (or, with
    // alongY, at the given x), merged where edges lie on one another, without those that cancel.
    std::vector<double> Walls(double level, bool alongY) const
    {
        std::vector<TWallCrossing> crossings;
        const std::size_t n = Polygon.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto [ax, ay] = Polygon[i];
            auto [bx, by] = Polygon[(i + 1) % n];
            if (alongY) {
                std::swap(ax, ay);
                std::swap(bx, by);
            }
            if ((ay < level) == (by < level))
                continue;
            const int direction = ay < by ? 1 : -1;
            if (ay > by) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            crossings.push_back({ax + (level - ay) * (bx - ax) / (by - ay), direction});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const TWallCrossing &a, const TWallCrossing &b) { return a.At < b.At; });
        std::vector<double> walls;
        for (std::size_t i = 0; i < crossings.size();) {
            std::size_t j = i;
            int net = 0;
            while (j < crossings.size() && crossings[j].At - crossings[i].At <= 1e-9) {
                net += crossings[j].Direction;
                ++j;
            }
            if (net != 0)
                walls.push_back(crossings[i].At);
            i = j;
        }
        return walls;
    }

    // For each row (or column), whether a wall lies between centre k and centre k + 1.
    std::vector<std::vector<char>> Blocked(bool alongY) const
    {
        std::vector<std::vector<char>> blocked(Cells, std::vector<char>(Cells, 0));
        for (int line = 0; line < Cells; ++line) {
            const std::vector<double> walls = Walls(alongY ? CentreX(line) : CentreY(line), alongY);
            for (double wall : walls) {
                const double origin = alongY ? OriginY : OriginX;
                const double step = alongY ? StepY : StepX;
                const int k = static_cast<int>(std::floor((wall - origin) / step - 0.5));
                if (k >= 0 && k + 1 < Cells)
                    blocked[line][k] = 1;
            }
        }
        return blocked;
    }

    void Flood()
    {
        const std::vector<std::vector<char>> acrossRow = Blocked(false);   // [row][column]
        const std::vector<std::vector<char>> acrossColumn = Blocked(true); // [column][row]
        std::vector<char> outside(static_cast<std::size_t>(Cells) * Cells, 0);
        std::vector<std::pair<int, int>> open;
        auto reach = [&](int column, int row) {
            char &cell = outside[static_cast<std::size_t>(row) * Cells + column];
            if (!cell) {
                cell = 1;
                open.emplace_back(column, row);
            }
        };
        for (int k = 0; k < Cells; ++k) {
            reach(k, 0);
            reach(k, Cells - 1);
            reach(0, k);
            reach(Cells - 1, k);
        }
        while (!open.empty()) {
            const auto [column, row] = open.back();
            open.pop_back();
            if (column + 1 < Cells && !acrossRow[row][column])
                reach(column + 1, row);
            if (column > 0 && !acrossRow[row][column - 1])
                reach(column - 1, row);
            if (row + 1 < Cells && !acrossColumn[column][row])
                reach(column, row + 1);
            if (row > 0 && !acrossColumn[column][row - 1])
                reach(column, row - 1);
        }
        auto isOutside = [&](int column, int row) {
            return outside[static_cast<std::size_t>(row) * Cells + column] != 0;
        };
        for (int row = 1; row + 1 < Cells; ++row)
            for (int column = 1; column + 1 < Cells; ++column) {
                if (isOutside(column, row))
                    continue;
                ++Enclosed;
                if (isOutside(column + 1, row) || isOutside(column - 1, row) ||
                    isOutside(column, row + 1) || isOutside(column, row - 1))
                    ++Rim;
            }
    }

    const TPoints &Polygon;
    int Cells;
    double StepX = 0, StepY = 0, OriginX = 0, OriginY = 0;
    std::size_t Enclosed = 0;
    std::size_t Rim = 0;
};
