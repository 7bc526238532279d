#include "app/AutoUpdater.h"
#include "LocalHttpServer.h"
#include "common/CaseName.h"
#include "foundation/Brevix.h"
#include "platform/Translation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TVersion = TAutoUpdater::TVersion;

struct TParseCase {
    const char *Text;
    TVersion Before;
    bool Result;
    TVersion After;
};

class ParseVersionCases : public ::testing::TestWithParam<TParseCase> {};

TEST_P(ParseVersionCases, ComponentsFollowTheDotsOfTheText)
{
    TVersion version = GetParam().Before;
    EXPECT_EQ(TAutoUpdater::ParseVersion(QString::fromUtf8(GetParam().Text), version),
              GetParam().Result);
    EXPECT_EQ(version, GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseVersionCases,
    ::testing::Values(TParseCase{"3.1.0.0", {9, 9, 9, 9}, true, {3, 1, 0, 0}},
                      TParseCase{"2.1", {9, 9, 9, 9}, true, {2, 1, 9, 9}},
                      TParseCase{"4", {0, 0, 0, 0}, true, {4, 0, 0, 0}},
                      TParseCase{"1.2.3.4.5", {0, 0, 0, 0}, true, {1, 2, 3, 4}},
                      TParseCase{"", {5, 6, 7, 8}, false, {5, 6, 7, 8}},
                      TParseCase{"a.b.c.d", {5, 6, 7, 8}, true, {0, 0, 0, 0}},
                      // Each remainder is cut to 16 characters: the later dots are lost.
                      TParseCase{"1.22222222222222222.3.4", {5, 6, 7, 8}, true, {1, 6, 7, 8}}),
    [](const auto &info) { return CaseName(info.param.Text); });

struct TCompareCase {
    TVersion Current;
    TVersion Latest;
    bool Newer;
};

class NewVersionCases : public ::testing::TestWithParam<TCompareCase> {};

TEST_P(NewVersionCases, FirstDifferingComponentDecidesNumerically)
{
    TAutoUpdater updater;
    updater.CurrentVersion = GetParam().Current;
    updater.LatestVersion = GetParam().Latest;
    EXPECT_EQ(updater.IsNewVersionAvailable(), GetParam().Newer);
}

INSTANTIATE_TEST_SUITE_P(Versions, NewVersionCases,
                         ::testing::Values(TCompareCase{{3, 0, 9, 9}, {3, 0, 10, 0}, true},
                                           TCompareCase{{3, 0, 4, 0}, {3, 1, 0, 0}, true},
                                           TCompareCase{{3, 1, 0, 0}, {3, 1, 0, 0}, false},
                                           TCompareCase{{3, 2, 0, 0}, {3, 1, 9, 9}, false},
                                           TCompareCase{{1, 9, 9, 9}, {2, 0, 0, 0}, true},
                                           TCompareCase{{0, 0, 0, 0}, {0, 0, 0, 1}, true}),
                         [](const auto &info) {
                             return CaseName(TAutoUpdater::VersionToText(info.param.Current), "To",
                                             TAutoUpdater::VersionToText(info.param.Latest));
                         });

TEST(AutoUpdater, VersionTextJoinsTheFourNumbers)
{
    EXPECT_EQ(TAutoUpdater::VersionToText({3, 0, 10, 0}), "3.0.10.0");
}

class AutoUpdaterServer : public ::testing::Test {
protected:
    TLocalHttpServer server;
    TAutoUpdater updater;
};

TEST_F(AutoUpdaterServer, InformationTextFillsTheFields)
{
    server.AnswerOk(
        "/update/veltis/veltis3.upd",
        "LatestVersion=3.1.0.0\r\nUpdateURL=https://host/setup.exe\r\n"
        "UpdateFileSize=123456\r\nnewversioninfocnt=2\r\nNewVersionInfo_1=Faster=better\r\n"
        "NewVersionInfo_2=Fixes\r\nNewVersionInfoURL=https://host/news.html\r\n");
    ASSERT_TRUE(updater.ReadInfo(QString(), server.Url("/update/veltis/veltis3.upd")));
    EXPECT_EQ(updater.GetLatestVersionText(), "3.1.0.0");
    EXPECT_EQ(updater.GetCurrentVersionText(), GetVersionInfo(QString(), 2));
    EXPECT_EQ(updater.GetUpdateURL(), "https://host/setup.exe");
    EXPECT_EQ(updater.UpdateFileSize, 123456);
    EXPECT_EQ(updater.GetNewVersionInfo(), "Faster=better\nFixes\n");
    EXPECT_EQ(updater.GetNewVersionInfoURL(), "https://host/news.html");
    EXPECT_EQ(updater.Http, nullptr) << "the client lives for one request";
}

TEST_F(AutoUpdaterServer, MissingNewsLineAddsOnlyItsLineFeed)
{
    server.AnswerOk("/info", "NewVersionInfoCnt=2\nNewVersionInfo_1=First\n");
    ASSERT_TRUE(updater.ReadInfo(QString(), server.Url("/info")));
    EXPECT_EQ(updater.GetNewVersionInfo(), "First\n\n");
}

TEST_F(AutoUpdaterServer, MissingOrUnreadableValuesGiveZerosAndEmptyTexts)
{
    updater.LatestVersion = {7, 7, 7, 7};
    server.AnswerOk("/info", "LatestVersion=4\nUpdateFileSize=big\nNewVersionInfoCnt=many\n");
    ASSERT_TRUE(updater.ReadInfo(QString(), server.Url("/info")));
    EXPECT_EQ(updater.LatestVersion, (TVersion{4, 7, 7, 7}));
    EXPECT_EQ(updater.UpdateFileSize, -1);
    EXPECT_EQ(updater.GetNewVersionInfo(), "");
    EXPECT_EQ(updater.GetUpdateURL(), "");
}

TEST_F(AutoUpdaterServer, HugeNewsCountDoesNotHang)
{
    server.AnswerOk("/info", "NewVersionInfoCnt=2000000000\nNewVersionInfo_1=Only\n");
    ASSERT_TRUE(updater.ReadInfo(QString(), server.Url("/info")));
    EXPECT_TRUE(updater.GetNewVersionInfo().startsWith("Only\n"));
    EXPECT_LT(updater.GetNewVersionInfo().size(), 10);
}

TEST_F(AutoUpdaterServer, LargestHostileAnswerIsReadInOnePass)
{
    // Empty lines up to the size limit, and a news count far beyond them.
    QByteArray body = "LatestVersion=9.0.0.0\nNewVersionInfoCnt=2000000000\n";
    body += QByteArray(TAutoUpdater::MaxInfoSize - body.size(), '\n');
    ASSERT_EQ(body.size(), TAutoUpdater::MaxInfoSize);
    server.AnswerOk("/info", body);
    ASSERT_TRUE(updater.ReadInfo(QString(), server.Url("/info")));
    EXPECT_EQ(updater.GetLatestVersionText(), "9.0.0.0");
    const qsizetype lines = body.count('\n') + 1; // the empty one after the last line feed
    EXPECT_EQ(updater.GetNewVersionInfo(), QString(lines, QLatin1Char('\n')));
    EXPECT_LE(updater.InfoReadingSteps, 3 * body.size());
}

struct TFailureCase {
    const char *Name;
    QByteArray RawAnswer; // empty: the server never answers
};

class ReadInfoFailures : public ::testing::TestWithParam<TFailureCase> {};

TEST_P(ReadInfoFailures, FailedRequestReportsItsMessageAndFollowsNoRedirect)
{
    TLocalHttpServer server;
    TAutoUpdater updater;
    server.AnswerOk("/moved-here", "LatestVersion=9.9.9.9\n");
    if (!GetParam().RawAnswer.isEmpty())
        server.Answer("/info", GetParam().RawAnswer);
    EXPECT_FALSE(updater.ReadInfo(QString(), server.Url("/info")));
    EXPECT_FALSE(updater.GetErrorText().isEmpty());
    EXPECT_EQ(updater.GetLatestVersionText(), "0.0.0.0");
    EXPECT_EQ(server.RequestedPaths(), QStringList{"/info"});
    EXPECT_EQ(updater.Http, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ReadInfoFailures,
    ::testing::Values(
        TFailureCase{"NotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"},
        TFailureCase{"ServerError",
                     "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n"},
        TFailureCase{"Redirect",
                     "HTTP/1.1 302 Found\r\nLocation: /moved-here\r\nContent-Length: 0\r\n\r\n"},
        TFailureCase{"Silence", ""}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(AutoUpdater, UnreachableServerFails)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    TAutoUpdater updater;
    EXPECT_FALSE(
        updater.ReadInfo(QString(), QStringLiteral("http://127.0.0.1:%1/info").arg(closedPort)));
    EXPECT_FALSE(updater.GetErrorText().isEmpty());
}

TEST_F(AutoUpdaterServer, TricklingInformationTextEndsAtTheDeadline)
{
    // Every byte comes well within the transfer time-out; only the deadline ends the wait.
    server.AnswerTrickling("/info", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", 100);
    updater.InfoDeadlineMs = 1500;
    EXPECT_FALSE(updater.ReadInfo(QString(), server.Url("/info")));
    EXPECT_EQ(updater.GetErrorText(), _("The server did not answer in time."));
    EXPECT_EQ(updater.GetLatestVersionText(), "0.0.0.0");
}

TEST_F(AutoUpdaterServer, OverlongInformationTextIsRefused)
{
    server.AnswerOk("/info", QByteArray(TAutoUpdater::MaxInfoSize + 10, 'x'));
    EXPECT_FALSE(updater.ReadInfo(QString(), server.Url("/info")));
}

class DownloadTest : public AutoUpdaterServer {
protected:
    void SetUp() override { updater.RequireSecureDownload = false; }
    const QByteArray setup = QByteArray(50000, 's');
};

TEST_F(DownloadTest, SetupOfTheAnnouncedSizeIsSavedAndProgressReaches100)
{
    server.AnswerOk("/setup.exe", setup);
    updater.UpdateFileSize = setup.size();
    int progressCalls = 0;
    updater.OnProgress = [&] { ++progressCalls; };
    const QString file = updater.Download(server.Url("/setup.exe"));
    ASSERT_FALSE(file.isEmpty()) << updater.GetErrorText().toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), setup);
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith("update_"));
    EXPECT_TRUE(file.endsWith(".exe"));
    EXPECT_GT(progressCalls, 0);
    EXPECT_FLOAT_EQ(updater.GetProgress(), 100.0f);
}

TEST_F(DownloadTest, AnswerWithoutLengthLeavesProgressAtZero)
{
    server.AnswerOk("/setup.exe", setup, false);
    updater.UpdateFileSize = setup.size();
    int progressCalls = 0;
    updater.OnProgress = [&] { ++progressCalls; };
    EXPECT_FALSE(updater.Download(server.Url("/setup.exe")).isEmpty());
    EXPECT_GT(progressCalls, 0);
    EXPECT_FLOAT_EQ(updater.GetProgress(), 0.0f);
}

struct TRefusedCase {
    const char *Name;
    qint64 AnnouncedSize;
    bool Secure;
    const char *Path;
};

class DownloadRefusals : public DownloadTest, public ::testing::WithParamInterface<TRefusedCase> {};

TEST_P(DownloadRefusals, NothingIsSavedWhenTheSetupCannotBeTrusted)
{
    server.AnswerOk("/setup.exe", setup);
    server.Answer("/missing.exe", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    server.Answer("/moved.exe",
                  "HTTP/1.1 302 Found\r\nLocation: /setup.exe\r\nContent-Length: 0\r\n\r\n");
    updater.UpdateFileSize = GetParam().AnnouncedSize;
    updater.RequireSecureDownload = GetParam().Secure;
    EXPECT_EQ(updater.Download(server.Url(GetParam().Path)), "");
    EXPECT_FALSE(updater.GetErrorText().isEmpty());
    EXPECT_EQ(updater.Http, nullptr);
    EXPECT_LE(server.RequestedPaths().size(), 1) << "a redirect is not followed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadRefusals,
    ::testing::Values(TRefusedCase{"PlainHttp", 50000, true, "/setup.exe"},
                      TRefusedCase{"SizeUnknown", -1, false, "/setup.exe"},
                      TRefusedCase{"SmallerThanAnnounced", 60000, false, "/setup.exe"},
                      TRefusedCase{"LargerThanAnnounced", 40000, false, "/setup.exe"},
                      TRefusedCase{"NotFound", 50000, false, "/missing.exe"},
                      TRefusedCase{"Redirect", 50000, false, "/moved.exe"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(AutoUpdaterServer, WrittenInformationFileReadsBack)
{
    QTemporaryDir folder;
    const QString output = folder.filePath("text.txt");
    ASSERT_TRUE(TAutoUpdater::WriteInfoFile(QString(), output, "https://host/setup_veltis.exe",
                                            "New Version\n- Feature 1\n- Feature 2\n- Feature 3\n",
                                            "https://host/newversion.html"));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("UpdateFileSize=-1\n")) << "an empty name is not measured";
    server.AnswerOk("/info", text);
    ASSERT_TRUE(updater.ReadInfo(QString(), server.Url("/info")));
    EXPECT_EQ(updater.GetLatestVersionText(), updater.GetCurrentVersionText());
    EXPECT_EQ(updater.GetNewVersionInfo(), "New Version\n- Feature 1\n- Feature 2\n- Feature 3\n");
    EXPECT_EQ(updater.GetUpdateURL(), "https://host/setup_veltis.exe");
    EXPECT_EQ(updater.GetNewVersionInfoURL(), "https://host/newversion.html");
}

TEST(AutoUpdater, InformationFileOfAFileWithoutVersionIsNotWritten)
{
    QTemporaryDir folder;
    QFile plain(folder.filePath("plain.bin"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("no version");
    plain.close();
    EXPECT_FALSE(
        TAutoUpdater::WriteInfoFile(plain.fileName(), folder.filePath("out.txt"), "a", "b", "c"));
    EXPECT_FALSE(QFile::exists(folder.filePath("out.txt")));
}

} // namespace
