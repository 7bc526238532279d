#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Fetches the update information text, compares its version with the program's own and
// downloads the setup program. Requests run one at a time and wait for their answer while the
// event loop keeps the windows painted.
class TAutoUpdater {
public:
    // Major, minor, release, build.
    using TVersion = std::array<std::int32_t, 4>;
    using TProgressEvent = std::function<void()>;

    static constexpr int InfoTimeoutMs = 1000;
    // A stalled download gives up after this long without data.
    static constexpr int DownloadTimeoutMs = 30000;
    // The information text is a few lines; anything longer is not one.
    static constexpr qint64 MaxInfoSize = 1 << 20;

    TAutoUpdater();
    ~TAutoUpdater();
    TAutoUpdater(const TAutoUpdater &) = delete;
    TAutoUpdater &operator=(const TAutoUpdater &) = delete;

    // Reads the own version of the program file (empty: this program) and the information
    // text at the address. False, with ErrorText set, when the request fails, times out, is
    // answered with an error status or a redirect (which is not followed).
    bool ReadInfo(const QString &programFile, const QString &address);
    // "a.b.c.d" into the four components; false for an empty text, which changes nothing.
    static bool ParseVersion(const QString &text, TVersion &version);
    static QString VersionToText(const TVersion &version);
    bool IsNewVersionAvailable() const;
    // Downloads the setup program into a new file of the private temporary folder and returns
    // its name; empty, with ErrorText set, when the download fails or its size is not the
    // announced UpdateFileSize.
    QString Download(const QString &address);
    void HttpWork(qint64 workCount, qint64 contentLength);
    // Takes the fields from an information text as the server sent it.
    void TakeInfoText(const QByteArray &text);
    // The developer tool: writes the information text of the program file (empty: this
    // program). False when there is no version or the file cannot be written.
    static bool WriteInfoFile(const QString &fileToMeasure, const QString &outputFile,
                              const QString &setupAddress, const QString &newsText,
                              const QString &newsAddress);

    QString GetErrorText() const { return ErrorText; }
    QString GetUpdateURL() const { return UpdateURL; }
    QString GetNewVersionInfo() const { return NewVersionInfo; }
    QString GetNewVersionInfoURL() const { return NewVersionInfoURL; }
    QString GetCurrentVersionText() const { return VersionToText(CurrentVersion); }
    QString GetLatestVersionText() const { return VersionToText(LatestVersion); }
    float GetProgress() const { return Progress; }

    std::unique_ptr<QNetworkAccessManager> Http;
    float Progress = 0;
    QString UpdateURL;
    QString NewVersionInfo;
    QString NewVersionInfoURL;
    QString ErrorText;
    TVersion CurrentVersion{};
    TVersion LatestVersion{};
    qint64 UpdateFileSize = 0;
    QString ProxyServer;
    QString ProxyUser;
    QString ProxyPassword;
    int ProxyPort = 0;
    TProgressEvent OnProgress;
    // The setup program is fetched only over HTTPS.
    bool RequireSecureDownload = true;
    // However slowly its answer trickles in, the information request ends after this long.
    int InfoDeadlineMs = 5000;
    // The work the last information text took to read (TUpdateInfoText::Steps).
    qsizetype InfoReadingSteps = 0;

private:
    struct TAnswer {
        bool Ok = false;
        QByteArray Body;
    };
    // GET without following redirects; a body longer than maxSize fails the request, and so
    // does an answer not complete after deadlineMs (0: no deadline).
    TAnswer Get(const QString &address, int timeoutMs, qint64 maxSize, bool reportProgress,
                int deadlineMs = 0);
    void ApplyProxy();
    bool SaveSetupFile(const QByteArray &data, QString &fileName);
};
