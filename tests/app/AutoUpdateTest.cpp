#include "app/AutoUpdate.h"
#include "LocalHttpServer.h"
#include "common/CaseName.h"
#include "foundation/Brevix.h"
#include "platform/ScriptedModalInteraction.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AutoUpdateDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.InfoAddress = server.Url("/update/veltis/veltis3.upd");
        dialog.Updater()->RequireSecureDownload = false;
        dialog.StartProgram = [this](const QString &file, const QStringList &arguments) {
            started.push_back(file);
            EXPECT_TRUE(arguments.isEmpty());
            return startResult;
        };
        dialog.RequestTerminate = [this] { ++terminateRequests; };
        dialog.OpenUrl = [this](const QUrl &url) {
            opened.push_back(url);
            return true;
        };
    }
    void ServeInfo(const QString &latestVersion, const QByteArray &extra = QByteArray())
    {
        server.AnswerOk("/update/veltis/veltis3.upd",
                        "LatestVersion=" + latestVersion.toUtf8() + "\nNewVersionInfoCnt=2\n" +
                            "NewVersionInfo_1=Faster\nNewVersionInfo_2=Safer\n" + extra);
    }
    QStringList MemoLines() const { return dialog.MemoInfo->toPlainText().split('\n'); }
    QString OwnVersion() const { return GetVersionInfo(QString(), 2); }

    TLocalHttpServer server;
    TFormAutoUpdate dialog;
    ScriptedModalInteraction modal;
    QStringList started;
    int startResult = 0;
    int terminateRequests = 0;
    QList<QUrl> opened;
};

TEST_F(AutoUpdateDialog, StartsWithEmptyMemoDisabledButtonsAndHiddenBar)
{
    EXPECT_EQ(dialog.windowTitle(), "Check for Updates");
    EXPECT_TRUE(dialog.MemoInfo->toPlainText().isEmpty());
    EXPECT_FALSE(dialog.ButtonUpdate->isEnabled());
    EXPECT_FALSE(dialog.ButtonMoreInfo->isEnabled());
    EXPECT_TRUE(dialog.ProgressBarUpdate->isHidden());
    EXPECT_TRUE(dialog.ButtonGen->isHidden());
}

TEST_F(AutoUpdateDialog, NewerVersionShowsBothVersionsAndNewsAndEnablesTheButtons)
{
    ServeInfo("999.0.0.0");
    EXPECT_TRUE(dialog.CheckForUpdate());
    const QStringList lines = MemoLines();
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "Current Version: " + OwnVersion());
    EXPECT_EQ(lines[1], "Latest Version: 999.0.0.0");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "New Version available: ");
    EXPECT_EQ(lines[4], "Faster");
    EXPECT_EQ(lines[5], "Safer");
    EXPECT_TRUE(dialog.ButtonUpdate->isEnabled());
    EXPECT_TRUE(dialog.ButtonMoreInfo->isEnabled());
}

class UpToDateVersions : public AutoUpdateDialog,
                         public ::testing::WithParamInterface<const char *> {};

TEST_P(UpToDateVersions, EqualOrOlderServerVersionIsNotOffered)
{
    const QString latest = QString(GetParam()).isEmpty() ? OwnVersion() : QString(GetParam());
    ServeInfo(latest);
    EXPECT_FALSE(dialog.CheckForUpdate());
    EXPECT_EQ(MemoLines(),
              (QStringList{"Current Version: " + OwnVersion(), "Latest Version: " + latest, "",
                           "The program is up-to-date."}));
    EXPECT_FALSE(dialog.ButtonUpdate->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Versions, UpToDateVersions, ::testing::Values("", "0.0.0.1"),
                         [](const auto &info) { return CaseName(info.param); });

TEST_F(AutoUpdateDialog, FailedCheckAddsTheMessageWithoutClearingTheMemo)
{
    server.Answer("/update/veltis/veltis3.upd",
                  "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    dialog.MemoInfo->setPlainText("earlier");
    EXPECT_FALSE(dialog.CheckForUpdate());
    const QStringList lines = MemoLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "earlier");
    EXPECT_EQ(lines[1], dialog.Updater()->GetErrorText());
    EXPECT_FALSE(dialog.ButtonUpdate->isEnabled());
    EXPECT_FALSE(dialog.ButtonMoreInfo->isEnabled());
}

TEST_F(AutoUpdateDialog, ConfirmedDownloadStartsTheSetupAndEndsTheProgram)
{
    const QByteArray setup(1000, 's');
    ServeInfo("999.0.0.0",
              "UpdateURL=" + server.Url("/setup.exe").toUtf8() + "\nUpdateFileSize=1000\n");
    server.AnswerOk("/setup.exe", setup);
    ASSERT_TRUE(dialog.CheckForUpdate());
    modal.QueueAnswer(TModalAnswer::Yes);
    dialog.ButtonUpdate->click();
    EXPECT_TRUE(MemoLines().contains("Download completed."));
    const auto questions = modal.CallsOf(ScriptedModalInteraction::TCallKind::YesNo);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].DefaultAnswer, TModalAnswer::Yes);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(QFileInfo(started[0]).size(), setup.size());
    EXPECT_TRUE(QFileInfo(started[0]).isExecutable());
    EXPECT_EQ(terminateRequests, 1);
    EXPECT_TRUE(dialog.ButtonClose->isEnabled());
}

