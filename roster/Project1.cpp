#include "roster/Unit2.h"
#include "roster/Unit3.h"
#include "roster/platformfonts.h"
#include "roster/rosterpictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The font configuration is read while the application connects to the display.
    FontConfigurationReader fontConfiguration;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Patrolia"));
    QApplication::setWindowIcon(rosterIcon(QStringLiteral("icon.png")));
    fontConfiguration.wait();

    // Form3 turns Form1's notebook when the welcome page is switched off, so Form1 comes first.
    // Only the page the wizard opens on is built before its first frame.
    Form1 = new TForm1(nullptr, TForm1::PageBuilding::AfterFirstFrame);
    Form3 = new TForm3;
    Form1->show();
    const int result = application.exec();
    delete Form3;
    delete Form1;
    return result;
}
