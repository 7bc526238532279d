// The whole seeds of the settings-file fuzz program are files that the settings read whole.
#include "GlobalSettingsGuard.h"
#include "common/FuzzSeeds.h"
#include "foundation/KuObjectSettingsGlobal.h"
#include "platform/ScriptedModalInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using FuzzSeeds::TSeed;

namespace {

class SettingsSeed : public ::testing::TestWithParam<TSeed> {
protected:
    TGlobalSettingsGuard guard;
    ScriptedModalInteraction modal;
    QTemporaryDir folder;
};

TEST_P(SettingsSeed, IsReadWithoutReport)
{
    TKuObjectSettingsGlobal settings(folder.filePath("veltissettings.json"));
    EXPECT_TRUE(settings.LoadFromFile(GetParam().Path));
    EXPECT_TRUE(modal.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SettingsSeed,
                         ::testing::ValuesIn(FuzzSeeds::WholeInputs("settings_file")),
                         [](const auto &info) { return FuzzSeeds::CaseOf(info.param); });

} // namespace
