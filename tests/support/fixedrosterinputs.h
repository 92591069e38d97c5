/*
 * Answers each RosterInputs query from public fields that a test fills in before use. Scout and
 * candidate lookups go through read(). Days, meals and the meal of a candidate list are indexed
 * with no range check, so a day must be 0 to 6 and a meal 0 to 2.
 */
#pragma once

#include "roster/core/namelist.h"
#include "roster/core/rosterinputs.h"

#include <QString>
#include <QStringList>

/// Roster inputs held in plain fields, as a test or benchmark sets them; a
/// position outside a list fails as the wizard's lists do.
struct FixedRosterInputs final : RosterInputs {
    QString titleText = QStringLiteral("Trail Patrol Roster");
    bool days[7] = {};
    bool meals[3] = {};
    QStringList patrol;
    QStringList candidates[3];
    QString snacksText, drinksText;
    // Counts turnPage() calls; turning a page changes nothing else.
    int pageTurns = 0;

    static QString read(const QStringList& list, int position)
    {
        // A position equal to the size is out of range too: a list of 3 accepts 0 to 2 and throws
        // for 3.
        if (position < 0 || position >= list.size())
            throw listIndexError(position);
        return list[position];
    }
    QString title() const override { return titleText; }
    bool isDayTicked(int day) const override { return days[day]; }
    bool isMealTicked(int meal) const override { return meals[meal]; }
    int scoutCount() const override { return int(patrol.size()); }
    QString scout(int position) const override { return read(patrol, position); }
    int candidateCount(int meal) const override { return int(candidates[meal].size()); }
    QString candidate(int meal, int position) const override
    {
        return read(candidates[meal], position);
    }
    QString snacks() const override { return snacksText; }
    QString drinks() const override { return drinksText; }
    void turnPage() override { ++pageTurns; }
};
