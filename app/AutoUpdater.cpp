#include "app/AutoUpdater.h"

#include "app/UpdateInfoText.h"
#include "foundation/Brevix.h"
#include "platform/TextFileSaving.h"
#include "platform/Translation.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
QString NewsKey(int index)
{
    return QStringLiteral("NewVersionInfo_%1").arg(index);
}

bool IsTimeout(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError;
}
} // namespace

TAutoUpdater::TAutoUpdater() = default;
TAutoUpdater::~TAutoUpdater() = default;

bool TAutoUpdater::ReadInfo(const QString &programFile, const QString &address)
{
    ParseVersion(GetVersionInfo(programFile, 2), CurrentVersion);
    Http = std::make_unique<QNetworkAccessManager>();
    const TAnswer answer = Get(address, InfoTimeoutMs, MaxInfoSize, false, InfoDeadlineMs);
    Http.reset();
    if (!answer.Ok)
        return false;
    TakeInfoText(answer.Body);
    return true;
}

void TAutoUpdater::TakeInfoText(const QByteArray &text)
{
    const TUpdateInfoText info(text);
    ParseVersion(info.Value(u"LatestVersion"), LatestVersion);
    UpdateURL = info.Value(u"UpdateURL");
    NewVersionInfoURL = info.Value(u"NewVersionInfoURL");
    bool ok = false;
    UpdateFileSize = info.Value(u"UpdateFileSize").toLongLong(&ok);
    if (!ok)
        UpdateFileSize = -1;
    NewVersionInfo = info.NewsText(info.Value(u"NewVersionInfoCnt").toInt());
    InfoReadingSteps = info.Steps();
}

bool TAutoUpdater::ParseVersion(const QString &text, TVersion &version)
{
    if (text.isEmpty())
        return false;
    QString rest = text + QLatin1Char('.');
    for (std::int32_t &component : version) {
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        bool ok = false;
        const int value = rest.left(dot).toInt(&ok);
        component = ok ? value : 0;
        rest = rest.mid(dot + 1, 16);
    }
    return true;
}

QString TAutoUpdater::VersionToText(const TVersion &version)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version[0])
        .arg(version[1])
        .arg(version[2])
        .arg(version[3]);
}

bool TAutoUpdater::IsNewVersionAvailable() const
{
    return std::lexicographical_compare(CurrentVersion.begin(), CurrentVersion.end(),
                                        LatestVersion.begin(), LatestVersion.end());
}

QString TAutoUpdater::Download(const QString &address)
{
    Progress = 0;
    QString fileName;
    const QUrl url(address);
    if (RequireSecureDownload &&
        url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        ErrorText = _("The setup program is only downloaded over a secure (https) address.");
        return fileName;
    }
    if (UpdateFileSize < 1) {
        ErrorText = _("The update information does not give the size of the setup program.");
        return fileName;
    }
    Http = std::make_unique<QNetworkAccessManager>();
    ApplyProxy();
    const TAnswer answer = Get(address, DownloadTimeoutMs, UpdateFileSize, true);
    Http.reset();
    if (!answer.Ok)
        return fileName;
    if (answer.Body.size() != UpdateFileSize) {
        ErrorText = _("The downloaded setup program does not have the announced size.");
        return fileName;
    }
    SaveSetupFile(answer.Body, fileName);
    return fileName;
}

void TAutoUpdater::ApplyProxy()
{
    if (ProxyServer.isEmpty())
        return;
    Http->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, ProxyServer,
                                 static_cast<quint16>(ProxyPort), ProxyUser, ProxyPassword));
}

bool TAutoUpdater::SaveSetupFile(const QByteArray &data, QString &fileName)
{
    const QString name = GetUniqueTempFileName(QStringLiteral("update"), QStringLiteral("exe"));
    if (name.isEmpty()) {
        ErrorText = _("Cannot create the file for the setup program.");
        return false;
    }
    if (!TextFileSaving::SaveBytes(name, data, &ErrorText)) {
        // A partly written setup program is of no use to anyone: it goes.
        QFile::remove(name);
        return false;
    }
    QFile::setPermissions(name,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    fileName = name;
    return true;
}

void TAutoUpdater::HttpWork(qint64 workCount, qint64 contentLength)
{
    if (!OnProgress)
        return;
    if (contentLength >= 1)
        Progress = static_cast<float>(static_cast<double>(workCount) / contentLength * 100.0);
    OnProgress();
}

TAutoUpdater::TAnswer TAutoUpdater::Get(const QString &address, int timeoutMs, qint64 maxSize,
                                        bool reportProgress, int deadlineMs)
{
    TAnswer answer;
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = Http->get(request);
    bool tooLong = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply, [&, reply](qint64 received, qint64) {
            if (received > maxSize) {
                tooLong = true;
                reply->abort();
                return;
            }
            // The announced length, not Qt's total, which is the received
            // count at the end of an answer without one.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (reportProgress)
                HttpWork(received, length.isValid() ? length.toLongLong() : -1);
        });
    // The transfer time-out only measures silence; a trickling answer ends at the deadline.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    if (deadlineMs > 0)
        deadline.start(deadlineMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLong)
        ErrorText = _("The server's answer is longer than expected.");
    else if (IsTimeout(reply->error()))
        ErrorText = _("The server did not answer in time.");
    else if (reply->error() != QNetworkReply::NoError)
        ErrorText = reply->errorString();
    else if (status < 200 || status > 299)
        ErrorText =
            QStringLiteral("HTTP %1 %2")
                .arg(status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    else {
        answer.Ok = true;
        answer.Body = reply->readAll();
    }
    reply->deleteLater();
    return answer;
}

bool TAutoUpdater::WriteInfoFile(const QString &fileToMeasure, const QString &outputFile,
                                 const QString &setupAddress, const QString &newsText,
                                 const QString &newsAddress)
{
    const QString version = GetVersionInfo(fileToMeasure, 2);
    if (version.isEmpty())
        return false;
    QFile measured(fileToMeasure);
    const qint64 size =
        !fileToMeasure.isEmpty() && measured.open(QIODevice::ReadOnly) ? measured.size() : -1;
    QStringList news = newsText.split(QLatin1Char('\n'));
    if (!news.isEmpty() && news.back().isEmpty())
        news.removeLast();

    QStringList lines{QStringLiteral("LatestVersion=") + version,
                      QStringLiteral("UpdateURL=") + setupAddress,
                      QStringLiteral("UpdateFileSize=%1").arg(size),
                      QStringLiteral("NewVersionInfoCnt=%1").arg(news.size())};
    for (int i = 0; i < news.size(); ++i)
        lines.push_back(NewsKey(i + 1) + QLatin1Char('=') + news.at(i));
    lines.push_back(QStringLiteral("NewVersionInfoURL=") + newsAddress);

    return TextFileSaving::SaveBytes(outputFile,
                                     (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}
