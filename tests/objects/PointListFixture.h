#pragma once

// Helpers of the point-list object tests: JSON text of an object, re-creating an object from
// its JSON the way the document's loaders do, and the clicks of a creation with a tool.

#include "common/DrawingSurface.h"
#include "objects/KuVectorMarker.h"
#include "objects/KuVectorObjectPolygonBase.h"
#include "platform/JsonObject.h"
#include "platform/NumberText.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PointListFixture {

inline std::string JsonOf(TKuVectorObject &object, std::uint32_t index = 0)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    EXPECT_TRUE(object.ObjectToJSON(&json, index));
    return JsonText::WriteCompact(document);
}

inline std::vector<TPointD> PointsOf(const rapidjson::Value &array)
{
    std::vector<TPointD> points;
    for (const rapidjson::Value &element : array.GetArray()) {
        const rapidjson::Value &x = element["x"], &y = element["y"];
        points.emplace_back(*NumberText::ParseDouble(x.GetString()),
                            *NumberText::ParseDouble(y.GetString()));
    }
    return points;
}

// The road of the document's loaders: the object made empty, the stored points, the class's
// own keys, the fit, the stored rotation handle and its distance, not selected.
template <typename T, typename MakeEmpty>
T *ReloadWith(const std::string &text, MakeEmpty makeEmpty)
{
    rapidjson::Document document;
    EXPECT_TRUE(JsonText::Parse(text, document));
    const TJSONObject json(document, document.GetAllocator());
    T *object = makeEmpty();
    for (const TPointD &point : PointsOf(document["Points"]))
        object->AddPoint(point, false);
    EXPECT_TRUE(object->ObjectDetailsFromJSON(&json));
    object->Update(nullptr);
    object->SetRotationMarkerPoint(PointsOf(document["RotationMarker"]).at(0));
    object->Update(object->GetRotationMarker());
    object->SetSelected(false);
    return object;
}

template <typename T> T *Reload(TKuVectorDraw &draw, const std::string &text)
{
    return ReloadWith<T>(text, [&draw] { return new T(&draw, false); });
}

// An object made from its points, not creating, as a loader leaves it.
template <typename T> T *Make(TKuVectorDraw &draw, const std::vector<TPointD> &points)
{
    auto *object = new T(&draw, false);
    for (const TPointD &point : points)
        object->AddPoint(point, false);
    object->Update(nullptr);
    return object;
}

// The press of a point-list tool: the document constructs the member with both points at the
// press point, selects it and holds it as the object under construction.
template <typename T>
T *PressWithTool(DrawingSurface &surface, TKuVectorInsertMode mode, TPointD at)
{
    TKuVectorDraw &draw = *surface.draw;
    draw.SetKuVectorInsertMode(mode);
    surface.Press(at);
    // The document's press makes the object, selects it and holds it as under construction.
    auto *object = qobject_cast<T *>(draw.ObjectUnderConstruction);
    EXPECT_NE(object, nullptr);
    EXPECT_TRUE(object != nullptr && object->GetSelected());
    return object;
}

// The event that Qt sends in place of the second press of a double click.
inline void SendDoubleClickPress(DrawingSurface &surface, TPointD at)
{
    const QPoint local = surface.ViewPoint(at);
    QMouseEvent event(QEvent::MouseButtonDblClick, local,
                      surface.view.viewport()->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(surface.view.viewport(), &event);
}

// A whole double click: a click, then the double-click press and its release.
inline void DoubleClick(DrawingSurface &surface, TPointD at)
{
    surface.Click(at);
    SendDoubleClickPress(surface, at);
    surface.Release(at);
}

inline std::vector<TPointD> Points(const TKuVectorObjectPolygonBase &object)
{
    return object.MarkerPoints();
}

} // namespace PointListFixture
