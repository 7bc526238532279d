#include "foundation/KuObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

std::unique_ptr<TKuPropertyDetails> FloatDetails(const QString &caption)
{
    return std::make_unique<TKuPropertyDetails>(caption, ptFloat, putUnit, QString(),
                                                std::numeric_limits<double>::lowest(),
                                                std::numeric_limits<double>::max());
}

TKuPropertyList TwoEntries()
{
    TKuPropertyList list;
    list.Add(QStringLiteral("Width"), FloatDetails(QStringLiteral("Width")));
    list.Add(QStringLiteral("Height"), FloatDetails(QStringLiteral("Height")));
    return list;
}

TEST(KuPropertyList, ACopySharesTheEntries)
{
    const TKuPropertyList original = TwoEntries();
    const TKuPropertyList copy = original;
    EXPECT_TRUE(copy.SharesEntriesWith(original));
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(&copy.Details(1), &original.Details(1));
    EXPECT_EQ(copy.Name(1), QStringLiteral("Height"));
}

TEST(KuPropertyList, AddingToACopyLeavesTheOriginalAsItWas)
{
    const TKuPropertyList original = TwoEntries();
    TKuPropertyList copy = original;
    copy.Add(QStringLiteral("Area"), FloatDetails(QStringLiteral("Area")));

    EXPECT_FALSE(copy.SharesEntriesWith(original));
    ASSERT_EQ(original.Count(), 2);
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Name(2), QStringLiteral("Area"));
    // The descriptors both lists hold stay one.
    EXPECT_EQ(&copy.Details(0), &original.Details(0));
}

TEST(KuPropertyList, ClearingACopyLeavesTheOriginalAsItWas)
{
    const TKuPropertyList original = TwoEntries();
    TKuPropertyList copy = original;
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
    EXPECT_EQ(original.Count(), 2);
    EXPECT_THROW(copy.Name(0), std::out_of_range);
}

} // namespace
