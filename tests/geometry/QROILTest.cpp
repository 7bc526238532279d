#include "MaskText.h"

#include "geometry/QLine.h"
#include "geometry/QListROIL.h"
#include "geometry/QMessage.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

using Rows = std::vector<std::string>;

struct TRegionInfo {
    int X0, Y0;
    Rows Content;
    bool operator==(const TRegionInfo &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TRegionInfo &r)
{
    out << "(" << r.X0 << ", " << r.Y0 << ")";
    for (const auto &row : r.Content)
        out << " " << row;
    return out;
}

std::vector<TRegionInfo> Regions(const TQListROIL &list)
{
    std::vector<TRegionInfo> regions;
    for (int i = 0; i < list.Count(); ++i)
        regions.push_back({list.Get(i)->X0, list.Get(i)->Y0, RowsOfMask(*list.Get(i))});
    return regions;
}

struct TSplitCase {
    const char *Name;
    Rows Mask;
    int X0, Y0;
    int Connectivity;
    std::vector<TRegionInfo> Expected;
};

TEST(QROILSplitTest, RegionsComeInScanOrderCutToTheirBoxesAndPlacedByTheirOrigins)
{
    const TSplitCase cases[] = {
        {"empty", {"...", "..."}, 0, 0, 1, {}},
        {"diagonal pair, eight", {"#.", ".#"}, 0, 0, 1, {{0, 0, {"#.", ".#"}}}},
        {"diagonal pair, four", {"#.", ".#"}, 0, 0, 0, {{0, 0, {"#"}}, {1, 1, {"#"}}}},
        {"scan runs along x first",
         {".....#", "......", "......", "......", "......", "......", "......", "......", "......",
          "#....."},
         0,
         0,
         1,
         {{0, 9, {"#"}}, {5, 0, {"#"}}}},
        {"origin added",
         {"......", "......", "......", "......", "......", "......", "......", "...##.", "....#."},
         100,
         50,
         1,
         {{103, 57, {"##", ".#"}}}},
        {"other component inside the box is left out",
         {"#####", "#...#", "#.#.#", "#...#", "#####"},
         0,
         0,
         1,
         {{0, 0, {"#####", "#...#", "#...#", "#...#", "#####"}}, {2, 2, {"#"}}}},
    };
    for (const TSplitCase &c : cases) {
        TQROIL mask = MaskFromRows(c.Mask);
        mask.X0 = c.X0;
        mask.Y0 = c.Y0;
        EXPECT_EQ(Regions(*mask.Split(c.Connectivity)), c.Expected) << c.Name;
    }
}

// What Label gives for a mask with eight neighbours.
struct TLabelling {
    explicit TLabelling(const TQROIL &mask)
    {
        mask.Label(Labels, MinX, MaxX, MinY, MaxY, Count, 1);
    }

