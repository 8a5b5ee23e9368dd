// Tests of names made unique by a counter: each way the program uses it (crew members with
// " 2", players and imported crews with " (2)", with and without case, file names whose tail
// stays at the end), as tables.
#include "NameWithCounter.h"

#include "PathUtil.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace brixo {
namespace {

// Picks how the `taken` predicate in the loop below compares names: Exact looks the name up in the
// set, Ignored asks EqualNoCase about every taken name.
enum class CaseRule { Exact, Ignored };

// One table case: `capacity` is the longest result allowed, `taken` holds the names already in
// use, and `expected` is the one name UnusedName must return.
struct Row {
    const char* what;
    std::string base;
    CounterStyle style;
    size_t capacity;
    std::set<std::string> taken;
    CaseRule caseRule;
    std::string expected;
};

// A name exactly as long as the capacity of 30 most rows use, so a base longer than it has to be
// cut and any counter has to displace base characters.
const std::string kThirty(30, 'x');

TEST(NameWithCounter, FindsTheFirstFreeNameThatFits) {
    // Worked lengths: a 32-character base is cut to the 30 of kThirty; once that is taken, " (2)"
    // needs 4 characters and leaves 26 of the base, while " 2" needs only 2 and leaves 28. With
    // capacity 4 and "ab" through "ab 9" taken, counter 10 needs " 10" and leaves one base
    // character: "a 10".
    const Row rows[] = {
        {"free name stays",
         "Kunibert",
         CounterStyle::Bracketed,
         30,
         {"Zavize"},
         CaseRule::Exact,
         "Kunibert"},
        {"taken name gets 2",
         "Kunibert",
         CounterStyle::Bracketed,
         30,
         {"Kunibert"},
         CaseRule::Exact,
         "Kunibert (2)"},
        {"spaced counter",
         "Kunibert",
         CounterStyle::Spaced,
         30,
         {"Kunibert"},
         CaseRule::Exact,
         "Kunibert 2"},
        {"counts past taken counters",
         "Zora",
         CounterStyle::Spaced,
         30,
         {"Zora", "Zora 2", "Zora 3"},
         CaseRule::Exact,
         "Zora 4"},
        {"other case is free when case counts",
         "Kunibert",
         CounterStyle::Bracketed,
         30,
         {"KUNIBERT"},
         CaseRule::Exact,
         "Kunibert"},
        {"other case is taken when case is ignored",
         "J\xFCrgen",
         CounterStyle::Spaced,
         30,
         {"J\xDCRGEN", "j\xFCrgen 2"},
         CaseRule::Ignored,
         "J\xFCrgen 3"},
        {"long free name is cut",
         kThirty + "yy",
         CounterStyle::Bracketed,
         30,
         {},
         CaseRule::Exact,
         kThirty},
        {"name shortened to make room",
         kThirty + "yy",
         CounterStyle::Bracketed,
         30,
         {kThirty},
         CaseRule::Exact,
         std::string(26, 'x') + " (2)"},
        {"spaced counter takes less room",
         kThirty,
         CounterStyle::Spaced,
         30,
         {kThirty},
         CaseRule::Exact,
         std::string(28, 'x') + " 2"},
        {"room shrinks with a longer counter",
         "ab",
         CounterStyle::Spaced,
         4,
         {"ab", "ab 2", "ab 3", "ab 4", "ab 5", "ab 6", "ab 7", "ab 8", "ab 9"},
         CaseRule::Exact,
         "a 10"},
    };
    // Each row builds its own predicate, so UnusedName never sees the set itself; it only learns
    // through the callback whether a candidate is free, and the case rule lives entirely in this
    // test.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Captures the row by reference, so the lambda is valid only for this loop pass.
        const auto taken = [&row](const std::string& name) {
            // The set is ordered by exact comparison, so a lookup cannot find a name in other
            // case; the ignored-case rule needs the linear scan below instead.
            if (row.caseRule == CaseRule::Exact)
                return row.taken.contains(name);
            for (const std::string& other : row.taken)
                if (EqualNoCase(other, name))
                    return true;
            return false;
        };
        // In the ignored-case row both taken names block a candidate, the bare base and its " 2"
        // form, so counting has to reach 3.
        EXPECT_EQ(UnusedName(row.base, row.style, row.capacity, taken), row.expected);
    }
}

