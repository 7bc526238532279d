#include "geometry/QLine.h"

#include "geometry/QException.h"
#include "geometry/QPoint.h"
#include "geometry/QTextFile.h"

#include <algorithm>
#include <climits>
#include <cmath>

TQLine::TQLine(double xi, double yi, double xf, double yf, std::int32_t x0, std::int32_t y0)
{
    X0 = x0;
    Y0 = y0;
    Set(xi, yi, xf, yf);
}

void TQLine::Assign(const TQObject &source, bool dataOnly)
{
    TQDataObject::Assign(source, dataOnly);
    if (const auto *line = dynamic_cast<const TQLine *>(&source))
        Set(line->m_xi, line->m_yi, line->m_xf, line->m_yf);
}

namespace {

// Truncation toward zero, held to the integer range; an end that is not a number has no extent.
int ExtentCoordinate(double value)
{
    if (std::isnan(value))
        throw TQException("Tarnix: The line's end points are not numbers");
    return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

} // namespace

void TQLine::GetExtent(int &x, int &y) const
{
    x = ExtentCoordinate(std::max(X0 + m_xi, X0 + m_xf));
    y = ExtentCoordinate(std::max(Y0 + m_yi, Y0 + m_yf));
}

void TQLine::SaveToFile(const std::string &fileName) const
{
    TQTextFile file(fileName);
    file.Text("Xi\tYi\tXf\tYf\tX0\tY0\n");
    file.Fixed(m_xi).Text("\t").Fixed(m_yi).Text("\t").Fixed(m_xf).Text("\t").Fixed(m_yf);
    file.Text("\t").Integer(X0).Text("\t").Integer(Y0).Text("\n");
}

void TQLine::Set(double xi, double yi, double xf, double yf)
{
    m_xi = xi;
    m_yi = yi;
    m_xf = xf;
    m_yf = yf;
    m_length = std::sqrt((xf - xi) * (xf - xi) + (yf - yi) * (yf - yi));
    if (m_length > 0) {
        m_unitX = (xf - xi) / m_length;
        m_unitY = (yf - yi) / m_length;
    } else {
        m_unitX = 0;
        m_unitY = 0;
    }
}

double TQLine::DistanceTo(double x, double y, bool toLine, bool isSigned) const
{
    const double t = (x - m_xi) * m_unitX + (y - m_yi) * m_unitY;
    const double footX = m_xi + m_unitX * t;
    const double footY = m_yi + m_unitY * t;
    double d;
    const bool footOnSegment = std::min(m_xi, m_xf) <= footX && footX <= std::max(m_xi, m_xf) &&
                               std::min(m_yi, m_yf) <= footY && footY <= std::max(m_yi, m_yf);
    if (toLine || footOnSegment)
        d = (x - footX) * (x - footX) + (y - footY) * (y - footY);
    else
        d = std::min(SquaredDistance(x, y, m_xi, m_yi), SquaredDistance(x, y, m_xf, m_yf));
    if (isSigned && (m_xi - x) * m_unitY + (y - m_yi) * m_unitX < 0)
        return -d;
    return d;
}

double TQLine::DistanceToPoint(const TQPoint &point, bool toLine, bool isSigned) const
{
    const double x = static_cast<double>(static_cast<long long>(point.X0) + point.X - X0);
    const double y = static_cast<double>(static_cast<long long>(point.Y0) + point.Y - Y0);
    const double s = DistanceTo(x, y, toLine, isSigned);
    return s >= 0 ? std::sqrt(s) : -std::sqrt(-s);
}
