#include "objects/KuVectorObjectPolygonMagicWand.h"

#include "document/KuVectorDraw.h"
#include "foundation/Brevix.h"
#include "geometry/MagicWandRegion.h"
#include "platform/JsonObject.h"
#include "platform/Translation.h"

#include <exception>
#include <limits>

TKuVectorObjectPolygonMagicWand::TKuVectorObjectPolygonMagicWand(TKuVectorDraw *vectorDraw,
                                                                 const QImage *bitmap,
                                                                 TPointD startingPoint,
                                                                 std::uint32_t threshold,
                                                                 bool loading)
    : TKuVectorObjectPolygon(vectorDraw, false), Bitmap(bitmap != nullptr ? *bitmap : QImage()),
      StartingPoint(startingPoint), Threshold(threshold)
{
    if (!loading)
        FindRegion(StartingPoint, Threshold);
    SetSelected(true);
    CreatePropertyList();
}

void TKuVectorObjectPolygonMagicWand::CreatePropertyList()
{
    TKuVectorObjectPolygon::CreatePropertyList();
    static const TKuPropertyList shared = [](TKuPropertyList list) {
        list.Add("Threshold", std::make_unique<TKuPropertyDetails>(
                                  _("Threshold"), ptInteger, putNone, QStringLiteral("0"), 255,
                                  std::numeric_limits<double>::max()));
        return list;
    }(PropertyList);
    PropertyList = shared;
}

std::vector<TPointD> TKuVectorObjectPolygonMagicWand::SearchCorners(TPointD start,
                                                                    std::uint32_t threshold) const
{
    const QString code = QStringLiteral("#992");
    try {
        const TMagicWandOutline outline = FindRegionOutline(Bitmap, start, threshold);
        if (outline.Search == TMagicWandSearch::mwsNoRegion)
            ReportError(code, _("Internal Error"), _("No magic wand region found."), QString());
        return std::vector<TPointD>(outline.Corners.begin(), outline.Corners.end());
    } catch (const std::exception &error) {
        // A picture too large to search: reported as a search that found nothing.
        ReportError(code, _("Internal Error"), _("No magic wand region found."),
                    QString::fromUtf8(error.what()));
        return {};
    }
}

void TKuVectorObjectPolygonMagicWand::AddCorners(const std::vector<TPointD> &corners)
{
    TKuVectorDraw::TUpdateGuard bracket(VectorDraw);
    Markers.reserve(Markers.size() + corners.size());
    for (const TPointD &corner : corners)
        AddPoint(corner, false);
}

void TKuVectorObjectPolygonMagicWand::FindRegion(TPointD start, std::uint32_t threshold)
{
    AddCorners(SearchCorners(start, threshold));
    Update(nullptr);
}

void TKuVectorObjectPolygonMagicWand::SetThreshold(std::uint32_t value)
{
    if (value == Threshold)
        return;
    TWaitCursorGuard busy;
    const std::vector<TPointD> corners = SearchCorners(StartingPoint, value);
    if (corners.empty())
        return; // the user's polygon stays as it was, and the tolerance that made it
    Threshold = value;
    SetSelected(false);
    SetAngle(0);
    Markers.clear();
    DraggedMarker = nullptr;
    if (PaintBox)
        PaintBox->SetRotationAngle(0);
    AddCorners(corners);
    SetSelected(true);
    NotifyDataChanged();
    Update(nullptr);
}

bool TKuVectorObjectPolygonMagicWand::ObjectDetailsToJSON(TJSONObject *json)
{
    if (!TKuVectorObjectPolygon::ObjectDetailsToJSON(json))
        return false;
    rapidjson::Value &array = json->AddArray("StartingPoint");
    rapidjson::Value point(rapidjson::kObjectType);
    TJSONObject pointJson(point, json->Allocator());
    pointJson.AddDoubleText("x", StartingPoint.x());
    pointJson.AddDoubleText("y", StartingPoint.y());
    array.PushBack(point, json->Allocator());
    return true;
}
