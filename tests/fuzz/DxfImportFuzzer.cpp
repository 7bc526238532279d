// DXF drawings: any file is imported without fault and leaves no shared state behind.
#include "fuzz/FuzzSupport.h"
#include "io/DxfRegistries.h"
#include "io/KUDxfObject.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        TKUDxfObject dxf;
        dxf.ScalePixel = 3;
        dxf.ScaleValue = 1;
        dxf.ScaleUnit = QStringLiteral("mm");
        if (!dxf.ReadFile(FuzzSupport::InputFile(data, size, QStringLiteral("input.dxf"))) &&
            dxf.ErrorText.isEmpty())
            std::abort();
    }
    if (!DxfRegistries().LayerObjects.empty() || !DxfRegistries().InsertOffsets.empty())
        std::abort();
    return 0;
}
