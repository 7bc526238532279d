// Resampling and turning of region masks.
#include "geometry/QROIL.h"

#include "geometry/QLine.h"
#include "geometry/QMessage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr double DegreesToRadians = std::numbers::pi / 180;

bool IsKnownInterpolation(int interpolation)
{
    return interpolation == 0 || interpolation == 1;
}

int ScaledSize(double size)
{
    const double truncated = std::trunc(size);
    if (!(truncated >= 0 && truncated <= INT_MAX))
        throw TQException("Tarnix: Invalid scaled mask size");
    return static_cast<int>(truncated);
}

int Truncated(double value)
{
    return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

} // namespace

std::uint8_t TQROIL::Sample(double x, double y, int interpolation) const
{
    if (interpolation == 1)
        return m_matrix(std::min(Truncated(x + 0.5), m_sizeX - 1),
                        std::min(Truncated(y + 0.5), m_sizeY - 1));
    // A mask one element wide samples its single column (or row) on both sides.
    const int k = std::max(std::min(Truncated(x), m_sizeX - 2), 0);
    const int l = std::max(std::min(Truncated(y), m_sizeY - 2), 0);
    const int k1 = std::min(k + 1, m_sizeX - 1);
    const int l1 = std::min(l + 1, m_sizeY - 1);
    const double a = m_matrix(k, l);
    const double b = m_matrix(k1, l);
    const double c = m_matrix(k, l1);
    const double d = m_matrix(k1, l1);
    const double v =
        ((x - k) * d + (k + 1 - x) * c) * (y - l) + ((x - k) * b + (k + 1 - x) * a) * (l + 1 - y);
    return v != 0 ? 1 : 0;
}

void TQROIL::Resize(int sizeX, int sizeY, int interpolation)
{
    if (!IsKnownInterpolation(interpolation)) {
        ShowQMessage("Internal error #266: Undefinded interpolation function in method resize.");
        return;
    }
    auto resized = MakeMatrix<std::uint8_t>(sizeX, sizeY);
    if (m_sizeX > 0 && m_sizeY > 0) {
        // Corner elements correspond; a target one element wide takes the first column (row).
        const double fx = sizeX > 1 ? 1.0 / (sizeX - 1) : 0;
        const double fy = sizeY > 1 ? 1.0 / (sizeY - 1) : 0;
        for (int i = 0; i < sizeX; ++i) {
            const double x = fx * (double(i) * (m_sizeX - 1));
            std::uint8_t *column = resized.Column(i);
            for (int j = 0; j < sizeY; ++j) {
                const double y = fy * (double(j) * (m_sizeY - 1));
                column[j] = Sample(x, y, interpolation);
            }
        }
    }
    TakeMatrix(std::move(resized));
}

void TQROIL::Scale(double factor, int interpolation)
{
    Resize(ScaledSize(factor * m_sizeX), ScaledSize(factor * m_sizeY), interpolation);
}

void TQROIL::ScaleXY(double factorX, double factorY, int interpolation)
{
    Resize(ScaledSize(m_sizeX * factorX), ScaledSize(m_sizeY * factorY), interpolation);
}

void TQROIL::GetRotatedSize(double angle, int &newX, int &newY) const
{
    const double theta = angle * DegreesToRadians;
    const double hx = 0.5 * m_sizeX;
    const double hy = 0.5 * m_sizeY;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double x =
        std::max(std::ceil(std::abs(c * hx + s * hy)), std::ceil(std::abs(s * hy - c * hx)));
    const double y =
        std::max(std::ceil(std::abs(c * hy - s * hx)), std::ceil(std::abs(c * hy + s * hx)));
    if (!(x <= INT_MAX / 2 && y <= INT_MAX / 2))
        throw TQException("Tarnix: Invalid rotation of the mask");
    newX = 2 * static_cast<int>(x);
    newY = 2 * static_cast<int>(y);
}

