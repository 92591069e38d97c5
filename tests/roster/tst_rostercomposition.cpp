/*
 * Tests RosterComposition, FairDuties, ReseedingRandom and RosterDocument with Qt Test.
 * ScriptedRandom feeds fixed draws into a composition. linesOf then renders the resulting
 * QTextDocument as "style|text" lines, so they can be compared with lists built by line(). Seeded
 * ReseedingRandom runs check statistical properties: how often the remembered scout is drawn, and
 * whether the fair duties spread roles evenly, using a chi-square test. FairDuties is checked two
 * ways: against brokenRule, which states the fairness rules directly, and against completesFairly,
 * a backtracking search over every pair. Other tests cover failures on empty lists, seed growth,
 * draw ranges and the document's character capacity.
 */
#include "common/core/failure.h"
#include "roster/core/fairduties.h"
#include "roster/core/randomsource.h"
#include "roster/core/rostercomposition.h"
#include "roster/core/rosterdocument.h"
#include "tests/support/fixedrosterinputs.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace {

/// Draws given in advance; counts the reseeds.
class ScriptedRandom final : public RandomSource {
public:
    // Consumed front to back by draw. Running out throws, so a test that scripts too few draws
    // fails; checking draws.empty() afterwards catches one that scripts too many.
    std::deque<int> draws;
    // Compared by the tests with the number of draws that should each be preceded by a reseed;
    // redraws are not counted.
    int reseeds = 0;
    QList<int> counts; ///< the count of every draw, in order

    // Only counts the call; reseeding never changes the scripted draws.
    void reseed() override { ++reseeds; }
    int draw(int count) override
    {
        // Recorded before any check, so even a draw that then throws appears in counts.
        counts.append(count);
        if (draws.empty())
            throw Failure(QStringLiteral("no scripted draw left"));
        const int position = draws.front();
        draws.pop_front();
        // The range is checked only for a positive count; with count 0 the scripted position is
        // returned unchanged. With count 2, positions 0 and 1 pass, and 2 throws "scripted draw 2
        // outside 0..1".
        if (count > 0 && (position < 0 || position >= count))
            throw Failure(
                QStringLiteral("scripted draw %1 outside 0..%2").arg(position).arg(count - 1));
        return position;
    }
};

// Shorthand for plain, bold and underlined, as used by line(); italic and strike-out have no
// value, so an expected line can never carry them.
enum Style { P, B, U };

// Builds a letter code in the fixed order B, U, I, S, so bold and underlined gives "BU". Bold
// means a weight of at least QFont::Bold. No flag at all gives "P".
QString styleName(const QTextCharFormat& format)
{
    QString name;
    if (format.fontWeight() >= QFont::Bold)
        name += QLatin1Char('B');
    if (format.fontUnderline())
        name += QLatin1Char('U');
    if (format.fontItalic())
        name += QLatin1Char('I');
    if (format.fontStrikeOut())
        name += QLatin1Char('S');
    return name.isEmpty() ? QStringLiteral("P") : name;
}

/// The document as "style|text" lines; the last (empty) block is the line break after the last
/// line.
QStringList linesOf(const QTextDocument& document)
{
    QStringList lines;
    // Every block but the last is one line. The last block is empty when the document ends with a
    // line break. If it has text, it is reported with the "unterminated|" prefix, so a missing
    // final break fails the comparison.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.next().isValid()) {
            if (!block.text().isEmpty())
                lines.append(QStringLiteral("unterminated|") + block.text());
            break;
        }
        // An empty block has no fragments, so its style comes from the block's character format;
        // otherwise the first fragment's format stands for the line.
        const QTextCharFormat format =
            block.text().isEmpty() ? block.charFormat() : block.begin().fragment().charFormat();
        // every fragment of a line carries the same style
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (styleName(it.fragment().charFormat()) != styleName(format))
                lines.append(QStringLiteral("mixed styles in ") + block.text());
        // A mixed-style line adds an extra entry before its own, which makes the line counts
        // differ in the tests.
        lines.append(styleName(format) + QLatin1Char('|') + block.text());
    }
    return lines;
}

// Only B, U and P can be produced; any other style value falls through to "P".
QString line(Style style, const QString& text)
{
    return QLatin1String(style == B ? "B" : style == U ? "U" : "P") + QLatin1Char('|') + text;
}

