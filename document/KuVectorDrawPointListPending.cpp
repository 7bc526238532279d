// TKuVectorDraw: the point-list readers and tools until the point-list classes are built.
// Elements of these types are skipped and their tools make nothing.
#include "document/KuVectorDraw.h"

TKuVectorObjectPolygon *TKuVectorDraw::AddPolygon(const TJSONObject &)
{
    return nullptr;
}
TKuVectorObjectPolyline *TKuVectorDraw::AddPolyline(const TJSONObject &)
{
    return nullptr;
}
TKuVectorObjectBezier *TKuVectorDraw::AddBezier(const TJSONObject &)
{
    return nullptr;
}
TKuVectorObjectBezierClosed *TKuVectorDraw::AddBezierClosed(const TJSONObject &)
{
    return nullptr;
}
TKuVectorObjectPolygonMagicWand *TKuVectorDraw::AddPolygonMagicWand(const TJSONObject &)
{
    return nullptr;
}
TKuVectorObjectAngle *TKuVectorDraw::AddAngle(const TJSONObject &)
{
    return nullptr;
}
TKuVectorObjectPolygon *TKuVectorDraw::AddEmptyPolygon()
{
    return nullptr;
}
TKuVectorObject *TKuVectorDraw::CreatePointListByTool(TPointD)
{
    return nullptr;
}
void TKuVectorDraw::UseMagicWand(TPointD) {}
TKuVectorObject *TKuVectorDraw::ReadPointListOfType(const QString &, const TJSONObject &)
{
    return nullptr;
}
