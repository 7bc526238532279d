#include "platform/TextFileSaving.h"

#include "common/UnwritableFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class TextFileSavingTest : public ::testing::Test {
protected:
    QString Path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder;
};

TEST_F(TextFileSavingTest, AsciiTextIsWrittenAsItStands)
{
    ASSERT_TRUE(TextFileSaving::SaveText(Path("a.zlt"), QStringLiteral("{\"Unit\":\"mm\"}\r\n")));
    EXPECT_EQ(ReadAll(Path("a.zlt")), QByteArray("{\"Unit\":\"mm\"}\r\n"));
}

TEST_F(TextFileSavingTest, OtherTextIsWrittenAsUtf8BehindAByteOrderMark)
{
    const QString text = QStringLiteral("{\"Unit\":\"µm\",\"Tag\":\"Größe 日本\"}");
    ASSERT_TRUE(TextFileSaving::SaveText(Path("u.zlt"), text));
    EXPECT_EQ(ReadAll(Path("u.zlt")), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    EXPECT_EQ(TextFileSaving::LoadText(Path("u.zlt")), text);
}

TEST_F(TextFileSavingTest, ReadingTakesUtf8WithoutMarkThenWindows1252)
{
    WriteAll(Path("utf8.txt"), QStringLiteral("µm €").toUtf8());
    EXPECT_EQ(TextFileSaving::LoadText(Path("utf8.txt")), QStringLiteral("µm €"));
    // What the older program wrote in the Windows code page: µ is B5, € is 80.
    WriteAll(Path("ansi.txt"), QByteArray("\xB5m \x80"));
    EXPECT_EQ(TextFileSaving::LoadText(Path("ansi.txt")), QStringLiteral("µm €"));
}

TEST_F(TextFileSavingTest, AMissingFileIsReportedWithItsName)
{
    QString reason;
    EXPECT_FALSE(TextFileSaving::LoadText(Path("missing.zlt"), &reason).has_value());
    EXPECT_TRUE(reason.contains(QLatin1String("missing.zlt")));
    reason.clear();
    EXPECT_FALSE(TextFileSaving::LoadUtf8Text(Path("missing.zlt"), &reason).has_value());
    EXPECT_TRUE(reason.contains(QLatin1String("missing.zlt")));
}

TEST_F(TextFileSavingTest, Utf8LoadingGivesTheTextOfEveryEncodingAsUtf8)
{
    const QString text = QStringLiteral("{\"Tag\":\"Größe µm €\"}\r\n");
    WriteAll(Path("marked.zlt"), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    WriteAll(Path("plain.zlt"), text.toUtf8());
    WriteAll(Path("ansi.zlt"), QByteArray("{\"Tag\":\"Gr\xF6\xDF"
                                          "e \xB5m \x80\"}\r\n"));
    for (const char *name : {"marked.zlt", "plain.zlt", "ansi.zlt"})
        EXPECT_EQ(TextFileSaving::LoadUtf8Text(Path(name)), text.toUtf8()) << name;
}

TEST_F(TextFileSavingTest, AFailedSaveLeavesThePreviousFileAsItWas)
{
    WriteAll(Path("keep.zlt"), QByteArray("previous content"));
    QString reason;
    {
        UnwritableFolder locked(folder.path());
        if (!locked.Locked())
            GTEST_SKIP() << "this file system cannot lock a folder";
        EXPECT_FALSE(TextFileSaving::SaveText(Path("keep.zlt"), QStringLiteral("new"), &reason));
    }
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(ReadAll(Path("keep.zlt")), QByteArray("previous content"));
}

} // namespace
