#include "campsite/Unit1.h"
#include "campsite/core/campsiterecovery.h"
#include "campsite/layouttransfer.h"
#include "common/core/commandline.h"
#include "common/core/terminationsignals.h"
#include "common/core/translations.h"
#include "common/errorreport.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    CommandLine commandLine({QStringLiteral("pitchgrid"), QStringLiteral("Tentwise"),
                             QStringLiteral(PROJECT_VERSION),
                             QStringLiteral("Tentwise, a campsite layout designer."),
                             QStringLiteral("A campsite (.gnd) to open at start.")});
    // --help, --version and mistakes are answered without opening the display.
    if (const std::optional<int> status = commandLine.answerEarly(argc, argv))
        return *status;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tentwise"));
    // The toolkit has taken its own options (-style, -platform, ...) out by now.
    if (const std::optional<int> status = commandLine.answer(QApplication::arguments()))
        return *status;
    Translations::install(QStringLiteral("pitchgrid"));

    Form1 = new TForm1;
    auto* recovery = new CampsiteRecovery(
        *Form1->document(),
        RecoveryStore::defaultFolder(QLatin1String(CampsiteRecovery::kProgram)));
    // Unsaved work of a run that ended without saving it is offered before the splash.
    offerCampsiteRecovery(*recovery, *Form1->document());
    // A logout or "kill" ends the run at once, nobody may be there to answer:
    // unsaved work goes into its recovery copy.
    TerminationSignals terminationSignals;
    terminationSignals.endRunKeeping(recovery->store());

    Form1->show(); // calls Splash before the window appears
    if (const QString file = commandLine.file(); !file.isEmpty()) {
        // Once the window is on screen, as if the user had opened the file.
        QTimer::singleShot(0, Form1, [file] {
            runHandler([&] {
                if (Form1->maySaveChanges())
                    Form1->openCampsite(file);
            });
        });
    }
    const int result = terminationSignals.exec();
    // Closed by the user, who saved or discarded the changes: nothing is left to recover.
    if (!terminationSignals.endedBySignal())
        recovery->store().discard();
    delete recovery;
    delete Form1;
    return result;
}
