#pragma once

#include "geometry/QROIL.h"

#include <string>
#include <vector>

// Masks written as rows of text: '#' is a set element, anything else background.
inline TQROIL MaskFromRows(const std::vector<std::string> &rows)
{
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    TQROIL mask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.SetElement(x, y, rows[y][x] == '#' ? 1 : 0);
    return mask;
}

inline std::vector<std::string> RowsOfMask(const TQROIL &mask)
{
    std::vector<std::string> rows(mask.SizeY(), std::string(mask.SizeX(), '.'));
    for (int y = 0; y < mask.SizeY(); ++y)
        for (int x = 0; x < mask.SizeX(); ++x)
            if (mask.Element(x, y))
                rows[y][x] = '#';
    return rows;
}

// Every element, column after column, for exact comparisons of masks.
inline std::vector<int> ElementsOf(const TQROIL &mask)
{
    std::vector<int> elements;
    for (int x = 0; x < mask.SizeX(); ++x)
        for (int y = 0; y < mask.SizeY(); ++y)
            elements.push_back(mask.Element(x, y));
    return elements;
}
