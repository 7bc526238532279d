// TKuVectorDraw: building objects from their JSON elements (measurement file and clipboard).
#include "document/KuVectorDraw.h"

#include "document/KuVectorDrawHeldObjects.h"
#include "document/KuVectorDrawJson.h"
#include "objects/KuVectorObjectAngle.h"
#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"
#include "objects/KuVectorObjectCircle.h"
#include "objects/KuVectorObjectDxf.h"
#include "objects/KuVectorObjectEllipse.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "objects/KuVectorObjectPolyline.h"
#include "objects/KuVectorObjectRectangle.h"
#include "objects/KuVectorObjectScale.h"
#include "objects/KuVectorObjectText.h"
#include "platform/NumberText.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>

using namespace KuVectorDrawJson;

namespace {

// The number text of the first pair of that name in a point element.
std::optional<double> ReadCoordinate(const rapidjson::Value &point, std::string_view name)
{
    for (auto member = point.MemberBegin(); member != point.MemberEnd(); ++member) {
        if (std::string_view(member->name.GetString(), member->name.GetStringLength()) != name)
            continue;
        const auto text = TJSONObject::ScalarText(member->value);
        if (!text)
            return std::nullopt;
        return NumberText::ParseDouble(text->toStdString());
    }
    return std::nullopt;
}

// The four corners and the rotation point of the rectangle family.
struct TCorners {
    std::array<TPointD, 4> Points;
    TPointD Rotation;
};

enum class TReadResult { Read, CountCheckFailed, PointUnreadable };

TReadResult ReadCorners(const TJSONObject &json, TCorners &corners)
{
    const auto rotation = ReadRotationPoint(json);
    if (!rotation || ArraySize(json, "Points") < 4)
        return TReadResult::CountCheckFailed;
    std::vector<TPointD> points;
    if (!TKuVectorDraw::ReadPointsFromJSON(json.Find("Points"), 4, points))
        return TReadResult::PointUnreadable;
    std::copy(points.begin(), points.end(), corners.Points.begin());
    corners.Rotation = *rotation;
    return TReadResult::Read;
}

// The common pairs of every element, read in full before any of them is applied, so that a
// damaged element changes nothing.
struct TCommonPairs {
    std::optional<QString> Tag;
    std::optional<double> LineThickness; // none for a size that is not taken
    std::uint32_t StrokeColor = 0;
    std::uint32_t FillColor = 0;
    QString UserText;
    bool ShowAutoText = true;
    std::optional<double> FontSize;
    QString FontName;
};

TCommonPairs ReadCommonPairsOf(const TJSONObject &json)
{
    TCommonPairs pairs;
    if (TKuVectorDraw::HasJSONKey(json, QStringLiteral("Tag")))
        pairs.Tag = RequireText(json, "Tag");
    pairs.LineThickness = RequireSize(json, "LineThickness");
    pairs.StrokeColor = RequireColor(json, "StrokeColor");
    pairs.FillColor = RequireColor(json, "FillColor");
    pairs.UserText = RequireText(json, "UserText");
    pairs.ShowAutoText = RequireBool(json, "ShowAutoText");
    pairs.FontSize = RequireSize(json, "FontSize");
    pairs.FontName = RequireText(json, "FontName");
    return pairs;
}

// Equal but for the rounding of the last digits.
bool SameUpToRounding(TPointD a, TPointD b)
{
    const auto same = [](double u, double v) {
        return std::abs(u - v) <= 1e-9 * std::max({1.0, std::abs(u), std::abs(v)});
    };
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

// An object's own pairs may size it anew (a drawing takes its path's size), which computes its
// corners again, turned by its angle: where they are the file's corners but for the rounding,
// the file's corners stay, so that the object is saved again as it was read.
void KeepStoredCorners(TKuVectorObjectRectangleBase &object, const std::array<TPointD, 4> &stored)
{
    for (int i = 0; i < 4; ++i)
        if (!SameUpToRounding(object.GetMarkerPoint(i), stored[size_t(i)]))
            return;
    for (int i = 0; i < 4; ++i)
        object.Marker(i)->Point = stored[size_t(i)];
    object.Update(nullptr);
}

template <typename TObject>
TObject *MakeRectangleFamily(TKuVectorDraw *draw, const TJSONObject &json, const char *code,
                             const char *reader)
{
    TCorners c;
    switch (ReadCorners(json, c)) {
    case TReadResult::CountCheckFailed:
        ReportReaderFailure(code, reader);
        return nullptr;
    case TReadResult::PointUnreadable:
        return nullptr;
    case TReadResult::Read:
        break;
    }
    const auto &p = c.Points;
    auto *object = new TObject(draw, p[0], p[1], p[2], p[3], c.Rotation, false);
    object->SetSelected(false);
    object->ObjectDetailsFromJSON(&json);
    KeepStoredCorners(*object, c.Points);
    return object;
}

template <typename TObject>
TObject *MakeTwoPointObject(TKuVectorDraw *draw, const TJSONObject &json, const char *code,
                            const char *reader)
{
    if (ArraySize(json, "Points") < 2) {
        ReportReaderFailure(code, reader);
        return nullptr;
    }
    std::vector<TPointD> points;
    if (!TKuVectorDraw::ReadPointsFromJSON(json.Find("Points"), 2, points))
        return nullptr;
    auto *object = new TObject(draw, points[0], points[1], false);
    object->SetSelected(false);
    object->ObjectDetailsFromJSON(&json);
    return object;
}

} // namespace

bool TKuVectorDraw::ReadPointsFromJSON(const rapidjson::Value *array, int count,
                                       std::vector<TPointD> &points)
{
    points.clear();
    if (count <= 0)
        return true;
    if (array == nullptr || !array->IsArray() || array->Size() < rapidjson::SizeType(count))
        return false;
    points.reserve(size_t(count));
    for (rapidjson::SizeType i = 0; i < rapidjson::SizeType(count); ++i) {
        const rapidjson::Value &element = (*array)[i];
        if (!element.IsObject())
            return false;
        const auto x = ReadCoordinate(element, "x");
        const auto y = ReadCoordinate(element, "y");
        if (!x || !y)
            return false;
        points.emplace_back(*x, *y);
    }
    return true;
}

bool TKuVectorDraw::HasJSONKey(const TJSONObject &json, const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    return json.Find(std::string_view(utf8.constData(), size_t(utf8.size()))) != nullptr;
}

TKuVectorObjectLine *TKuVectorDraw::AddLine(const TJSONObject &json)
{
    return MakeTwoPointObject<TKuVectorObjectLine>(this, json, "#122", "AddLine");
}

TKuVectorObjectScale *TKuVectorDraw::AddScale(const TJSONObject &json)
{
    return MakeTwoPointObject<TKuVectorObjectScale>(this, json, "#146", "AddScale");
}

TKuVectorObjectRectangle *TKuVectorDraw::AddRectangle(const TJSONObject &json)
{
    return MakeRectangleFamily<TKuVectorObjectRectangle>(this, json, "#194", "AddRectangle");
}

TKuVectorObjectEllipse *TKuVectorDraw::AddEllipse(const TJSONObject &json)
{
    return MakeRectangleFamily<TKuVectorObjectEllipse>(this, json, "#242", "AddEllipse");
}

TKuVectorObjectCircle *TKuVectorDraw::AddCircle(const TJSONObject &json)
{
    return MakeRectangleFamily<TKuVectorObjectCircle>(this, json, "#283", "AddCircle");
}

TKuVectorObjectText *TKuVectorDraw::AddText(const TJSONObject &json)
{
    return MakeRectangleFamily<TKuVectorObjectText>(this, json, "#323", "AddText");
}

TKuVectorObjectDxf *TKuVectorDraw::AddDxf(const TJSONObject &json)
{
    return MakeRectangleFamily<TKuVectorObjectDxf>(this, json, "#323", "AddDxf");
}

namespace {

template <auto Reader> TKuVectorObject *Read(TKuVectorDraw &draw, const TJSONObject &json)
{
    return (draw.*Reader)(json);
}

// The reader of each type name; the names are compared exactly.
const struct {
    const char *Type;
    TKuVectorObject *(*Read)(TKuVectorDraw &, const TJSONObject &);
} readers[] = {
    {"Line", Read<&TKuVectorDraw::AddLine>},
    {"Rectangle", Read<&TKuVectorDraw::AddRectangle>},
    {"Ellipse", Read<&TKuVectorDraw::AddEllipse>},
    {"Circle", Read<&TKuVectorDraw::AddCircle>},
    {"Polygon", Read<&TKuVectorDraw::AddPolygon>},
    {"Polyline", Read<&TKuVectorDraw::AddPolyline>},
    {"Angle", Read<&TKuVectorDraw::AddAngle>},
    {"Magic Wand", Read<&TKuVectorDraw::AddPolygonMagicWand>},
    {"Text", Read<&TKuVectorDraw::AddText>},
    {"Dxf", Read<&TKuVectorDraw::AddDxf>},
    {"Curve", Read<&TKuVectorDraw::AddBezier>},
    {"Closed Curve", Read<&TKuVectorDraw::AddBezierClosed>},
    {"Scale", Read<&TKuVectorDraw::AddScale>},
};

} // namespace

bool TKuVectorDraw::HasRulerAlready() const
{
    return m_held != nullptr ? m_held->HasRuler() : GetScaleIndex() >= 0;
}

TKuVectorObject *TKuVectorDraw::ReadObjectOfType(const QString &type, const TJSONObject &json)
{
    // A second ruler is skipped: the document keeps one calibration.
    if (type == QLatin1String("Scale") && HasRulerAlready())
        return nullptr;
    for (const auto &reader : readers)
        if (type == QLatin1String(reader.Type))
            return reader.Read(*this, json);
    return nullptr;
}

void TKuVectorDraw::ReadCommonPairs(TKuVectorObject *object, const TJSONObject &json)
{
    const TCommonPairs pairs = ReadCommonPairsOf(json);
    if (pairs.Tag)
        object->SetTag(*pairs.Tag);
    if (pairs.LineThickness)
        object->SetLineThickness(*pairs.LineThickness);
    object->SetStrokeColor(pairs.StrokeColor);
    object->SetFillColor(pairs.FillColor);
    object->SetUserText(pairs.UserText);
    object->SetShowAutoText(pairs.ShowAutoText);
    if (pairs.FontSize)
        object->SetFontSize(*pairs.FontSize);
    object->SetFontName(pairs.FontName);
}

TKuVectorObject *TKuVectorDraw::ReadObjectFromJSON(const TJSONObject &json, QString &stopReason)
{
    stopReason.clear();
    QPointer<TKuVectorObject> object;
    try {
        object = ReadObjectOfType(RequireText(json, "Type"), json);
        if (object.isNull())
            return nullptr;
        ReadCommonPairs(object, json);
    } catch (const EJSONPairError &error) {
        // An object whose common pairs are damaged never enters the drawing half-built.
        delete object.data();
        stopReason = error.Message();
        return nullptr;
    }
    return object.data();
}

TKuVectorObject *TKuVectorDraw::ReadListElement(const rapidjson::Value &element,
                                                const TJSONObject &root)
{
    QString stopReason;
    TKuVectorObject *object =
        ReadObjectFromJSON(RequireObject(element, root.Allocator()), stopReason);
    if (!stopReason.isEmpty())
        throw EJSONPairError(stopReason);
    return object;
}

TKuVectorObject *TKuVectorDraw::AnnounceInserted(TKuVectorObject *object)
{
    const QPointer<TKuVectorObject> alive(object);
    {
        TUpdateGuard bracket(this);
        // Within one load or paste every earlier object is hit-testable already.
        if (m_allHitTestOn)
            object->SetHitTest(true);
        else
            SetHitTestAll(true);
    }
    Fire(OnObjectInserted, object);
    return alive.data(); // null when a handler has deleted it
}

TKuVectorObject *TKuVectorDraw::AddObjectFromJSON(const TJSONObject &json)
{
    m_allHitTestOn = false;
    QString stopReason;
    TKuVectorObject *object = ReadObjectFromJSON(json, stopReason);
    return object != nullptr ? AnnounceInserted(object) : nullptr;
}
