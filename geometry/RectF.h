#pragma once

// A rectangle of single-precision edges, as the drawing surface keeps its bounds.
struct TRectF {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};
