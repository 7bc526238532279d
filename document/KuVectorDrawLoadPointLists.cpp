// TKuVectorDraw: the readers of the objects defined by a list of points.
#include "document/KuVectorDraw.h"

#include "document/KuVectorDrawJson.h"
#include "objects/KuVectorObjectAngle.h"
#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "objects/KuVectorObjectPolyline.h"

using namespace KuVectorDrawJson;

namespace {

// The turn that the object reads among its own pairs, checked before the object is made: a
// missing or unreadable "RotationAngle" raises the error of a damaged pair, and nothing of the
// element is left behind.
void CheckRotationAngle(const TJSONObject &json)
{
    RequireNumber(json, "RotationAngle");
}

// The points and the rotation point of a point-list element: the count checks ("RotationMarker"
// exactly one readable point, at least three "Points") report their failure; an unreadable
// point fails without a message.
bool ReadPointList(const TJSONObject &json, const char *code, const char *reader,
                   std::vector<TPointD> &points, TPointD &rotationPoint)
{
    const auto rotation = ReadRotationPoint(json);
    if (!rotation || ArraySize(json, "Points") < 3) {
        ReportReaderFailure(code, reader);
        return false;
    }
    rotationPoint = *rotation;
    const int count = int(ArraySize(json, "Points"));
    if (!TKuVectorDraw::ReadPointsFromJSON(json.Find("Points"), count, points))
        return false;
    CheckRotationAngle(json);
    return true;
}

// Points appended without update, own pairs, then the rotation handle put back where the file
// had it, and the object left unselected.
template <typename TObject>
TObject *CompletePointList(TObject *object, const TJSONObject &json,
                           const std::vector<TPointD> &points, TPointD rotationPoint)
{
    for (const TPointD &point : points)
        object->AddPoint(point, false);
    object->ObjectDetailsFromJSON(&json);
    object->Update(nullptr);
    object->SetRotationMarkerPoint(rotationPoint);
    object->Update(object->GetRotationMarker());
    object->SetSelected(false);
    return object;
}

template <typename TObject>
TObject *MakePointList(TKuVectorDraw *draw, const TJSONObject &json, const char *code,
                       const char *reader)
{
    std::vector<TPointD> points;
    TPointD rotationPoint;
    if (!ReadPointList(json, code, reader, points, rotationPoint))
        return nullptr;
    return CompletePointList(new TObject(draw, false), json, points, rotationPoint);
}

} // namespace

TKuVectorObjectPolygon *TKuVectorDraw::AddPolygon(const TJSONObject &json)
{
    return MakePointList<TKuVectorObjectPolygon>(this, json, "#437", "AddPolygon");
}

TKuVectorObjectPolyline *TKuVectorDraw::AddPolyline(const TJSONObject &json)
{
    return MakePointList<TKuVectorObjectPolyline>(this, json, "#649", "AddPolyline");
}

TKuVectorObjectBezier *TKuVectorDraw::AddBezier(const TJSONObject &json)
{
    return MakePointList<TKuVectorObjectBezier>(this, json, "#480", "AddBezier");
}

TKuVectorObjectBezierClosed *TKuVectorDraw::AddBezierClosed(const TJSONObject &json)
{
    return MakePointList<TKuVectorObjectBezierClosed>(this, json, "#523", "AddBezierClosed");
}

TKuVectorObjectPolygonMagicWand *TKuVectorDraw::AddPolygonMagicWand(const TJSONObject &json)
{
    std::vector<TPointD> points;
    TPointD rotationPoint;
    if (!ReadPointList(json, "#582", "AddPolygonMagicWand", points, rotationPoint))
        return nullptr;
    // The start point keeps every digit of the file: rounded to single precision it would be
    // saved differently from how it was read.
    std::vector<TPointD> start;
    TPointD startPoint(0, 0);
    if (ArraySize(json, "StartingPoint") == 1 &&
        ReadPointsFromJSON(json.Find("StartingPoint"), 1, start))
        startPoint = start[0];
    auto *wand = new TKuVectorObjectPolygonMagicWand(this, BackgroundBitmap, startPoint,
                                                     std::uint32_t(GetMagicWandThreshold()), true);
    return CompletePointList(wand, json, points, rotationPoint);
}

TKuVectorObjectAngle *TKuVectorDraw::AddAngle(const TJSONObject &json)
{
    if (ArraySize(json, "Points") < 3) {
        ReportReaderFailure("#684", "AddAngle");
        return nullptr;
    }
    std::vector<TPointD> points;
    if (!ReadPointsFromJSON(json.Find("Points"), 3, points))
        return nullptr;
    CheckRotationAngle(json);
    auto *angle = new TKuVectorObjectAngle(this, false);
    angle->AddPoint(points[0], false);
    angle->AddPoint(points[1], false);
    angle->AddPoint(points[2], true);
    angle->SetSelected(false);
    angle->ObjectDetailsFromJSON(&json);
    // The hidden rotation handle is optional here; where the file has one it stays there, so
    // that the angle is saved again as it was read.
    if (const std::optional<TPointD> rotation = ReadRotationPoint(json)) {
        angle->SetRotationMarkerPoint(*rotation);
        angle->Update(angle->GetRotationMarker());
    }
    return angle;
}

TKuVectorObjectPolygon *TKuVectorDraw::AddEmptyPolygon()
{
    auto *polygon = new TKuVectorObjectPolygon(this, false);
    polygon->SetSelected(false);
    return polygon;
}
