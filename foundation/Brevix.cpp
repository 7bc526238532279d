#include "foundation/Brevix.h"

#include "platform/IniFile.h"
#include "platform/ModalInteraction.h"
#include "platform/VersionResource.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <optional>

// ---- Error box ----

void ReportError(const QString &code, const QString &caption, const QString &message,
                 const QString &detail)
{
    QString text = message;
    if (!detail.isEmpty())
        text += "\n\n" + detail;
    text += "\n\n" + QFileInfo(VersionResource::ProgramFilePath()).fileName() + " V" +
            GetVersionInfo(QString(), 2);
    Modal().ShowMessage(caption, caption + " " + code + ": " + text, TModalIcon::Error);
}

// ---- Busy cursors ----

namespace {

// A cursor shown through these functions; std::nullopt is the default cursor (no override).
using TShownCursor = std::optional<Qt::CursorShape>;

TShownCursor rememberedWaitCursor;
TShownCursor rememberedSizeAllCursor;

// The cursor on the screen is the top of Qt's override stack, or the default when it is empty.
// These functions keep at most one entry there: they change it in place, and pop it when the
// default cursor comes back.
TShownCursor CurrentCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? TShownCursor(cursor->shape()) : std::nullopt;
}

void ShowCursor(TShownCursor cursor)
{
    const bool overridden = QGuiApplication::overrideCursor() != nullptr;
    if (!cursor) {
        if (overridden)
            QGuiApplication::restoreOverrideCursor();
    } else if (overridden) {
        QGuiApplication::changeOverrideCursor(*cursor);
    } else {
        QGuiApplication::setOverrideCursor(*cursor);
    }
}

void SwitchCursor(bool on, Qt::CursorShape shape, TShownCursor &remembered)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return; // no cursor without a graphical application
    if (on) {
        remembered = CurrentCursor();
        ShowCursor(shape);
    } else {
        ShowCursor(remembered);
    }
}

} // namespace

void SetWaitCursor(bool on)
{
    SwitchCursor(on, Qt::WaitCursor, rememberedWaitCursor);
}

void SetSizeAllCursor(bool on)
{
    SwitchCursor(on, Qt::SizeAllCursor, rememberedSizeAllCursor);
}

// ---- Version information ----

QString VersionInfoKey(int item)
{
    static const char *const keys[] = {
        "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
        "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments",
    };
    if (item < 0 || item >= static_cast<int>(std::size(keys)))
        return "FileVersion";
    return keys[item];
}

QString ReadVersionInfoItem(const QString &fileName, int item)
{
    if (!VersionResource::IsProgramFile(fileName))
        return QString(); // only the program file carries version strings
    return VersionResource::ProgramString(VersionInfoKey(item));
}

namespace {

// The empty name stands for the running program's file.
QString FileOrProgram(const QString &fileName)
{
    return fileName.isEmpty() ? VersionResource::ProgramFilePath() : fileName;
}

} // namespace

QString GetVersionInfo(const QString &fileName, int item)
{
    const QString file = FileOrProgram(fileName);
    if (!QFileInfo::exists(file))
        return QString();
    return ReadVersionInfoItem(file, item);
}

QString GetProductName(const QString &fileName)
{
    const QString file = FileOrProgram(fileName);
    if (!QFileInfo::exists(file))
        return QString();
    const QString productName = ReadVersionInfoItem(file, 7);
    if (!productName.isEmpty())
        return productName;
    return QFileInfo(VersionResource::ProgramFilePath()).completeBaseName();
}

// ---- Folders ----

QString GetAppDataFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + "Korvan/" + GetProductName() + "/";
}

QString GetIniFileName()
{
    const QString fileName = GetAppDataFolder() + GetProductName() + ".ini";
    if (!QFileInfo::exists(fileName))
        QDir().mkpath(QFileInfo(fileName).absolutePath()); // a failure shows when writing
    return fileName;
}

// ---- Window placement ----

