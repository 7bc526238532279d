// The whole seeds of the EXIF fuzz program are pictures whose tags are read, every one of them.
#include "common/FuzzSeeds.h"
#include "document/Gexif.h"

#include <gtest/gtest.h>

using FuzzSeeds::TSeed;

namespace {

class ExifSeed : public ::testing::TestWithParam<TSeed> {};

TEST_P(ExifSeed, TagsAreRead)
{
    TExifReader reader(GetParam().Path);
    reader.ReadAllTags();
    EXPECT_FALSE(reader.TagList().isEmpty());
    EXPECT_FALSE(reader.GetTag(ExifTagOrientation).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExifSeed,
                         ::testing::ValuesIn(FuzzSeeds::WholeInputs("exif_reader")),
                         [](const auto &info) { return FuzzSeeds::CaseOf(info.param); });

} // namespace
