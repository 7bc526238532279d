#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Program-wide utilities: the error box, busy cursors, folders, window placement, version
// texts, temporary names and starting other programs.

// Shows the error box: "<caption> <code>: <message>[\n\n<detail>]\n\n<program> V<version>",
// titled with the caption, and returns when the user has closed it. Texts come translated.
void ReportError(const QString &code, const QString &caption, const QString &message,
                 const QString &detail);

// On: remembers the cursor shown now and shows the hourglass; off: shows the remembered cursor.
// There is no nesting: a second "on" before the "off" remembers the hourglass itself.
void SetWaitCursor(bool on);
// The same with the four-way move cursor and a remembered cursor of its own.
void SetSizeAllCursor(bool on);

// Shows the busy cursor for its lifetime, so an early return cannot leave it on. Guards may
// nest (a save inside a close): only the outermost one switches the cursor, since a second
// SetWaitCursor(true) would remember the hourglass itself and leave it on.
class TWaitCursorGuard {
public:
    TWaitCursorGuard()
    {
        if (s_depth++ == 0)
            SetWaitCursor(true);
    }
    ~TWaitCursorGuard()
    {
        if (--s_depth == 0)
            SetWaitCursor(false);
    }
    TWaitCursorGuard(const TWaitCursorGuard &) = delete;
    TWaitCursorGuard &operator=(const TWaitCursorGuard &) = delete;

private:
    static inline int s_depth = 0;
};

// Version items: 0 CompanyName, 1 FileDescription, 2 FileVersion, 3 InternalName,
// 4 LegalCopyright, 5 LegalTrademarks, 6 OriginalFilename, 7 ProductName, 8 ProductVersion,
// 9 Comments; any other number means FileVersion.
QString VersionInfoKey(int item);
// One version item of an existing file; empty when the file carries no such item.
QString ReadVersionInfoItem(const QString &fileName, int item);
// The same for any file name; the empty name means the running program.
QString GetVersionInfo(const QString &fileName, int item);
// The product name, or the program file's name without folder and extension when the file
// carries none; empty when the file does not exist.
QString GetProductName(const QString &fileName = QString());

// The settings folder, always ending with "/". It is not created here.
QString GetAppDataFolder();
// The INI file of the settings folder; its folder is created when the file does not exist.
QString GetIniFileName();

// Writes the window's normal (restored) rectangle as "Top", "Left", "Right", "Bottom" (right
// and bottom exclusive) into the section named after the form's class. Returns false when
// the INI file could not be written; errorText then names the file.
bool SaveFormPlacement(const QWidget *form, QString *errorText = nullptr);
bool SaveFormPlacement(const QWidget *form, const QString &iniFileName,
                       QString *errorText = nullptr);
// Applies the saved rectangle (defaults 10, 10, 810, 610) as the window's normal rectangle,
// keeping its maximised or normal state; does nothing when the INI file does not exist.
void LoadFormPlacement(QWidget *form);
void LoadFormPlacement(QWidget *form, const QString &iniFileName);

// Creates a new empty file "<prefix>_<count>.<extension>" in a folder that only this user can
// read and that is removed when the program ends, and returns its full name; a leading "." of
// the extension is dropped. Empty text when no file could be created.
QString GetUniqueTempFileName(const QString &prefix, const QString &extension);

// Starts the program file as a process of its own, with the arguments passed as they are (no
// shell, no command line to split), and does not wait for it. 0 when it was started, -1 when
// the file does not exist or could not be started.
int RunProgram(const QString &programFile, const QStringList &arguments = QStringList());