TEST_F(AutoUpdateDialog, DeclinedStartRunsNothingAndKeepsTheProgram)
{
    ServeInfo("999.0.0.0",
              "UpdateURL=" + server.Url("/setup.exe").toUtf8() + "\nUpdateFileSize=3\n");
    server.AnswerOk("/setup.exe", "abc");
    ASSERT_TRUE(dialog.CheckForUpdate());
    modal.QueueAnswer(TModalAnswer::No);
    dialog.ButtonUpdate->click();
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(terminateRequests, 0);
    EXPECT_EQ(modal.CallsOf(ScriptedModalInteraction::TCallKind::YesNo).size(), 1u);
}

TEST_F(AutoUpdateDialog, SetupThatCannotBeStartedDoesNotEndTheProgram)
{
    ServeInfo("999.0.0.0",
              "UpdateURL=" + server.Url("/setup.exe").toUtf8() + "\nUpdateFileSize=3\n");
    server.AnswerOk("/setup.exe", "abc");
    ASSERT_TRUE(dialog.CheckForUpdate());
    modal.QueueAnswer(TModalAnswer::Yes);
    startResult = -1;
    dialog.ButtonUpdate->click();
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(terminateRequests, 0);
}

TEST_F(AutoUpdateDialog, FailedDownloadAddsTheMessageAndHidesTheBar)
{
    ServeInfo("999.0.0.0",
              "UpdateURL=" + server.Url("/missing.exe").toUtf8() + "\nUpdateFileSize=3\n");
    server.Answer("/missing.exe", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    ASSERT_TRUE(dialog.CheckForUpdate());
    dialog.ButtonUpdate->click();
    EXPECT_FALSE(MemoLines().contains("Download completed."));
    EXPECT_EQ(MemoLines().back(), dialog.Updater()->GetErrorText());
    EXPECT_TRUE(dialog.ProgressBarUpdate->isHidden());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(terminateRequests, 0);
    EXPECT_TRUE(modal.Calls().empty());
}

struct TNewsPageCase {
    const char *Address;
    bool Opened;
};

class NewsPages : public AutoUpdateDialog, public ::testing::WithParamInterface<TNewsPageCase> {};

TEST_P(NewsPages, OnlyWebAddressesAreOpened)
{
    ServeInfo("999.0.0.0", QByteArray("NewVersionInfoURL=") + GetParam().Address + "\n");
    ASSERT_TRUE(dialog.CheckForUpdate());
    dialog.ButtonMoreInfo->click();
    ASSERT_EQ(opened.size(), GetParam().Opened ? 1 : 0);
    if (GetParam().Opened) {
        EXPECT_EQ(opened[0].toString(), GetParam().Address);
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, NewsPages,
                         ::testing::Values(TNewsPageCase{"https://host/news.html", true},
                                           TNewsPageCase{"http://host/news.html", true},
                                           TNewsPageCase{"file:///etc/passwd", false},
                                           TNewsPageCase{"/usr/bin/xterm", false},
                                           TNewsPageCase{"", false}),
                         [](const auto &info) { return CaseName(info.param.Address); });

} // namespace
