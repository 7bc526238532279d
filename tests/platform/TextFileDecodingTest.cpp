#include "platform/TextFileDecoding.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct TDecodingCase {
    const char *Name;
    QByteArray Bytes;
};

void PrintTo(const TDecodingCase &value, std::ostream *out)
{
    *out << value.Name;
}

class Utf8Decoding : public ::testing::TestWithParam<TDecodingCase> {};

// The short way for UTF-8 files must give exactly the text of the long way.
TEST_P(Utf8Decoding, GivesTheDecodedTextAsUtf8)
{
    const QByteArray &bytes = GetParam().Bytes;
    EXPECT_EQ(TextFileDecoding::DecodeToUtf8(bytes), TextFileDecoding::Decode(bytes).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decoding,
    ::testing::Values(TDecodingCase{"Empty", QByteArray()},
                      TDecodingCase{"Ascii", "{\"Unit\":\"mm\"}\r\n"},
                      TDecodingCase{"Utf8", "\"Gr\xC3\xB6\xC3\x9F"
                                            "e \xE6\x97\xA5\""},
                      TDecodingCase{"Utf8BehindMark", "\xEF\xBB\xBF\"\xC2\xB5m\""},
                      TDecodingCase{"OnlyTheMark", "\xEF\xBB\xBF"},
                      TDecodingCase{"TwoMarks", "\xEF\xBB\xBF\xEF\xBB\xBFx"},
                      TDecodingCase{"Windows1252", "\xB5m \x80"},
                      TDecodingCase{"Windows1252BehindMark", "\xEF\xBB\xBF\xB5m"},
                      TDecodingCase{"Utf16LittleEndian", QByteArray("\xFF\xFEx\0y\0", 6)},
                      TDecodingCase{"Utf16BigEndian", QByteArray("\xFE\xFF\0x\0y", 6)},
                      TDecodingCase{"EncodedSurrogate", "a\xED\xA0\x80z"},
                      TDecodingCase{"Overlong", "a\xC0\xAFz"},
                      TDecodingCase{"CutSequence", "a\xE2\x82"},
                      TDecodingCase{"Noncharacter", "a\xEF\xBF\xBEz"},
                      TDecodingCase{"BeyondUnicode", "a\xF4\x90\x80\x80z"},
                      TDecodingCase{"NullInside", QByteArray("a\0b", 3)}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(Utf8DecodingTest, Utf8TextIsHandedBackWithoutACopy)
{
    const QByteArray bytes("{\"Tag\":\"\xC3\xA4\"}");
    EXPECT_EQ(TextFileDecoding::DecodeToUtf8(bytes).constData(), bytes.constData());
}

} // namespace
