#include "io/KUGraphObject.h"

#include "io/DxfRegistries.h"

TKUGraphObject::TKUGraphObject(const QString &layerName, const QString &blockName)
    : m_blockName(blockName)
{
    DxfRegistries().LayerObjects[layerName].insert(this);
}

void TKUGraphObject::PlacePoint(double &x, double &y) const
{
    TDxfRegistries &registries = DxfRegistries();
    // A block that was never inserted reads as scale and offset (0, 0); a zero scale counts
    // as 1, so such entities keep their block coordinates.
    const TDxfInsertPair scale = registries.InsertScales[m_blockName];
    const TDxfInsertPair offset = registries.InsertOffsets[m_blockName];
    const double scaleX = scale.X == 0 ? 1.0 : scale.X;
    const double scaleY = scale.Y == 0 ? 1.0 : scale.Y;
    x = x * scaleX + offset.X;
    y = y * scaleY + offset.Y;
}