namespace {

const QString topKey = "Top";
const QString leftKey = "Left";
const QString rightKey = "Right";
const QString bottomKey = "Bottom";

QString SectionOf(const QWidget *form)
{
    return QString::fromLatin1(form->metaObject()->className());
}

// The rectangle of the window when it is neither maximised nor full screen.
QRect RestoredGeometry(const QWidget *form)
{
    const QRect normal = form->normalGeometry();
    return normal.isNull() ? form->geometry() : normal;
}

// The distance between two edges read from the file; edges far apart must not overflow.
int Extent(int from, int to)
{
    const qint64 extent = qint64(to) - qint64(from);
    return static_cast<int>(std::clamp<qint64>(extent, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

void ApplyRestoredGeometry(QWidget *form, const QRect &rectangle)
{
    const Qt::WindowStates state = form->windowState();
    const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(state & enlarged)) {
        form->setGeometry(rectangle);
        return;
    }
    // Qt keeps the restored rectangle of an enlarged window to itself: leave the state for the
    // moment it takes to set the rectangle.
    form->setWindowState(state & ~enlarged);
    form->setGeometry(rectangle);
    form->setWindowState(state);
}

} // namespace

bool SaveFormPlacement(const QWidget *form, QString *errorText)
{
    return SaveFormPlacement(form, GetIniFileName(), errorText);
}

bool SaveFormPlacement(const QWidget *form, const QString &iniFileName, QString *errorText)
{
    if (!QFileInfo::exists(iniFileName))
        QDir().mkpath(QFileInfo(iniFileName).absolutePath());
    IniFile ini(iniFileName);
    const QString section = SectionOf(form);
    const QRect rectangle = RestoredGeometry(form);
    // Right and bottom are the edges just outside the window.
    const bool written =
        ini.IsReadable() && ini.WriteInteger(section, topKey, rectangle.top()) &&
        ini.WriteInteger(section, leftKey, rectangle.left()) &&
        ini.WriteInteger(section, rightKey, rectangle.left() + rectangle.width()) &&
        ini.WriteInteger(section, bottomKey, rectangle.top() + rectangle.height());
    if (!written && errorText)
        *errorText = ini.ErrorText();
    return written;
}

void LoadFormPlacement(QWidget *form)
{
    const QString iniFileName = GetIniFileName();
    if (QFileInfo::exists(iniFileName))
        LoadFormPlacement(form, iniFileName);
}

void LoadFormPlacement(QWidget *form, const QString &iniFileName)
{
    if (!QFileInfo::exists(iniFileName))
        return;
    const IniFile ini(iniFileName);
    const QString section = SectionOf(form);
    const int top = ini.ReadInteger(section, topKey, 10);
    const int left = ini.ReadInteger(section, leftKey, 10);
    const int right = ini.ReadInteger(section, rightKey, 810);
    const int bottom = ini.ReadInteger(section, bottomKey, 610);
    // Applied as saved, even off every screen or with a negative size (shown as empty).
    ApplyRestoredGeometry(form, QRect(left, top, Extent(left, right), Extent(top, bottom)));
}

// ---- Temporary names ----

namespace {

// Created once per run, readable by this user only, removed with its files at the end.
QString PrivateTemporaryFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + "/" + GetProductName() + "-XXXXXX");
    return folder.isValid() ? folder.path() + "/" : QString();
}

// A prefix or extension names a file in the private folder, never another folder.
QString WithoutFolders(QString part)
{
    return part.replace('/', '_');
}

// The steady clock counts from the start of the system.
quint64 MillisecondsSinceStart()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint64>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

} // namespace

QString GetUniqueTempFileName(const QString &prefix, const QString &extension)
{
    const QString folder = PrivateTemporaryFolder();
    if (folder.isEmpty())
        return QString();
    const QString suffix = WithoutFolders(extension.startsWith('.') ? extension.mid(1) : extension);
    const QString stem = folder + WithoutFolders(prefix) + "_";
    // The count is the milliseconds since the system started, counted on while names are taken.
    for (quint64 count = MillisecondsSinceStart();; ++count) {
        const QString fileName = stem + QString::number(count) + "." + suffix;
        QFile file(fileName);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return fileName;
        if (!file.exists())
            return QString(); // not a name clash: the folder refuses new files
    }
}

// ---- Starting programs ----

int RunProgram(const QString &programFile, const QStringList &arguments)
{
    const QFileInfo program(programFile);
    if (!program.isFile())
        return -1;
    // The full path keeps a bare name from being looked up on the search path.
    return QProcess::startDetached(program.absoluteFilePath(), arguments) ? 0 : -1;
}
