// Measurement files: any file is loaded into a fresh document without fault.
#include "common/DrawingSurface.h"
#include "document/Scale.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static TFormScale form;
    FormScale = &form;
    DrawingSurface surface;
    surface.draw->LoadFromFile(FuzzSupport::InputFile(data, size, QStringLiteral("input.zlt")));
    return 0;
}
