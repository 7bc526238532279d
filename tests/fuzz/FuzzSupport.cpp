#include "fuzz/FuzzSupport.h"

#include "platform/ModalInteraction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Answers every question as a cautious user would and shows nothing, so no input waits.
class SilentModalInteraction : public ModalInteraction {
public:
    void ShowMessage(const QString &, const QString &, TModalIcon) override {}
    TModalAnswer AskYesNo(const QString &, const QString &, TModalIcon, TModalAnswer) override
    {
        return TModalAnswer::No;
    }
    TModalAnswer AskYesNoCancel(const QString &, const QString &, TModalIcon, TModalAnswer) override
    {
        return TModalAnswer::Cancel;
    }
    std::optional<TFileDialogResult> AskOpenFileName(const TFileDialogRequest &) override
    {
        return std::nullopt;
    }
    std::optional<TFileDialogResult> AskSaveFileName(const TFileDialogRequest &) override
    {
        return std::nullopt;
    }
    std::optional<QString> AskText(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

QString PrivateFolder;

// A folder of its own for the program: the one named by VELTIS_FUZZ_FOLDER, emptied, so that
// a run sees the same paths each time; otherwise a new temporary one.
QString MakePrivateFolder()
{
    const QString named = qEnvironmentVariable("VELTIS_FUZZ_FOLDER");
    if (named.isEmpty()) {
        static QTemporaryDir temporary;
        return temporary.isValid() ? temporary.path() : QString();
    }
    QDir(named).removeRecursively();
    return QDir().mkpath(named) ? QDir(named).absolutePath() : QString();
}

} // namespace

// Called by libFuzzer once before the first input. The application and the folder stay until
// the program ends; libFuzzer looks for leaks after each input instead.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrivateFolder = MakePrivateFolder();
    if (PrivateFolder.isEmpty())
        std::abort();
    const QString home = PrivateFolder;
    qputenv("HOME", home.toLocal8Bit());
    for (const char *variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = home + "/" + variable;
        QDir().mkpath(folder);
        qputenv(variable, folder.toLocal8Bit());
    }
    QStandardPaths::setTestModeEnabled(true);
    new QApplication(*argc, *argv);
    static SilentModalInteraction silent;
    InstallModalInteraction(&silent);
    return 0;
}

namespace FuzzSupport {

QByteArray Bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

QString PathOf(const QString &name)
{
    return QDir(PrivateFolder).filePath(name);
}

QString InputFile(const std::uint8_t *data, std::size_t size, const QString &name)
{
    const QString path = PathOf(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(Bytes(data, size)) != static_cast<qint64>(size))
        std::abort();
    return path;
}

} // namespace FuzzSupport
