#pragma once

#include "roster/core/patrolstore.h"
#include "roster/core/rostercomposition.h"

#include <QDialog>

class FormStorage;
class QCheckBox;
class QPushButton;

/// The Preferences dialog: "Show Welcome Screen", kept in roster.ini, and the
/// options "Fair Duties" and "Remember the Patrol", kept with the remembered
/// lists in a file of their own beside it (PatrolStore). Created hidden at
/// start, after the wizard; every way of closing it saves, and so does the
/// end of the program.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    QCheckBox* JvCheckBox1;
    QPushButton* JvButton1;
    FormStorage* JvFormStorage1;
    QCheckBox* JvCheckBox2; ///< "Fair Duties"
    QCheckBox* JvCheckBox3; ///< "Remember the Patrol"

    void FormCreate();
    void JvButton1Click();

    /// How the composition draws duties, as "Fair Duties" says.
    RosterComposition::Duties duties() const;
    /// Writes both options and, while "Remember the Patrol" is on, the wizard's
    /// patrol and meal lists as they stand (else none). Throws Failure.
    void storePatrol();

    const PatrolStore& patrolStore() const { return m_patrolStore; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PatrolStore m_patrolStore;
};

extern TForm3* Form3;
