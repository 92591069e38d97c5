#pragma once

#include <vector>

class RandomSource;

/// Draws the cook and the cleanup scout of every meal of an outing so that the
/// whole outing comes out fair:
/// - any two scouts' numbers of duties (cook and cleanup together) differ by at
///   most one, and so do their numbers of cook duties;
/// - with two or more scouts, nobody cooks and cleans up the same meal, and
///   nobody cleans up two meals in a row.
/// Each meal's pair is drawn uniformly among the pairs after which a fair
/// completion of the remaining meals still exists, so the draw never gets
/// stuck. One scout does every job; an empty patrol yields position 0.
class FairDuties {
public:
    FairDuties(int scouts, int meals);

    struct Pair {
        int cook = 0;
        int cleanup = 0;
    };

    /// The next meal's pair: one reseed and one draw over the allowed pairs.
    Pair next(RandomSource& random);

    /// Whether \a cook and \a cleanup at the next meal still leave a fair completion.
    bool allows(int cook, int cleanup) const;

    int mealsLeft() const { return m_meals - m_done; }

private:
    /// Whether the meals left can still be shared fairly, given the duties so far.
    bool canComplete() const;
    void assign(int cook, int cleanup);

    int m_scouts;
    int m_meals;
    int m_done = 0;
    int m_lastCleanup = -1;
    std::vector<int> m_cooks;
    std::vector<int> m_cleanups;
};