// Two days, two meals, two scouts. The expected output shows that days[0] and days[1] print as
// Sunday and Monday, and meals[0] and meals[2] as Breakfast and Dinner. The drinks text holds a
// line break, so it yields two lines.
FixedRosterInputs workedExample()
{
    FixedRosterInputs in;
    in.days[0] = in.days[1] = true;
    in.meals[0] = in.meals[2] = true;
    in.patrol = {QStringLiteral("Alex"), QStringLiteral("Jordan")};
    in.candidates[0] = {QStringLiteral("Pancakes")};
    in.candidates[2] = {QStringLiteral("Chili"), QStringLiteral("Tacos")};
    in.snacksText = QStringLiteral("Trail mix");
    in.drinksText = QStringLiteral("Water\nCocoa");
    return in;
}

/// One outing's duties, as drawn.
struct Outing {
    // cooks[m] and cleanups[m] are patrol positions for meal m; both lists are appended together
    // and stay the same length.
    QList<int> cooks, cleanups;
};

/// Which of the fairness rules \a outing breaks for \a scouts scouts; empty when it keeps them all.
QString brokenRule(const Outing& outing, int scouts)
{
    // The meal count comes from cooks alone, relying on cleanups having the same length.
    const int meals = int(outing.cooks.size());
    std::vector<int> cooks(static_cast<size_t>(scouts)), duties(static_cast<size_t>(scouts));
    for (int m = 0; m < meals; ++m) {
        const int cook = outing.cooks[m], cleanup = outing.cleanups[m];
        // A position outside the patrol is reported before any other rule is checked.
        if (cook < 0 || cook >= scouts || cleanup < 0 || cleanup >= scouts)
            return QStringLiteral("meal %1: no such scout").arg(m);
        ++cooks[size_t(cook)];
        ++duties[size_t(cook)];
        ++duties[size_t(cleanup)];
        // With a single scout, one person must take both roles and every cleanup, so the two
        // per-meal rules apply only from two scouts up.
        if (scouts >= 2 && cook == cleanup)
            return QStringLiteral("meal %1: the cook cleans up").arg(m);
        if (scouts >= 2 && m > 0 && cleanup == outing.cleanups[m - 1])
            return QStringLiteral("meal %1: cleans up twice in a row").arg(m);
    }
    // The difference between the largest and smallest count. For example, cook counts {2, 1, 1}
    // give 1 and pass, while {3, 1} give 2 and fail.
    const auto spread = [](const std::vector<int>& counts) {
        const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
        return *high - *low;
    };
    // Cook totals are checked before all duties, so an outing that breaks both rules reports the
    // cook rule.
    if (spread(cooks) > 1)
        return QStringLiteral("cook duties differ by %1").arg(spread(cooks));
    if (spread(duties) > 1)
        return QStringLiteral("duties differ by %1").arg(spread(duties));
    return {};
}

