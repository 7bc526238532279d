#include "DxfFixture.h"

#include "io/DxfTextGuard.h"

#include <gtest/gtest.h>

using namespace DxfFixture;

namespace {

struct TGuardCase {
    const char *Name;
    std::string Input;
    std::string Expected;
};

void PrintTo(const TGuardCase &value, std::ostream *out)
{
    *out << value.Name;
}

class DxfTextGuardCases : public ::testing::TestWithParam<TGuardCase> {};

TEST_P(DxfTextGuardCases, TextHandedToTheReader)
{
    EXPECT_EQ(DxfTextGuard::ReadableText(GetParam().Input), GetParam().Expected);
}

const std::string lineEntity = Groups({{0, "LINE"}, {8, "0"}, {10, "1"}, {20, "2"}});

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfTextGuardCases,
    ::testing::Values(
        TGuardCase{"ImportedObjectsPassUnchanged", lineEntity, lineEntity},
        TGuardCase{"WindowsLineEndsAndPaddedCodesAreMadePlain", "  0\r\nLINE\r\n 10 \r\n1.5\r\n",
                   Groups({{0, "LINE"}, {10, "1.5"}})},
        TGuardCase{"LongLineIsCut", Groups({{0, "LINE"}, {8, std::string(5000, 'x')}}),
                   Groups({{0, "LINE"}, {8, std::string(1000, 'x')}})},
        TGuardCase{"CodeThatIsNoNumberIsLeftOut", Groups({{0, "LINE"}}) + "ten\n1\n\ndxflib\n",
                   Groups({{0, "LINE"}})},
        TGuardCase{"CommentsAreLeftOut",
                   Groups({{999, "dxflib"}, {0, "LINE"}, {999, "dxflib"}, {8, "0"}, {999, ""}}),
                   Groups({{0, "LINE"}, {8, "0"}})},
        TGuardCase{"CodeLineWithoutValueEnds", lineEntity + "0\n", lineEntity},
        TGuardCase{"IgnoredObjectsAreLeftOut",
                   Groups({{0, "HATCH"}, {91, "3"}, {0, "SPLINE"}, {73, "-5"}}) + lineEntity +
                       Groups({{0, "MTEXT"}, {1, "text"}}),
                   lineEntity},
        TGuardCase{"GroupsBeforeTheFirstObjectAreLeftOut", Groups({{27, "1"}}) + lineEntity,
                   lineEntity},
        TGuardCase{"HeaderVariablesStay",
                   Groups({{0, "SECTION"}, {2, "HEADER"}, {9, "$INSUNITS"}, {70, "4"}}),
                   Groups({{0, "SECTION"}, {2, "HEADER"}, {9, "$INSUNITS"}, {70, "4"}})},
        TGuardCase{"VariableNameWithoutDollarIsLeftOut",
                   Groups({{0, "SECTION"}, {9, "HATCH"}, {27, "1"}, {9, "$DIMSCALE"}, {40, "2"}}),
                   Groups({{0, "SECTION"}, {9, "$DIMSCALE"}, {40, "2"}})},
        TGuardCase{
            "PolylineVertexCountIsBoundedByTheVerticesPresent",
            Groups({{0, "LWPOLYLINE"},
                    {90, "1073741824"},
                    {10, "0"},
                    {20, "0"},
                    {10, "1"},
                    {20, "1"}}),
            Groups({{0, "LWPOLYLINE"}, {90, "2"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"}})},
        TGuardCase{"NegativeVertexCountBecomesZero",
                   Groups({{0, "LWPOLYLINE"}, {90, "-7"}, {10, "0"}}),
                   Groups({{0, "LWPOLYLINE"}, {90, "0"}, {10, "0"}})},
        TGuardCase{"SmallerVertexCountStays",
                   Groups({{0, "LWPOLYLINE"}, {90, "1"}, {10, "0"}, {10, "1"}}),
                   Groups({{0, "LWPOLYLINE"}, {90, "1"}, {10, "0"}, {10, "1"}})},
        TGuardCase{"EmptyText", "", ""}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
