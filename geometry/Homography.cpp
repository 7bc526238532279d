#include "geometry/Homography.h"

#include "geometry/Gauss.h"

#include <cmath>

THomography::THomography() : H{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0} {}

bool THomography::Compute(double x1, double y1, double tx1, double ty1, double x2, double y2,
                          double tx2, double ty2, double x3, double y3, double tx3, double ty3,
                          double x4, double y4, double tx4, double ty4)
{
    const double pairs[4][4] = {
        {x1, y1, tx1, ty1}, {x2, y2, tx2, ty2}, {x3, y3, tx3, ty3}, {x4, y4, tx4, ty4}};
    TGaussMatrix system;
    system.reserve(8);
    for (const auto &pair : pairs) {
        const double x = pair[0], y = pair[1], tx = pair[2], ty = pair[3];
        system.push_back({x, y, 1.0, 0.0, 0.0, 0.0, -x * tx, -y * tx, tx});
        system.push_back({0.0, 0.0, 0.0, x, y, 1.0, -x * ty, -y * ty, ty});
    }
    const auto solution = GaussSolve(std::move(system));
    if (!solution)
        return false;
    for (int k = 0; k < 8; ++k)
        H[k] = (*solution)[k];
    H[8] = 1.0;
    return true;
}

bool THomography::SetInverseOf(const THomography &source)
{
    const auto &s = source.H;
    TGaussMatrix system(9, std::vector<double>(10, 0.0));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            auto &row = system[3 * i + j];
            row[j] = s[3 * i];
            row[3 + j] = s[3 * i + 1];
            row[6 + j] = s[3 * i + 2];
            row[9] = i == j ? 1.0 : 0.0;
        }
    }
    const auto solution = GaussSolve(std::move(system));
    if (!solution)
        return false;
    for (int k = 0; k < 9; ++k)
        H[k] = (*solution)[k];
    return true;
}

bool THomography::Invert()
{
    const THomography copy = *this;
    return SetInverseOf(copy);
}

bool THomography::IsFinite() const
{
    for (double entry : H)
        if (!std::isfinite(entry))
            return false;
    return true;
}
