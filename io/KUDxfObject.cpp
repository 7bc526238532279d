#include "io/KUDxfObject.h"

#include "io/DxfRegistries.h"
#include "io/DxfTextGuard.h"
#include "io/KUGraphObjectArc.h"
#include "io/KUGraphObjectLine.h"
#include "io/Punit.h"
#include "platform/SvgPathData.h"
#include "platform/SvgPathWriter.h"
#include "platform/UserLocale.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSizeF>

#include <dl_dxf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <utility>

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

bool IsWritten(const TKUGraphObject &object)
{
    const QString &type = object.TypeName();
    return type == QLatin1String("Line") || type == QLatin1String("Arc") ||
           type == QLatin1String("Circle");
}

// Drawing coordinates to picture pixels, measured from the drawing's own lower left corner.
// Every written point lies in the extent, so it ends up between 0 and the extent's size in
// pixels (rounding keeps that order).
struct TPixelMapping {
    double OriginX = 0, OriginY = 0;
    double K = 1;

    double X(double x) const { return (x - OriginX) * K; }
    double Y(double y) const { return (y - OriginY) * K; }
};

void WriteLine(TSvgPathWriter &writer, const TKUGraphObjectLine &line, const TPixelMapping &map)
{
    writer.MoveTo(map.X(line.x1), map.Y(line.y1));
    writer.LineTo(map.X(line.x2), map.Y(line.y2));
}

void WriteArc(TSvgPathWriter &writer, const TKUGraphObjectArc &arc, const TPixelMapping &map)
{
    const double a1 = arc.startAngle * radiansPerDegree;
    const double a2 = arc.endAngle * radiansPerDegree;
    writer.MoveTo(map.X(arc.cx + arc.r * std::cos(a1)), map.Y(arc.cy + arc.r * std::sin(a1)));
    writer.ArcTo(arc.r * map.K, arc.r * map.K, 0, IsLargeArc(arc.startAngle, arc.endAngle), true,
                 map.X(arc.cx + arc.r * std::cos(a2)), map.Y(arc.cy + arc.r * std::sin(a2)));
}

// A move and two half circles, counter-clockwise from the rightmost point.
void WriteCircle(TSvgPathWriter &writer, const TKUGraphObjectCircle &circle,
                 const TPixelMapping &map)
{
    const double radius = circle.r * map.K;
    writer.MoveTo(map.X(circle.cx + circle.r), map.Y(circle.cy));
    writer.ArcTo(radius, radius, 0, true, true, map.X(circle.cx - circle.r), map.Y(circle.cy));
    writer.ArcTo(radius, radius, 0, true, true, map.X(circle.cx + circle.r), map.Y(circle.cy));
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
    // The path reader refuses larger numbers; the written path must be read to its end.
    const QSizeF size = PixelSize(*scale);
    if (!(size.width() <= SvgPathData::kCoordinateLimit) ||
        !(size.height() <= SvgPathData::kCoordinateLimit)) {
        ErrorText = SizeErrorText(size);
        return false;
    }
    PathText = BuildPathData(*scale);
    return true;
}

TKUDxfObject::TExtent TKUDxfObject::WrittenExtent() const
{
    TExtent extent;
    for (const auto &object : GraphObjects) {
        if (!IsWritten(*object))
            continue;
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        object->GetMin(minX, minY);
        object->GetMax(maxX, maxY);
        // A negative radius read from a file turns a circle's corners round.
        for (const auto &[x, y] : {std::pair(minX, minY), std::pair(maxX, maxY)}) {
            extent.MinX = std::min(extent.MinX, x);
            extent.MinY = std::min(extent.MinY, y);
            extent.MaxX = std::max(extent.MaxX, x);
            extent.MaxY = std::max(extent.MaxY, y);
        }
    }
    return extent;
}

QSizeF TKUDxfObject::PixelSize(double k) const
{
    const TExtent extent = WrittenExtent();
    if (extent.IsEmpty())
        return QSizeF(0, 0);
    return QSizeF((extent.MaxX - extent.MinX) * k, (extent.MaxY - extent.MinY) * k);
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
    const TExtent extent = WrittenExtent();
    TPixelMapping map;
    map.K = k;
    if (!extent.IsEmpty()) {
        map.OriginX = extent.MinX;
        map.OriginY = extent.MinY;
    }
    TSvgPathWriter writer;
    for (const auto &object : GraphObjects) {
        const QString &type = object->TypeName();
        if (type == QLatin1String("Line"))
            WriteLine(writer, static_cast<const TKUGraphObjectLine &>(*object), map);
        else if (type == QLatin1String("Arc"))
            WriteArc(writer, static_cast<const TKUGraphObjectArc &>(*object), map);
        else if (type == QLatin1String("Circle"))
            WriteCircle(writer, static_cast<const TKUGraphObjectCircle &>(*object), map);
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

QString TKUDxfObject::SizeErrorText(const QSizeF &size) const
{
    const QLocale locale = UserLocale();
    return "Error #86: The drawing is too large for the picture.\n\nWidth: " +
           locale.toString(size.width(), 'g', 15) +
           " px\n Height: " + locale.toString(size.height(), 'g', 15) +
           " px\n Largest size: " + locale.toString(SvgPathData::kCoordinateLimit, 'g', 15) + " px";
}
