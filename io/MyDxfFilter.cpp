#include "io/MyDxfFilter.h"

#include "io/DxfRegistries.h"
#include "io/KUGraphObjectArc.h"
#include "io/KUGraphObjectLine.h"
#include "platform/TextFileDecoding.h"

#include <QLoggingCategory>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(dxfHeaderTrace, "veltis.dxf.header", QtInfoMsg)

constexpr double degreesPerRadian = 57.29577951308232;
// Below this bulge the rounding of the far centre of the arc moves its end points further than
// the arc departs from its chord (sagitta / chord = bulge / 2, while the rounding grows as
// chord / bulge times the precision of a double): the straight segment is the truer drawing.
const double smallestArcBulge = std::sqrt(std::numeric_limits<double>::epsilon());

// Names in DXF files are 8-bit text: UTF-8 when valid, else Windows-1252.
QString DecodeName(const std::string &name)
{
    return TextFileDecoding::Decode(QByteArray::fromStdString(name));
}

// Outside input may carry numbers that describe no drawable entity.
bool AllFinite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

TMyDxfFilter::TMyDxfFilter(TKUGraphObjectSet &objects) : m_objects(objects) {}

void TMyDxfFilter::addLayer(const DL_LayerData &) {}

void TMyDxfFilter::addBlock(const DL_BlockData &data)
{
    m_blockName = DecodeName(data.name);
}

void TMyDxfFilter::endBlock()
{
    m_blockName.clear();
}

void TMyDxfFilter::addPoint(const DL_PointData &) {}

void TMyDxfFilter::addLine(const DL_LineData &data)
{
    AddLine(data.x1, data.y1, data.x2, data.y2);
}

void TMyDxfFilter::addArc(const DL_ArcData &data)
{
    AddArc(data.cx, data.cy, data.radius, data.angle1, data.angle2);
}

void TMyDxfFilter::addCircle(const DL_CircleData &data)
{
    if (!AllFinite({data.cx, data.cy, data.radius}))
        return;
    m_objects.push_back(std::make_unique<TKUGraphObjectCircle>(CurrentLayer(), m_blockName, data.cx,
                                                               data.cy, data.radius));
}

void TMyDxfFilter::addPolyline(const DL_PolylineData &data)
{
    m_firstVertex = true;
    m_closed = (data.flags & 1) != 0;
}

void TMyDxfFilter::addVertex(const DL_VertexData &data)
{
    const TVertex vertex{data.x, data.y, data.z, data.bulge};
    if (m_firstVertex)
        m_first = vertex;
    else
        AddSegment(m_previous, vertex);
    m_previous = vertex;
    m_firstVertex = false;
}

void TMyDxfFilter::addSpline(const DL_SplineData &) {}

void TMyDxfFilter::addControlPoint(const DL_ControlPointData &) {}

void TMyDxfFilter::addInsert(const DL_InsertData &data)
{
    const QString name = DecodeName(data.name);
    TDxfRegistries &registries = DxfRegistries();
    registries.InsertOffsets[name] = {static_cast<float>(data.ipx), static_cast<float>(data.ipy)};
    registries.InsertScales[name] = {static_cast<float>(data.sx), static_cast<float>(data.sy)};
}

void TMyDxfFilter::add3dFace(const DL_3dFaceData &) {}

void TMyDxfFilter::endEntity()
{
    if (m_closed)
        AddSegment(m_previous, m_first);
    m_closed = false;
    m_firstVertex = false;
}

void TMyDxfFilter::setVariableString(const std::string &name, const std::string &, int)
{
    qCDebug(dxfHeaderTrace, "svString %s", name.c_str());
}

void TMyDxfFilter::setVariableInt(const std::string &name, int value, int code)
{
    qCDebug(dxfHeaderTrace, "svInt %s   %d   %d", name.c_str(), value, code);
    if (name == "$INSUNITS")
        m_insUnits = value;
    else if (name == "$MEASUREMENT")
        m_measurement = value;
}

void TMyDxfFilter::setVariableDouble(const std::string &name, double value, int code)
{
    qCDebug(dxfHeaderTrace, "svdouble %s   %f   %d", name.c_str(), value, code);
    if (name == "$DIMSCALE")
        m_dimScale = value;
}

void TMyDxfFilter::AddSegment(const TVertex &from, const TVertex &to)
{
    const double bulge = from.bulge;
    if (std::abs(bulge) < smallestArcBulge) {
        AddLine(from.x, from.y, to.x, to.y);
        return;
    }
    const double chord = std::hypot(to.x - from.x, to.y - from.y);
    // Two coincident vertices describe no circle.
    if (!(chord > 0))
        return;
    const double halfChord = 0.5 * chord;
    const double sagitta = halfChord * bulge;
    const double radius = (halfChord * halfChord + sagitta * sagitta) / (2 * sagitta);
    const double normalX = (from.y - to.y) / chord;
    const double normalY = (to.x - from.x) / chord;
    const double centreX = (from.x + to.x) * 0.5 + (radius - sagitta) * normalX;
    const double centreY = (from.y + to.y) * 0.5 + (radius - sagitta) * normalY;
    const double angleFrom = std::atan2(from.y - centreY, from.x - centreX);
    const double angleTo = std::atan2(to.y - centreY, to.x - centreX);
    // The arc always runs counter-clockwise from its start to its end.
    const double start = bulge > 0 ? angleFrom : angleTo;
    const double end = bulge > 0 ? angleTo : angleFrom;
    AddArc(centreX, centreY, std::abs(radius), start * degreesPerRadian, end * degreesPerRadian);
}

void TMyDxfFilter::AddLine(double x1, double y1, double x2, double y2)
{
    if (!AllFinite({x1, y1, x2, y2}))
        return;
    m_objects.push_back(
        std::make_unique<TKUGraphObjectLine>(CurrentLayer(), m_blockName, x1, y1, x2, y2));
}

void TMyDxfFilter::AddArc(double cx, double cy, double r, double startAngle, double endAngle)
{
    if (!AllFinite({cx, cy, r}) || !TKUGraphObjectArc::AnglesUsable(startAngle, endAngle))
        return;
    m_objects.push_back(std::make_unique<TKUGraphObjectArc>(CurrentLayer(), m_blockName, cx, cy, r,
                                                            startAngle, endAngle));
}

QString TMyDxfFilter::CurrentLayer()
{
    return DecodeName(getAttributes().getLayer());
}
