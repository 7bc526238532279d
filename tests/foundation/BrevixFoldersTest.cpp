#include "foundation/Brevix.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(SettingsFolder, LiesUnderTheConfigFolderInMakerAndProductFoldersAndEndsWithSlash)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_EQ(GetAppDataFolder(), config + "/Korvan/Veltis/");
}

TEST(SettingsFolder, IniFileIsNamedAfterTheProductAndItsFolderIsCreated)
{
    QDir(GetAppDataFolder()).removeRecursively();

    const QString iniFileName = GetIniFileName();

    EXPECT_EQ(iniFileName, GetAppDataFolder() + "Veltis.ini");
    EXPECT_TRUE(QFileInfo(GetAppDataFolder()).isDir());
    EXPECT_FALSE(QFileInfo::exists(iniFileName));
}

} // namespace
