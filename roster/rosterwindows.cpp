/*
 * Creates and destroys the wizard and Preferences dialog as a pair: settings are loaded before the
 * windows exist and finished only after both are deleted.
 */
#include "roster/rosterwindows.h"

#include "common/errorreport.h"
#include "roster/Unit3.h"
#include "roster/core/rostersettings.h"

void createRosterWindows(RosterSettings& settings, TForm1::PageBuilding building)
{
    runHandler([&] { settings.load(); });
    Form1 = new TForm1(nullptr, building, &settings);
    Form3 = new TForm3(settings);
    QObject::connect(Form1, &TForm1::preferencesRequested, Form3, [] { Form3->exec(); });
}

void destroyRosterWindows(RosterSettings& settings)
{
    delete Form3;
    delete Form1;
    // Resetting the globals keeps later code from reaching the deleted windows.
    Form3 = nullptr;
    Form1 = nullptr;
    runHandler([&] { settings.finish(); });
}
