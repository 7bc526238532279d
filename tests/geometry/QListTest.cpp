#include "geometry/QLine.h"
#include "geometry/QListPoint.h"
#include "geometry/QPoint.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

std::unique_ptr<TQListPoint> ListOf(int count, int tag = 0)
{
    auto list = std::make_unique<TQListPoint>();
    list->Tag = tag;
    for (int i = 0; i < count; ++i)
        list->AddPoint(i, 10 * i, 100, 200);
    return list;
}

TEST(QListPointTest, AssigningALongerListKeepsTheItemsPresentAndAppendsCopies)
{
    auto source = ListOf(5);
    auto target = ListOf(2);
    target->Get(0)->X = 77;
    const TQPoint *first = target->Get(0);
    const TQPoint *second = target->Get(1);
    target->Assign(*source, false);
    ASSERT_EQ(target->Count(), 5);
    EXPECT_EQ(target->Get(0), first);
    EXPECT_EQ(target->Get(1), second);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(target->Get(i), source->Get(i));
        EXPECT_EQ(target->Get(i)->X, i);
        EXPECT_EQ(target->Get(i)->Y, 10 * i);
        EXPECT_EQ(target->Get(i)->X0, 100);
    }
}

TEST(QListPointTest, AssigningAShorterListDeletesTheSurplus)
{
    auto source = ListOf(2);
    auto target = ListOf(5);
    target->Assign(*source, false);
    ASSERT_EQ(target->Count(), 2);
    EXPECT_EQ(target->Get(1)->Y, 10);
}

TEST(QListPointTest, TagTravelsOnlyWithFullAssignButPointTagsAlways)
{
    auto source = ListOf(1, 7);
    source->Get(0)->Tag = 9;
    auto target = ListOf(1, 3);
    target->Assign(*source, true);
    EXPECT_EQ(target->Tag, 3);
    EXPECT_EQ(target->Get(0)->Tag, 9);
    target->Assign(*source, false);
    EXPECT_EQ(target->Tag, 7);
}

TEST(QListPointTest, AssignKeepsTheListsOwnOrigin)
{
    auto source = ListOf(1);
    source->X0 = 5;
    source->Y0 = 6;
    source->UserData1 = 8;
    auto target = ListOf(0);
    target->X0 = 1;
    target->Assign(*source, false);
    EXPECT_EQ(target->X0, 1);
    EXPECT_EQ(target->Y0, 0);
    EXPECT_EQ(target->UserData1, 8);
}

TEST(QListPointTest, AssigningAListToItselfKeepsItsPoints)
{
    auto list = ListOf(3, 4);
    list->Assign(*list, false);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->Get(2)->Y, 20);
    EXPECT_EQ(list->Tag, 4);
}

TEST(QListPointTest, AssigningAnUnrelatedObjectCopiesOnlyTheCommonPart)
{
    auto list = ListOf(2);
    TQLine line(0, 0, 1, 1, 3, 4);
    line.UserData2 = 12;
    list->Assign(line, false);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->UserData2, 12);
    EXPECT_EQ(list->X0, 0);
}

TEST(QListPointTest, AddPointGivesTheListsTag)
{
    auto list = ListOf(0, 6);
    list->AddPoint(1, 2, 3, 4);
    EXPECT_EQ(list->Get(0)->Tag, 6);
    EXPECT_EQ(list->Get(0)->X0, 3);
}

TEST(QListPointTest, InsertAndExchangeReorderTheItems)
{
    auto list = ListOf(2);
    list->Insert(2, std::make_unique<TQPoint>(50, 0, 0, 0));
    list->Insert(0, std::make_unique<TQPoint>(40, 0, 0, 0));
    list->Exchange(1, 3);
    std::vector<int> xs;
    for (int i = 0; i < list->Count(); ++i)
        xs.push_back(list->Get(i)->X);
    EXPECT_EQ(xs, (std::vector<int>{40, 50, 1, 0}));
}

TEST(QListPointTest, IndexesOutsideTheListRaiseTheLibraryError)
{
    auto list = ListOf(2);
    EXPECT_THROW(list->Get(2), TQException);
    EXPECT_THROW(list->Get(-1), TQException);
    EXPECT_THROW(list->Insert(3, std::make_unique<TQPoint>(0, 0, 0, 0)), TQException);
    EXPECT_THROW(list->Exchange(0, 2), TQException);
    EXPECT_EQ(list->Count(), 2);
}

