#include "common/core/commandline.h"
#include "common/core/terminationsignals.h"
#include "common/core/translations.h"
#include "roster/Unit2.h"
#include "roster/core/rosterrecovery.h"
#include "roster/core/rostersettings.h"
#include "roster/platformfonts.h"
#include "roster/rosterpictures.h"
#include "roster/rosterwindows.h"
#include "roster/sessionbusconnector.h"
#include "roster/wizardrecovery.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CommandLine commandLine({QStringLiteral("dutyroll"),
                             QStringLiteral("Patrolia"),
                             QStringLiteral(PROJECT_VERSION),
                             QStringLiteral("Patrolia, a patrol's duty roster wizard."),
                             {}});
    // --help, --version and mistakes are answered without opening the display.
    if (const std::optional<int> status = commandLine.answerEarly(argc, argv))
        return *status;
    // The session bus (for screen readers) and the fonts are made ready on threads
    // of their own while the application connects to the display.
    SessionBusConnector sessionBus;
    FontPreparation fonts(TForm1::kFontFamily, TForm1::kFontPixelSize);
    QApplication application(argc, argv);
    // The toolkit has taken its own options (-style, -platform, ...) out by now.
    if (const std::optional<int> status = commandLine.answer(QApplication::arguments()))
        return *status;
    fonts.applicationCreated();
    Translations::install(QStringLiteral("dutyroll"));
    QApplication::setApplicationName(QStringLiteral("Patrolia"));
    QApplication::setWindowIcon(rosterIcon(QStringLiteral("icon.png")));

    // Both windows work on one settings model. Only the page the wizard opens on
    // is built before its first frame.
    RosterSettings settings;
    createRosterWindows(settings, TForm1::PageBuilding::AfterFirstFrame);
    auto* recovery = new WizardRecovery(
        *Form1, settings, RecoveryStore::defaultFolder(QLatin1String(RosterRecovery::kProgram)));
    // Unsaved work of a run that was ended or killed is offered before the splash.
    recovery->offer();
    // A logout or "kill" ends the run as a close does, without asking anything:
    // the settings and the patrol are stored as always, the roster goes into its
    // recovery copy.
    TerminationSignals terminationSignals;
    terminationSignals.endRunKeeping(recovery->store());

    Form1->show();
    const int result = terminationSignals.exec();
    fonts.wait(); // its thread uses Qt's fonts: done before the application goes
    // Closed by the user: the roster is left behind as after every close.
    if (!terminationSignals.endedBySignal())
        recovery->store().discard();
    delete recovery;
    destroyRosterWindows(settings);
    return result;
}
