// TKuVectorDraw: building objects from their JSON elements (measurement file and clipboard).
#include "document/KuVectorDraw.h"

#include "foundation/Brevix.h"
#include "objects/KuVectorObjectLine.h"
#include "objects/KuVectorObjectScale.h"
#include "platform/JsonObject.h"
#include "platform/NumberText.h"
#include "platform/Translation.h"

namespace {

// The "x" and "y" of one element of a point array.
std::optional<TPointD> ReadPoint(const rapidjson::Value &element, TJSONAllocator &allocator)
{
    if (!element.IsObject())
        return std::nullopt;
    TJSONObject point(const_cast<rapidjson::Value &>(element), allocator);
    const auto x = point.ReadDouble("x");
    const auto y = point.ReadDouble("y");
    if (!x || !y)
        return std::nullopt;
    return TPointD(*x, *y);
}

void ReportLoaderFailure(const char *code, const char *loader)
{
    ReportError(QString::fromLatin1(code), _("Internal Error"), _("Function failed."),
                QString::fromLatin1(loader));
}

} // namespace

bool TKuVectorDraw::ReadTwoPoints(const TJSONObject &json, TPointD &p1, TPointD &p2) const
{
    const rapidjson::Value *points = json.Find("Points");
    if (points == nullptr || !points->IsArray() || points->Size() < 2)
        return false;
    const auto first = ReadPoint((*points)[0], json.Allocator());
    const auto second = ReadPoint((*points)[1], json.Allocator());
    if (!first || !second)
        return false;
    p1 = *first;
    p2 = *second;
    return true;
}

TKuVectorObjectLine *TKuVectorDraw::AddLine(const TJSONObject &json)
{
    TPointD p1, p2;
    if (!ReadTwoPoints(json, p1, p2)) {
        ReportLoaderFailure("#122", "AddLine");
        return nullptr;
    }
    auto *line = new TKuVectorObjectLine(this, p1, p2, false);
    line->SetSelected(false);
    line->ObjectDetailsFromJSON(&json);
    return line;
}

TKuVectorObjectScale *TKuVectorDraw::AddScale(const TJSONObject &json)
{
    TPointD p1, p2;
    if (!ReadTwoPoints(json, p1, p2)) {
        ReportLoaderFailure("#146", "AddScale");
        return nullptr;
    }
    auto *ruler = new TKuVectorObjectScale(this, p1, p2, false);
    ruler->SetSelected(false);
    ruler->ObjectDetailsFromJSON(&json);
    return ruler;
}

TKuVectorObject *TKuVectorDraw::AddObjectFromJSON(const TJSONObject &json)
{
    const QString type = json.ReadText("Type").value_or(QString());
    TKuVectorObject *object = nullptr;
    if (type == QLatin1String("Line"))
        object = AddLine(json);
    else if (type == QLatin1String("Scale") && GetScaleIndex() < 0)
        object = AddScale(json);
    if (object == nullptr)
        return nullptr;
    ReadCommonKeys(object, json);
    {
        TUpdateGuard bracket(this);
        SetHitTestAll(true);
    }
    Fire(OnObjectInserted, object);
    return object;
}

// The pairs every object writes; a pair that is missing or unreadable keeps the default.
void TKuVectorDraw::ReadCommonKeys(TKuVectorObject *object, const TJSONObject &json)
{
    if (const auto tag = json.ReadText("Tag"))
        object->SetTag(*tag);
    if (const auto thickness = json.ReadDouble("LineThickness"))
        object->SetLineThickness(*thickness);
    if (const auto text = json.ReadText("StrokeColor"))
        if (const auto color = NumberText::ParseColor(text->toStdString()))
            object->SetStrokeColor(*color);
    if (const auto text = json.ReadText("FillColor"))
        if (const auto color = NumberText::ParseColor(text->toStdString()))
            object->SetFillColor(*color);
    if (const auto userText = json.ReadText("UserText"))
        object->SetUserText(*userText);
    if (const auto text = json.ReadText("ShowAutoText"))
        if (const auto show = NumberText::ParseBool(text->toStdString()))
            object->SetShowAutoText(*show);
    if (const auto size = json.ReadDouble("FontSize"))
        object->SetFontSize(*size);
    if (const auto fontName = json.ReadText("FontName"))
        object->SetFontName(*fontName);
}
