#pragma once

// For as long as a guard lives, a folder in which no new file can be created, or a file that
// cannot be written: read-only for an ordinary user, immutable (ext4 and similar) for root, who
// ignores permissions.

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class UnwritablePath {
public:
    ~UnwritablePath()
    {
        if (!m_locked)
            return;
        if (m_byPermissions)
            QFile::setPermissions(m_path, m_restored);
        else
            SetImmutable(false);
    }
    UnwritablePath(const UnwritablePath &) = delete;
    UnwritablePath &operator=(const UnwritablePath &) = delete;

    // False when this file system offers neither way; the test then cannot run.
    bool Locked() const { return m_locked; }

protected:
    UnwritablePath(const QString &path, QFile::Permissions locked, QFile::Permissions restored,
                   int openFlags)
        : m_path(path), m_restored(restored), m_openFlags(openFlags)
    {
        if (geteuid() != 0) {
            m_locked = QFile::setPermissions(path, locked);
            m_byPermissions = m_locked;
        } else {
            m_locked = SetImmutable(true);
        }
    }

private:
    bool SetImmutable(bool on)
    {
        const int fd = open(QFile::encodeName(m_path).constData(), m_openFlags);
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
    QFile::Permissions m_restored;
    int m_openFlags;
    bool m_locked = false;
    bool m_byPermissions = false;
};

class UnwritableFolder : public UnwritablePath {
public:
    explicit UnwritableFolder(const QString &path)
        : UnwritablePath(path, QFile::ReadOwner | QFile::ExeOwner,
                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner,
                         O_RDONLY | O_DIRECTORY)
    {
    }
};

class UnwritableFile : public UnwritablePath {
public:
    explicit UnwritableFile(const QString &path)
        : UnwritablePath(path, QFile::ReadOwner, QFile::ReadOwner | QFile::WriteOwner, O_RDONLY)
    {
    }
};
