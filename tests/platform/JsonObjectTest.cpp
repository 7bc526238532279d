#include "platform/JsonObject.h"
#include "common/CaseName.h"

#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <ostream>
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

struct TLongStringCase {
    const char *Name;
    std::string Text;
};

void PrintTo(const TLongStringCase &value, std::ostream *out)
{
    *out << value.Name;
}

std::string Repeated(const std::string &piece, std::size_t length)
{
    std::string text;
    while (text.size() < length)
        text += piece;
    return text;
}

std::string EveryByte()
{
    std::string text;
    for (int round = 0; round < 20; ++round)
        for (int c = 0; c < 256; ++c)
            text += char(c);
    return text;
}

class LongStringWriting : public ::testing::TestWithParam<TLongStringCase> {};

// Long strings (a picture's text) take a writing road of their own; the text in the file is
// the same as RapidJSON's writer gives.
TEST_P(LongStringWriting, GivesTheTextOfTheLibrarysWriter)
{
    rapidjson::Document document(rapidjson::kObjectType);
    TJSONObject json(document, document.GetAllocator());
    json.AddString("Before", "b");
    json.AddUtf8String("ImageData",
                       QByteArrayView(GetParam().Text.data(), qsizetype(GetParam().Text.size())));
    json.AddString("After", "a");
    rapidjson::StringBuffer expected;
    rapidjson::Writer<rapidjson::StringBuffer> writer(expected);
    document.Accept(writer);

    EXPECT_EQ(JsonText::WriteCompact(document), std::string(expected.GetString()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongStringWriting,
    ::testing::Values(TLongStringCase{"Base64Lines",
                                      Repeated(std::string(76, 'Q') + "\r\n", 20000)},
                      TLongStringCase{"EveryByte", EveryByte()},
                      TLongStringCase{"QuotesAndBackslashes", Repeated("\"\\a\\\"", 9000)},
                      TLongStringCase{"EscapeAtTheEnd", std::string(5000, 'x') + "\n"},
                      TLongStringCase{"Utf8Text", Repeated("Gr\xC3\xB6\xC3\x9F"
                                                           "e \xE6\x97\xA5\x7F",
                                                           6000)},
                      TLongStringCase{"NoEscapes", std::string(4096, '+')}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(JsonObjectTest, ParsingInPlaceReadsTheSameValues)
{
    const std::string source =
        R"({"Text":"a\r\nb\u00e4\"","Number":12.50,"List":[-1E3,"x"],"Flag":true})";
    rapidjson::Document copied;
    ASSERT_TRUE(JsonText::Parse(source, copied));
    QByteArray text = QByteArray::fromStdString(source);
    rapidjson::Document inPlace;
    ASSERT_TRUE(JsonText::ParseInPlace(text, inPlace));

    EXPECT_EQ(JsonText::WriteCompact(inPlace), JsonText::WriteCompact(copied));
    const TJSONObject json(inPlace, inPlace.GetAllocator());
    EXPECT_EQ(json.ReadText("Text"), QString::fromUtf8("a\r\nb\xC3\xA4\""));
    EXPECT_EQ(TJSONObject::ScalarUtf8(*json.Find("Text")), QByteArray("a\r\nb\xC3\xA4\""));
    EXPECT_EQ(json.ReadText("Number"), QString("12.50"));
    EXPECT_EQ(TJSONObject::ScalarUtf8(*json.Find("Number")), QByteArray("12.50"));
    QByteArray broken("{\"Text\":\"open");
    EXPECT_FALSE(JsonText::ParseInPlace(broken, inPlace));
    EXPECT_TRUE(inPlace.IsNull());
}

TEST(JsonObjectTest, ParsingInPlaceRefusesTextAfterTheValue)
{
    for (QByteArray text :
         {QByteArray("{} x"), QByteArray("{}\0garbage", 10), QByteArray("{}{}")}) {
        rapidjson::Document document;
        EXPECT_FALSE(JsonText::ParseInPlace(text, document)) << text.toStdString();
        EXPECT_TRUE(document.IsNull());
    }
    QByteArray spaced("{} \r\n\t");
    rapidjson::Document document;
    EXPECT_TRUE(JsonText::ParseInPlace(spaced, document));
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

struct TrailingTextCase {
    const char *Name;
    std::string Text;
    bool Accepted;
};

void PrintTo(const TrailingTextCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TrailingTextTest : public ::testing::TestWithParam<TrailingTextCase> {};

TEST_P(TrailingTextTest, OnlyWhitespaceMayFollowTheValue)
{
    rapidjson::Document document;
    EXPECT_EQ(JsonText::Parse(GetParam().Text, document), GetParam().Accepted);
    EXPECT_EQ(document.IsNull(), !GetParam().Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrailingTextTest,
    ::testing::Values(TrailingTextCase{"Words", R"({"a":1} trailing garbage)", false},
                      TrailingTextCase{"SecondObject", "{}{}", false},
                      TrailingTextCase{"SecondArray", "[1] [2]", false},
                      TrailingTextCase{"SecondNumber", "1 2", false},
                      TrailingTextCase{"Comma", "{},", false},
                      TrailingTextCase{"TextBehindANulCharacter", std::string("{}\0garbage", 10),
                                       false},
                      TrailingTextCase{"NulCharacterAlone", std::string("{}\0", 3), false},
                      TrailingTextCase{"LineBreak", "{}\r\n", true},
                      TrailingTextCase{"BlanksAndTabsAround", " \t{\"a\":[1]} \t\n\n", true},
                      TrailingTextCase{"NothingBehind", "[true]", true}),
    [](const ::testing::TestParamInfo<TrailingTextCase> &info) { return info.param.Name; });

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
