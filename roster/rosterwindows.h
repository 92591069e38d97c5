#pragma once

#include "roster/Unit2.h"

class RosterSettings;

/// Reads \a settings (an error box tells of a store that cannot be read), then
/// makes the wizard (Form1) and the Preferences dialog (Form3) over them and
/// wires the two: the one place where the windows meet. Only the wizard's page
/// it opens on is built before its first frame when \a building says so.
void createRosterWindows(RosterSettings& settings, TForm1::PageBuilding building);

/// Destroys both windows as at the program's end (the dialog saves roster.ini),
/// then stores what a failed write left unstored.
void destroyRosterWindows(RosterSettings& settings);
