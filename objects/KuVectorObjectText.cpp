#include "objects/KuVectorObjectText.h"

#include "platform/Translation.h"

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
    ValueList.Clear();
    ValueList.Add("UserText", Details(_("Text"), ptText, putNone));
}

void TKuVectorObjectText::CreatePropertyList()
{
    PropertyList.Clear();
    PropertyList.Add("Tag", Details(_("Tag"), ptText, putNone));
    PropertyList.Add("UserText", Details(_("Text"), ptText, putNone));
    PropertyList.Add("FontSize", Details(_("Font Size"), ptFloat, putNone));
    PropertyList.Add("FontName", Details(_("Font Name"), ptFontName, putNone));
    PropertyList.Add("LineThickness", Details(_("Line Thickness"), ptFloat, putNone));
    PropertyList.Add("Angle", Details(_("Angle"), ptFloat, putDegree));
    PropertyList.Add("StrokeColor", Details(_("Stroke Color"), ptColor, putNone));
}

void TKuVectorObjectText::Draw(QPainter &canvas, const TRectF &rect)
{
    DrawSelectionOutline(canvas, rect);
    DrawLabel(canvas, rect);
}
