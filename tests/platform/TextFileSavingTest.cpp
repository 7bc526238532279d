#include "platform/TextFileSaving.h"

#include "common/FileSizeLimit.h"
#include "common/UnwritablePath.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What the system says when the file is opened for writing; empty when it can be.
QString SystemRefusalToWrite(const QString &fileName)
{
    const int fd = open(QFile::encodeName(fileName).constData(), O_WRONLY);
    if (fd >= 0) {
        close(fd);
        return QString();
    }
    return QString::fromLocal8Bit(std::strerror(errno));
}

// An existing name the system will not let a save write over.
struct RefusedTargetCase {
    const char *Name;
    bool Folder; // a folder of that name, else a file that cannot be written
};

void PrintTo(const RefusedTargetCase &c, std::ostream *out)
{
    *out << c.Name;
}

class RefusedTarget : public TextFileSavingTest,
                      public ::testing::WithParamInterface<RefusedTargetCase> {};

TEST_P(RefusedTarget, SaveTellsTheSystemsReasonAndKeepsWhatIsThere)
{
    const QString target = Path("target.zlt");
    std::unique_ptr<UnwritableFile> locked;
    if (GetParam().Folder) {
        ASSERT_TRUE(QDir().mkdir(target));
    } else {
        WriteAll(target, QByteArray("previous content"));
        locked = std::make_unique<UnwritableFile>(target);
        if (!locked->Locked())
            GTEST_SKIP() << "this file system cannot lock a file";
    }
    const QString refusal = SystemRefusalToWrite(target);
    ASSERT_FALSE(refusal.isEmpty());

    QString reason;
    EXPECT_FALSE(TextFileSaving::SaveText(target, QStringLiteral("new"), &reason));
    EXPECT_EQ(reason.toStdString(), (target + QLatin1String(": ") + refusal).toStdString());
    locked.reset();
    if (!GetParam().Folder) {
        EXPECT_EQ(ReadAll(target), QByteArray("previous content"));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTarget,
                         ::testing::Values(RefusedTargetCase{"FileThatCannotBeWritten", false},
                                           RefusedTargetCase{"Folder", true}),
                         [](const auto &info) { return std::string(info.param.Name); });

// A disk that fills up part way through a file: a text that fits in the write buffer and one far
// larger than it.
class FullDiskSave : public TextFileSavingTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDiskSave, FailsWithTheSystemsReasonAndKeepsTheOldFile)
{
    WriteAll(Path("keep.zlt"), QByteArray("previous content"));
    const QString text(GetParam(), QLatin1Char('x'));
    QString reason;
    bool saved = true;
    {
        const FileSizeLimit diskFull(100);
        saved = TextFileSaving::SaveText(Path("keep.zlt"), text, &reason);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(reason.contains(FileSizeLimit::Reason())) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QLatin1String("keep.zlt"))) << reason.toStdString();
    EXPECT_EQ(ReadAll(Path("keep.zlt")), QByteArray("previous content"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDiskSave, ::testing::Values(5000, 1 << 20),
                         [](const auto &info) { return "Bytes" + std::to_string(info.param); });

TEST_F(TextFileSavingTest, AFileThatIsNoRegularFileIsWrittenInPlace)
{
    const QString pipe = Path("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(TextFileSaving::SaveBytes(pipe, QByteArray("through the pipe")));
    char received[64] = {};
    const ssize_t count = read(reader, received, sizeof received);
    close(reader);
    EXPECT_EQ(QByteArray(received, int(std::max<ssize_t>(count, 0))), "through the pipe");
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

} // namespace
