// The settings file: any file is read without fault.
#include "foundation/KuObjectSettingsGlobal.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TKuObjectSettingsGlobal settings(FuzzSupport::PathOf(QStringLiteral("settings.json")));
    settings.LoadFromFile(FuzzSupport::InputFile(data, size, QStringLiteral("input.json")));
    return 0;
}