    TQMatrix<std::int32_t> Labels;
    std::vector<std::int32_t> MinX, MaxX, MinY, MaxY;
    int Count = 0;
};

TEST(QROILSplitTest, LabelCountsTheComponentsPlusOneAndBoxesThem)
{
    const TLabelling labelling(MaskFromRows({"#..#", "#..#", "...."}));
    EXPECT_EQ(labelling.Count, 3);
    EXPECT_EQ(labelling.Labels(0, 1), 1);
    EXPECT_EQ(labelling.Labels(3, 0), 2);
    EXPECT_EQ(labelling.Labels(1, 1), -1);
    EXPECT_EQ(labelling.MinX, (std::vector<std::int32_t>{4, 0, 3}));
    EXPECT_EQ(labelling.MaxY, (std::vector<std::int32_t>{-1, 1, 1}));
    EXPECT_EQ(TLabelling(TQROIL(0, 0)).Count, 1);
}

// An element above 1 starts out with its value minus 1 as its label, so labelling takes it as
// labelled already; a label beyond the components found has no box to widen.
TEST(QROILSplitTest, ElementsAboveOneKeepTheirStartingLabelAndWidenNoBox)
{
    TQROIL mask = MaskFromRows({"..#", "..."});
    mask.SetElement(0, 0, 5);
    mask.SetElement(0, 1, 200);
    const TLabelling labelling(mask);
    EXPECT_EQ(labelling.Count, 2);
    EXPECT_EQ(labelling.Labels(0, 0), 4);
    EXPECT_EQ(labelling.Labels(0, 1), 199);
    EXPECT_EQ(labelling.Labels(2, 0), 1);
    EXPECT_EQ(labelling.MinX, (std::vector<std::int32_t>{3, 2}));
    EXPECT_EQ(labelling.MaxY, (std::vector<std::int32_t>{-1, 0}));
    EXPECT_EQ(Regions(*mask.Split(1)), (std::vector<TRegionInfo>{{2, 0, {"#"}}}));
}

// The region of the start element as splitting the whole mask and picking it gives it.
std::unique_ptr<TQROIL> PickedRegion(const TQROIL &mask, int x, int y, int connectivity)
{
    auto regions = mask.Split(connectivity);
    for (int i = 0; i < regions->Count(); ++i) {
        const TQROIL &r = *regions->Get(i);
        const int rx = mask.X0 + x - r.X0;
        const int ry = mask.Y0 + y - r.Y0;
        if (r.IsInside(rx, ry) && r.Element(rx, ry))
            return std::make_unique<TQROIL>(r);
    }
    return nullptr;
}

TEST(QROILSplitTest, RegionAtEqualsTheRegionSplitGivesOnRandomMasks)
{
    std::mt19937 random(12345);
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 40);
        const double density = (random() % 80 + 10) / 100.0;
        TQROIL mask(width, height);
        mask.X0 = static_cast<int>(random() % 50) - 25;
        mask.Y0 = static_cast<int>(random() % 50) - 25;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                mask.SetElement(x, y, (random() % 1000) < density * 1000);
        const int connectivity = static_cast<int>(random() % 2);
        for (int probe = 0; probe < 5; ++probe) {
            const int x = static_cast<int>(random() % width);
            const int y = static_cast<int>(random() % height);
            const auto expected = PickedRegion(mask, x, y, connectivity);
            const auto actual = mask.RegionAt(x, y, connectivity);
            ASSERT_EQ(actual == nullptr, expected == nullptr) << round;
            if (!expected)
                continue;
            ASSERT_EQ(actual->X0, expected->X0) << round;
            ASSERT_EQ(actual->Y0, expected->Y0) << round;
            ASSERT_EQ(RowsOfMask(*actual), RowsOfMask(*expected)) << round;
            ASSERT_FALSE(actual->Bordered());
        }
    }
}

TEST(QROILSplitTest, RegionAtOutsideOrOnBackgroundGivesNothing)
{
    const TQROIL mask = MaskFromRows({"#.", ".."});
    EXPECT_EQ(mask.RegionAt(1, 1, 1), nullptr);
    EXPECT_EQ(mask.RegionAt(2, 0, 1), nullptr);
    EXPECT_EQ(mask.RegionAt(-1, 0, 1), nullptr);
}

struct TDilateCase {
    const char *Name;
    Rows Mask;
    Rows Expected;
};

TEST(QROILDilateTest, SpreadsFromInnerElementsAndClearsTheOutermostRing)
{
    const TDilateCase cases[] = {
        {"5 x 5 centre",
         {".....", ".....", "..#..", ".....", "....."},
         {".....", ".###.", ".###.", ".###.", "....."}},
        {"3 x 3 centre", {"...", ".#.", "..."}, {"...", ".#.", "..."}},
        {"2 x 5 cleared", {"##", "##", "##", "##", "##"}, {"..", "..", "..", "..", ".."}},
        {"ring spreads nothing",
         {"#....", ".....", ".....", ".....", "....#"},
         {".....", ".....", ".....", ".....", "....."}},
        {"element beside the ring",
         {"......", ".#....", "......", "......"},
         {"......", ".##...", ".##...", "......"}},
        {"1 x 1", {"#"}, {"."}},
    };
    for (const TDilateCase &c : cases) {
        TQROIL mask = MaskFromRows(c.Mask);
        mask.Dilate();
        EXPECT_EQ(RowsOfMask(mask), c.Expected) << c.Name;
    }
}

