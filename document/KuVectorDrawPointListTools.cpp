// TKuVectorDraw: the point-list tools and the magic wand.
#include "document/KuVectorDraw.h"

#include "foundation/Brevix.h"
#include "foundation/VeltisSettings.h"
#include "objects/KuVectorObjectAngle.h"
#include "objects/KuVectorObjectBezier.h"
#include "objects/KuVectorObjectBezierClosed.h"
#include "objects/KuVectorObjectPolygon.h"
#include "objects/KuVectorObjectPolygonMagicWand.h"
#include "objects/KuVectorObjectPolyline.h"

TKuVectorObject *TKuVectorDraw::CreatePointListByTool(TPointD pressPoint)
{
    const TPointD p = pressPoint;
    switch (m_insertMode) {
    case vimAngle:
        return new TKuVectorObjectAngle(this, p, p, true);
    case vimPolygon:
        return new TKuVectorObjectPolygon(this, p, p, true);
    case vimPolyline:
        return new TKuVectorObjectPolyline(this, p, p, true);
    case vimBezier:
        return new TKuVectorObjectBezier(this, p, p, true);
    case vimBezierClosed:
        return new TKuVectorObjectBezierClosed(this, p, p, true);
    default:
        return nullptr;
    }
}

void TKuVectorDraw::UseMagicWand(TPointD startPoint)
{
    TWaitCursorGuard busy;
    m_magicWandThreshold = int(GlobalSettings().MagicWandThreshold());
    const TPointF start(float(startPoint.x()), float(startPoint.y()));
    auto *wand = new TKuVectorObjectPolygonMagicWand(this, BackgroundBitmap, start,
                                                     std::uint32_t(m_magicWandThreshold), false);
    if (wand->MarkerCount() == 0) {
        // No region there: the wand has said so; an empty outline is no measurement.
        delete wand;
        return;
    }
    ObjectUnderConstruction = wand;
    wand->SetCreating(false);
}
