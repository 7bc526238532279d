// Path data of the SVG notation from files and the clipboard: any text is read without fault
// and never gives a coordinate that is not finite.
#include "fuzz/FuzzSupport.h"
#include "platform/SvgPathData.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const SvgPathData::TParseResult result = SvgPathData::Parse(text);
    for (int i = 0; i < result.Path.elementCount(); ++i) {
        const QPainterPath::Element element = result.Path.elementAt(i);
        if (!std::isfinite(element.x) || !std::isfinite(element.y))
            std::abort();
    }
    if (!result.Ok && result.ErrorOffset > size)
        std::abort();
    return 0;
}
