#include "io/KUDxfObject.h"

#include "io/DxfRegistries.h"
#include "io/DxfTextGuard.h"
#include "io/KUGraphObjectArc.h"
#include "io/KUGraphObjectLine.h"
#include "io/Punit.h"
#include "platform/SvgPathWriter.h"
#include "platform/UserLocale.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <dl_dxf.h>

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

constexpr double radiansPerDegree = 0.017453292519943295;

// The drawing unit of a DXF $INSUNITS code; nothing for 0 (unitless) and unknown codes.
const TPhysicalUnit *DrawingUnitOfCode(int code)
{
    using Table = TPhysicalUnitTable;
    static constexpr std::array<TPhysicalUnit Table::*, 20> units = {
        &Table::Inch,       &Table::Foot,       &Table::Mile,
        &Table::Millimetre, &Table::Centimetre, &Table::Metre,
        &Table::Kilometre,  &Table::Microinch,  &Table::Mil,
        &Table::Yard,       &Table::Angstrom,   &Table::Nanometre,
        &Table::Micrometre, &Table::Decimetre,  &Table::Decametre,
        &Table::Hectometre, &Table::Gigametre,  &Table::AstronomicalUnit,
        &Table::LightYear,  &Table::Parsec};
    if (code < 1 || code > static_cast<int>(units.size()))
        return nullptr;
    return &(PhysicalUnitTable().*units[code - 1]);
}

// The unit of a ruler unit text; "sm" is the nautical mile, "px" and other texts have none.
const TPhysicalUnit *RulerUnitOfText(const QString &text)
{
    TPhysicalUnitTable &table = PhysicalUnitTable();
    for (TPhysicalUnit *unit :
         {&table.Millimetre, &table.Centimetre, &table.Metre, &table.Kilometre, &table.Micrometre,
          &table.Nanometre, &table.Inch, &table.Foot, &table.Mile, &table.Yard})
        if (unit->Name == text)
            return unit;
    if (text == QLatin1String("sm"))
        return &table.NauticalMile;
    return nullptr;
}

// Large-arc flag of an arc running counter-clockwise from start to end (degrees in
// [0, 360]): set when the sweep exceeds half a turn; equal angles count as a full turn.
bool IsLargeArc(double startDegrees, double endDegrees)
{
    if (endDegrees > startDegrees)
        return (endDegrees - startDegrees) * radiansPerDegree > std::numbers::pi;
    return (startDegrees - endDegrees) * radiansPerDegree < std::numbers::pi;
}

void WriteLine(TSvgPathWriter &writer, const TKUGraphObjectLine &line, double k)
{
    writer.MoveTo(line.x1 * k, line.y1 * k);
    writer.LineTo(line.x2 * k, line.y2 * k);
}

void WriteArc(TSvgPathWriter &writer, const TKUGraphObjectArc &arc, double k)
{
    const double a1 = arc.startAngle * radiansPerDegree;
    const double a2 = arc.endAngle * radiansPerDegree;
    writer.MoveTo((arc.cx + arc.r * std::cos(a1)) * k, (arc.cy + arc.r * std::sin(a1)) * k);
    writer.ArcTo(arc.r * k, arc.r * k, 0, IsLargeArc(arc.startAngle, arc.endAngle), true,
                 (arc.cx + arc.r * std::cos(a2)) * k, (arc.cy + arc.r * std::sin(a2)) * k);
}

// A move and two half circles, counter-clockwise from the rightmost point.
void WriteCircle(TSvgPathWriter &writer, const TKUGraphObjectCircle &circle, double k)
{
    const double radius = circle.r * k;
    writer.MoveTo((circle.cx + circle.r) * k, circle.cy * k);
    writer.ArcTo(radius, radius, 0, true, true, (circle.cx - circle.r) * k, circle.cy * k);
    writer.ArcTo(radius, radius, 0, true, true, (circle.cx + circle.r) * k, circle.cy * k);
}

} // namespace

TKUDxfObject::~TKUDxfObject()
{
    Clear();
}

void TKUDxfObject::Clear()
{
    PathText.clear();
    GraphObjects.clear();
    FileName.clear();
    DxfRegistries().Clear();
}

bool TKUDxfObject::ReadFile(const QString &fileName)
{
    Clear();
    FileName = fileName;
    TMyDxfFilter filter(GraphObjects);
    if (!ReadGraphObjects(filter)) {
        ErrorText = "Error #90: Cannot read DXF file: " + fileName;
        return false;
    }
    for (const auto &object : GraphObjects)
        object->Transform();
    const std::optional<double> scale = CalcScale(filter.InsUnits(), filter.DimScale());
    if (!scale) {
        ErrorText = ScaleErrorText(filter.InsUnits());
        return false;
    }
    PathText = BuildPathData(*scale);
    return true;
}

bool TKUDxfObject::ReadGraphObjects(TMyDxfFilter &filter)
{
    // The file is read whole first: only a regular file can be read, so a device or a pipe
    // picked in the file dialog cannot keep the reader waiting for ever.
    QFile file(FileName);
    if (!QFileInfo(FileName).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    std::istringstream stream(
        DxfTextGuard::ReadableText(std::string_view(bytes.constData(), bytes.size())));
    DL_Dxf reader;
    return reader.in(stream, &filter);
}

std::optional<double> TKUDxfObject::CalcScale(int insUnits, double dimScale) const
{
    if (!(ScalePixel > 0) || !(ScaleValue > 0))
        return std::nullopt;
    const TPhysicalUnit *drawingUnit = DrawingUnitOfCode(insUnits);
    const TPhysicalUnit *rulerUnit = RulerUnitOfText(ScaleUnit);
    if (!drawingUnit || !rulerUnit)
        return std::nullopt;
    TPhysicalUnitTable &table = PhysicalUnitTable();
    const std::optional<double> metresPerPixel =
        TPhysicalUnit::Convert(*rulerUnit, table.Metre, ScaleValue / ScalePixel, 1);
    if (!metresPerPixel || !(*metresPerPixel > 0))
        return std::nullopt;
    table.Pixel.SetFactor(*metresPerPixel);
    const std::optional<double> pixelsPerDrawingUnit =
        TPhysicalUnit::Convert(*drawingUnit, table.Pixel, 1, 1);
    if (!pixelsPerDrawingUnit)
        return std::nullopt;
    return *pixelsPerDrawingUnit * dimScale;
}

QString TKUDxfObject::BuildPathData(double k) const
{
    TSvgPathWriter writer;
    for (const auto &object : GraphObjects) {
        const QString &type = object->TypeName();
        if (type == QLatin1String("Line"))
            WriteLine(writer, static_cast<const TKUGraphObjectLine &>(*object), k);
        else if (type == QLatin1String("Arc"))
            WriteArc(writer, static_cast<const TKUGraphObjectArc &>(*object), k);
        else if (type == QLatin1String("Circle"))
            WriteCircle(writer, static_cast<const TKUGraphObjectCircle &>(*object), k);
    }
    return QString::fromStdString(writer.Text());
}

QString TKUDxfObject::ScaleErrorText(int insUnits) const
{
    const QLocale locale = UserLocale();
    return "Error #85: Scale cannot be calculated.\n\nScale Pixel: " +
           locale.toString(ScalePixel, 'g', 15) +
           "\n Scale Value: " + locale.toString(ScaleValue, 'g', 15) +
           "\n Scale Unit: " + ScaleUnit +
           "\n DXF Index of Units (0 means Unitless): " + QString::number(insUnits);
}
