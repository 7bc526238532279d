// The whole seeds of the DXF fuzz program are drawings that the import reads to the end, at a
// scale it can work out.
#include "common/FuzzSeeds.h"
#include "io/KUDxfObject.h"

#include <gtest/gtest.h>

using FuzzSeeds::TSeed;

namespace {

class DxfSeed : public ::testing::TestWithParam<TSeed> {};

TEST_P(DxfSeed, IsImported)
{
    TKUDxfObject dxf;
    dxf.ScalePixel = 3;
    dxf.ScaleValue = 1;
    dxf.ScaleUnit = "mm";
    EXPECT_TRUE(dxf.ReadFile(GetParam().Path)) << dxf.ErrorText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DxfSeed, ::testing::ValuesIn(FuzzSeeds::WholeInputs("dxf_import")),
                         [](const auto &info) { return FuzzSeeds::CaseOf(info.param); });

} // namespace
