#pragma once

#include <QString>
#include <QStringList>

#include <array>

/// What the roster program keeps between runs beside roster.ini, in a file of
/// its own: the "Fair Duties" and "Remember the Patrol" options and, while the
/// latter is on, the patrol and the three meal lists. Names are kept exactly as
/// entered, whatever their characters. The file is replaced atomically; a
/// missing, foreign or damaged file reads as the defaults (options off, lists
/// empty), never as a failure. A damaged one is never replaced by a save: the
/// settings model moves it aside first (moveAside()).
class PatrolStore {
public:
    static constexpr const char* kFileName = "roster-patrol.dat";

    struct Contents {
        bool fairDuties = false;
        bool rememberPatrol = false;
        QStringList patrol;
        std::array<QStringList, 3> candidates; ///< breakfast, lunch, dinner
        bool operator==(const Contents&) const = default;
    };

    /// The file beside \a settingsPath (the settings file roster.ini).
    static PatrolStore besideSettings(const QString& settingsPath);
    explicit PatrolStore(QString path);

    const QString& path() const { return m_path; }

    enum class State {
        Missing,  ///< nothing under the name
        Read,     ///< read whole
        Damaged,  ///< a file that cannot be read, or whose bytes are no store of ours
        NotAFile, ///< a folder, pipe or device: never opened, never moved
    };
    struct Reading {
        State state = State::Missing;
        Contents contents; ///< the defaults unless state is Read
    };

    /// Reads the file and says how that went.
    Reading read() const;
    /// What the file holds; the defaults when it is missing or damaged.
    Contents load() const { return read().contents; }
    /// Moves a file that could not be read to backupPath(), replacing an earlier
    /// copy there. Returns false when it cannot be moved.
    bool moveAside() const;
    /// Where a file that could not be read is kept: "roster-patrol.dat.bak" beside it.
    QString backupPath() const { return m_path + QStringLiteral(".bak"); }
    /// Replaces the file. Throws Failure("Unable to write to roster-patrol.dat").
    void save(const Contents& contents) const;

    /// The largest file read; a longer one counts as damaged.
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

private:
    QString m_path;
};
