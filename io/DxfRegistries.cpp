#include "io/DxfRegistries.h"

void TDxfRegistries::Clear()
{
    for (auto &layer : LayerObjects)
        layer.second.clear();
    LayerObjects.clear();
    InsertOffsets.clear();
    InsertScales.clear();
}

TDxfRegistries &DxfRegistries()
{
    static TDxfRegistries registries;
    return registries;
}
