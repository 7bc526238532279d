#pragma once

#include <QString>

class QWidget;

// Program-wide utilities: the error box, busy cursors, folders, window placement, version
// texts, temporary names and starting other programs.

// Shows the error box: "<caption> <code>: <message>[\n\n<detail>]\n\n<program> V<version>".
void ReportError(const QString &code, const QString &caption, const QString &message,
                 const QString &detail);

void SetWaitCursor(bool on);
void SetSizeAllCursor(bool on);

// Shows the busy cursor for its lifetime, so an early return cannot leave it on.
class TWaitCursorGuard {
public:
    TWaitCursorGuard() { SetWaitCursor(true); }
    ~TWaitCursorGuard() { SetWaitCursor(false); }
    TWaitCursorGuard(const TWaitCursorGuard &) = delete;
    TWaitCursorGuard &operator=(const TWaitCursorGuard &) = delete;
};

// The settings folder, always ending with "/".
QString GetAppDataFolder();
QString GetIniFileName();