bool TQROIL::CalcRotateMinMax(int column, int rows, const TQLine &e1, const TQLine &e2,
                              const TQLine &e3, const TQLine &e4, int &jmin, int &jmax) const
{
    // Only crossings on the edges themselves count, all of them: where a column runs through a
    // corner, or along a steep edge, the lines of the other edges cross it far away.
    constexpr double Slack = 1e-6;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const TQLine *edge : {&e1, &e2, &e3, &e4}) {
        if (std::abs(edge->UnitX()) <= 1e-5)
            continue;
        if (column < std::min(edge->Xi(), edge->Xf()) - Slack ||
            column > std::max(edge->Xi(), edge->Xf()) + Slack)
            continue;
        const double y = (column - edge->Xi()) * edge->UnitY() / edge->UnitX() + edge->Yi();
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    if (lowest > highest)
        return false;
    jmin = static_cast<int>(std::max(Truncated(lowest) - 2LL, 0LL));
    jmax = static_cast<int>(std::min<long long>(rows, Truncated(highest) + 3LL));
    return true;
}

void TQROIL::Rotate(double angle, int interpolation)
{
    if (!std::isfinite(angle))
        throw TQException("Tarnix: Invalid rotation angle");
    angle = std::fmod(angle, 360);
    if (angle < 0)
        angle += 360;
    if (angle >= 360)
        angle = 0;
    if (angle == 0 || angle == 90 || angle == 180 || angle == 270) {
        const int a = static_cast<int>(angle);
        if (a == 90 || a == 270)
            Rotate90(a);
        else if (a == 180)
            Rotate180();
        return;
    }
    if (!IsKnownInterpolation(interpolation)) {
        ShowQMessage("Internal error #406: Undefinded interpolation function in method resize.");
        return;
    }
    int newX = 0;
    int newY = 0;
    GetRotatedSize(angle, newX, newY);
    const double theta = angle * DegreesToRadians;
    auto turned = MakeMatrix<std::uint8_t>(newX, newY);
    const double cxn = 0.5 * newX;
    const double cyn = 0.5 * newY;
    const double hx = 0.5 * m_sizeX;
    const double hy = 0.5 * m_sizeY;
    const double c = std::cos(-theta);
    const double s = std::sin(-theta);
    const int icx = Truncated(cxn);
    const int icy = Truncated(cyn);
    const auto corner = [&](double u, double v) {
        return std::pair(icx + u * c - v * s, icy + u * s + v * c);
    };
    const auto [p1x, p1y] = corner(-hx, -hy);
    const auto [p2x, p2y] = corner(-hx, hy);
    const auto [p3x, p3y] = corner(hx, hy);
    const auto [p4x, p4y] = corner(hx, -hy);
    const TQLine e1(p1x, p1y, p2x, p2y, 0, 0);
    const TQLine e2(p2x, p2y, p3x, p3y, 0, 0);
    const TQLine e3(p3x, p3y, p4x, p4y, 0, 0);
    const TQLine e4(p4x, p4y, p1x, p1y, 0, 0);
    for (int i = 0; i < newX; ++i) {
        int jmin = 0;
        int jmax = newY;
        CalcRotateMinMax(i, newY, e1, e2, e3, e4, jmin, jmax);
        std::uint8_t *target = turned.Column(i);
        for (int j = jmin; j < jmax; ++j) {
            const double sx = hx + (i - cxn) * c + (j - cyn) * s;
            const double sy = hy - (i - cxn) * s + (j - cyn) * c;
            if (0 <= sx && sx < m_sizeX - 1 && 0 <= sy && sy < m_sizeY - 1)
                target[j] = Sample(sx, sy, interpolation);
        }
    }
    TakeMatrix(std::move(turned));
}

void TQROIL::Rotate90(int a)
{
    a = ((a % 360) + 360) % 360;
    if (a != 90 && a != 270)
        throw TQException("Tarnix: Rotate90 turns by 90 or 270 degrees only");
    auto turned = MakeMatrix<std::uint8_t>(m_sizeY, m_sizeX);
    for (int x = 0; x < m_sizeX; ++x) {
        for (int y = 0; y < m_sizeY; ++y) {
            if (a == 90)
                turned(y, m_sizeX - 1 - x) = m_matrix(x, y);
            else
                turned(m_sizeY - 1 - y, x) = m_matrix(x, y);
        }
    }
    TakeMatrix(std::move(turned));
}

void TQROIL::Rotate180()
{
    auto turned = MakeMatrix<std::uint8_t>(m_sizeX, m_sizeY);
    for (int x = 0; x < m_sizeX; ++x)
        for (int y = 0; y < m_sizeY; ++y)
            turned(m_sizeX - 1 - x, m_sizeY - 1 - y) = m_matrix(x, y);
    TakeMatrix(std::move(turned));
}
