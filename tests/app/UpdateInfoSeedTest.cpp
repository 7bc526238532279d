// The whole seeds of the update-information fuzz program are answers read to their last line.
#include "LocalHttpServer.h"
#include "app/AutoUpdater.h"
#include "common/FuzzSeeds.h"

#include <gtest/gtest.h>

using FuzzSeeds::TSeed;

namespace {

class UpdateInfoSeed : public ::testing::TestWithParam<TSeed> {};

TEST_P(UpdateInfoSeed, IsReadToItsLastLine)
{
    TLocalHttpServer server;
    server.AnswerOk("/info", GetParam().Bytes());
    TAutoUpdater updater;
    ASSERT_TRUE(updater.ReadInfo(QString(), server.Url("/info")))
        << updater.GetErrorText().toStdString();
    EXPECT_NE(updater.GetLatestVersionText(), "0.0.0.0");
    EXPECT_FALSE(updater.GetUpdateURL().isEmpty());
    EXPECT_FALSE(updater.GetNewVersionInfo().isEmpty());
    EXPECT_FALSE(updater.GetNewVersionInfoURL().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, UpdateInfoSeed,
                         ::testing::ValuesIn(FuzzSeeds::WholeInputs("update_info")),
                         [](const auto &info) { return FuzzSeeds::CaseOf(info.param); });

} // namespace
