#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

class QPainter;

// Picture points (doubles, picture pixels, y growing downwards) and surface points.
using TPointD = QPointF;
using TPointF = QPointF;
using TRectF = QRectF;

// A difference or direction vector of the surface: three singles, W always 0 here.
struct TVector {
    float X = 0;
    float Y = 0;
    float W = 0;
};

// Geometry and label helpers shared by every measurement object. Angles are radians; a
// positive angle turns clockwise on the screen, because y grows downwards.

TPointF MakePointF(double x, double y);
TRectF MakeRectF(double left, double top, double right, double bottom);
TVector DifferenceVector(TPointD a, TPointD b);
// The difference vector scaled to length 1; unscaled when its length is 1E-40 or less.
TVector UnitDirection(TPointD a, TPointD b);
TPointD RotatePoint(TPointD point, TPointD centre, double angle);
// Both coordinates finite: neither NaN nor infinite.
bool IsFinitePoint(TPointD point);
// The direction from one point to the other, 0 straight down, in [-pi, pi); false, with the
// angle untouched, when the points coincide within 1E-10.
bool DirectionAngle(TPointD from, TPointD to, double &angle);

// The outline colour of a label: black on bright text, white on dark text.
std::uint32_t ObjectTextOutlineColor(std::uint32_t textColor);
// The label as drawn: blanks and control characters removed at both ends.
QString ObjectTextTrimmed(const QString &text);
// Whether the label fits into the rectangle: its one-line width and height strictly smaller.
bool ObjectTextFits(const QString &text, const QFont &font, const TRectF &rect);

// Draws one label centred in the rectangle with the painter's font, in the given colour. With
// an outline, the glyphs are first stroked in the outline colour, and a label that does not fit
// is left out entirely. The painter keeps the pen and brush the label was drawn with.
void DrawObjectText(const QString &text, QPainter &canvas, const TRectF &rect, std::uint32_t color,
                    bool outline);

// The label font of an object: the family when it is not empty, the size in pixels.
QFont LabelFont(const QString &fontName, double fontSize);
