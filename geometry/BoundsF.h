#pragma once

// Bounds of single-precision edges, as the curve sampling widens them.
struct TBoundsF {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};
