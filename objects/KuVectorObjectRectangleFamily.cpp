#include "objects/KuVectorObjectRectangleFamily.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "objects/KuVectorObjectCircle.h"
#include "objects/KuVectorObjectDxf.h"
#include "objects/KuVectorObjectEllipse.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectText.h"
#include "platform/JsonObject.h"
#include "platform/Translation.h"

#include <array>
#include <optional>

namespace KuVectorObjectRectangleFamily {
namespace {

struct TCorners {
    std::array<TPointD, 4> Points;
    TPointD Rotation;
};

TKuVectorObjectRectangleBase *Construct(TKuVectorDraw *document, const QString &type,
                                        const TCorners &c, bool creating)
{
    const auto &p = c.Points;
    if (type == QLatin1String("Rectangle"))
        return new TKuVectorObjectRectangle(document, p[0], p[1], p[2], p[3], c.Rotation, creating);
    if (type == QLatin1String("Ellipse"))
        return new TKuVectorObjectEllipse(document, p[0], p[1], p[2], p[3], c.Rotation, creating);
    if (type == QLatin1String("Circle"))
        return new TKuVectorObjectCircle(document, p[0], p[1], p[2], p[3], c.Rotation, creating);
    if (type == QLatin1String("Text"))
        return new TKuVectorObjectText(document, p[0], p[1], p[2], p[3], c.Rotation, creating);
    if (type == QLatin1String("Dxf"))
        return new TKuVectorObjectDxf(document, p[0], p[1], p[2], p[3], c.Rotation, creating);
    return nullptr;
}

// The class a drawing tool makes, by its type name; empty for the other tools.
QString TypeOfTool(TKuVectorInsertMode mode)
{
    switch (mode) {
    case vimRectangle:
        return QStringLiteral("Rectangle");
    case vimEllipse:
        return QStringLiteral("Ellipse");
    case vimCircle:
        return QStringLiteral("Circle");
    case vimText:
        return QStringLiteral("Text");
    case vimDxf:
        return QStringLiteral("Dxf");
    default:
        return QString();
    }
}

std::optional<TPointD> ReadPoint(const rapidjson::Value &element, TJSONAllocator &allocator)
{
    if (!element.IsObject())
        return std::nullopt;
    const TJSONObject point(const_cast<rapidjson::Value &>(element), allocator);
    const auto x = point.ReadDouble("x");
    const auto y = point.ReadDouble("y");
    if (!x || !y)
        return std::nullopt;
    return TPointD(*x, *y);
}

std::optional<TCorners> ReadCorners(const TJSONObject &json)
{
    const rapidjson::Value *points = json.Find("Points");
    const rapidjson::Value *rotation = json.Find("RotationMarker");
    if (points == nullptr || !points->IsArray() || points->Size() < 4 || rotation == nullptr ||
        !rotation->IsArray() || rotation->Size() < 1)
        return std::nullopt;
    TCorners corners;
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        const auto point = ReadPoint((*points)[i], json.Allocator());
        if (!point)
            return std::nullopt;
        corners.Points[i] = *point;
    }
    const auto rotationPoint = ReadPoint((*rotation)[0], json.Allocator());
    if (!rotationPoint)
        return std::nullopt;
    corners.Rotation = *rotationPoint;
    return corners;
}

void ReportLoaderFailure(const QString &type)
{
    const char *code = "#323";
    QString loader = QStringLiteral("Add") + type;
    if (type == QLatin1String("Rectangle"))
        code = "#194";
    else if (type == QLatin1String("Ellipse"))
        code = "#242";
    else if (type == QLatin1String("Circle"))
        code = "#283";
    ReportError(QString::fromLatin1(code), _("Internal Error"), _("Function failed."), loader);
}

} // namespace

TKuVectorObjectRectangleBase *CreateByTool(TKuVectorDraw *document, TKuVectorInsertMode mode,
                                           TPointD pressPoint)
{
    const QString type = TypeOfTool(mode);
    if (type.isEmpty())
        return nullptr;
    const double e = 1.0 / document->GetZoom();
    const TPointD p = pressPoint;
    TCorners corners{{p, p + TPointD(e, 0), p + TPointD(e, e), p + TPointD(0, e)}, {}};
    const bool handleAtCorner = mode == vimRectangle || mode == vimEllipse;
    corners.Rotation = p + TPointD(handleAtCorner ? e : e / 2, 0);
    TKuVectorObjectRectangleBase *object = Construct(document, type, corners, true);
    object->SetSelected(true);
    document->ObjectUnderConstruction = object;
    return object;
}

bool IsFamilyType(const QString &type)
{
    return type == QLatin1String("Rectangle") || type == QLatin1String("Ellipse") ||
           type == QLatin1String("Circle") || type == QLatin1String("Text") ||
           type == QLatin1String("Dxf");
}

TKuVectorObjectRectangleBase *AddFromJSON(TKuVectorDraw *document, const QString &type,
                                          const TJSONObject &json)
{
    if (!IsFamilyType(type))
        return nullptr;
    const auto corners = ReadCorners(json);
    if (!corners) {
        ReportLoaderFailure(type);
        return nullptr;
    }
    TKuVectorObjectRectangleBase *object = Construct(document, type, *corners, false);
    object->SetSelected(false);
    object->ObjectDetailsFromJSON(&json);
    return object;
}

} // namespace KuVectorObjectRectangleFamily