// The rule written out directly: a copy, spreading from its inner non-zero elements, the ring
// cleared.
void DilateDirectly(TQROIL &mask)
{
    const TQROIL copy(mask);
    for (int x = 1; x < mask.SizeX() - 1; ++x)
        for (int y = 1; y < mask.SizeY() - 1; ++y)
            if (copy.Element(x, y))
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx || dy)
                            mask.SetElement(x + dx, y + dy, 1);
    for (int x = 0; x < mask.SizeX(); ++x)
        for (int y = 0; y < mask.SizeY(); ++y)
            if (x == 0 || y == 0 || x == mask.SizeX() - 1 || y == mask.SizeY() - 1)
                mask.SetElement(x, y, 0);
}

TEST(QROILDilateTest, MatchesTheElementRuleOnRandomMasksWithAnyValues)
{
    std::mt19937 random(99);
    for (int round = 0; round < 200; ++round) {
        const int width = 1 + static_cast<int>(random() % 30);
        const int height = 1 + static_cast<int>(random() % 30);
        TQROIL mask(width, height);
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                mask.SetElement(x, y, random() % 6 == 0 ? static_cast<std::uint8_t>(random()) : 0);
        TQROIL expected(mask);
        DilateDirectly(expected);
        mask.Dilate();
        ASSERT_EQ(ElementsOf(mask), ElementsOf(expected)) << round;
    }
}

TEST(QROILBorderTest, AddBorderOnceAndRemoveItAgain)
{
    TQROIL mask = MaskFromRows({"#..", "...", "..#", ".#."});
    mask.AddBorder(2);
    EXPECT_EQ(mask.SizeX(), 7);
    EXPECT_EQ(mask.SizeY(), 8);
    EXPECT_TRUE(mask.Bordered());
    EXPECT_EQ(mask.Element(2, 2), 1);
    EXPECT_EQ(mask.Element(3, 5), 1);
    EXPECT_EQ(mask.Element(0, 0), 0);
    mask.AddBorder(3);
    EXPECT_EQ(mask.SizeX(), 7);
    EXPECT_EQ(mask.BorderWidth(), 2);
    mask.RemoveBorder();
    EXPECT_FALSE(mask.Bordered());
    EXPECT_EQ(RowsOfMask(mask), (Rows{"#..", "...", "..#", ".#."}));
}

TEST(QROILBorderTest, NegativeBorderOrOneWiderThanTheMaskRaises)
{
    TQROIL mask(3, 3);
    EXPECT_THROW(mask.AddBorder(-1), TQException);
    EXPECT_FALSE(mask.Bordered());
    TQROIL bordered(2, 2);
    bordered.AddBorder(4);
    bordered.AssignData(TQROIL(3, 3));
    EXPECT_THROW(bordered.RemoveBorder(), TQException);
    EXPECT_EQ(bordered.SizeX(), 3);
}

TEST(QROILAssignTest, CopiesElementsAndBorderUnlessDataOnly)
{
    TQROIL source = MaskFromRows({"#.", ".#", "##"});
    source.AddBorder(1);
    source.X0 = 4;
    source.UserData1 = 3;
    TQROIL full(1, 1);
    full.Assign(source, false);
    EXPECT_EQ(ElementsOf(full), ElementsOf(source));
    EXPECT_TRUE(full.Bordered());
    EXPECT_EQ(full.BorderWidth(), 1);
    EXPECT_EQ(full.X0, 4);
    EXPECT_EQ(full.UserData1, 3);
    TQROIL dataOnly(1, 1);
    dataOnly.AssignData(source);
    EXPECT_EQ(ElementsOf(dataOnly), ElementsOf(source));
    EXPECT_FALSE(dataOnly.Bordered());
    const TQROIL copy(source);
    EXPECT_EQ(ElementsOf(copy), ElementsOf(source));
    EXPECT_EQ(copy.X0, 4);
}

