// INI files (the control file, window placements): any file is read without fault, and every
// section and key it lists can be looked up.
#include "fuzz/FuzzSupport.h"
#include "platform/IniFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const IniFile ini(FuzzSupport::InputFile(data, size, QStringLiteral("input.ini")));
    for (const QString &section : ini.Sections()) {
        if (!ini.SectionExists(section))
            std::abort();
        for (const QString &key : ini.Keys(section)) {
            if (!ini.Value(section, key).has_value())
                std::abort();
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
        }
    }
    IniFile::ParseInteger(QString::fromUtf8(FuzzSupport::Bytes(data, size)));
    return 0;
}
