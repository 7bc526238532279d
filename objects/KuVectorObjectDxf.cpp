#include "objects/KuVectorObjectDxf.h"

#include "platform/JsonObject.h"
#include "platform/SvgPathData.h"

#include <QPainter>
#include <QTransform>

#include <exception>

TKuVectorObjectDxf::TKuVectorObjectDxf(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2,
                                       TPointD point3, TPointD point4, TPointD rotationPoint,
                                       bool creating, const QString &)
    : TKuVectorObjectRectangleBase(vectorDraw, point1, point2, point3, point4, rotationPoint,
                                   creating)
{
    CreateValueList();
    CreatePropertyList();
    SetWidth(DefaultSize);
    SetHeight(DefaultSize);
    MaxCreationPoints = 1;
    SetMarkersFixed(true);
}

void TKuVectorObjectDxf::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list, {"Width", "Height", "CenterX", "CenterY", "Angle"});
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectDxf::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list, {"Tag", "UserText", "FontSize", "FontName", "CenterX", "CenterY", "Angle",
                          "LineThickness", "StrokeColor"});
        return list;
    }();
    PropertyList = shared;
}

void TKuVectorObjectDxf::SetPathData(const QString &text)
{
    PathText = text;
    QPainterPath path = SvgPathData::Parse(text).Path;
    const QRectF first = path.boundingRect();
    path.translate(-first.left(), -first.top());
    path = QTransform(1, 0, 0, -1, 0, 0).map(path); // the drawing's y points up, the screen's down
    const QRectF mirrored = path.boundingRect();
    path.translate(0, -mirrored.top());
    Geometry = path;
    if (path.elementCount() == 0 || (mirrored.width() <= 0 && mirrored.height() <= 0))
        return; // nothing to draw: the box keeps its size
    Resize(mirrored.width(), mirrored.height());
}

void TKuVectorObjectDxf::Draw(QPainter &canvas, const TRectF &rect)
{
    DrawSelectionOutline(canvas, rect);
    if (!PathText.isEmpty()) {
        try {
            canvas.setBrush(Qt::NoBrush);
            canvas.drawPath(Geometry);
        } catch (const std::exception &) {
            // A path that cannot be drawn leaves the rest of the object as it is.
        }
    }
    DrawLabel(canvas, rect);
}

bool TKuVectorObjectDxf::ObjectDetailsToJSON(TJSONObject *json)
{
    if (!TKuVectorObjectRectangleBase::ObjectDetailsToJSON(json))
        return false;
    json->AddString("Path", PathText);
    return true;
}

bool TKuVectorObjectDxf::ObjectDetailsFromJSON(const TJSONObject *json)
{
    if (!TKuVectorObjectRectangleBase::ObjectDetailsFromJSON(json))
        return false;
    const QString path = json->ReadText("Path").value_or(QString());
    if (!path.isEmpty())
        SetPathData(path);
    return true;
}
