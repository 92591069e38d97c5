#include "roster/Unit3.h"

#include "common/errorreport.h"
#include "roster/core/rostersettings.h"
#include "roster/formstorage.h"
#include "roster/platformfonts.h"

#include <QCheckBox>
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

TForm3::TForm3(RosterSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings)
{
    installPlatformFonts();
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Preferences"));
    setFont(platformFont("MS Sans Serif", 11));
    setFixedSize(240, kLayoutHeight + kOptionsHeight);
    move(192, 114);

    // Made in the order Tab walks them: Show Welcome, the options, OK.
    //: A check box 225 pixels wide
    JvCheckBox1 = new QCheckBox(tr("Show Welcome Screen"), this);
    JvCheckBox1->setGeometry(8, 8, 225, 17);
    JvCheckBox1->setChecked(true);

    //: A check box 225 pixels wide: share the cooking and cleanup duties evenly
    JvCheckBox2 = new QCheckBox(tr("Fair Duties"), this);
    JvCheckBox2->setGeometry(8, kOptionTop, 225, 17);
    JvCheckBox2->setToolTip(tr("Share cooking and cleanup evenly..."));
    //: A check box 225 pixels wide: keep the patrol's names and meals for the next run
    JvCheckBox3 = new QCheckBox(tr("Remember the Patrol"), this);
    JvCheckBox3->setGeometry(8, kOptionTop + kOptionPitch, 225, 17);
    JvCheckBox3->setToolTip(tr("Keep the patrol and meals for next time..."));

    //: A button 75 pixels wide
    JvButton1 = new QPushButton(tr("OK"), this);
    JvButton1->setGeometry(128, 48 + kOptionsHeight, 75, 25);
    JvButton1->setAutoDefault(false);
    JvButton1->setDefault(false);
    connect(JvButton1, &QPushButton::clicked, this, guarded([this] { JvButton1Click(); }));

    JvFormStorage1 = new FormStorage(this, JvCheckBox1);

    // The boxes show the model and change it; the model stores what changes.
    showSettings();
    connect(&m_settings, &RosterSettings::changed, this, &TForm3::showSettings);
    connect(JvCheckBox1, &QCheckBox::toggled, &m_settings, &RosterSettings::setShowWelcome);
    connect(JvCheckBox2, &QCheckBox::toggled, this,
            [this](bool on) { runHandler([&] { m_settings.setFairDuties(on); }); });
    connect(JvCheckBox3, &QCheckBox::toggled, this,
            [this](bool on) { runHandler([&] { m_settings.setRememberPatrol(on); }); });
    runHandler([this] { FormCreate(); });
}

TForm3::~TForm3()
{
    runHandler([this] { JvFormStorage1->formDestroying(); });
}

void TForm3::FormCreate()
{
    JvFormStorage1->restore();
}

void TForm3::showSettings()
{
    JvCheckBox1->setChecked(m_settings.showWelcome());
    JvCheckBox2->setChecked(m_settings.fairDuties());
    JvCheckBox3->setChecked(m_settings.rememberPatrol());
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
