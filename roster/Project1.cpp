#include "common/core/commandline.h"
#include "roster/Unit2.h"
#include "roster/Unit3.h"
#include "roster/platformfonts.h"
#include "roster/rosterpictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    CommandLine commandLine({QStringLiteral("dutyroll"),
                             QStringLiteral("Patrolia"),
                             QStringLiteral(PROJECT_VERSION),
                             QStringLiteral("Patrolia, a patrol's duty roster wizard."),
                             {}});
    // --help and --version are answered without opening the display.
    if (const std::optional<int> status = commandLine.answerEarly(argc, argv))
        return *status;
    // The font configuration is read while the application connects to the display.
    FontConfigurationReader fontConfiguration;
    QApplication application(argc, argv);
    // The toolkit has taken its own options (-style, -platform, ...) out by now.
    if (const std::optional<int> status = commandLine.answer(QApplication::arguments()))
        return *status;
    QApplication::setApplicationName(QStringLiteral("Patrolia"));
    QApplication::setWindowIcon(rosterIcon(QStringLiteral("icon.png")));
    fontConfiguration.wait();

    // Form3 turns Form1's notebook when the welcome page is switched off, so Form1 comes first.
    Form1 = new TForm1;
    Form3 = new TForm3;
    Form1->show();
    const int result = application.exec();
    delete Form3;
    delete Form1;
    return result;
}
