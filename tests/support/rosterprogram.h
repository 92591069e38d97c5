#pragma once

#include "roster/Unit2.h"
#include "roster/Unit3.h"
#include "roster/core/rostersettings.h"
#include "roster/rosterwindows.h"

#include <memory>

/// The settings model of the windows that startRosterProgram() made.
inline std::unique_ptr<RosterSettings> rosterSettings;

/// Makes the wizard and the welcome window over the settings as the program does
/// at start. The wizard's pages are built at once unless \a building says otherwise.
inline void startRosterProgram(TForm1::PageBuilding building = TForm1::PageBuilding::AllAtOnce)
{
    rosterSettings = std::make_unique<RosterSettings>();
    createRosterWindows(*rosterSettings, building);
}

/// Destroys both windows as the program does at its end (they save their settings then).
inline void endRosterProgram()
{
    if (rosterSettings)
        destroyRosterWindows(*rosterSettings);
    rosterSettings.reset();
}
