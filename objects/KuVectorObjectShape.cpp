#include "objects/KuVectorObjectShape.h"

TKuVectorObjectShape::TKuVectorObjectShape(TKuVectorDraw *vectorDraw, bool creating)
    : TKuVectorObject(vectorDraw, creating)
{
    RotationMarker = std::make_unique<TKuVectorMarker>(this, 0, TPointD(0, 0));
    // The setter's Update would have nothing to work on yet (no handles, no paint box), and a
    // constructor cannot reach the family's Update: the flag is set directly.
    ShowRotationMarker = true;
}

void TKuVectorObjectShape::SetRotationMarkerPoint(TPointD point)
{
    if (!IsFinitePoint(point))
        return;
    RotationMarker->Point = point;
    RotationMarker->PreviousPoint = point;
}
