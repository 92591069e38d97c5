#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QLockFile;

/// The recovery copies of a program's unsaved work, one per running instance,
/// in a folder of the program's own under $XDG_STATE_HOME (or ~/.local/state).
///
/// An instance's copy is "<pid>-<start time>.recovery", written atomically
/// (saveFile) a short delay after a change, and never while nothing changes.
/// What is kept is taken on the store's thread (the window's), which only
/// copies what it needs; the copy is made into bytes and written on a worker
/// thread of the store's own. Beside each copy lies its lock ("<copy>.lock",
/// QLockFile), held by the instance that writes it: a copy whose lock is free
/// (its instance ended, or was killed) is an orphan, offered at the next start;
/// a copy whose instance runs is never touched by another.
class RecoveryStore : public QObject {
    Q_OBJECT
public:
    /// Makes the copy's bytes; runs on the worker thread. It may hold copies of
    /// the work's parts: it is destroyed on the store's thread.
    using Writer = std::function<QByteArray()>;
    /// Takes what is to be kept, on the store's thread: a writer, or an empty
    /// one when nothing is unsaved (the copy is then removed).
    using Capture = std::function<Writer()>;

    /// How long after a change the copy is written.
    static constexpr int kDelayMs = 2000;

    /// "$XDG_STATE_HOME/<program>", or "~/.local/state/<program>".
    static QString defaultFolder(const QString& program);

    RecoveryStore(QString folder, Capture capture, QObject* parent = nullptr);
    /// Waits for a write under way; the copy and its lock stay or go as left
    /// (the lock is released, so an unremoved copy becomes an orphan).
    ~RecoveryStore() override;

    const QString& folder() const { return m_folder; }
    /// This instance's copy; empty until the first one is written.
    QString path() const { return m_path; }

    /// The work changed: a copy follows within kDelayMs.
    void changed();
    /// Writes the copy now, on this thread, as the work stands (at the end of
    /// a run that may not ask anything); removes it when nothing is unsaved.
    /// Never throws.
    void flush();
    /// Nothing is left to recover (saved, discarded, closed): removes the copy.
    void discard();
    /// Waits until no copy is being written.
    void waitForWrites();

    /// A copy of an instance that is no longer running, locked for this one.
    struct Orphan {
        QString path;
        QDateTime written;
        QByteArray bytes;
    };
    /// The newest orphan in the folder, taken (locked) for this instance, if
    /// any; one that cannot be read is left where it is.
    std::optional<Orphan> takeOrphan();
    /// The taken orphan becomes this instance's own copy, written over from now on.
    void adoptOrphan();
    /// Deletes the taken orphan.
    void discardOrphan();
    /// Leaves the taken orphan for a later start.
    void releaseOrphan();

private:
    struct Job;
    void startWrite();
    void finished(quint64 id);
    bool ensureOwnCopy();
    void removeCopy();

    QString m_folder;
    Capture m_capture;
    QTimer m_delay;
    bool m_unwritten = false;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_orphanPath;
    std::unique_ptr<QLockFile> m_orphanLock;

    // The write under way (at most one).
    std::shared_ptr<Job> m_writing;
    quint64 m_lastJob = 0;
    // Held while a copy is written or removed; a write of an older generation
    // than the store's is dropped (the copy was discarded meanwhile).
    std::mutex m_fileMutex;
    quint64 m_generation = 0;
    QThreadPool m_worker;
};