// A tail (a file's extension, a closing bracket) stays behind the counter and counts towards the
// capacity; only the base is shortened.
TEST(NameWithCounter, ATailStaysBehindTheCounter) {
    // npos as the capacity means no limit, so nothing is ever cut, even the 60-character base of
    // one row.
    constexpr size_t kAnyLength = std::string::npos;
    // Rows here carry a tail and compare names exactly; `taken` holds whole names including the
    // tail, so in the first row the bare "Goldrausch" does not block "Goldrausch.q7s".
    const struct {
        const char* what;
        std::string base, tail;
        CounterStyle style;
        // Worked capacity of 6 with tail ".x": the free name keeps 4 base characters, "abcd.x";
        // once that is taken, " 2" plus ".x" take 4 and leave 2, "ab 2.x".
        size_t capacity;
        std::set<std::string> taken;
        std::string expected;
    } rows[] = {
        {"free name keeps its tail",
         "Goldrausch",
         ".q7s",
         CounterStyle::Spaced,
         kAnyLength,
         {"Goldrausch"},
         "Goldrausch.q7s"},
        {"counter goes before the tail",
         "Goldrausch",
         ".q7s",
         CounterStyle::Spaced,
         kAnyLength,
         {"Goldrausch.q7s"},
         "Goldrausch 2.q7s"},
        {"counts past taken counters",
         "Goldrausch",
         ".q7s",
         CounterStyle::Spaced,
         kAnyLength,
         {"Goldrausch.q7s", "Goldrausch 2.q7s", "Goldrausch 3.q7s"},
         "Goldrausch 4.q7s"},
        {"tail closes a bracket of the base",
         "Melee (Aufnahme",
         ").q7s",
         CounterStyle::Spaced,
         kAnyLength,
         {"Melee (Aufnahme).q7s"},
         "Melee (Aufnahme 2).q7s"},
        {"bracketed counter",
         "Ritter",
         ".q7p",
         CounterStyle::Bracketed,
         kAnyLength,
         {"Ritter.q7p"},
         "Ritter (2).q7p"},
        {"any length is never cut",
         kThirty + kThirty,
         ".q7s",
         CounterStyle::Spaced,
         kAnyLength,
         {kThirty + kThirty + ".q7s"},
         kThirty + kThirty + " 2.q7s"},
        {"tail counts towards the capacity", "abcdef", ".x", CounterStyle::Spaced, 6, {}, "abcd.x"},
        {"base makes room for counter and tail",
         "abcdef",
         ".x",
         CounterStyle::Spaced,
         6,
         {"abcd.x"},
         "ab 2.x"},
    };
    // Every row runs through both overloads: one without a counter and one with a kept counter
    // starting at 2. Both must give the same name.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto taken = [&row](const std::string& name) { return row.taken.contains(name); };
        EXPECT_EQ(UnusedName(row.base, row.style, row.capacity, taken, row.tail), row.expected);
        // Starting at 2 makes the kept-counter call try the same counters as the overload without
        // a counter.
        int next = 2;
        EXPECT_EQ(UnusedName(row.base, row.style, row.capacity, taken, next, row.tail),
                  row.expected);
    }
}

// A caller that hands out many names of one base keeps its counter and so skips the counters it
// used before, yet gets the same names as one counting from 2 each time.
TEST(NameWithCounter, AKeptCounterGoesOnWhereItStopped) {
    // Grows by one name per round, so each call sees every name handed out before it.
    std::set<std::string> taken;
    const auto isTaken = [&taken](const std::string& name) { return taken.contains(name); };
    int next = 2;
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        // The kept counter `next` is passed by reference and updated, as the final check on its
        // value shows.
        const std::string fromKept =
            UnusedName("Ritter", CounterStyle::Bracketed, 30, isTaken, next);
        // Checked against a call counting from 2 over the same taken set, before the new name is
        // added; skipping counters must not change the answer.
        EXPECT_EQ(fromKept, UnusedName("Ritter", CounterStyle::Bracketed, 30, isTaken));
        // Marks the name as used so the next round has to move past it.
        taken.insert(fromKept);
        names.push_back(fromKept);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ritter", "Ritter (2)", "Ritter (3)", "Ritter (4)"}));
    // Counters 2, 3 and 4 were used, and `next` stands one past the last. A second name "(2)" that
    // equals the count-from-2 result shows that handing out the free base name left the counter at
    // 2.
    EXPECT_EQ(next, 5);
}

} // namespace
} // namespace brixo