/// Whether the meals after \a sofar can be completed fairly: tried pair by pair.
bool completesFairly(Outing& sofar, int scouts, int meals)
{
    // Base case: a full outing is judged on all rules, including the totals that the pruning
    // skips.
    if (sofar.cooks.size() == meals)
        return brokenRule(sofar, scouts).isEmpty();
    // Depth-first over every cook and cleanup pair. Each pair is appended, tested and removed
    // again, so sofar is always restored before returning and the caller's outing is left
    // unchanged. The recursion runs only when the per-meal rules hold. With one scout, cook !=
    // cleanup never holds, so an unfinished outing yields false; the tests call this only with two
    // or more scouts.
    for (int cook = 0; cook < scouts; ++cook) {
        for (int cleanup = 0; cleanup < scouts; ++cleanup) {
            sofar.cooks.append(cook);
            sofar.cleanups.append(cleanup);
            // Prune on the rules of a single meal; the totals are checked at the end.
            const bool fair =
                (cook != cleanup &&
                 (sofar.cleanups.size() < 2 ||
                  sofar.cleanups.last() != sofar.cleanups[sofar.cleanups.size() - 2]) &&
                 completesFairly(sofar, scouts, meals));
            sofar.cooks.removeLast();
            sofar.cleanups.removeLast();
            if (fair)
                return true;
        }
    }
    return false;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name fetches with QFETCH.
class TestRosterComposition : public QObject {
    Q_OBJECT
private slots:
    // Every duty draw sees count 2 and the meal draws see the list sizes. The cleanup's remembered
    // position starts at 0. A duty draw that hits the remembered position gets one redraw, with no
    // reseed, and the redraw's result stands even when it repeats the position: meal 1's cleanup
    // draws 0, the remembered 0, and the redraw 0 still gives Alex.
    void workedExampleLineByLineAndStyleByStyle()
    {
        FixedRosterInputs in = workedExample();
        ScriptedRandom random;
        // cook 1; cleanup 0 = remembered 0, redraw 0; cook 1; cleanup 1; cook 1 = remembered 1,
        // redraw 0; cleanup 0; cook 1; cleanup 1; then the meals: 0, 1, 0, 0.
        random.draws = {1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0};
        QTextDocument text;
        RosterDocument document(&text);
        // The leftover line must not appear in the output, because composing replaces the
        // document's contents.
        document.appendLine(QStringLiteral("an old roster the composition replaces"));
        RosterComposition(random).compose(in, document);

        const QStringList expected = {line(B, "Trail Patrol Roster"),
                                      line(B, ""),
                                      line(B, ""),
                                      line(B, "Sunday"),
                                      line(P, "[Breakfast]"),
                                      line(P, "Cook: Jordan"),
                                      line(P, "Cleanup: Alex"),
                                      line(P, ""),
                                      line(P, "[Dinner]"),
                                      line(P, "Cook: Jordan"),
                                      line(P, "Cleanup: Jordan"),
                                      line(P, ""),
                                      line(P, ""),
                                      line(B, "Monday"),
                                      line(P, "[Breakfast]"),
                                      line(P, "Cook: Alex"),
                                      line(P, "Cleanup: Alex"),
                                      line(P, ""),
                                      line(P, "[Dinner]"),
                                      line(P, "Cook: Jordan"),
                                      line(P, "Cleanup: Jordan"),
                                      line(P, ""),
                                      line(U, "Meals"),
                                      line(U, ""),
                                      line(B, "Sunday"),
                                      line(P, "[Breakfast]"),
                                      line(P, "Pancakes"),
                                      line(P, ""),
                                      line(P, "[Dinner]"),
                                      line(P, "Tacos"),
                                      line(P, ""),
                                      line(B, "Monday"),
                                      line(P, "[Breakfast]"),
                                      line(P, "Pancakes"),
                                      line(P, ""),
                                      line(P, "[Dinner]"),
                                      line(P, "Chili"),
                                      line(P, ""),
                                      line(P, ""),
                                      line(U, "Snacks"),
                                      line(P, "Trail mix"),
                                      line(P, ""),
                                      line(U, "Drinks"),
                                      line(P, "Water"),
                                      line(P, "Cocoa")};
        const QStringList actual = linesOf(text);
        QCOMPARE(actual.size(), expected.size());
        // Each entry is prefixed with its number so that a failure shows which line differs.
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(QStringLiteral("%1: %2").arg(i + 1).arg(actual[i]),
                     QStringLiteral("%1: %2").arg(i + 1).arg(expected[i]));
        // The plain text ends with a break, matching the empty final block that linesOf skips.
        QVERIFY(text.toPlainText().endsWith(QStringLiteral("Cocoa\n")));

        QVERIFY(random.draws.empty());
        // 14 scripted draws minus the 2 redraws leaves 12 reseeds.
        QCOMPARE(random.reseeds, 12); // every cook, cleanup and meal draw; never the redraws
        // Ten duty draws over two scouts, then the meal lists: breakfast has one candidate and
        // dinner two. The meal draws 0, 1, 0, 0 give Pancakes, Tacos, Pancakes, Chili.
        QCOMPARE(random.counts, QList<int>({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 1, 2}));
        // One page turn per composition, however many days it covers.
        QCOMPARE(in.pageTurns, 1);
    }

    void shapesWithoutDraws_data()
    {
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QList<int>>("meals");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("snacks");
        QTest::addColumn<QStringList>("expected");
        // With no day ticked, nothing is drawn, yet every heading is still written. An empty
        // snacks or drinks text gives one blank plain line.
        QTest::newRow("no day ticked: no draw, empty lists are fine")
            << QList<int>{} << QList<int>{0, 1, 2} << "T"
            << "" << QStringList{line(B, "T"), line(B, ""),       line(U, "Meals"),
                                 line(U, ""),  line(U, "Snacks"), line(P, ""),
                                 line(P, ""),  line(U, "Drinks"), line(P, "")};
        QTest::newRow("days but no meal")
            << QList<int>{0, 2} << QList<int>{} << "T"
            << "Chips" << QStringList{line(B, "T"),       line(B, ""), line(B, ""),
                                      line(B, "Sunday"),  line(P, ""), line(B, "Tuesday"),
                                      line(U, "Meals"),   line(U, ""), line(B, "Sunday"),
                                      line(B, "Tuesday"), line(P, ""), line(U, "Snacks"),
                                      line(P, "Chips"),   line(P, ""), line(U, "Drinks"),
                                      line(P, "")};
        // With no Sunday, the title block's blank separator lines still appear and Monday sits
        // right under the underlined Meals. The trailing break in "a\n" yields an extra blank
        // line.
        QTest::newRow("Monday without Sunday follows Meals directly")
            << QList<int>{1} << QList<int>{} << ""
            << "a\n"
            << QStringList{line(B, ""),      line(B, ""),       line(B, ""), line(B, "Monday"),
                           line(U, "Meals"), line(B, "Monday"), line(P, ""), line(U, "Snacks"),
                           line(P, "a"),     line(P, ""),       line(P, ""), line(U, "Drinks"),
                           line(P, "")};
    }
    void shapesWithoutDraws()
    {
        QFETCH(QList<int>, days);
        QFETCH(QList<int>, meals);
        QFETCH(QString, title);
        QFETCH(QString, snacks);
        QFETCH(QStringList, expected);
        FixedRosterInputs in;
        for (int day : days)
            in.days[day] = true;
        for (int meal : meals)
            in.meals[meal] = true;
        in.titleText = title;
        in.snacksText = snacks;
        // No draws are scripted, so any draw at all would throw and the test would fail.
        ScriptedRandom random;
        QTextDocument text;
        RosterDocument document(&text);
        RosterComposition(random).compose(in, document);
        QCOMPARE(linesOf(text), expected);
        // Also confirms that no draw with a count of zero is made for an empty meal list.
        QCOMPARE(random.counts.size(), 0);
    }

    // With one scout every draw has count 1, so the redraw cannot avoid the only scout. The real
    // ReseedingRandom is therefore enough here, and Sam must take both roles.
    void oneScoutDoesEveryJob()
    {
        FixedRosterInputs in;
        in.days[6] = true;
        in.meals[1] = true;
        in.patrol = {QStringLiteral("Sam")};
        in.candidates[1] = {QStringLiteral("Soup")};
        ReseedingRandom random;
        QTextDocument text;
        RosterDocument document(&text);
        RosterComposition(random).compose(in, document);
        const QStringList lines = linesOf(text);
        QVERIFY(lines.contains(line(P, "Cook: Sam")));
        QVERIFY(lines.contains(line(P, "Cleanup: Sam")));
        QVERIFY(lines.contains(line(P, "Soup")));
    }

    void failureStopsWhereTheListIsEmpty_data()
    {
        QTest::addColumn<bool>("emptyPatrol");
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<int>("lineCount");
        // The first cook draw fails: the title, two blanks, the day and [Breakfast] are already
        // written.
        QTest::newRow("empty patrol") << true << line(P, "[Breakfast]") << 5;
        // title, blank, (blank, Tuesday, [Breakfast] cook cleanup blank [Dinner] cook cleanup
        // blank), (blank, Wednesday, the same eight), Meals, Tuesday, [Breakfast] Eggs blank,
        // [Dinner]
        QTest::newRow("empty dinner list") << false << line(P, "[Dinner]") << 28;
    }
    void failureStopsWhereTheListIsEmpty()
    {
        QFETCH(bool, emptyPatrol);
        QFETCH(QString, lastLine);
        QFETCH(int, lineCount);
        FixedRosterInputs in;
        in.days[2] = in.days[3] = true;
        in.meals[0] = in.meals[2] = true;
        if (!emptyPatrol)
            in.patrol = {QStringLiteral("Alex")};
        in.candidates[0] = {QStringLiteral("Eggs")};
        ReseedingRandom random;
        QTextDocument text;
        RosterDocument document(&text);
        // The failure propagates out of compose, and the lines written before it stay in the
        // document.
        try {
            RosterComposition(random).compose(in, document);
            QFAIL("the composition did not fail");
        } catch (const Failure& failure) {
            // An empty list fails the same way, whether it is the patrol or a meal's candidates.
            QCOMPARE(failure.message(), QStringLiteral("List index out of bounds (0)"));
        }
        const QStringList lines = linesOf(text);
        QCOMPARE(lines.size(), lineCount);
        QCOMPARE(lines.last(), lastLine);
        QCOMPARE(in.pageTurns, 1); // the page turned before anything was composed
    }

    void remembersCleanupPositionsNotNames()
    {
        // The same name twice: two positions. Cleanup at position 1 ("Kim"); next cook draws
        // position 0 ("Kim" too), which is not the remembered position, so no redraw.
        FixedRosterInputs in;
        in.days[0] = true;
        in.meals[0] = in.meals[1] = true;
        in.patrol = {QStringLiteral("Kim"), QStringLiteral("Kim")};
        in.candidates[0] = {QStringLiteral("Eggs")};
        in.candidates[1] = {QStringLiteral("Soup")};
        ScriptedRandom random;
        // Cook 1 and cleanup 1 for breakfast. The next cook draws 0, which names the same Kim but
        // is not the remembered position 1, so no redraw follows. Then come cleanup 0 and one draw
        // for each meal: six draws and six reseeds.
        random.draws = {1, 1, 0, 0, 0, 0};
        QTextDocument text;
        RosterDocument document(&text);
        RosterComposition(random).compose(in, document);
        QCOMPARE(random.reseeds, 6);
        QVERIFY(random.draws.empty());
    }

    void rememberedScoutIsDrawnOneTimeInNSquared_data()
    {
        QTest::addColumn<int>("scouts");
        QTest::newRow("two scouts: 1/4") << 2;
        QTest::newRow("three scouts: 1/9") << 3;
    }
    void rememberedScoutIsDrawnOneTimeInNSquared()
    {
        QFETCH(int, scouts);
        FixedRosterInputs in;
        in.days[0] = true;
        in.meals[0] = true;
        for (int i = 0; i < scouts; ++i)
            in.patrol.append(QStringLiteral("Scout %1").arg(i));
        in.candidates[0] = {QStringLiteral("Eggs")};
        // The clock function adds 7919 on each read, so every run is reproducible while each
        // reseed still gets a new seed.
        std::uint64_t seed = 20260611;
        ReseedingRandom random([&seed] { return seed += 7919; });
        const int runs = 4000;
        int firstScoutCooks = 0;
        QTextDocument text;
        RosterDocument document(&text);
        for (int run = 0; run < runs; ++run) {
            // Composing again into the same document replaces its contents, so block 5 is always
            // the first meal's Cook line. The lines before it are the title, two blanks, the day
            // and [Breakfast].
            RosterComposition(random).compose(in, document);
            // Scout 0 cooks only if the first draw gives 0, the starting remembered position, and
            // the redraw gives 0 again: 1/n × 1/n, so 1/9 ≈ 0.111 for three scouts.
            if (text.findBlockByNumber(5).text() == QStringLiteral("Cook: Scout 0"))
                ++firstScoutCooks;
        }
        // Binomial with p = 1/n^2 over 4000 runs: a standard deviation below 0.7 points;
        // the tolerance of 2.5 points is about four of them, and far from the 1/n of a fair draw.
        const double share = double(firstScoutCooks) / runs;
        const double expected = 1.0 / (scouts * scouts);
        QVERIFY2(qAbs(share - expected) < 0.025,
                 qPrintable(QStringLiteral("share %1, expected %2").arg(share).arg(expected)));
    }

    void fairDutiesKeepTheRules_data()
    {
        QTest::addColumn<int>("scouts");
        // One row each for 1 to 12 scouts, covering the single-scout case where the per-meal rules
        // do not apply.
        for (int scouts = 1; scouts <= 12; ++scouts)
            QTest::addRow("%d scouts", scouts) << scouts;
    }
    void fairDutiesKeepTheRules()
    {
        // Every outing of 1 to 21 meals, many seeded runs each: every draw
        // succeeds and the whole outing keeps every rule.
        QFETCH(int, scouts);
        // A different starting seed per row, so the rows do not replay the same draws.
        std::uint64_t seed = 7 + std::uint64_t(scouts) * 1000003;
        ReseedingRandom random([&seed] { return seed += 104729; });
        for (int meals = 1; meals <= 21; ++meals) {
            for (int run = 0; run < 25; ++run) {
                // A fresh FairDuties is made for each outing and sized for its meal count, and
                // next is called exactly that many times.
                FairDuties duties(scouts, meals);
                Outing outing;
                for (int m = 0; m < meals; ++m) {
                    const FairDuties::Pair pair = duties.next(random);
                    outing.cooks.append(pair.cook);
                    outing.cleanups.append(pair.cleanup);
                }
                // An empty string means the whole outing kept every rule in brokenRule.
                const QString broken = brokenRule(outing, scouts);
                QVERIFY2(
                    broken.isEmpty(),
                    qPrintable(
                        QStringLiteral("%1 meals, run %2: %3").arg(meals).arg(run).arg(broken)));
            }
        }
    }

    void fairDutiesAllowExactlyThePairsAnExhaustiveSearchCompletes_data()
    {
        QTest::addColumn<int>("scouts");
        QTest::addColumn<int>("meals");
        QTest::newRow("2 scouts, 6 meals") << 2 << 6;
        QTest::newRow("3 scouts, 5 meals") << 3 << 5;
        QTest::newRow("3 scouts, 6 meals") << 3 << 6;
        QTest::newRow("4 scouts, 4 meals") << 4 << 4;
        QTest::newRow("5 scouts, 3 meals") << 5 << 3;
    }
    void fairDutiesAllowExactlyThePairsAnExhaustiveSearchCompletes()
    {
        // The decision is worked out without walking the meals left; here every
        // pair of every step of a few outings is checked against a walk that tries them all.
        QFETCH(int, scouts);
        QFETCH(int, meals);
        std::uint64_t seed = 99;
        ReseedingRandom random([&seed] { return seed += 7; });
        for (int run = 0; run < 3; ++run) {
            FairDuties duties(scouts, meals);
            Outing outing;
            for (int m = 0; m < meals; ++m) {
                for (int cook = 0; cook < scouts; ++cook) {
                    for (int cleanup = 0; cleanup < scouts; ++cleanup) {
                        // Each candidate pair is tried on a copy, leaving the actual outing
                        // untouched until next is called.
                        Outing tried = outing;
                        tried.cooks.append(cook);
                        tried.cleanups.append(cleanup);
                        // The same per-meal rules that completesFairly prunes on, applied to the
                        // candidate pair itself before the search completes the remaining meals.
                        const bool completes = cook != cleanup &&
                                               (m == 0 || cleanup != outing.cleanups.last()) &&
                                               completesFairly(tried, scouts, meals);
                        // allows must be true for exactly the pairs after which some fair
                        // completion exists. The check runs before next at every step, so it
                        // covers the state reached after each drawn pair.
                        QVERIFY2(duties.allows(cook, cleanup) == completes,
                                 qPrintable(QStringLiteral("meal %1, cook %2, cleanup %3")
                                                .arg(m)
                                                .arg(cook)
                                                .arg(cleanup)));
                    }
                }
                // The real draw advances the outing, so later steps test allows in the state it
                // actually produces.
                const FairDuties::Pair pair = duties.next(random);
                outing.cooks.append(pair.cook);
                outing.cleanups.append(pair.cleanup);
            }
        }
    }

    void fairDutiesTreatEveryScoutAlike()
    {
        // 20,000 seeded outings of 5 scouts and 21 meals (a week of three).
        // Fair totals leave room only for who takes the extras: one scout cooks
        // 5 times, the others 4; two have 9 duties, the others 8. Each role count
        // must fall to each scout equally often: for cooking, cleaning up and all
        // duties, a chi-square test of the table scout x count against equal
        // shares, at the 0.1 % level (critical values for 4 to 16 degrees of
        // freedom). A draw that favours the first or last of the list fails it
        // far beyond that: one scout taking 36 % of the extra cooks instead of
        // 20 % gives a statistic over 3,000.
        constexpr int scouts = 5, meals = 21, outings = 20000;
        std::uint64_t seed = 20261213;
        ReseedingRandom random([&seed] { return seed += 15485863; });
        // Per role: counts[role][scout][number of that role's duties].
        std::vector<std::map<int, int>> counts[3];
        for (auto& role : counts)
            role.resize(scouts);
        for (int run = 0; run < outings; ++run) {
            FairDuties duties(scouts, meals);
            // Sizing the plain arrays with a constexpr bound keeps them ordinary fixed-size
            // arrays.
            int cooks[scouts] = {}, cleanups[scouts] = {};
            for (int m = 0; m < meals; ++m) {
                const FairDuties::Pair pair = duties.next(random);
                ++cooks[pair.cook];
                ++cleanups[pair.cleanup];
            }
            for (int i = 0; i < scouts; ++i) {
                ++counts[0][size_t(i)][cooks[i]];
                ++counts[1][size_t(i)][cleanups[i]];
                ++counts[2][size_t(i)][cooks[i] + cleanups[i]];
            }
        }
        // Chi-square critical values at the 0.1 % level for 4, 8, 12 and 16 degrees of freedom.
        const std::map<int, double> critical = {
            {4, 18.467}, {8, 26.124}, {12, 32.909}, {16, 39.252}};
        const char* const roles[] = {"cook", "cleanup", "duty"};
        for (int role = 0; role < 3; ++role) {
            std::map<int, int> totals;
            for (const auto& scout : counts[role])
                for (const auto& [number, times] : scout)
                    totals[number] += times;
            double chiSquare = 0;
            QStringList table;
            for (const auto& [number, total] : totals) {
                // Under equal treatment each of the five scouts expects a fifth of that total at
                // every duty count.
                const double expected = double(total) / scouts;
                QStringList row;
                for (const auto& scout : counts[role]) {
                    // A count a scout never reached has no map entry and is read as 0.
                    const int observed = scout.count(number) ? scout.at(number) : 0;
                    chiSquare += (observed - expected) * (observed - expected) / expected;
                    row << QString::number(observed);
                }
                table << QStringLiteral("%1 x %2: %3").arg(number).arg(roles[role], row.join(u' '));
            }
            // With k distinct duty counts the table is 5 × k. Cook counts of only 4 and 5, for
            // example, give 4 × 1 = 4 degrees of freedom.
            const int freedom = (scouts - 1) * (int(totals.size()) - 1);
            // Any other number of distinct counts has no critical value and fails here, printing
            // the table.
            QVERIFY2(critical.count(freedom), qPrintable(table.join(QStringLiteral("; "))));
            const QString report = QStringLiteral("%1: chi-square %2 at %3 degrees of freedom "
                                                  "(limit %4); %5")
                                       .arg(roles[role])
                                       .arg(chiSquare, 0, 'f', 2)
                                       .arg(freedom)
                                       .arg(critical.at(freedom))
                                       .arg(table.join(QStringLiteral("; ")));
            qInfo().noquote() << report;
            QVERIFY2(chiSquare < critical.at(freedom), qPrintable(report));
        }
    }

    void fairDutiesMakeEveryScoutFirstCookEquallyOften()
    {
        // A week of three meals with four scouts, composed as the wizard does.
        FixedRosterInputs in;
        // Every day and every meal is ticked, so the outing has as many meals as the fixed inputs
        // allow.
        std::fill(std::begin(in.days), std::end(in.days), true);
        std::fill(std::begin(in.meals), std::end(in.meals), true);
        in.patrol = {QStringLiteral("Alex"), QStringLiteral("Jordan"), QStringLiteral("Kim"),
                     QStringLiteral("Sam")};
        for (auto& list : in.candidates)
            list = {QStringLiteral("Stew")};
        std::uint64_t seed = 424242;
        ReseedingRandom random([&seed] { return seed += 6007; });
        const int runs = 2000;
        QMap<QString, int> firstCooks;
        QTextDocument text;
        RosterDocument document(&text);
        for (int run = 0; run < runs; ++run) {
            // With the fair option on, the roster's first cook should be each of the four scouts
            // about equally often.
            RosterComposition(random, RosterComposition::Duties::Fair).compose(in, document);
            // Block 5 is the first Cook line, for example "Cook: Kim", so the map is keyed by the
            // whole line.
            ++firstCooks[text.findBlockByNumber(5).text()];
        }
        // Binomial with p = 1/4 over 2000 runs: a standard deviation below one
        // point; the tolerance of 4 points is more than four of them, and far
        // from the 1/16 of the first scout without the option.
        QCOMPARE(firstCooks.size(), 4);
        for (auto it = firstCooks.begin(); it != firstCooks.end(); ++it) {
            const double share = double(it.value()) / runs;
            QVERIFY2(qAbs(share - 0.25) < 0.04,
                     qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(share)));
        }
    }

    void fairDutiesLeaveTheLinesAndTheMenuDraws()
    {
        // The worked example with the option on: the same lines and styles,
        // only the names differ; one draw per meal for its pair, the menu's as before.
        FixedRosterInputs in = workedExample();
        ScriptedRandom random;
        // Eight zero draws: four for the meals' duty pairs and four for the menu. Every dinner
        // draw 0 picks Chili.
        random.draws = std::deque<int>(8, 0);
        QTextDocument text;
        RosterDocument document(&text);
        RosterComposition(random, RosterComposition::Duties::Fair).compose(in, document);
        const QStringList lines = linesOf(text);
        // The same 45 lines as the worked example; only the cook and cleanup names may differ.
        QCOMPARE(lines.size(), 45);
        QCOMPARE(lines.mid(0, 5),
                 (QStringList{line(B, "Trail Patrol Roster"), line(B, ""), line(B, ""),
                              line(B, "Sunday"), line(P, "[Breakfast]")}));
        QCOMPARE(lines.mid(22), (QStringList{line(U, "Meals"),
                                             line(U, ""),
                                             line(B, "Sunday"),
                                             line(P, "[Breakfast]"),
                                             line(P, "Pancakes"),
                                             line(P, ""),
                                             line(P, "[Dinner]"),
                                             line(P, "Chili"),
                                             line(P, ""),
                                             line(B, "Monday"),
                                             line(P, "[Breakfast]"),
                                             line(P, "Pancakes"),
                                             line(P, ""),
                                             line(P, "[Dinner]"),
                                             line(P, "Chili"),
                                             line(P, ""),
                                             line(P, ""),
                                             line(U, "Snacks"),
                                             line(P, "Trail mix"),
                                             line(P, ""),
                                             line(U, "Drinks"),
                                             line(P, "Water"),
                                             line(P, "Cocoa")}));
        // Two scouts, four meals: the cleanups alternate and each cooks twice.
        QStringList duties;
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("P|Cook: ")) ||
                l.startsWith(QStringLiteral("P|Cleanup: ")))
                duties.append(l.mid(2));
        // Four meals, each giving a Cook line followed by its Cleanup line.
        QCOMPARE(duties.size(), 8);
        // The cook is always the scout who is not cleaning up that meal.
        for (int m = 0; m < 4; ++m)
            QCOMPARE(duties[2 * m].section(u' ', 1),
                     duties[2 * m + 1] == QStringLiteral("Cleanup: Alex") ? QStringLiteral("Jordan")
                                                                          : QStringLiteral("Alex"));
        // Consecutive cleanups differ, so with two scouts they alternate, and each scout cleans up
        // twice and cooks twice.
        QVERIFY(duties[1] != duties[3] && duties[3] != duties[5] && duties[5] != duties[7]);
        // Every draw is reseeded here, since the fair pair never triggers a redraw.
        QCOMPARE(random.reseeds, 8);
        // After the four duty draws, the menu draws see the list sizes as in the worked example.
        QCOMPARE(random.counts.mid(4), QList<int>({1, 2, 1, 2}));
    }

    void fairDutiesWithAnEmptyPatrolFailAsBefore()
    {
        FixedRosterInputs in;
        in.days[2] = true;
        in.meals[0] = true;
        ReseedingRandom random;
        QTextDocument text;
        RosterDocument document(&text);
        try {
            RosterComposition(random, RosterComposition::Duties::Fair).compose(in, document);
            QFAIL("the composition did not fail");
        } catch (const Failure& failure) {
            // The fair option fails on an empty patrol with the same message, after writing the
            // same lines up to [Breakfast].
            QCOMPARE(failure.message(), QStringLiteral("List index out of bounds (0)"));
        }
        QCOMPARE(linesOf(text).last(), line(P, "[Breakfast]"));
    }

    void clockSeedsAreNeverEqual()
    {
        ReseedingRandom random;
        std::set<std::uint64_t> seeds;
        // Each reseed must yield a seed strictly greater than the last one.
        std::uint64_t previous = random.lastSeed();
        for (int i = 0; i < 10000; ++i) {
            random.reseed();
            QVERIFY(random.lastSeed() > previous);
            previous = random.lastSeed();
        }
        // A stuck clock still gives a new seed every time.
        ReseedingRandom stuck([] { return std::uint64_t(42); });
        const std::uint64_t first = stuck.lastSeed();
        stuck.reseed();
        QCOMPARE(stuck.lastSeed(), first + 1);
    }

    void drawsStayInRange()
    {
        ReseedingRandom random;
        // Counts of 0 and 1 both give position 0.
        QCOMPARE(random.draw(0), 0);
        QCOMPARE(random.draw(1), 0);
        bool seen[5] = {};
        for (int i = 0; i < 500; ++i) {
            const int position = random.draw(5);
            QVERIFY(position >= 0 && position < 5);
            seen[position] = true;
        }
        // 500 draws from 5 positions should reach each of them at least once.
        for (bool s : seen)
            QVERIFY(s);
    }

    void appendBeyondCapacityFailsWhole()
    {
        QTextDocument text;
        // The document is limited to 16 characters, including the final line break.
        RosterDocument document(&text, 16);
        document.appendLine(QStringLiteral("kept"));
        document.appendLine(
            QStringLiteral("1234\n123")); // 5 + 5 + 4 + the end: 15 of 16 characters
        try {
            document.appendLine(QStringLiteral("x"));
            QFAIL("no failure");
        } catch (const Failure& failure) {
            QCOMPARE(failure.message(), QStringLiteral("RichEdit line insertion error"));
        }
        // The refused line is not written even in part; the text keeps exactly the two lines that
        // fit.
        QCOMPARE(text.toPlainText(), QStringLiteral("kept\n1234\n123\n"));
    }
};

// Creates the application object and runs every private slot of the test class, once per data row
// where a _data slot exists.
QTEST_MAIN(TestRosterComposition)
#include "tst_rostercomposition.moc"
