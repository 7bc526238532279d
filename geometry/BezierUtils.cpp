#include "geometry/BezierUtils.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

double BezierPoint(double p0, double p1, double p2, double p3, double t)
{
    const double u = 1.0 - t;
    return u * u * (u * p0 + 3.0 * t * p1) + t * t * (3.0 * u * p2 + t * p3);
}

void Widen(TBoundsF &bounds, double x, double y)
{
    if (bounds.Left > x)
        bounds.Left = static_cast<float>(x);
    if (x > bounds.Right)
        bounds.Right = static_cast<float>(x);
    if (bounds.Top > y)
        bounds.Top = static_cast<float>(y);
    if (y > bounds.Bottom)
        bounds.Bottom = static_cast<float>(y);
}

// Eight decimals with "." whatever the locale. A value that rounds to zero is written without a
// minus sign, and a value that is not a number is written as zero so the path stays readable.
void AppendFixed8(std::string &text, double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 8);
    std::string_view number(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    if (number.starts_with('-') && number.find_first_not_of("-0.") == std::string_view::npos)
        number.remove_prefix(1);
    text.append(number);
}

} // namespace

double SampleBezierSegment(double x0, double y0, const TBezierSegmentTail &tail, TBoundsF &bounds)
{
    constexpr int SampleSteps = 10;
    double length = 0.0;
    double previousX = 0.0;
    double previousY = 0.0;
    for (int i = 0; i <= SampleSteps; ++i) {
        const double t = i * 0.1;
        const double x = BezierPoint(x0, tail.X1, tail.X2, tail.X3, t);
        const double y = BezierPoint(y0, tail.Y1, tail.Y2, tail.Y3, t);
        Widen(bounds, x, y);
        if (i > 0) {
            const double dx = x - previousX;
            const double dy = y - previousY;
            length += std::sqrt(dx * dx + dy * dy);
        }
        previousX = x;
        previousY = y;
    }
    return length;
}

double GetBezierSegmentLength(double x0, double y0, double x1, double y1, double x2, double y2,
                              double x3, double y3, TBoundsF &bounds)
{
    return SampleBezierSegment(x0, y0, TBezierSegmentTail{x1, y1, x2, y2, x3, y3}, bounds);
}

std::string BezierSegmentToPathData(double x0, double y0, double x1, double y1, double x2,
                                    double y2, double x3, double y3, bool withMove)
{
    std::string text;
    text.reserve(withMove ? 100 : 80);
    if (withMove) {
        text += "M ";
        AppendFixed8(text, x0);
        text += ' ';
        AppendFixed8(text, y0);
    }
    text += " C";
    for (double value : {x1, y1, x2, y2, x3, y3}) {
        text += ' ';
        AppendFixed8(text, value);
    }
    return text;
}

void CalcSmoothControlPoints(const double *knots, int count, double *firstControls,
                             double *secondControls)
{
    if (count < 2)
        return;
    const int n = count - 1;
    // Tridiagonal rows: sub-diagonal, diagonal, super-diagonal and right-hand side. The first
    // and last rows differ from the middle ones; with one segment the last row is the only one.
    std::vector<double> diagonal(n);
    std::vector<double> rhs(n);
    auto sub = [n](int i) { return i == 0 ? 0.0 : (i == n - 1 ? 2.0 : 1.0); };
    auto super = [n](int i) { return i == n - 1 ? 0.0 : 1.0; };
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            diagonal[i] = 7.0;
            rhs[i] = 8.0 * knots[i] + knots[i + 1];
        } else if (i == 0) {
            diagonal[i] = 2.0;
            rhs[i] = knots[0] + 2.0 * knots[1];
        } else {
            diagonal[i] = 4.0;
            rhs[i] = 4.0 * knots[i] + 2.0 * knots[i + 1];
        }
    }
    for (int i = 1; i < n; ++i) {
        const double m = sub(i) / diagonal[i - 1];
        diagonal[i] -= m * super(i - 1);
        rhs[i] -= m * rhs[i - 1];
    }
    firstControls[n - 1] = rhs[n - 1] / diagonal[n - 1];
    for (int i = n - 2; i >= 0; --i)
        firstControls[i] = (rhs[i] - super(i) * firstControls[i + 1]) / diagonal[i];
    for (int i = 0; i < n - 1; ++i)
        secondControls[i] = 2.0 * knots[i + 1] - firstControls[i + 1];
    secondControls[n - 1] = (knots[n] + firstControls[n - 1]) * 0.5;
}
