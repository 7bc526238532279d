#pragma once

#include <optional>
#include <vector>

// An augmented matrix: n rows of n coefficients followed by the right-hand side.
using TGaussMatrix = std::vector<std::vector<double>>;

// Solves the square system by Gaussian elimination with partial pivoting (equal magnitudes keep
// the upper row). Works on its own copy. No solution (std::nullopt) when a row has not n + 1
// entries, when a pivot is zero or not finite, or when the solution is not finite: the system
// is singular or too close to it. An empty matrix has the empty solution.
std::optional<std::vector<double>> GaussSolve(TGaussMatrix a);
