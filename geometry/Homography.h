#pragma once

#include <array>

// A projective transform of the plane: the 3x3 matrix H in row-major order acting on
// homogeneous coordinates. A point (x, y) maps to ((H0 x + H1 y + H2) / w, (H3 x + H4 y + H5) / w)
// with w = H6 x + H7 y + H8.
class THomography {
public:
    THomography();

    // H becomes the transform that maps each (xk, yk) to (txk, tyk), with H8 = 1. False, with H
    // unchanged, when the four pairs do not fix a transform (three points on one line,
    // coinciding points).
    bool Compute(double x1, double y1, double tx1, double ty1, double x2, double y2, double tx2,
                 double ty2, double x3, double y3, double tx3, double ty3, double x4, double y4,
                 double tx4, double ty4);

    // H becomes the inverse of the source's matrix (not rescaled). False, with H unchanged, when
    // the source is singular.
    bool SetInverseOf(const THomography &source);
    bool Invert();

    double MapX(double x, double y) const
    {
        return (H[0] * x + H[1] * y + H[2]) / (H[6] * x + H[7] * y + H[8]);
    }
    double MapY(double x, double y) const
    {
        return (H[3] * x + H[4] * y + H[5]) / (H[6] * x + H[7] * y + H[8]);
    }

    bool IsFinite() const;

    std::array<double, 9> H;
};
