#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

/// A small file system of the test's own (tmpfs), to fill up or make read-only
/// as a user's disk may be. Mounting needs root (CAP_SYS_ADMIN); without it
/// isMounted() is false and the test skips. Root ignores the mode bits of a
/// folder, so a read-only folder must be a read-only file system.
class ScratchMount {
public:
    explicit ScratchMount(qint64 bytes = 1024 * 1024)
        : m_options(QByteArray("size=") + QByteArray::number(bytes) + ",mode=0755")
    {
        if (!m_dir.isValid())
            return;
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            m_options.constData()) == 0;
        if (!m_mounted)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool isMounted() const { return m_mounted; }
    /// Why it could not be mounted.
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    /// Makes the file system read-only.
    bool makeReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, m_options.constData()) == 0;
    }

    /// Fills the file system up to \a leftFree bytes (a multiple of the 4 KB page
    /// that tmpfs counts in): the system then writes that much of the next write
    /// and refuses the rest.
    bool fill(qint64 leftFree)
    {
        const QByteArray filler = QFile::encodeName(m_dir.filePath(QStringLiteral(".filler")));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(64 * 1024, 'x');
        qint64 size = 0;
        for (;;) {
            const ssize_t written = ::write(fd, block.constData(), size_t(block.size()));
            if (written <= 0)
                break;
            size += written;
        }
        const bool ok =
            errno == ENOSPC && size >= leftFree && ::ftruncate(fd, off_t(size - leftFree)) == 0;
        ::close(fd);
        return ok;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_options;
    bool m_mounted = false;
    QString m_error;
};
