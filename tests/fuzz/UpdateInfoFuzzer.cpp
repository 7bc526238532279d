// The update information the update check downloads: any answer is read without fault. The
// answer is handed to the updater as a finished download hands it over; the download itself,
// whose timing differs from run to run, is left to the tests with the local server, so that a
// run of fixed length learns the same from every input each time.
#include "app/AutoUpdater.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray answer = FuzzSupport::Bytes(data, size);
    TAutoUpdater updater;
    updater.TakeInfoText(answer);
    updater.IsNewVersionAvailable();
    TAutoUpdater::TVersion version{};
    TAutoUpdater::ParseVersion(QString::fromUtf8(answer), version);
    return 0;
}
