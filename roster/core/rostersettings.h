#pragma once

#include "roster/core/patrolstore.h"
#include "roster/core/rostercomposition.h"
#include "roster/core/settingsfile.h"

#include <QObject>
#include <QStringList>

#include <array>

/// What the roster program keeps between runs, as one model that the wizard and
/// the Preferences dialog both read and change, never each other's controls:
/// the welcome preference of roster.ini, and the options and remembered lists of
/// the patrol store beside it.
///
/// The store is written at each change: the options when one changes, the lists
/// at each change of the patrol or a meal list while "Remember the Patrol" is on.
/// A write takes what it did not change from the store as it then stands, so two
/// running programs never undo each other's work: of two changes to the same
/// part, the later one wins. A program that changed nothing writes nothing.
///
/// roster.ini itself is read and written by the dialog's form storage; the model
/// carries its preference.
class RosterSettings : public QObject {
    Q_OBJECT
public:
    using Lists = std::array<QStringList, 4>; ///< the patrol, then breakfast, lunch, dinner

    /// The settings in \a settings and the store beside it.
    explicit RosterSettings(SettingsFile settings = SettingsFile(), QObject* parent = nullptr);

    /// Reads roster.ini's preference and the store. A store that cannot be read
    /// is moved aside (PatrolStore::backupPath()) and never replaced; then
    /// throws Failure "<store> can not be read. It is kept as <copy>", after
    /// the defaults are in place.
    void load();

    bool showWelcome() const { return m_showWelcome; }
    bool fairDuties() const { return m_fairDuties; }
    bool rememberPatrol() const { return m_rememberPatrol; }
    RosterComposition::Duties duties() const;
    /// The remembered lists, as read at start and changed since.
    const Lists& lists() const { return m_lists; }

    /// Changes of the preference: roster.ini is written by the form storage.
    void setShowWelcome(bool show);
    /// Changes of the options are stored at once; switching "Remember the Patrol"
    /// on stores the lists as they stand, switching it off empties the stored ones.
    /// Throw Failure("Unable to write to roster-patrol.dat"); the change stays,
    /// and the write is tried again at the next change and at the end.
    void setFairDuties(bool fair);
    void setRememberPatrol(bool remember);
    /// The wizard's lists changed: stored at once while the patrol is remembered.
    void setLists(const Lists& lists);

    /// The program ends: writes what a failed write left unstored, if anything.
    void finish();

    const PatrolStore& patrolStore() const { return m_store; }
    const SettingsFile& settingsFile() const { return m_settings; }

signals:
    void changed();

private:
    enum Part { Options = 1, ListsPart = 2 };
    void store(int parts);

    SettingsFile m_settings;
    PatrolStore m_store;
    bool m_showWelcome = true;
    bool m_fairDuties = false;
    bool m_rememberPatrol = false;
    Lists m_lists;
    int m_unstored = 0;       ///< parts whose last write failed
    bool m_storeKept = false; ///< the store could not be read and could not be moved aside
};
