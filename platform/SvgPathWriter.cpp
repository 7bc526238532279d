#include "platform/SvgPathWriter.h"

#include <charconv>
#include <cmath>

void TSvgPathWriter::MoveTo(double x, double y)
{
    AppendCommand('M');
    AppendCoordinate(x);
    AppendCoordinate(y);
    EndLine();
}

void TSvgPathWriter::LineTo(double x, double y)
{
    AppendCommand('L');
    AppendCoordinate(x);
    AppendCoordinate(y);
    EndLine();
}

void TSvgPathWriter::CurveTo(double x1, double y1, double x2, double y2, double x, double y)
{
    AppendCommand('C');
    for (double value : {x1, y1, x2, y2, x, y})
        AppendCoordinate(value);
    EndLine();
}

void TSvgPathWriter::ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep,
                           double x, double y)
{
    AppendCommand('A');
    AppendCoordinate(rx);
    AppendCoordinate(ry);
    AppendShortest(rotationDegrees);
    m_text += largeArc ? " 1" : " 0";
    m_text += sweep ? " 1" : " 0";
    AppendCoordinate(x);
    AppendCoordinate(y);
    EndLine();
}

void TSvgPathWriter::Close()
{
    AppendCommand('Z');
    EndLine();
}

std::string TSvgPathWriter::FromPainterPath(const QPainterPath &path)
{
    TSvgPathWriter writer;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            writer.MoveTo(element.x, element.y);
        } else if (element.isLineTo()) {
            writer.LineTo(element.x, element.y);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            const QPainterPath::Element control2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            writer.CurveTo(element.x, element.y, control2.x, control2.y, end.x, end.y);
            i += 2;
        }
    }
    return writer.Text();
}

void TSvgPathWriter::AppendCommand(char command)
{
    m_text += command;
}

void TSvgPathWriter::AppendCoordinate(double value)
{
    if (!std::isfinite(value))
        value = 0;
    // Room for the 309 integer digits of the largest double, the sign and six decimals.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    m_text += ' ';
    m_text.append(buffer, result.ptr);
}

void TSvgPathWriter::AppendShortest(double value)
{
    if (!std::isfinite(value))
        value = 0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text += ' ';
    m_text.append(buffer, result.ptr);
}
