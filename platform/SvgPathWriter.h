#pragma once

#include <QPainterPath>

#include <string>

// Writes path data in the notation of SVG, one command a line: "M x y", "L x y",
// "C x1 y1 x2 y2 x y", "A rx ry rotation large-arc sweep x y" and "Z". Coordinates and radii have
// six decimals and "." whatever the locale ("12.500000"); the arc's rotation is written in its
// shortest form ("0"), its flags as 0 or 1. A coordinate that is not finite is written as 0.
class TSvgPathWriter {
public:
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x, double y);
    void ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, double x,
               double y);
    void Close();

    const std::string &Text() const { return m_text; }

    // The moves, lines and cubic curves of a painter path.
    static std::string FromPainterPath(const QPainterPath &path);

private:
    void AppendCommand(char command);
    void AppendCoordinate(double value);
    void AppendShortest(double value);
    void EndLine() { m_text += '\n'; }

    std::string m_text;
};
