#include "foundation/Brevix.h"

#include "Version.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    const char *Name;
    int Item;
    const char *Key;
    QString Expected;
};

void PrintTo(const VersionCase &value, std::ostream *out)
{
    *out << value.Name;
}

class VersionItem : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionItem, ProgramFileAnswersItsItem)
{
    const VersionCase &versionCase = GetParam();
    EXPECT_EQ(VersionInfoKey(versionCase.Item), QString(versionCase.Key));
    EXPECT_EQ(GetVersionInfo(QString(), versionCase.Item), versionCase.Expected);
    EXPECT_EQ(ReadVersionInfoItem(QCoreApplication::applicationFilePath(), versionCase.Item),
              versionCase.Expected);
}

const QString version = VELTIS_VERSION_TEXT;

INSTANTIATE_TEST_SUITE_P(
    Items, VersionItem,
    ::testing::Values(VersionCase{"CompanyName", 0, "CompanyName", "Korvan"},
                      VersionCase{"FileDescription", 1, "FileDescription", ""},
                      VersionCase{"FileVersion", 2, "FileVersion", version},
                      VersionCase{"InternalName", 3, "InternalName", ""},
                      VersionCase{"LegalCopyright", 4, "LegalCopyright", ""},
                      VersionCase{"LegalTrademarks", 5, "LegalTrademarks", ""},
                      VersionCase{"OriginalFilename", 6, "OriginalFilename", ""},
                      VersionCase{"ProductName", 7, "ProductName", "Veltis"},
                      VersionCase{"ProductVersion", 8, "ProductVersion", version},
                      VersionCase{"Comments", 9, "Comments", ""},
                      VersionCase{"FileVersionItem10", 10, "FileVersion", version},
                      VersionCase{"FileVersionItem11", 11, "FileVersion", version},
                      VersionCase{"FileVersionItemMinus1", -1, "FileVersion", version}),
    [](const auto &info) { return std::string(info.param.Name); });

// An empty file of that name in the folder: a file that carries no version strings.
QString EmptyFile(const QTemporaryDir &folder, const QString &name)
{
    const QString fileName = folder.filePath(name);
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    return fileName;
}

TEST(VersionInfo, FileWithoutVersionStringsAnswersEmptyText)
{
    QTemporaryDir folder;
    const QString other = EmptyFile(folder, "other.bin");

    EXPECT_EQ(GetVersionInfo(other, 2), QString());
    EXPECT_EQ(GetVersionInfo(folder.filePath("missing.bin"), 2), QString());
}

TEST(VersionInfo, ProductNameIsVeltisForTheProgramAndEmptyForAMissingFile)
{
    EXPECT_EQ(GetProductName(), QString("Veltis"));
    QTemporaryDir folder;
    EXPECT_EQ(GetProductName(folder.filePath("missing.exe")), QString());
}

TEST(VersionInfo, FileWithoutProductNameFallsBackToTheProgramFileNameWithoutExtension)
{
    QTemporaryDir folder;
    const QString other = EmptyFile(folder, "tool.v2.bin");

    EXPECT_EQ(GetProductName(other),
              QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

} // namespace
