/*
 * Paces the writes with a single-shot timer, a one-thread pool and a generation counter. changed
 * marks the work unwritten and starts the timer; startWrite captures a writer on this thread and
 * hands it to the worker; finished, queued back to this thread, drops the job and restarts the
 * timer if changes came meanwhile. flush and discard act at once on this thread, and removeCopy
 * raises the generation under the file mutex so that a job already queued skips its write. Orphans
 * are found by locks that can be taken, then kept, adopted or deleted.
 */
#include "common/core/recoverystore.h"

#include "common/core/regularfile.h"
#include "common/core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

struct RecoveryStore::Job {
    Writer writer;
    QString path;
    // The store's generation when the job was made; the worker compares it with the current one
    // before writing.
    quint64 generation = 0;
    // Lets finished tell this job from one already finished by waitForWrites.
    quint64 id = 0;
};

namespace {

const QString kSuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");

// A lock that only its instance's end frees: however old, a lock of a running
// instance is never taken for stale.
std::unique_ptr<QLockFile> takeLock(const QString& copyPath)
{
    auto lock = std::make_unique<QLockFile>(copyPath + kLockSuffix);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

void writeCopy(const QString& path, const QByteArray& bytes)
{
    saveFile(
        path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); },
        QStringLiteral("Cannot write the recovery copy"));
}

} // namespace

QString RecoveryStore::defaultFolder(const QString& program)
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // As the desktop's folder rules have it: a relative XDG_STATE_HOME is ignored.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + u'/' + program;
}

RecoveryStore::RecoveryStore(QString folder, Capture capture, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_capture(std::move(capture))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &RecoveryStore::startWrite);
    // One thread, so two writes of the copy never run at once.
    m_worker.setMaxThreadCount(1);
    m_worker.setObjectName(QStringLiteral("RecoveryStore"));
}

RecoveryStore::~RecoveryStore()
{
    m_worker.waitForDone();
}

void RecoveryStore::changed()
{
    m_unwritten = true;
    // The timer is not restarted by later changes, so steady typing still gets a copy every
    // kDelayMs; while a write runs it stays off and finished starts it.
    if (!m_writing && !m_delay.isActive())
        m_delay.start();
}

bool RecoveryStore::ensureOwnCopy()
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    // Only the owner may list, enter or write the folder.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Named once: after removeCopy the same path is reused by the next copy.
    if (m_path.isEmpty())
        m_path = QStringLiteral("%1/%2-%3%4")
                     .arg(m_folder)
                     .arg(QCoreApplication::applicationPid())
                     .arg(QDateTime::currentMSecsSinceEpoch())
                     .arg(kSuffix);
    // Fails when another holder has the lock; the write is then skipped and the next change tries
    // again.
    m_lock = takeLock(m_path);
    return bool(m_lock);
}

void RecoveryStore::startWrite()
{
    if (!m_unwritten || m_writing)
        return;
    // Cleared before capturing, so a change heard during the write sets it again and finished
    // schedules another write.
    m_unwritten = false;
    Writer writer = m_capture();
    if (!writer) {
        discard();
        return;
    }
    if (!ensureOwnCopy())
        return;
    // The worker holds only a raw pointer: m_writing keeps the job and its writer alive until
    // finished runs on this thread, after the worker is done with it.
    m_writing = std::make_shared<Job>(Job{std::move(writer), m_path, m_generation, ++m_lastJob});
    Job* job = m_writing.get();
    m_worker.start([this, job] {
        {
            const std::lock_guard guard(m_fileMutex);
            // A removeCopy since this job was made raised the generation, so a discarded copy is
            // not written back.
            if (job->generation == m_generation) {
                try {
                    writeCopy(job->path, job->writer());
                } catch (...) {
                    // The copy stays as it was; the next change tries again.
                }
            }
        }
        const quint64 id = job->id;
        QMetaObject::invokeMethod(
            this, [this, id] { finished(id); }, Qt::QueuedConnection);
    });
}

void RecoveryStore::finished(quint64 id)
{
    // The writer goes on this thread: what it holds may belong to this thread's objects.
    if (!m_writing || m_writing->id != id)
        return;
    m_writing.reset();
    if (m_unwritten && !m_delay.isActive())
        m_delay.start();
}

void RecoveryStore::waitForWrites()
{
    m_worker.waitForDone();
    // The worker is done, but its queued call to finished may not have run yet.
    if (m_writing)
        finished(m_writing->id);
}

void RecoveryStore::flush()
{
    m_delay.stop();
    // Waits first so a job already running cannot write older bytes over the ones written here.
    waitForWrites();
    // Taken anew even without a change heard: what counts as unsaved may have
    // changed since (a copy no longer needed goes).
    m_unwritten = false;
    const Writer writer = m_capture();
    if (!writer) {
        discard();
        return;
    }
    if (!ensureOwnCopy())
        return;
    const std::lock_guard guard(m_fileMutex);
    try {
        writeCopy(m_path, writer());
    } catch (...) {
    }
}

void RecoveryStore::discard()
{
    m_delay.stop();
    m_unwritten = false;
    removeCopy();
}

void RecoveryStore::removeCopy()
{
    {
        const std::lock_guard guard(m_fileMutex);
        // Under the mutex, so a worker either writes before the removal or sees the new generation
        // and skips.
        ++m_generation;
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    // The lock goes only after the copy is removed, so no other instance finds this copy with a
    // free lock.
    m_lock.reset(); // unlocks, and the lock file goes
}

std::optional<RecoveryStore::Orphan> RecoveryStore::takeOrphan()
{
    // Only one orphan is held at a time; a previously taken one is left for a later start.
    releaseOrphan();
    const QDir folder(m_folder);
    // Locks whose copy is gone: an instance killed before its first copy was written.
    for (const QFileInfo& lock : folder.entryInfoList({QLatin1Char('*') + kSuffix + kLockSuffix},
                                                      QDir::Files | QDir::Hidden)) {
        const QString copy = lock.filePath().chopped(kLockSuffix.size());
        if (copy != m_path && !QFileInfo::exists(copy))
            takeLock(copy); // frees a stale lock, or leaves a running instance's
    }
    QFileInfoList copies = folder.entryInfoList({QLatin1Char('*') + kSuffix}, QDir::Files);
    // Newest first, so the first one that can be locked and read is the one offered.
    std::sort(copies.begin(), copies.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    for (const QFileInfo& copy : copies) {
        const QString path = copy.filePath();
        // Only regular files are read: a pipe or folder named like a copy would block or fail.
        if (path == m_path || !isRegularFile(path))
            continue;
        std::unique_ptr<QLockFile> lock = takeLock(path);
        if (!lock)
            continue; // its instance runs
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Orphan orphan{path, copy.lastModified(), file.readAll()};
        // A failed read skips the copy, and its lock is freed as the loop moves on.
        if (file.error() != QFileDevice::NoError)
            continue;
        m_orphanPath = path;
        m_orphanLock = std::move(lock);
        return orphan;
    }
    return std::nullopt;
}

void RecoveryStore::adoptOrphan()
{
    if (!m_orphanLock)
        return;
    // Any own copy is removed and unlocked first; later writes go to the orphan's file under its
    // lock.
    removeCopy();
    m_path = std::exchange(m_orphanPath, {});
    m_lock = std::move(m_orphanLock);
}

void RecoveryStore::discardOrphan()
{
    if (!m_orphanLock)
        return;
    // Deleted while still locked, so no other instance takes it in between.
    QFile::remove(m_orphanPath);
    releaseOrphan();
}

void RecoveryStore::releaseOrphan()
{
    m_orphanLock.reset();
    m_orphanPath.clear();
}