TEST(QROILAssignTest, AssigningAMaskToItselfKeepsItsElements)
{
    TQROIL mask = MaskFromRows({"#.", ".#"});
    mask.AddBorder(1);
    mask.Assign(mask, false);
    mask.AssignData(mask);
    EXPECT_EQ(mask.SizeX(), 4);
    EXPECT_TRUE(mask.Bordered());
    mask.RemoveBorder();
    EXPECT_EQ(RowsOfMask(mask), (Rows{"#.", ".#"}));
}

TEST(QROILAssignTest, CopyFromTakesABlockThatTheSourceMustCover)
{
    const TQROIL source = MaskFromRows({"#..", ".#.", "..#"});
    TQROIL block(2, 2);
    block.AddBorder(1);
    block.SetSize(2, 2);
    block.CopyFrom(source, 1, 1);
    EXPECT_EQ(RowsOfMask(block), (Rows{"#.", ".#"}));
    EXPECT_FALSE(block.Bordered());
    EXPECT_THROW(block.CopyFrom(source, 2, 0), TQException);
    EXPECT_THROW(block.CopyFrom(source, -1, 0), TQException);
    EXPECT_EQ(RowsOfMask(block), (Rows{"#.", ".#"}));
}

TEST(QROILFaultTest, SizesAndIndexesOutsideTheMaskRaiseTheLibraryError)
{
    EXPECT_THROW(TQROIL(-1, 5), TQException);
    TQROIL mask(2, 3);
    EXPECT_THROW(mask.SetSize(4, -2), TQException);
    EXPECT_EQ(mask.SizeY(), 3);
    EXPECT_THROW(mask.Element(2, 0), TQException);
    EXPECT_THROW(mask.SetElement(0, 3, 1), TQException);
    EXPECT_THROW(mask.Column(-1), TQException);
    EXPECT_THROW(mask.Resize(-3, 2, 1), TQException);
    EXPECT_THROW(mask.Scale(1e12, 1), TQException);
    EXPECT_THROW(mask.Rotate90(45), TQException);
    EXPECT_EQ(mask.SizeX(), 2);
}

TEST(QROILFaultTest, FailedAllocationOfALargeMaskRaisesAndKeepsTheOldMatrix)
{
    try {
        TQROIL(INT_MAX, INT_MAX);
        FAIL() << "no error";
    } catch (const TQException &error) {
        EXPECT_STREQ(error.what(), "Tarnix: Can not create matrix with new - CreateMatrix(T**& m, "
                                   "long maxX, long maxY)");
    }
    TQROIL mask = MaskFromRows({"#."});
    EXPECT_THROW(mask.SetSize(INT_MAX, INT_MAX), TQException);
    EXPECT_THROW(mask.AddBorder(INT_MAX / 2), TQException);
    EXPECT_EQ(RowsOfMask(mask), (Rows{"#."}));
}

TEST(QROILResizeTest, CornerElementsCorrespond)
{
    TQROIL mask = MaskFromRows({"#.", ".."});
    mask.Resize(3, 3, 1);
    EXPECT_EQ(RowsOfMask(mask), (Rows{"#..", "...", "..."}));
    TQROIL bilinear = MaskFromRows({"#..", "...", "..."});
    bilinear.Resize(5, 5, 0);
    EXPECT_EQ(RowsOfMask(bilinear), (Rows{"##...", "##...", ".....", ".....", "....."}));
    TQROIL scaled = MaskFromRows({"#...", "...."});
    scaled.Scale(0.5, 1);
    EXPECT_EQ(RowsOfMask(scaled), (Rows{"#."}));
    scaled.ScaleXY(2, 1.5, 1);
    EXPECT_EQ(scaled.SizeX(), 4);
    EXPECT_EQ(scaled.SizeY(), 1);
}

