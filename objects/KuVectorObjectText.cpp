#include "objects/KuVectorObjectText.h"

TKuVectorObjectText::TKuVectorObjectText(TKuVectorDraw *vectorDraw, TPointD point1, TPointD point2,
                                         TPointD point3, TPointD point4, TPointD rotationPoint,
                                         bool creating, const QString &)
    : TKuVectorObjectRectangleBase(vectorDraw, point1, point2, point3, point4, rotationPoint,
                                   creating)
{
    CreateValueList();
    CreatePropertyList();
}

void TKuVectorObjectText::CreateValueList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list, {"UserText"});
        return list;
    }();
    ValueList = shared;
}

void TKuVectorObjectText::CreatePropertyList()
{
    static const TKuPropertyList shared = [] {
        TKuPropertyList list;
        AddEntries(list, {"Tag", "UserText", "FontSize", "FontName", "LineThickness", "Angle",
                          "StrokeColor"});
        return list;
    }();
    PropertyList = shared;
}

void TKuVectorObjectText::Draw(QPainter &canvas, const TRectF &rect)
{
    DrawSelectionOutline(canvas, rect);
    DrawLabel(canvas, rect);
}
