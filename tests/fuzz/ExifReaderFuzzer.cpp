// The EXIF properties of JPEG files: any file is read without fault.
#include "document/ExifSegment.h"
#include "document/Gexif.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString fileName = FuzzSupport::InputFile(data, size, QStringLiteral("input.jpg"));
    ExifSegment::ReadFromJpeg(fileName);
    TExifReader reader(fileName);
    reader.ReadAllTags();
    reader.GetTag(ExifTagOrientation);
    return 0;
}
