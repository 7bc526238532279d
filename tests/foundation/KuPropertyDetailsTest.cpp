#include "foundation/KuPropertyDetails.h"
#include "common/CaseName.h"
#include "foundation/KuObject.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The smallest property object: it lists what its builder is told to list.
class TListOnlyObject : public TKuObject {
public:
    QString GetTypeName() const override { return QStringLiteral("Settings"); }
    void Update(TKuVectorMarker *) override {}
    bool ObjectToJSON(TJSONObject *, std::uint32_t) override { return true; }
    bool ObjectFromJSON(const TJSONObject *) override { return true; }
    bool ObjectDetailsToJSON(TJSONObject *) override { return true; }
    bool ObjectDetailsFromJSON(const TJSONObject *) override { return true; }

    void BuildPropertyList(const QStringList &names)
    {
        PropertyList.Clear();
        for (const QString &name : names)
            PropertyList.Add(name, std::make_unique<TKuPropertyDetails>(
                                       "Caption of " + name, ptFloat, putUnit, QString(),
                                       std::numeric_limits<double>::lowest(),
                                       std::numeric_limits<double>::max()));
    }
};

TEST(KuObjectTest, NewObjectHasAnEmptyPropertyList)
{
    TListOnlyObject object;
    EXPECT_EQ(object.PropertyList.Count(), 0);
}

TEST(KuObjectTest, EntriesComeBackInTheOrderTheyWereAppendedNeverSorted)
{
    TListOnlyObject object;
    object.BuildPropertyList({"Width", "Area", "Zeta", "Angle"});
    ASSERT_EQ(object.PropertyList.Count(), 4);
    EXPECT_EQ(object.PropertyList.Name(0), "Width");
    EXPECT_EQ(object.PropertyList.Name(1), "Area");
    EXPECT_EQ(object.PropertyList.Name(2), "Zeta");
    EXPECT_EQ(object.PropertyList.Name(3), "Angle");
    EXPECT_EQ(object.PropertyList.Details(2).Caption(), "Caption of Zeta");
}

TEST(KuObjectTest, RebuildingReplacesEveryOldEntry)
{
    TListOnlyObject object;
    object.BuildPropertyList({"Width", "Height", "Area"});
    object.BuildPropertyList({"Radius"});
    ASSERT_EQ(object.PropertyList.Count(), 1);
    EXPECT_EQ(object.PropertyList.Name(0), "Radius");
    EXPECT_EQ(object.PropertyList.Details(0).Caption(), "Caption of Radius");
}

TEST(KuPropertyDetailsTest, DescriptorKeepsWhatItWasBuiltWith)
{
    const TKuPropertyDetails details("Check for Update", ptBool, putNone, "Check,Ignore", -5, 7);
    EXPECT_EQ(details.Caption(), "Check for Update");
    EXPECT_EQ(details.KuPropertyType(), ptBool);
    EXPECT_EQ(details.KuPropertyUnitType(), putNone);
    EXPECT_EQ(details.Items(), QStringList({"Check", "Ignore"}));
    EXPECT_EQ(details.Min(), -5);
    EXPECT_EQ(details.Max(), 7);
}

TEST(KuPropertyDetailsTest, EnumerationsKeepTheirStoredNumbers)
{
    const std::pair<int, int> numbers[] = {
        {ptNone, 0},     {ptText, 1}, {ptInteger, 2}, {ptFloat, 3}, {ptBool, 4},   {ptColor, 5},
        {ptFontName, 6}, {ptList, 7}, {putNone, 0},   {putUnit, 1}, {putUnit2, 2}, {putDegree, 3},
    };
    for (const auto &[value, number] : numbers)
        EXPECT_EQ(value, number);
}

struct CommaCase {
    const char *Text;
    QStringList Items;
};

class CommaTextTest : public ::testing::TestWithParam<CommaCase> {};

TEST_P(CommaTextTest, ItemsTextIsSplitLikeACommaText)
{
    EXPECT_EQ(TKuPropertyDetails::SplitCommaText(QString::fromUtf8(GetParam().Text)),
              GetParam().Items)
        << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommaTextTest,
    ::testing::Values(CommaCase{"", {}}, CommaCase{"   ", {}},
                      CommaCase{"Check,Ignore", {"Check", "Ignore"}},
                      CommaCase{"Draw,Hide", {"Draw", "Hide"}},
                      // A blank outside quotes ends a part; blanks around a comma belong to it.
                      CommaCase{"Do not check,Ignore", {"Do", "not", "check", "Ignore"}},
                      CommaCase{"a, b", {"a", "b"}}, CommaCase{" a ,  b ", {"a", "b"}},
                      CommaCase{"a\tb", {"a", "b"}},
                      // Quotes keep commas and blanks; a doubled quote is one quote.
                      CommaCase{"\"Do not check\",Ignore", {"Do not check", "Ignore"}},
                      CommaCase{"\"a,b\",c", {"a,b", "c"}},
                      CommaCase{"\"say \"\"hi\"\"\"", {"say \"hi\""}},
                      CommaCase{"\"\",x", {"", "x"}}, CommaCase{"\"open quote", {"open quote"}},
                      CommaCase{"\"ab\"cd", {"ab", "cd"}}, CommaCase{"ab\"cd", {"ab\"cd"}},
                      // Empty parts between and before commas, and one after a final comma.
                      CommaCase{"a,,b", {"a", "", "b"}}, CommaCase{",a", {"", "a"}},
                      CommaCase{"a,", {"a", ""}}, CommaCase{",", {"", ""}}, CommaCase{"a, ", {"a"}},
                      CommaCase{"Grün,Weiß", {"Grün", "Weiß"}}),
    [](const auto &info) { return CaseName(info.param.Text, info.index); });

} // namespace
