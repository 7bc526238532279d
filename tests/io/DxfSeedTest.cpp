// The whole seeds of the DXF fuzz program are drawings that the import reads to the end.
#include "common/FuzzSeeds.h"
#include "io/KUDxfObject.h"

#include <gtest/gtest.h>

using FuzzSeeds::TSeed;

namespace {

class DxfSeed : public ::testing::TestWithParam<TSeed> {};

TEST_P(DxfSeed, IsImportedWithItsDrawing)
{
    TKUDxfObject dxf;
    dxf.ScalePixel = 3;
    dxf.ScaleValue = 1;
    dxf.ScaleUnit = "mm";
    ASSERT_TRUE(dxf.ReadFile(GetParam().Path)) << dxf.ErrorText.toStdString();
    EXPECT_FALSE(dxf.GraphObjects.empty());
    EXPECT_FALSE(dxf.PathText.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, DxfSeed, ::testing::ValuesIn(FuzzSeeds::WholeInputs("dxf_import")),
                         [](const auto &info) { return FuzzSeeds::CaseOf(info.param); });

} // namespace
