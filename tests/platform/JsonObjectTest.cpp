#include "platform/JsonObject.h"
#include "common/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonObjectTest, PairsAreWrittenInTheOrderTheyWereAdded)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    json.AddString("Zeta", "z");
    json.AddUnsigned("Alpha", 4294956800u);
    json.AddDouble("Middle", 1.0);
    json.AddInteger("Negative", -10496);
    json.AddBool("Flag", true);
    json.AddDoubleText("x", 0.1);
    EXPECT_EQ(JsonText::WriteCompact(document),
              R"({"Zeta":"z","Alpha":4294956800,"Middle":1.0,"Negative":-10496,"Flag":true,)"
              R"("x":"0.10000000000000001"})");
}

TEST(JsonObjectTest, DoublesAreWrittenWithTheFileNumberText)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    json.AddDouble("a", 2);
    json.AddDouble("b", 1e20);
    json.AddDouble("c", 1.5e-5);
    json.AddDouble("d", double(0.3f));
    EXPECT_EQ(JsonText::WriteCompact(document),
              R"({"a":2.0,"b":1.0E20,"c":1.5E-5,"d":0.30000001192092896})");
}

TEST(JsonObjectTest, TextBeyondAsciiIsWrittenAsItIs)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    json.AddString("FontName", QString::fromUtf8("Schrift µ²°"));
    json.AddString("Quote", "a\"b\\c");
    EXPECT_EQ(JsonText::WriteCompact(document),
              std::string(R"({"FontName":"Schrift µ²°","Quote":"a\"b\\c"})"));
}

TEST(JsonObjectTest, ReadingTakesTheFirstOfDuplicateKeys)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(R"({"Size":1,"Other":"x","Size":2})", document));
    TJSONObject json(document, document.GetAllocator());
    EXPECT_EQ(json.ReadText("Size"), QString("1"));
    EXPECT_EQ(json.ReadText("Other"), QString("x"));
    EXPECT_FALSE(json.ReadText("size").has_value()); // names compare with letter case
    EXPECT_FALSE(json.ReadText("Missing").has_value());
}

TEST(JsonObjectTest, ParsedDocumentKeepsKeyOrder)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(R"({"b":1,"a":2,"c":3})", document));
    std::string names;
    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member)
        names += member->name.GetString();
    EXPECT_EQ(names, "bac");
}

struct ScalarCase {
    const char *Json;
    std::optional<QString> Text;
};

class ScalarTextTest : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(ScalarTextTest, ValuesAreReadThroughTheirExactText)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(std::string(R"({"v":)") + GetParam().Json + "}", document));
    const TJSONObject json(document, document.GetAllocator());
    EXPECT_EQ(json.ReadText("v"), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScalarTextTest,
    ::testing::Values(ScalarCase{"1.10", QString("1.10")}, ScalarCase{"-10496", QString("-10496")},
                      ScalarCase{"4294956800", QString("4294956800")},
                      ScalarCase{"123456789012345678901234567890",
                                 QString("123456789012345678901234567890")},
                      ScalarCase{"1.5E-5", QString("1.5E-5")},
                      ScalarCase{R"("12.5")", QString("12.5")}, ScalarCase{"true", QString("true")},
                      ScalarCase{"false", QString("false")}, ScalarCase{"null", QString("null")},
                      ScalarCase{R"("\u00b5m")", QString::fromUtf8("µm")},
                      ScalarCase{"[1]", std::nullopt}, ScalarCase{"{}", std::nullopt}),
    [](const auto &info) { return CaseName(info.param.Json); });

TEST(JsonObjectTest, NumberAndStringFormsReadAsTheSameDouble)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse(R"({"a":12.5,"b":"12.5","c":"x","d":"1e400"})", document));
    const TJSONObject json(document, document.GetAllocator());
    EXPECT_EQ(json.ReadDouble("a"), 12.5);
    EXPECT_EQ(json.ReadDouble("b"), 12.5);
    EXPECT_FALSE(json.ReadDouble("c").has_value());
    EXPECT_FALSE(json.ReadDouble("d").has_value());
}

TEST(JsonObjectTest, BadTextIsRejected)
{
    for (const char *text : {"", "{", R"({"a":})", R"({"a" 1})", "nonsense", R"({"a":1,})"}) {
        rapidjson::Document document;
        EXPECT_FALSE(JsonText::Parse(text, document)) << text;
        EXPECT_TRUE(document.IsNull()) << text;
    }
}

TEST(JsonObjectTest, DeeplyNestedTextIsParsedWithoutExhaustingTheStack)
{
    const int depth = 200000;
    const std::string text = std::string(depth, '[') + std::string(depth, ']');
    rapidjson::Document document;
    EXPECT_TRUE(JsonText::Parse(text, document));
    EXPECT_TRUE(document.IsArray());
    rapidjson::Document broken;
    EXPECT_FALSE(JsonText::Parse(std::string(depth, '['), broken));
}

TEST(JsonObjectTest, FindOnANonObjectFindsNothing)
{
    rapidjson::Document document;
    ASSERT_TRUE(JsonText::Parse("[1,2]", document));
    const TJSONObject json(document, document.GetAllocator());
    EXPECT_EQ(json.Find("a"), nullptr);
}

} // namespace
