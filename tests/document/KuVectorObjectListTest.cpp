#include "document/KuVectorObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Distinct stand-ins: the list only keeps and compares the pointers.
std::vector<TKuVectorObject *> Objects(int count)
{
    static std::vector<char> storage(100000);
    std::vector<TKuVectorObject *> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(reinterpret_cast<TKuVectorObject *>(&storage[std::size_t(i)]));
    return objects;
}

struct RemovalCase {
    std::string name;
    std::function<bool(int index)> removed; // which of the entries go
};

class ObjectListRemoval : public ::testing::TestWithParam<RemovalCase> {};

// The document walks its list from the last entry down and deletes the objects that go; each
// leaves the list by itself. The work must grow with the number of entries, not its square.
TEST_P(ObjectListRemoval, WalkingDownKeepsOrderAndWorkGrowsWithTheCount)
{
    const int count = 20000;
    const std::vector<TKuVectorObject *> objects = Objects(count);
    TKuVectorObjectList list;
    for (TKuVectorObject *object : objects)
        list.Append(object);
    std::vector<TKuVectorObject *> staying;
    for (int i = 0; i < count; ++i)
        if (!GetParam().removed(i))
            staying.push_back(objects[std::size_t(i)]);

    for (int i = list.Count() - 1; i >= 0; --i)
        if (GetParam().removed(i))
            list.Remove(list.At(i));

    EXPECT_EQ(list.Entries(), staying);
    ASSERT_EQ(list.Count(), int(staying.size()));
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.At(i), staying[std::size_t(i)]);
    EXPECT_LE(list.EntriesMoved() + list.EntriesCompared(), 3u * count);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ObjectListRemoval,
    ::testing::Values(RemovalCase{"All", [](int) { return true; }},
                      RemovalCase{"EveryOther", [](int i) { return i % 2 == 0; }},
                      RemovalCase{"FirstHalf", [](int i) { return i < 10000; }},
                      RemovalCase{"LastHalf", [](int i) { return i >= 10000; }},
                      RemovalCase{"EveryTenth", [](int i) { return i % 10 == 3; }},
                      RemovalCase{"OnlyTheFirst", [](int i) { return i == 0; }}),
    [](const ::testing::TestParamInfo<RemovalCase> &info) { return info.param.name; });

TEST(ObjectList, AppendAfterRemovalsInTheMiddleKeepsTheOrder)
{
    const std::vector<TKuVectorObject *> objects = Objects(6);
    TKuVectorObjectList list;
    for (int i = 0; i < 4; ++i)
        list.Append(objects[std::size_t(i)]);
    list.Remove(objects[1]);
    list.Append(objects[4]);
    list.Remove(objects[3]);
    list.Append(objects[5]);
    EXPECT_EQ(list.Entries(),
              (std::vector<TKuVectorObject *>{objects[0], objects[2], objects[4], objects[5]}));
}

TEST(ObjectList, RemovingAnObjectNotListedChangesNothing)
{
    const std::vector<TKuVectorObject *> objects = Objects(3);
    TKuVectorObjectList list;
    list.Append(objects[0]);
    list.Append(objects[1]);
    list.Remove(objects[2]);
    list.Remove(nullptr);
    EXPECT_EQ(list.Entries(), (std::vector<TKuVectorObject *>{objects[0], objects[1]}));
    list.Remove(objects[0]);
    list.Remove(objects[1]);
    EXPECT_EQ(list.Count(), 0);
    list.Append(objects[2]);
    EXPECT_EQ(list.Entries(), (std::vector<TKuVectorObject *>{objects[2]}));
}

} // namespace
