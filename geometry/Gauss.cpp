#include "geometry/Gauss.h"

#include <cmath>
#include <utility>

namespace {

bool IsAugmented(const TGaussMatrix &a)
{
    for (const auto &row : a)
        if (row.size() != a.size() + 1)
            return false;
    return true;
}

size_t PivotRow(const TGaussMatrix &a, size_t column)
{
    size_t pivot = column;
    double magnitude = std::abs(a[column][column]);
    for (size_t r = column + 1; r < a.size(); ++r) {
        const double candidate = std::abs(a[r][column]);
        if (candidate > magnitude) {
            pivot = r;
            magnitude = candidate;
        }
    }
    return pivot;
}

void EliminateBelow(TGaussMatrix &a, size_t i)
{
    const size_t n = a.size();
    for (size_t j = i + 1; j < n; ++j) {
        const double f = -a[j][i] / a[i][i];
        a[j][i] = 0.0;
        for (size_t k = i + 1; k <= n; ++k)
            a[j][k] += f * a[i][k];
    }
}

} // namespace

std::optional<std::vector<double>> GaussSolve(TGaussMatrix a)
{
    if (!IsAugmented(a))
        return std::nullopt;
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t p = PivotRow(a, i);
        for (size_t k = i; k <= n; ++k)
            std::swap(a[i][k], a[p][k]);
        const double pivot = a[i][i];
        if (pivot == 0.0 || !std::isfinite(pivot))
            return std::nullopt;
        EliminateBelow(a, i);
    }
    std::vector<double> solution(n);
    for (size_t r = n; r >= 1; --r) {
        const double value = a[r - 1][n] / a[r - 1][r - 1];
        if (!std::isfinite(value))
            return std::nullopt;
        solution[r - 1] = value;
        for (size_t q = r - 1; q-- > 0;)
            a[q][n] -= value * a[q][r - 1];
    }
    return solution;
}
