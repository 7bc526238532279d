#include "platform/Base64Text.h"

#include <QStringList>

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
    const QString text = Base64Text::EncodeLines(Bytes(120));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 76);
    EXPECT_EQ(lines[1].size(), 76);
    EXPECT_EQ(lines[2].size(), 8);
    EXPECT_FALSE(text.endsWith(QLatin1String("\r\n")));
    EXPECT_EQ(lines.join(QString()), QString::fromLatin1(Bytes(120).toBase64()));
}

TEST(Base64TextTest, ExactlyOneLineHasNoBreak)
{
    // 57 bytes are exactly 76 characters.
    const QString text = Base64Text::EncodeLines(Bytes(57));
    EXPECT_EQ(text.size(), 76);
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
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
}

TEST(Base64TextTest, TextThatIsNotBase64IsRefused)
{
    EXPECT_FALSE(Base64Text::Decode(QStringLiteral("QUJD*")).has_value());
    EXPECT_FALSE(Base64Text::Decode(QStringLiteral("QUJDµ")).has_value());
    EXPECT_EQ(Base64Text::Decode(QStringLiteral("QUJD\r\nRA==")), QByteArray("ABCD"));
}

} // namespace
