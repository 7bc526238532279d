#pragma once

// A folder in which no new file can be created for as long as the guard lives: read-only for
// an ordinary user, immutable (ext4 and similar) for root, who ignores permissions.

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString &path) : m_path(path)
    {
        if (geteuid() != 0) {
            m_locked = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            m_byPermissions = m_locked;
        } else {
            m_locked = SetImmutable(true);
        }
    }
    ~UnwritableFolder()
    {
        if (!m_locked)
            return;
        if (m_byPermissions)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            SetImmutable(false);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    // False when this file system offers neither way; the test then cannot run.
    bool Locked() const { return m_locked; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    QString m_path;
    bool m_locked = false;
    bool m_byPermissions = false;
};
