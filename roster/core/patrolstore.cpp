/*
 * Reads and writes the patrol store file. save() serialises the two options and the four name
 * lists into a payload, then frames it after a magic line with the format number and the payload's
 * SHA-256, and hands the bytes to saveFile. read() undoes each layer in reverse order and reports
 * Read only when every check passes; otherwise the contents stay at their defaults and the state
 * is Missing, NotAFile or Damaged. The field order written in save() must match the order read()
 * takes them back.
 */
#include "roster/core/patrolstore.h"

#include "common/core/failure.h"
#include "common/core/regularfile.h"
#include "common/core/savefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cstdio>

namespace {

// The file: a magic line, then in a data stream the format number, the
// contents as bytes and their SHA-256, so that damage anywhere is noticed
// before anything is taken from it.
constexpr char kMagic[] = "Patrolia patrol\n";
// read() rejects a file carrying any other format number.
constexpr quint32 kFormat = 1;
// A fixed stream version makes writing and reading use the same encoding whatever the Qt default
// is.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace

PatrolStore PatrolStore::besideSettings(const QString& settingsPath)
{
    return PatrolStore(QFileInfo(settingsPath).dir().filePath(QLatin1String(kFileName)));
}

PatrolStore::PatrolStore(QString path) : m_path(std::move(path)) {}

PatrolStore::Reading PatrolStore::read() const
{
    Reading reading;
    const QFileInfo info(m_path);
    // A dangling symbolic link does not stop here: not being a regular file, it is reported as
    // NotAFile.
    if (!info.exists() && !info.isSymLink())
        return reading;
    // Anything but a regular file (a pipe, a device) is not opened at all.
    reading.state = info.isFile() ? State::Damaged : State::NotAFile;
    // Each early return from here on keeps the state set above, so a regular file that is too big,
    // cannot be opened or fails a check reads as Damaged.
    if (!info.isFile() || info.size() > kMaxFileSize)
        return reading;
    QFile file(m_path);
    if (!openRegularFile(file))
        return reading;
    // Asking for one byte past the limit catches a file that grew after the size check.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    const qsizetype magicSize = qsizetype(sizeof kMagic - 1);
    if (bytes.size() > kMaxFileSize || !bytes.startsWith(kMagic))
        return reading;

    QDataStream outer(bytes.sliced(magicSize));
    outer.setVersion(kStreamVersion);
    quint32 format = 0;
    QByteArray payload, hash;
    outer >> format >> payload >> hash;
    // The frame must end right after the hash, carry format 1 and a matching hash; trailing bytes
    // count as damage too.
    if (outer.status() != QDataStream::Ok || !outer.atEnd() || format != kFormat ||
        hash != hashOf(payload))
        return reading;

    // Parsed into a local, so a payload that fails halfway leaves reading.contents at the
    // defaults.
    Contents contents;
    QDataStream inner(payload);
    inner.setVersion(kStreamVersion);
    inner >> contents.fairDuties >> contents.rememberPatrol >> contents.patrol;
    for (QStringList& list : contents.candidates)
        inner >> list;
    if (inner.status() != QDataStream::Ok || !inner.atEnd())
        return reading;
    reading.state = State::Read;
    reading.contents = std::move(contents);
    return reading;
}

bool PatrolStore::moveAside() const
{
    // rename() replaces an earlier copy in one step; QFile::rename would refuse it.
    return std::rename(QFile::encodeName(m_path).constData(),
                       QFile::encodeName(backupPath()).constData()) == 0;
}

void PatrolStore::save(const Contents& contents) const
{
    //: %1 is a file's name
    const QString unableToWrite =
        QCoreApplication::translate("PatrolStore", "Unable to write to %1")
            .arg(QLatin1String(kFileName));
    QByteArray payload;
    {
        QDataStream inner(&payload, QIODevice::WriteOnly);
        inner.setVersion(kStreamVersion);
        inner << contents.fairDuties << contents.rememberPatrol << contents.patrol;
        for (const QStringList& list : contents.candidates)
            inner << list;
    }
    QByteArray framed;
    {
        QDataStream outer(&framed, QIODevice::WriteOnly);
        outer.setVersion(kStreamVersion);
        outer << kFormat << payload << hashOf(payload);
    }
    const QByteArray bytes = QByteArray(kMagic) + framed;
    // Creates the file's folder when it does not exist yet.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    try {
        saveFile(
            m_path, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); },
            unableToWrite);
    } catch (const Failure&) {
        // Any Failure from saveFile is replaced by this one message naming the file.
        throw Failure(unableToWrite);
    }
}
