#include "platform/Base64Text.h"

#include <QByteArrayList>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(i * 37 + 11));
    return bytes;
}

TEST(Base64TextTest, BreaksTheTextIntoLinesOf76CharactersWithCrLf)
{
    // 120 bytes are 160 Base64 characters: two full lines and one of 8.
    const QByteArray text = Base64Text::EncodeLines(Bytes(120));
    const QByteArrayList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], Bytes(120).toBase64().left(76) + '\r');
    EXPECT_EQ(lines[1], Bytes(120).toBase64().mid(76, 76) + '\r');
    EXPECT_EQ(lines[2], Bytes(120).toBase64().mid(152));
    EXPECT_EQ(lines[2].size(), 8);
}

TEST(Base64TextTest, ExactlyOneLineHasNoBreak)
{
    // 57 bytes are exactly 76 characters.
    const QByteArray text = Base64Text::EncodeLines(Bytes(57));
    EXPECT_EQ(text.size(), 76);
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(Base64Text::EncodeLines(QByteArray()).isEmpty());
}

TEST(Base64TextTest, DecodingSkipsLineBreaksOfAnyLength)
{
    const QByteArray bytes = Bytes(500);
    EXPECT_EQ(Base64Text::Decode(Base64Text::EncodeLines(bytes)), bytes);
    QString otherBreaks = QString::fromLatin1(bytes.toBase64());
    otherBreaks.insert(64, QLatin1Char('\n'));
    otherBreaks.insert(10, QLatin1String("\r\n"));
    EXPECT_EQ(Base64Text::Decode(otherBreaks), bytes);
    EXPECT_EQ(Base64Text::Decode(otherBreaks.toLatin1()), bytes);
}

TEST(Base64TextTest, TextThatIsNotBase64IsRefused)
{
    EXPECT_FALSE(Base64Text::Decode(QStringLiteral("QUJD*")).has_value());
    EXPECT_FALSE(Base64Text::Decode(QStringLiteral("QUJDµ")).has_value());
    EXPECT_EQ(Base64Text::Decode(QStringLiteral("QUJD\r\nRA==")), QByteArray("ABCD"));
    EXPECT_FALSE(Base64Text::Decode(QByteArrayView("QUJD*")).has_value());
    EXPECT_FALSE(Base64Text::Decode(QByteArrayView("QUJD\xC2\xB5")).has_value());
    EXPECT_EQ(Base64Text::Decode(QByteArrayView("QUJD\r\n RA==\t")), QByteArray("ABCD"));
}

} // namespace
