#include "roster/core/rostercomposition.h"

#include "roster/core/fairduties.h"
#include "roster/core/randomsource.h"
#include "roster/core/rosterdocument.h"
#include "roster/core/rosterinputs.h"

#include <optional>

const char* const RosterComposition::kDayNames[kDays] = {
    //: A day's heading in the roster
    QT_TRANSLATE_NOOP("RosterComposition", "Sunday"),
    QT_TRANSLATE_NOOP("RosterComposition", "Monday"),
    QT_TRANSLATE_NOOP("RosterComposition", "Tuesday"),
    QT_TRANSLATE_NOOP("RosterComposition", "Wednesday"),
    QT_TRANSLATE_NOOP("RosterComposition", "Thursday"),
    QT_TRANSLATE_NOOP("RosterComposition", "Friday"),
    QT_TRANSLATE_NOOP("RosterComposition", "Saturday")};
const char* const RosterComposition::kMealHeaders[kMeals] = {
    //: A meal's heading under a day in the roster, in brackets
    QT_TRANSLATE_NOOP("RosterComposition", "[Breakfast]"),
    //: A meal's heading under a day in the roster, in brackets
    QT_TRANSLATE_NOOP("RosterComposition", "[Lunch]"),
    //: A meal's heading under a day in the roster, in brackets
    QT_TRANSLATE_NOOP("RosterComposition", "[Dinner]")};

RosterComposition::RosterComposition(RandomSource& random, Duties duties)
    : m_random(random), m_duties(duties)
{
}

int RosterComposition::drawScout(const RosterInputs& inputs, int rememberedCleanup)
{
    const int count = inputs.scoutCount();
    m_random.reseed();
    int position = m_random.draw(count);
    // The scout who cleaned up last is drawn once more, without a reseed;
    // whatever the second draw gives is kept.
    if (position == rememberedCleanup)
        position = m_random.draw(count);
    return position;
}

void RosterComposition::compose(RosterInputs& inputs, RosterDocument& document)
{
    using Style = RosterDocument::Style;
    //: A line of the roster: %1 is the scout who cooks the meal
    const auto cookLine = [](const QString& scout) { return tr("Cook: %1").arg(scout); };
    //: A line of the roster: %1 is the scout who cleans up after the meal
    const auto cleanupLine = [](const QString& scout) { return tr("Cleanup: %1").arg(scout); };
    const auto dayLine = [&](int day) {
        document.setStyle(RosterDocument::Bold);
        document.appendLine(tr(kDayNames[day]));
        document.setStyle(Style());
    };
    // One block for each ticked meal of a day: its header, what \a body writes, a blank line.
    const auto mealBlocks = [&](const auto& body) {
        for (int meal = 0; meal < kMeals; ++meal) {
            if (!inputs.isMealTicked(meal))
                continue;
            document.appendLine(tr(kMealHeaders[meal]));
            body(meal);
            document.appendLine(QString());
        }
    };

    document.clear();
    inputs.turnPage();

    document.setStyle(document.style() | RosterDocument::Bold);
    document.appendLine(inputs.title());
    document.appendLine(QString());

    // Duty section.
    int rememberedCleanup = 0;
    std::optional<FairDuties> fair;
    if (m_duties == Duties::Fair) {
        int days = 0, meals = 0;
        for (int day = 0; day < kDays; ++day)
            days += inputs.isDayTicked(day) ? 1 : 0;
        for (int meal = 0; meal < kMeals; ++meal)
            meals += inputs.isMealTicked(meal) ? 1 : 0;
        fair.emplace(inputs.scoutCount(), days * meals);
    }
    for (int day = 0; day < kDays; ++day) {
        if (!inputs.isDayTicked(day))
            continue;
        document.appendLine(QString());
        dayLine(day);
        mealBlocks([&](int) {
            if (fair) {
                const FairDuties::Pair pair = fair->next(m_random);
                document.appendLine(cookLine(inputs.scout(pair.cook)));
                document.appendLine(cleanupLine(inputs.scout(pair.cleanup)));
                return;
            }
            const int cook = drawScout(inputs, rememberedCleanup);
            document.appendLine(cookLine(inputs.scout(cook)));
            const int cleanup = drawScout(inputs, rememberedCleanup);
            document.appendLine(cleanupLine(inputs.scout(cleanup)));
            rememberedCleanup = cleanup;
        });
    }

    // Meals section: only Sunday's block opens with a blank line.
    document.setStyle(RosterDocument::Underline);
    //: The heading of the roster's menu, which draws a meal for each day
    document.appendLine(tr("Meals"));
    for (int day = 0; day < kDays; ++day) {
        if (!inputs.isDayTicked(day))
            continue;
        if (day == 0)
            document.appendLine(QString());
        dayLine(day);
        mealBlocks([&](int meal) {
            m_random.reseed();
            const int drawn = m_random.draw(inputs.candidateCount(meal));
            document.appendLine(inputs.candidate(meal, drawn));
        });
    }
    document.appendLine(QString());

    document.setStyle(RosterDocument::Underline);
    //: A heading in the roster, over the snacks the patrol brings
    document.appendLine(tr("Snacks"));
    document.setStyle(Style());
    document.appendLine(inputs.snacks());
    document.appendLine(QString());

    document.setStyle(RosterDocument::Underline);
    //: A heading in the roster, over the drinks the patrol brings
    document.appendLine(tr("Drinks"));
    document.setStyle(Style());
    document.appendLine(inputs.drinks());
}
