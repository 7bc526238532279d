#include "platform/SvgPathData.h"

#include <QPointF>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace SvgPathData {
namespace {

bool IsWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsFinitePoint(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}
bool WithinLimit(const QPointF &p)
{
    return std::abs(p.x()) <= kCoordinateLimit && std::abs(p.y()) <= kCoordinateLimit;
}

// Walks the text token by token; every read either succeeds or leaves an error position.
class TScanner {
public:
    explicit TScanner(std::string_view text) : m_text(text) {}

    std::size_t Position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    char Take() { return m_text[m_pos++]; }

    void SkipWhitespace()
    {
        while (!AtEnd() && IsWhitespace(m_text[m_pos]))
            ++m_pos;
    }
    void SkipCommaWhitespace()
    {
        SkipWhitespace();
        if (Peek() == ',') {
            ++m_pos;
            SkipWhitespace();
        }
    }
    bool AtNumberStart() const
    {
        const char c = Peek();
        return IsDigit(c) || c == '.' || c == '-' || c == '+';
    }

    // A number of the SVG grammar; a second "." or a sign ends it ("0.5.5" is 0.5 and .5).
    std::optional<double> ReadNumber()
    {
        SkipWhitespace();
        std::string token;
        if (Peek() == '-' || Peek() == '+') {
            if (Take() == '-')
                token += '-';
        }
        const std::size_t integerStart = m_pos;
        TakeDigits(token);
        const bool hasInteger = m_pos > integerStart;
        bool hasFraction = false;
        if (Peek() == '.') {
            ++m_pos;
            token += hasInteger ? "." : "0.";
            const std::size_t fractionStart = m_pos;
            TakeDigits(token);
            hasFraction = m_pos > fractionStart;
            if (!hasFraction)
                token += '0';
        }
        if (!hasInteger && !hasFraction)
            return std::nullopt;
        bool negativeExponent = false;
        if (Peek() == 'e' || Peek() == 'E') {
            std::size_t next = m_pos + 1;
            if (next < m_text.size() && (m_text[next] == '-' || m_text[next] == '+'))
                ++next;
            if (next < m_text.size() && IsDigit(m_text[next])) {
                token += 'e';
                negativeExponent = m_text[m_pos + 1] == '-';
                if (negativeExponent)
                    token += '-';
                m_pos = next;
                TakeDigits(token);
            }
        }
        double value = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        if (result.ec == std::errc::result_out_of_range && negativeExponent)
            return 0.0;
        if (result.ec != std::errc() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // An arc flag is one character "0" or "1", which may touch the next number ("0110 10").
    std::optional<bool> ReadFlag()
    {
        SkipWhitespace();
        const char c = Peek();
        if (c != '0' && c != '1')
            return std::nullopt;
        ++m_pos;
        return c == '1';
    }

private:
    void TakeDigits(std::string &token)
    {
        while (!AtEnd() && IsDigit(m_text[m_pos]))
            token += m_text[m_pos++];
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Appends an elliptical arc as cubic curves, by the endpoint-to-centre conversion of SVG.
class TArcBuilder {
    struct TCubic {
        QPointF Control1, Control2, End;
    };

public:
    TArcBuilder(QPointF from, double rx, double ry, double rotationDegrees, bool largeArc,
                bool sweep, QPointF to)
        : m_from(from), m_to(to), m_rx(std::abs(rx)), m_ry(std::abs(ry)), m_largeArc(largeArc),
          m_sweep(sweep)
    {
        const double phi = std::fmod(rotationDegrees, 360.0) * std::numbers::pi / 180.0;
        m_cos = std::cos(phi);
        m_sin = std::sin(phi);
    }

    void AppendTo(QPainterPath &path) const
    {
        if (m_from == m_to)
            return; // an arc to its own start draws nothing
        if (m_rx == 0 || m_ry == 0) {
            path.lineTo(m_to);
            return;
        }
        std::vector<TCubic> curves;
        if (!BuildCurves(curves)) {
            path.lineTo(m_to); // too degenerate to compute: the chord is what is left
            return;
        }
        for (const TCubic &curve : curves)
            path.cubicTo(curve.Control1, curve.Control2, curve.End);
    }

private:
    QPointF Map(double ux, double uy, double rx, double ry, QPointF centre) const
    {
        const double x = rx * ux, y = ry * uy;
        return {centre.x() + m_cos * x - m_sin * y, centre.y() + m_sin * x + m_cos * y};
    }

    bool BuildCurves(std::vector<TCubic> &curves) const
    {
        const double dx2 = (m_from.x() - m_to.x()) / 2, dy2 = (m_from.y() - m_to.y()) / 2;
        const double x1 = m_cos * dx2 + m_sin * dy2;
        const double y1 = -m_sin * dx2 + m_cos * dy2;
        double rx = m_rx, ry = m_ry;
        const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        if (lambda > 1) { // radii too small to reach the end point: scale them up
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double rx2 = rx * rx, ry2 = ry * ry;
        const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
        const double numerator = rx2 * ry2 - denominator;
        double coefficient = std::sqrt(std::max(0.0, numerator / denominator));
        if (m_largeArc == m_sweep)
            coefficient = -coefficient;
        const double cx1 = coefficient * rx * y1 / ry, cy1 = -coefficient * ry * x1 / rx;
        const QPointF centre(m_cos * cx1 - m_sin * cy1 + (m_from.x() + m_to.x()) / 2,
                             m_sin * cx1 + m_cos * cy1 + (m_from.y() + m_to.y()) / 2);
        const double theta1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        const double theta2 = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
        double delta = theta2 - theta1;
        if (m_sweep && delta < 0)
            delta += 2 * std::numbers::pi;
        else if (!m_sweep && delta > 0)
            delta -= 2 * std::numbers::pi;
        if (!std::isfinite(delta) || !IsFinitePoint(centre) || !std::isfinite(rx * ry))
            return false;

        const int segments = std::clamp(
            static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)), 1, 4);
        const double step = delta / segments;
        const double handle = 4.0 / 3.0 * std::tan(step / 4);
        double angle = theta1;
        for (int i = 0; i < segments; ++i) {
            const double next = angle + step;
            const double c0 = std::cos(angle), s0 = std::sin(angle);
            const double c1 = std::cos(next), s1 = std::sin(next);
            const QPointF control1 = Map(c0 - handle * s0, s0 + handle * c0, rx, ry, centre);
            const QPointF control2 = Map(c1 + handle * s1, s1 - handle * c1, rx, ry, centre);
            const QPointF end = i + 1 == segments ? m_to : Map(c1, s1, rx, ry, centre);
            if (!IsFinitePoint(control1) || !IsFinitePoint(control2) || !IsFinitePoint(end))
                return false;
            curves.push_back({control1, control2, end});
            angle = next;
        }
        return true;
    }

    QPointF m_from, m_to;
    double m_rx, m_ry;
    bool m_largeArc, m_sweep;
    double m_cos = 1, m_sin = 0;
};

// Reads the commands one by one and builds the path; the first failed read stops it.
class TPathBuilder {
public:
    explicit TPathBuilder(std::string_view text) : m_scanner(text) {}

    TParseResult Run()
    {
        m_scanner.SkipWhitespace();
        if (m_scanner.AtEnd())
            return Finish(true);
        const char first = m_scanner.Peek();
        if (first != 'M' && first != 'm')
            return Finish(false);
        while (true) {
            m_scanner.SkipWhitespace();
            if (m_scanner.AtEnd())
                return Finish(true);
            if (!RunCommand(m_scanner.Take()))
                return Finish(false);
        }
    }

private:
    TParseResult Finish(bool ok)
    {
        TParseResult result;
        result.Path = m_path;
        result.Ok = ok;
        result.ErrorOffset = ok ? 0 : m_scanner.Position();
        return result;
    }

    // One command letter and all its argument groups (a letter may be followed by several).
    bool RunCommand(char letter)
    {
        const bool relative = letter >= 'a' && letter <= 'z';
        const char command = relative ? static_cast<char>(letter - 'a' + 'A') : letter;
        if (command == 'Z') {
            Close();
            return true;
        }
        if (std::string_view("MLHVCSQTA").find(command) == std::string_view::npos)
            return false;
        char groupCommand = command;
        do {
            if (!RunGroup(groupCommand, relative))
                return false;
            if (groupCommand == 'M')
                groupCommand = 'L'; // further pairs after a move are lines
            m_scanner.SkipCommaWhitespace();
        } while (m_scanner.AtNumberStart());
        return true;
    }

    bool RunGroup(char command, bool relative)
    {
        switch (command) {
        case 'M':
        case 'L':
        case 'T': {
            auto p = ReadPoint(relative);
            if (!p)
                return false;
            if (command == 'M')
                MoveTo(*p);
            else if (command == 'L')
                LineTo(*p);
            else
                SmoothQuadTo(*p);
            return true;
        }
        case 'H':
        case 'V': {
            auto value = ReadCoordinate();
            if (!value)
                return false;
            QPointF p = m_current;
            double &target = command == 'H' ? p.rx() : p.ry();
            target = relative ? target + *value : *value;
            if (!WithinLimit(p))
                return false;
            LineTo(p);
            return true;
        }
        case 'C':
            return ReadCubic(relative);
        case 'S':
        case 'Q':
            return ReadTwoPointCurve(command, relative);
        case 'A':
            return ReadArc(relative);
        default:
            return false;
        }
    }

    std::optional<double> ReadCoordinate()
    {
        m_scanner.SkipCommaWhitespace();
        auto value = m_scanner.ReadNumber();
        if (!value || std::abs(*value) > kCoordinateLimit)
            return std::nullopt;
        return value;
    }

    std::optional<QPointF> ReadPoint(bool relative)
    {
        auto x = ReadCoordinate();
        if (!x)
            return std::nullopt;
        auto y = ReadCoordinate();
        if (!y)
            return std::nullopt;
        QPointF p(*x, *y);
        if (relative)
            p += m_current;
        if (!WithinLimit(p))
            return std::nullopt;
        return p;
    }

    bool ReadCubic(bool relative)
    {
        auto control1 = ReadPoint(relative);
        if (!control1)
            return false;
        auto control2 = ReadPoint(relative);
        if (!control2)
            return false;
        auto end = ReadPoint(relative);
        if (!end)
            return false;
        CubicTo(*control1, *control2, *end);
        return true;
    }

    bool ReadTwoPointCurve(char command, bool relative)
    {
        auto first = ReadPoint(relative);
        if (!first)
            return false;
        auto end = ReadPoint(relative);
        if (!end)
            return false;
        if (command == 'S')
            CubicTo(Reflected(m_lastCubicControl), *first, *end);
        else
            QuadTo(*first, *end);
        return true;
    }

    bool ReadArc(bool relative)
    {
        auto rx = ReadCoordinate();
        if (!rx)
            return false;
        auto ry = ReadCoordinate();
        if (!ry)
            return false;
        m_scanner.SkipCommaWhitespace();
        auto rotation = m_scanner.ReadNumber();
        if (!rotation)
            return false;
        m_scanner.SkipCommaWhitespace();
        auto largeArc = m_scanner.ReadFlag();
        if (!largeArc)
            return false;
        m_scanner.SkipCommaWhitespace();
        auto sweep = m_scanner.ReadFlag();
        if (!sweep)
            return false;
        auto end = ReadPoint(relative);
        if (!end)
            return false;
        EnsureStarted();
        TArcBuilder(m_current, *rx, *ry, *rotation, *largeArc, *sweep, *end).AppendTo(m_path);
        SetCurrent(*end, std::nullopt, std::nullopt);
        return true;
    }

    QPointF Reflected(const std::optional<QPointF> &control) const
    {
        return control ? 2 * m_current - *control : m_current;
    }

    // After "Z" the next drawing command starts again at the start of the closed subpath.
    void EnsureStarted()
    {
        if (m_path.elementCount() == 0 || m_closed)
            m_path.moveTo(m_current);
        m_closed = false;
    }

    void MoveTo(QPointF p)
    {
        m_path.moveTo(p);
        m_subpathStart = p;
        m_closed = false;
        SetCurrent(p, std::nullopt, std::nullopt);
    }
    void LineTo(QPointF p)
    {
        EnsureStarted();
        m_path.lineTo(p);
        SetCurrent(p, std::nullopt, std::nullopt);
    }
    void CubicTo(QPointF control1, QPointF control2, QPointF end)
    {
        EnsureStarted();
        m_path.cubicTo(control1, control2, end);
        SetCurrent(end, control2, std::nullopt);
    }
    void QuadTo(QPointF control, QPointF end)
    {
        EnsureStarted();
        m_path.quadTo(control, end);
        SetCurrent(end, std::nullopt, control);
    }
    void SmoothQuadTo(QPointF end) { QuadTo(Reflected(m_lastQuadControl), end); }
    void Close()
    {
        if (m_path.elementCount() > 0 && !m_closed)
            m_path.closeSubpath();
        m_closed = true;
        SetCurrent(m_subpathStart, std::nullopt, std::nullopt);
    }

    void SetCurrent(QPointF p, std::optional<QPointF> cubicControl,
                    std::optional<QPointF> quadControl)
    {
        m_current = p;
        m_lastCubicControl = cubicControl;
        m_lastQuadControl = quadControl;
    }

    TScanner m_scanner;
    QPainterPath m_path;
    QPointF m_current, m_subpathStart;
    std::optional<QPointF> m_lastCubicControl, m_lastQuadControl;
    bool m_closed = false;
};

} // namespace

TParseResult Parse(std::string_view text)
{
    return TPathBuilder(text).Run();
}

TParseResult Parse(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return Parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace SvgPathData
