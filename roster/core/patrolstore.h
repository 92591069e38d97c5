#pragma once

#include <QString>
#include <QStringList>

#include <array>

/// What the roster program keeps between runs beside roster.ini, in a file of
/// its own: the "Fair Duties" and "Remember the Patrol" options and, while the
/// latter is on, the patrol and the three meal lists. Names are kept exactly as
/// entered, whatever their characters. The file is replaced atomically; a
/// missing, foreign or damaged file reads as the defaults (options off, lists
/// empty), never as a failure.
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

    /// What the file holds; the defaults when it is missing or damaged.
    Contents load() const;
    /// Replaces the file. Throws Failure("Unable to write to roster-patrol.dat").
    void save(const Contents& contents) const;

    /// The largest file read; a longer one counts as damaged.
    static constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;

private:
    QString m_path;
};