TEST(QROILResizeTest, SizeOneSamplesTheFirstElementWithoutLeavingTheMatrix)
{
    TQROIL mask = MaskFromRows({"#..", "...", "..#"});
    mask.Resize(1, 1, 1);
    EXPECT_EQ(RowsOfMask(mask), (Rows{"#"}));
    TQROIL column = MaskFromRows({"#", "#"});
    column.Resize(3, 2, 0);
    EXPECT_EQ(RowsOfMask(column), (Rows{"###", "###"}));
    TQROIL empty(0, 0);
    empty.Resize(2, 2, 1);
    EXPECT_EQ(RowsOfMask(empty), (Rows{"..", ".."}));
}

TEST(QROILResizeTest, UnknownInterpolationIsReportedOnceAndChangesNothing)
{
    std::vector<std::string> messages;
    SetQMessageHandler([&messages](const std::string &m) { messages.push_back(m); });
    TQROIL mask = MaskFromRows({"#.", ".."});
    mask.Resize(4, 4, 2);
    mask.Rotate(30, 5);
    SetQMessageHandler(nullptr);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Internal error #266: Undefinded interpolation function in method "
                            "resize.",
                            "Internal error #406: Undefinded interpolation function in method "
                            "resize."}));
    EXPECT_EQ(RowsOfMask(mask), (Rows{"#.", ".."}));
}

TEST(QROILRotateTest, QuarterTurnsMoveTheContent)
{
    const Rows original{"#..", "..."};
    TQROIL left = MaskFromRows(original);
    left.Rotate90(90);
    EXPECT_EQ(RowsOfMask(left), (Rows{"..", "..", "#."}));
    TQROIL right = MaskFromRows(original);
    right.Rotate90(270);
    EXPECT_EQ(RowsOfMask(right), (Rows{".#", "..", ".."}));
    TQROIL half = MaskFromRows(original);
    half.Rotate180();
    EXPECT_EQ(RowsOfMask(half), (Rows{"...", "..#"}));
}

TEST(QROILRotateTest, AnglesAreTakenModuloAFullTurn)
{
    const Rows original{"##.", "#..", "..."};
    const std::pair<double, double> same[] = {{450, 90}, {-90, 270}, {720, 0}, {-180, 180}};
    for (const auto &[angle, equivalent] : same) {
        TQROIL a = MaskFromRows(original);
        TQROIL b = MaskFromRows(original);
        a.Rotate(angle, 1);
        b.Rotate(equivalent, 1);
        EXPECT_EQ(RowsOfMask(a), RowsOfMask(b)) << angle;
    }
    TQROIL mask(2, 2);
    EXPECT_THROW(mask.Rotate(std::nan(""), 1), TQException);
}

TEST(QROILRotateTest, TurnedSizeIsEvenAndHoldsTheContent)
{
    const TQROIL mask(10, 6);
    int x = 0, y = 0;
    mask.GetRotatedSize(45, x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 12);
    mask.GetRotatedSize(30, x, y);
    EXPECT_EQ(x, 2 * 6);
    EXPECT_EQ(y, 2 * 6);
}

// Every element of the turned matrix sampled at its source position, no rows skipped.
std::vector<int> TurnedEverywhere(const TQROIL &source, double angle)
{
    int newX = 0, newY = 0;
    source.GetRotatedSize(angle, newX, newY);
    const double theta = angle * (M_PI / 180);
    const double c = std::cos(-theta), s = std::sin(-theta);
    const double hx = 0.5 * source.SizeX(), hy = 0.5 * source.SizeY();
    std::vector<int> elements;
    for (int i = 0; i < newX; ++i) {
        for (int j = 0; j < newY; ++j) {
            const double sx = hx + (i - 0.5 * newX) * c + (j - 0.5 * newY) * s;
            const double sy = hy - (i - 0.5 * newX) * s + (j - 0.5 * newY) * c;
            int value = 0;
            if (0 <= sx && sx < source.SizeX() - 1 && 0 <= sy && sy < source.SizeY() - 1)
                value = source.Element(std::min(int(sx + 0.5), source.SizeX() - 1),
                                       std::min(int(sy + 0.5), source.SizeY() - 1));
            elements.push_back(value);
        }
    }
    return elements;
}

