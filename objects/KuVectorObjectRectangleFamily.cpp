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

template <typename T>
TKuVectorObjectRectangleBase *Make(TKuVectorDraw *document, const TCorners &c, bool creating)
{
    const auto &p = c.Points;
    return new T(document, p[0], p[1], p[2], p[3], c.Rotation, creating);
}

// Each class of the family: its type name, the tool that draws it, the code of its loader's
// failure report and how it is built.
struct TFamilyClass {
    const char *Type;
    TKuVectorInsertMode Tool;
    const char *LoaderCode;
    TKuVectorObjectRectangleBase *(*Construct)(TKuVectorDraw *, const TCorners &, bool);
};

const TFamilyClass FamilyClasses[] = {
    {"Rectangle", vimRectangle, "#194", Make<TKuVectorObjectRectangle>},
    {"Ellipse", vimEllipse, "#242", Make<TKuVectorObjectEllipse>},
    {"Circle", vimCircle, "#283", Make<TKuVectorObjectCircle>},
    {"Text", vimText, "#323", Make<TKuVectorObjectText>},
    {"Dxf", vimDxf, "#323", Make<TKuVectorObjectDxf>},
};

const TFamilyClass *ClassOfType(const QString &type)
{
    for (const TFamilyClass &c : FamilyClasses)
        if (type == QLatin1String(c.Type))
            return &c;
    return nullptr;
}

const TFamilyClass *ClassOfTool(TKuVectorInsertMode mode)
{
    for (const TFamilyClass &c : FamilyClasses)
        if (mode == c.Tool)
            return &c;
    return nullptr;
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

} // namespace

TKuVectorObjectRectangleBase *CreateByTool(TKuVectorDraw *document, TKuVectorInsertMode mode,
                                           TPointD pressPoint)
{
    const TFamilyClass *family = ClassOfTool(mode);
    if (family == nullptr)
        return nullptr;
    const double e = 1.0 / document->GetZoom();
    const TPointD p = pressPoint;
    TCorners corners{{p, p + TPointD(e, 0), p + TPointD(e, e), p + TPointD(0, e)}, {}};
    const bool handleAtCorner = mode == vimRectangle || mode == vimEllipse;
    corners.Rotation = p + TPointD(handleAtCorner ? e : e / 2, 0);
    TKuVectorObjectRectangleBase *object = family->Construct(document, corners, true);
    object->SetSelected(true);
    document->ObjectUnderConstruction = object;
    return object;
}

bool IsFamilyType(const QString &type)
{
    return ClassOfType(type) != nullptr;
}

TKuVectorObjectRectangleBase *AddFromJSON(TKuVectorDraw *document, const QString &type,
                                          const TJSONObject &json)
{
    const TFamilyClass *family = ClassOfType(type);
    if (family == nullptr)
        return nullptr;
    const auto corners = ReadCorners(json);
    if (!corners) {
        ReportError(QString::fromLatin1(family->LoaderCode), _("Internal Error"),
                    _("Function failed."), QStringLiteral("Add") + type);
        return nullptr;
    }
    TKuVectorObjectRectangleBase *object = family->Construct(document, *corners, false);
    object->SetSelected(false);
    object->ObjectDetailsFromJSON(&json);
    return object;
}

} // namespace KuVectorObjectRectangleFamily
