// The whole seeds of the path-text fuzz program are paths that the reader reads to the end.
#include "common/FuzzSeeds.h"
#include "platform/SvgPathData.h"

#include <gtest/gtest.h>

using FuzzSeeds::TSeed;

namespace {

class SvgPathSeed : public ::testing::TestWithParam<TSeed> {};

TEST_P(SvgPathSeed, IsReadToItsEnd)
{
    const SvgPathData::TParseResult result = SvgPathData::Parse(GetParam().Bytes().toStdString());
    EXPECT_TRUE(result.Ok) << "stopped at " << result.ErrorOffset;
    EXPECT_GT(result.Path.elementCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SvgPathSeed,
                         ::testing::ValuesIn(FuzzSeeds::WholeInputs("svg_path")),
                         [](const auto &info) { return FuzzSeeds::CaseOf(info.param); });

} // namespace
