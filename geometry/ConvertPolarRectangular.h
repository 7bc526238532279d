#pragma once

// A two-dimensional vector in rectangular and in polar form. Angles are radians measured like
// atan2: from the positive x axis towards the positive y axis (clockwise on the screen, where y
// grows downwards).

struct TRectangularCoordinates {
    double X = 0.0;
    double Y = 0.0;

    TRectangularCoordinates() = default;
    TRectangularCoordinates(double x, double y) : X(x), Y(y) {}

    double GetX() const { return X; }
    double GetY() const { return Y; }
};

struct TPolarCoordinates {
    double Radius = 0.0;
    double Angle = 0.0;
};

TPolarCoordinates RectangularToPolar(double x, double y);
TRectangularCoordinates PolarToRectangular(double radius, double angle);
