#include "foundation/Brevix.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct TempNameCase {
    const char *Name;
    QString Prefix, Extension;
    QString ExpectedPattern; // of the file name without folder
};

void PrintTo(const TempNameCase &value, std::ostream *out)
{
    *out << value.Name;
}

class TemporaryName : public ::testing::TestWithParam<TempNameCase> {};

TEST_P(TemporaryName, NamesANewEmptyFileInAPrivateFolder)
{
    const QString fileName = GetUniqueTempFileName(GetParam().Prefix, GetParam().Extension);

    const QFileInfo info(fileName);
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
    EXPECT_TRUE(QRegularExpression(GetParam().ExpectedPattern).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    const QFileInfo folder(info.absolutePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                      QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
}

INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryName,
    ::testing::Values(TempNameCase{"Extension", "update", "exe", R"(^update_\d+\.exe$)"},
                      TempNameCase{"ExtensionWithDot", "update", ".exe", R"(^update_\d+\.exe$)"},
                      TempNameCase{"EmptyExtensionEndsWithDot", "pic", "", R"(^pic_\d+\.$)"},
                      TempNameCase{"FolderInPrefixStaysInThePrivateFolder", "../x", "png",
                                   R"(^\.\._x_\d+\.png$)"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(TemporaryNames, CallsInTheSameMillisecondGetDifferentFiles)
{
    const QString first = GetUniqueTempFileName("same", "tmp");
    const QString second = GetUniqueTempFileName("same", "tmp");
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo(first).isFile());
    EXPECT_TRUE(QFileInfo(second).isFile());
    EXPECT_EQ(QFileInfo(first).absolutePath(), QFileInfo(second).absolutePath());
}

} // namespace
