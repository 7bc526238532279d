// The update information the update check downloads: any answer is read without fault.
#include "app/AutoUpdater.h"
#include "app/LocalHttpServer.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TLocalHttpServer server;
    const QByteArray answer = FuzzSupport::Bytes(data, size);
    server.AnswerOk(QStringLiteral("/info"), answer);
    TAutoUpdater updater;
    updater.ReadInfo(QString(), server.Url(QStringLiteral("/info")));
    updater.IsNewVersionAvailable();
    TAutoUpdater::TVersion version{};
    TAutoUpdater::ParseVersion(QString::fromUtf8(answer), version);
    return 0;
}
