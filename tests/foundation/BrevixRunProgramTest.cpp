#include "foundation/Brevix.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RunProgramTest : public ::testing::Test {
protected:
    QString WriteFile(const QString &name, const QByteArray &text, bool executable)
    {
        const QString fileName = m_folder.filePath(name);
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return fileName;
    }
    QTemporaryDir m_folder;
};

TEST_F(RunProgramTest, MissingProgramFileGivesMinusOne)
{
    EXPECT_EQ(RunProgram(m_folder.filePath("missing"), {}), -1);
}

TEST_F(RunProgramTest, FolderIsNoProgramFile)
{
    EXPECT_EQ(RunProgram(m_folder.path(), {}), -1);
}

TEST_F(RunProgramTest, FileThatCannotBeStartedGivesMinusOne)
{
    EXPECT_EQ(RunProgram(WriteFile("plain.txt", "no program", false), {}), -1);
}

TEST_F(RunProgramTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    const QString output = m_folder.filePath("arguments.txt");
    // Writes its arguments one per line, then renames the file so it appears complete.
    const QString script = WriteFile("record.sh",
                                     "#!/bin/sh\nout=\"$1\"; shift\n"
                                     "printf '%s\\n' \"$@\" > \"$out.part\"\n"
                                     "mv \"$out.part\" \"$out\"\n",
                                     true);
    const QStringList arguments = {"two words", "$HOME", "a;b", "\"quoted\"", ""};

    ASSERT_EQ(RunProgram(script, QStringList{output} + arguments), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(output); }, 10000));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), arguments.join('\n') + "\n");
}

} // namespace
