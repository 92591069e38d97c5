#pragma once

#include "roster/Unit2.h"
#include "roster/Unit3.h"

/// Makes the wizard and the welcome window as the program does at start: Form3
/// turns Form1's notebook when the welcome page is switched off, so Form1 comes first.
/// The wizard's pages are built at once unless \a building says otherwise.
inline void startRosterProgram(TForm1::PageBuilding building = TForm1::PageBuilding::AllAtOnce)
{
    Form1 = new TForm1(nullptr, building);
    Form3 = new TForm3;
}

/// Destroys both windows as the program does at its end (they save their settings then).
inline void endRosterProgram()
{
    delete Form3;
    delete Form1;
    Form3 = nullptr;
    Form1 = nullptr;
}
