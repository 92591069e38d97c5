#pragma once

#include <QCoreApplication>

class RandomSource;
class RosterDocument;
class RosterInputs;

/// Composes the roster: the title, a duty section naming a cook and a cleanup
/// scout for every ticked meal of every ticked day, a menu drawing one meal of
/// each ticked meal type per ticked day, and the snacks and drinks.
///
/// It checks nothing and catches nothing: a failure (an empty list read at
/// position 0, a document that cannot take an append) stops it at once and
/// leaves the lines appended so far in the document.
class RosterComposition {
    Q_DECLARE_TR_FUNCTIONS(RosterComposition)

public:
    /// How cooks and cleanups are drawn: each independently, avoiding the last
    /// cleanup scout once (Random); or fairly over the whole outing (Fair, see
    /// FairDuties), where no first-cook rule applies.
    enum class Duties { Random, Fair };

    explicit RosterComposition(RandomSource& random, Duties duties = Duties::Random);

    void compose(RosterInputs& inputs, RosterDocument& document);

    static constexpr int kDays = 7;
    static constexpr int kMeals = 3;
    /// The day and meal headings of the roster, untranslated (tr() them to show them).
    static const char* const kDayNames[kDays];
    static const char* const kMealHeaders[kMeals];

private:
    int drawScout(const RosterInputs& inputs, int rememberedCleanup);

    RandomSource& m_random;
    Duties m_duties;
};
