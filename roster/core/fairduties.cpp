#include "roster/core/fairduties.h"

#include "roster/core/randomsource.h"

#include <algorithm>
#include <map>
#include <tuple>

FairDuties::FairDuties(int scouts, int meals)
    : m_scouts(std::max(scouts, 0)), m_meals(std::max(meals, 0)), m_cooks(size_t(m_scouts)),
      m_cleanups(size_t(m_scouts))
{
}

// Whether a fair completion exists is decided exactly, without walking the
// meals left one by one. Fair totals are fixed by the outing: with M meals and
// n scouts, every scout cooks M/n or M/n + 1 times (exactly M%n of them the
// more) and has 2M/n or 2M/n + 1 duties (exactly 2M%n of them the more). Pick
// who gets the extra cook and the extra duty; then scout i still owes a_i cook
// and b_i cleanup duties in the R meals left, and those can be placed iff
//   a_i >= 0, b_i >= 0                 (nobody is past the totals),
//   a_i + b_i <= R                     (the meals where i does not clean up take i's cooking),
//   b_i <= ceil(R/2), and b_i <= floor(R/2) for the last cleanup scout
//                                      (cleanups never two in a row, nor right after the last one).
// The first is Hall's condition for matching cooks to meals whose cleanup is
// someone else; the others are the rule for arranging a multiset with no two
// neighbours equal, the last scout standing just before the first meal left.
// So the search is only over who takes the extras: a table of reachable
// (extra cooks, extra duties) counts, scout by scout.
bool FairDuties::canComplete() const
{
    const int n = m_scouts;
    const int left = m_meals - m_done;
    const int cookBase = m_meals / n, extraCooks = m_meals % n;
    const int dutyBase = 2 * m_meals / n, extraDuties = 2 * m_meals % n;
    const int width = extraDuties + 1;
    std::vector<char> reachable(size_t((extraCooks + 1) * width), 0), next(reachable.size());
    reachable[0] = 1;
    for (int i = 0; i < n; ++i) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (int extraCook = 0; extraCook <= 1; ++extraCook) {
            for (int extraDuty = 0; extraDuty <= 1; ++extraDuty) {
                const int cooks = cookBase + extraCook;
                const int cooksOwed = cooks - m_cooks[size_t(i)];
                const int cleanupsOwed = dutyBase + extraDuty - cooks - m_cleanups[size_t(i)];
                const int cleanupCap = i == m_lastCleanup ? left / 2 : (left + 1) / 2;
                if (cooksOwed < 0 || cleanupsOwed < 0 || cooksOwed + cleanupsOwed > left ||
                    cleanupsOwed > cleanupCap)
                    continue;
                for (int x = 0; x + extraCook <= extraCooks; ++x) {
                    for (int y = 0; y + extraDuty <= extraDuties; ++y) {
                        if (reachable[size_t(x * width + y)]) {
                            next[size_t((x + extraCook) * width + y + extraDuty)] = 1;
                            any = true;
                        }
                    }
                }
            }
        }
        if (!any)
            return false;
        reachable.swap(next);
    }
    return reachable.back() != 0;
}

void FairDuties::assign(int cook, int cleanup)
{
    ++m_cooks[size_t(cook)];
    ++m_cleanups[size_t(cleanup)];
    m_lastCleanup = cleanup;
    ++m_done;
}

bool FairDuties::allows(int cook, int cleanup) const
{
    if (m_scouts < 2)
        return cook == 0 && cleanup == 0;
    if (m_done >= m_meals || cook == cleanup || cleanup == m_lastCleanup || cook < 0 ||
        cleanup < 0 || cook >= m_scouts || cleanup >= m_scouts)
        return false;
    FairDuties trial = *this;
    trial.assign(cook, cleanup);
    return trial.canComplete();
}

FairDuties::Pair FairDuties::next(RandomSource& random)
{
    random.reseed();
    if (m_scouts < 2) {
        ++m_done;
        return {};
    }
    // Scouts with the same duties so far, both or neither the last cleanup,
    // are interchangeable: one check per pair of such groups.
    std::map<std::tuple<int, int, bool>, std::vector<int>> groups;
    for (int i = 0; i < m_scouts; ++i)
        groups[{m_cooks[size_t(i)], m_cleanups[size_t(i)], i == m_lastCleanup}].push_back(i);
    struct Choice {
        const std::vector<int>* cooks;
        const std::vector<int>* cleanups;
        int pairs;
    };
    std::vector<Choice> choices;
    int total = 0;
    for (const auto& [cookKey, cooks] : groups) {
        for (const auto& [cleanupKey, cleanups] : groups) {
            const bool same = &cooks == &cleanups;
            const int pairs = int(cooks.size()) * (int(cleanups.size()) - (same ? 1 : 0));
            if (pairs > 0 && allows(cooks.front(), cleanups[same ? 1 : 0])) {
                choices.push_back({&cooks, &cleanups, pairs});
                total += pairs;
            }
        }
    }
    // A fair outing always has a fair completion after at least one pair, so
    // choices are never empty.
    int drawn = random.draw(total);
    for (const Choice& choice : choices) {
        if (drawn >= choice.pairs) {
            drawn -= choice.pairs;
            continue;
        }
        const bool same = choice.cooks == choice.cleanups;
        const int others = int(choice.cleanups->size()) - (same ? 1 : 0);
        const int cookIndex = drawn / others;
        int cleanupIndex = drawn % others;
        if (same && cleanupIndex >= cookIndex)
            ++cleanupIndex;
        const Pair pair{(*choice.cooks)[size_t(cookIndex)],
                        (*choice.cleanups)[size_t(cleanupIndex)]};
        assign(pair.cook, pair.cleanup);
        return pair;
    }
    return {};
}
