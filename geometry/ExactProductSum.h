#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A sum of products of doubles, kept exactly: every product of two finite doubles is an integer
// of at most 106 bits times a power of two, and all of them fit one fixed-point number of some
// 4,300 bits. So the sign of the sum is never a matter of rounding, however the terms cancel.
class TExactProductSum {
public:
    void Add(double a, double b) { AddProduct(a, b, false); }
    void Subtract(double a, double b) { AddProduct(a, b, true); }

    // -1, 0 or 1. Only finite factors count; a product with a factor that is not finite is
    // left out.
    int Sign() const;

private:
    void AddProduct(double a, double b, bool negative);
    void Normalize();

    // Base-2^32 digits, least significant first, each allowed to run beyond 32 bits (and below
    // 0) until Normalize carries the excess up.
    std::array<std::int64_t, 140> Digits{};
    std::uint32_t AddsSinceNormalized = 0;
};

// The exact sign of the shoelace sum of the closed polygon, the sum PolygonArea rounds: 1 when
// its corners run counterclockwise on the screen (y down), -1 when clockwise, 0 when its signed
// area is exactly 0 (collinear corners, lobes that cancel) and when the lists differ in length
// or are empty.
int ShoelaceSign(const std::vector<double> &xs, const std::vector<double> &ys);
