#pragma once

#include "common/core/recoverystore.h"

#include <QObject>

class RosterSettings;
class TForm1;

/// The wizard's recovery copy: follows the roster editor and the patrol and
/// meal lists, and keeps them (RosterRecovery) a short delay after each change
/// while there is any roster text, or any list entry that "Remember the Patrol"
/// does not keep; with none, there is no copy.
/// The controls are followed from when their pages are built.
class WizardRecovery : public QObject {
    Q_OBJECT
public:
    WizardRecovery(TForm1& form, const RosterSettings& settings, const QString& folder,
                   QObject* parent = nullptr);

    RecoveryStore& store() { return m_store; }

    /// At start: offers the roster of a run that ended with unsaved work
    /// (offerRecovery) and puts it back on Recover. True when it did.
    bool offer();

    /// Puts the roster and the lists of a copy's \a bytes back in the wizard,
    /// on the roster's page. Throws Failure when they are no roster copy.
    void recover(const QByteArray& bytes);

private:
    void follow(int page);
    RecoveryStore::Writer capture() const;

    TForm1& m_form;
    const RosterSettings& m_settings;
    RecoveryStore m_store;
};
