#include "roster/Unit3.h"

#include "common/errorreport.h"
#include "roster/Unit2.h"
#include "roster/formstorage.h"
#include "roster/namelistbox.h"
#include "roster/notebook.h"
#include "roster/platformfonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

TForm3* Form3 = nullptr;

namespace {
// The two options stand between the welcome box and OK, in their own rows: the
// layout's OK moves down by those rows and the dialog grows by them.
constexpr int kOptionTop = 28;
constexpr int kOptionPitch = 20;
constexpr int kOptionsHeight = 2 * kOptionPitch;
constexpr int kLayoutHeight = 77;
} // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_patrolStore(PatrolStore::besideSettings(SettingsFile().path()))
{
    installPlatformFonts();
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Preferences"));
    setFont(platformFont("MS Sans Serif", 11));
    setFixedSize(240, kLayoutHeight + kOptionsHeight);
    move(192, 114);

    // Made in the order Tab walks them: Show Welcome, the options, OK.
    JvCheckBox1 = new QCheckBox(QStringLiteral("Show Welcome Screen"), this);
    JvCheckBox1->setGeometry(8, 8, 225, 17);
    JvCheckBox1->setChecked(true);

    JvCheckBox2 = new QCheckBox(QStringLiteral("Fair Duties"), this);
    JvCheckBox2->setGeometry(8, kOptionTop, 225, 17);
    JvCheckBox2->setToolTip(QStringLiteral("Share cooking and cleanup evenly..."));
    JvCheckBox3 = new QCheckBox(QStringLiteral("Remember the Patrol"), this);
    JvCheckBox3->setGeometry(8, kOptionTop + kOptionPitch, 225, 17);
    JvCheckBox3->setToolTip(QStringLiteral("Keep the patrol and meals for next time..."));

    JvButton1 = new QPushButton(QStringLiteral("OK"), this);
    JvButton1->setGeometry(128, 48 + kOptionsHeight, 75, 25);
    JvButton1->setAutoDefault(false);
    JvButton1->setDefault(false);
    connect(JvButton1, &QPushButton::clicked, this, guarded([this] { JvButton1Click(); }));

    JvFormStorage1 = new FormStorage(this, JvCheckBox1);
    runHandler([this] { FormCreate(); });
}

TForm3::~TForm3()
{
    runHandler([this] { JvFormStorage1->formDestroying(); });
    // The lists as they stand at the end are the ones shown at the next start.
    runHandler([this] { storePatrol(); });
}

void TForm3::FormCreate()
{
    JvFormStorage1->restore();
    if (!JvCheckBox1->isChecked())
        Form1->Notebook1->setPageIndex(1);

    const PatrolStore::Contents kept = m_patrolStore.load();
    JvCheckBox2->setChecked(kept.fairDuties);
    JvCheckBox3->setChecked(kept.rememberPatrol);
    if (kept.rememberPatrol) {
        Form1->ensurePage(TForm1::kListsPage);
        for (const QString& name : kept.patrol)
            Form1->ListBox1->append(name);
        for (int meal = 0; meal < RosterComposition::kMeals; ++meal)
            for (const QString& name : kept.candidates[size_t(meal)])
                Form1->candidateList(meal)->append(name);
    }
}

RosterComposition::Duties TForm3::duties() const
{
    return JvCheckBox2->isChecked() ? RosterComposition::Duties::Fair
                                    : RosterComposition::Duties::Random;
}

void TForm3::storePatrol()
{
    PatrolStore::Contents kept;
    kept.fairDuties = JvCheckBox2->isChecked();
    kept.rememberPatrol = JvCheckBox3->isChecked();
    if (kept.rememberPatrol && Form1) {
        Form1->ensurePage(TForm1::kListsPage);
        kept.patrol = Form1->ListBox1->entries();
        for (int meal = 0; meal < RosterComposition::kMeals; ++meal)
            kept.candidates[size_t(meal)] = Form1->candidateList(meal)->entries();
    }
    m_patrolStore.save(kept);
}

void TForm3::closeEvent(QCloseEvent* event)
{
    runHandler([this] { storePatrol(); });
    QDialog::closeEvent(event);
}

void TForm3::JvButton1Click()
{
    close();
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
    // "OK" is neither default nor cancel button: Escape does nothing, and Enter
    // closes the dialog only while "OK" has the focus.
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == JvButton1)
            JvButton1->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
