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
#include <new>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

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
// pixels (rounding keeps that order; a negative $DIMSCALE turns the sign).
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

// The point of an arc's circle at the angle, in drawing units.
std::pair<double, double> ArcPoint(const TKUGraphObjectArc &arc, double degrees)
{
    const double angle = degrees * radiansPerDegree;
    return {arc.cx + arc.r * std::cos(angle), arc.cy + arc.r * std::sin(angle)};
}

// The points that span an arc's own box: its end points and the points of its circle in the
// axis directions that its counter-clockwise sweep passes.
std::vector<std::pair<double, double>> ArcSpan(const TKUGraphObjectArc &arc)
{
    std::vector<std::pair<double, double>> points{ArcPoint(arc, arc.startAngle),
                                                  ArcPoint(arc, arc.endAngle)};
    // A negative radius read from a file puts every point on the opposite side.
    const double radius = std::abs(arc.r);
    const double start = arc.r < 0 ? arc.startAngle + 180 : arc.startAngle;
    double sweep = arc.endAngle - arc.startAngle;
    if (sweep < 0)
        sweep += 360;
    const std::array<std::pair<double, double>, 4> axes = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    for (std::size_t quarter = 0; quarter < axes.size(); ++quarter) {
        // How far counter-clockwise from the start the axis direction lies, within one turn.
        double offset = std::fmod(90.0 * double(quarter) - start, 360.0);
        if (offset < 0)
            offset += 360;
        if (offset < sweep)
            points.emplace_back(arc.cx + radius * axes[quarter].first,
                                arc.cy + radius * axes[quarter].second);
    }
    return points;
}

void WriteArc(TSvgPathWriter &writer, const TKUGraphObjectArc &arc, const TPixelMapping &map)
{
    const auto [x1, y1] = ArcPoint(arc, arc.startAngle);
    const auto [x2, y2] = ArcPoint(arc, arc.endAngle);
    writer.MoveTo(map.X(x1), map.Y(y1));
    const double radius = arc.r * map.K;
    // An arc whose radius is beyond the path reader's range while its own span fits turns
    // less than a quarter of its circle (far less for any real drawing): its chord departs
    // from it by the square of the chord over eight radii, under a pixel for chords up to
    // ninety thousand pixels.
    if (!(std::abs(radius) <= SvgPathData::kCoordinateLimit)) {
        writer.LineTo(map.X(x2), map.Y(y2));
        return;
    }
    writer.ArcTo(radius, radius, 0, IsLargeArc(arc.startAngle, arc.endAngle), true, map.X(x2),
                 map.Y(y2));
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

// Points whose box is the entity's own: an arc spans its sweep, not its whole circle.
std::vector<std::pair<double, double>> SpanOf(const TKUGraphObject &object)
{
    if (object.TypeName() == QLatin1String("Arc"))
        return ArcSpan(static_cast<const TKUGraphObjectArc &>(object));
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    object.GetMin(minX, minY);
    object.GetMax(maxX, maxY);
    // A negative radius read from a file turns a circle's corners round; the box takes both.
    return {{minX, minY}, {maxX, maxY}};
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

QString TKUDxfObject::UnreadableText(const QString &fileName, const QString &reason)
{
    QString text = "Error #90: Cannot read DXF file: " + fileName;
    if (!reason.isEmpty())
        text += "\n\n" + reason;
    return text;
}

bool TKUDxfObject::ReadFile(const QString &fileName)
{
    // The reader is another project's code: whatever it throws on a file ends here as the
    // file's failure, with no drawing half read.
    QString reason;
    try {
        return ReadDrawing(fileName);
    } catch (const std::bad_alloc &) {
        reason = OutOfMemoryReason;
    } catch (...) {
        reason = "The file is damaged or is not a DXF drawing.";
    }
    Clear();
    FileName = fileName;
    ErrorText = UnreadableText(fileName, reason);
    return false;
}

bool TKUDxfObject::ReadDrawing(const QString &fileName)
{
    Clear();
    FileName = fileName;
    TMyDxfFilter filter(GraphObjects);
    if (!ReadGraphObjects(filter)) {
        ErrorText = UnreadableText(fileName);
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
        for (const auto &[x, y] : SpanOf(*object)) {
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
    // A negative $DIMSCALE mirrors the drawing; its size is as large all the same.
    const double scale = std::abs(k);
    return QSizeF((extent.MaxX - extent.MinX) * scale, (extent.MaxY - extent.MinY) * scale);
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
