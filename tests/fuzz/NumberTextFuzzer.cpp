// The number, Boolean and colour texts of the files: any text is read without fault, and what
// is read is written back to a text that reads as the same value.
#include "fuzz/FuzzSupport.h"
#include "platform/NumberText.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    if (const auto number = NumberText::ParseDouble(text)) {
        if (NumberText::ParseDouble(NumberText::FormatDouble(*number)) != *number)
            std::abort();
    }
    NumberText::ParseInt64(text);
    NumberText::ParseLow32(text);
    if (const auto flag = NumberText::ParseBool(text)) {
        if (NumberText::ParseBool(NumberText::FormatBool(*flag)) != *flag)
            std::abort();
    }
    if (const auto colour = NumberText::ParseColor(text)) {
        if (NumberText::ParseColor(NumberText::FormatColor(*colour)) != *colour)
            std::abort();
    }
    return 0;
}