TEST(QROILRotateTest, NarrowedColumnsDropNoRowsAtCornersOrSteepEdges)
{
    const double angles[] = {0.5, 1, 3, 10, 30, 45, 60, 89.5, 91, 135, 200, 269, 300, 359.7};
    const std::pair<int, int> sizes[] = {{40, 25}, {7, 31}, {64, 64}};
    for (const auto &[width, height] : sizes) {
        TQROIL full(width, height);
        full.Fill(1);
        for (const double angle : angles) {
            TQROIL turned(full);
            turned.Rotate(angle, 1);
            ASSERT_EQ(ElementsOf(turned), TurnedEverywhere(full, angle))
                << width << " x " << height << " at " << angle;
        }
    }
}

TEST(QROILRotateTest, ColumnThroughACornerKeepsTheWholeStripe)
{
    // A diamond well inside 100 rows: the column through its top and bottom corners meets
    // all four edges, twice at each corner.
    const TQLine leftTop(10, 50, 50, 10, 0, 0);
    const TQLine topRight(50, 10, 90, 50, 0, 0);
    const TQLine rightBottom(90, 50, 50, 90, 0, 0);
    const TQLine bottomLeft(50, 90, 10, 50, 0, 0);
    const TQROIL mask(1, 1);
    struct TCase {
        int Column;
        bool Narrowed;
        int First, End;
    };
    const TCase cases[] = {
        {50, true, 8, 93}, {30, true, 28, 73}, {10, true, 48, 53}, {95, false, 0, 100}};
    for (const TCase &c : cases) {
        int jmin = 0;
        int jmax = 100;
        EXPECT_EQ(mask.CalcRotateMinMax(c.Column, 100, leftTop, topRight, rightBottom, bottomLeft,
                                        jmin, jmax),
                  c.Narrowed)
            << c.Column;
        EXPECT_EQ(jmin, c.First) << c.Column;
        EXPECT_EQ(jmax, c.End) << c.Column;
    }
    // Crossings far beyond the integer range keep the whole column.
    const TQLine above(0, -1e10, 100, -1e10, 0, 0);
    const TQLine below(0, 1e10, 100, 1e10, 0, 0);
    int jmin = 7;
    int jmax = 9;
    EXPECT_TRUE(mask.CalcRotateMinMax(50, 100, above, below, above, below, jmin, jmax));
    EXPECT_EQ(jmin, 0);
    EXPECT_EQ(jmax, 100);
}

TEST(QROILTest, ExtentIsTheSizeWithoutTheOrigin)
{
    TQROIL mask(4, 3);
    mask.X0 = 10;
    mask.Y0 = 10;
    int x = 0, y = 0;
    mask.GetExtent(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(mask.GetDataType(), 0);
    EXPECT_EQ(mask.New(2, 5)->SizeY(), 5);
}

TEST(QROILTest, FillTakesTheLowEightBits)
{
    TQROIL mask(2, 2);
    mask.Fill(0x1FF);
    EXPECT_EQ(mask.Element(1, 1), 0xFF);
}

} // namespace

namespace {

TEST(QROILTest, EmptyMasksGoThroughEveryOperation)
{
    for (const auto &[width, height] : {std::pair(0, 0), std::pair(0, 4), std::pair(5, 0)}) {
        TQROIL mask(width, height);
        mask.Fill(1);
        mask.Dilate();
        EXPECT_EQ(mask.Split(1)->Count(), 0);
        TQROIL copy(mask);
        copy.CopyFrom(mask, 0, 0);
        mask.Rotate(30, 1);
        mask.Rotate(90, 1);
        TQROIL bordered(width, height);
        bordered.AddBorder(1);
        EXPECT_EQ(bordered.SizeX(), width + 2);
        bordered.RemoveBorder();
        EXPECT_EQ(bordered.SizeY(), height);
    }
}

} // namespace