TEST(QListPointTest, ExtentIsTheLargestOfTheItemsAndAnEmptyListLeavesTheInput)
{
    TQListPoint list;
    int x = -5;
    int y = -6;
    list.GetExtent(x, y);
    EXPECT_EQ(x, -5);
    EXPECT_EQ(y, -6);
    list.AddPoint(-3, -4, 0, 0);
    x = y = 100;
    list.GetExtent(x, y);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, -4);
    list.AddPoint(2, -9, 0, 0);
    list.GetExtent(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, -4);
}

TEST(QPointTest, CopyTakesEverythingAndDistanceIgnoresTheOrigins)
{
    TQPoint a(3, 4, 100, 100);
    a.Tag = 2;
    a.UserData1 = 5;
    const TQPoint copy(static_cast<const TQObject &>(a));
    EXPECT_EQ(copy.X, 3);
    EXPECT_EQ(copy.X0, 100);
    EXPECT_EQ(copy.Tag, 2);
    EXPECT_EQ(copy.UserData1, 5);
    const TQPoint b(0, 0, -50, 7);
    EXPECT_DOUBLE_EQ(a.DistanceTo(b), 5.0);
    int x = 0, y = 0;
    a.GetExtent(x, y);
    EXPECT_EQ(x, 103);
    EXPECT_EQ(y, 104);
    EXPECT_DOUBLE_EQ(SquaredDistance(1, 2, 4, 6), 25.0);
}

TEST(QLineTest, ExtentIsTheLargerEndTruncated)
{
    const TQLine line(2.7, 1, 0.5, 3.9, 10, 20);
    int x = 0, y = 0;
    line.GetExtent(x, y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 23);
    const TQLine far(-1e300, 5e9, -1e301, std::numeric_limits<double>::infinity(), 0, 0);
    far.GetExtent(x, y);
    EXPECT_EQ(x, INT_MIN);
    EXPECT_EQ(y, INT_MAX);
    const TQLine broken(std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0);
    EXPECT_THROW(broken.GetExtent(x, y), TQException);
}

TEST(QLineTest, DerivedValuesFollowTheEndsAlsoAfterAssign)
{
    const TQLine source(1, 1, 4, 5, 0, 0);
    EXPECT_DOUBLE_EQ(source.Length(), 5.0);
    EXPECT_DOUBLE_EQ(source.UnitX(), 0.6);
    EXPECT_DOUBLE_EQ(source.UnitY(), 0.8);
    TQLine copy;
    copy.Assign(source, true);
    EXPECT_DOUBLE_EQ(copy.Length(), 5.0);
    EXPECT_DOUBLE_EQ(copy.UnitY(), 0.8);
    const TQLine point(2, 2, 2, 2, 0, 0);
    EXPECT_EQ(point.UnitX(), 0.0);
    EXPECT_DOUBLE_EQ(point.DistanceTo(5, 6, false, false), 25.0);
}

struct TDistanceCase {
    double X, Y;
    bool ToLine, Signed;
    double Expected;
};

TEST(QLineTest, DistanceToTheHorizontalSegmentAndLine)
{
    const TQLine line(0, 0, 10, 0, 0, 0);
    const TDistanceCase cases[] = {
        {5, 3, false, false, 9},  {5, 3, true, false, 9},   {13, 4, false, false, 25},
        {13, 4, true, false, 16}, {5, 3, false, true, 9},   {5, -3, false, true, -9},
        {-2, 0, false, false, 4}, {10, 0, false, false, 0},
    };
    for (const TDistanceCase &c : cases)
        EXPECT_DOUBLE_EQ(line.DistanceTo(c.X, c.Y, c.ToLine, c.Signed), c.Expected)
            << c.X << ", " << c.Y;
}

TEST(QLineTest, DistanceToPointUsesTheAbsolutePositionsAndKeepsTheSign)
{
    const TQLine line(0, 0, 10, 0, 100, 100);
    EXPECT_DOUBLE_EQ(line.DistanceToPoint(TQPoint(5, -3, 100, 100), false, true), -3.0);
    EXPECT_DOUBLE_EQ(line.DistanceToPoint(TQPoint(105, 104, 0, 0), false, false), 4.0);
}

} // namespace
