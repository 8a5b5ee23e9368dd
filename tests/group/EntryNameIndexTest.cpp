// Tests of the entry name index: every look-up gives exactly the entries that the group name
// matching accepts, for names with and without '*', after insertions and erasures.
#include "EntryNameIndex.h"

#include "PathUtil.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace brixo {
namespace {

// The entries of `names` that WildcardMatch accepts, by comparing with each one.
std::vector<size_t> matchesByComparison(const std::map<size_t, std::string>& names,
                                        const std::string& pattern) {
    std::vector<size_t> found;
    for (const auto& [entry, name] : names)
        if (WildcardMatch(pattern, name))
            found.push_back(entry);
    return found;
}

// Short names from a few letters, in both cases, with dots and stars in every place, so that
// names share beginnings and match each other in all the ways the matching allows.
std::string randomName(std::mt19937& random) {
    static const std::string kCharacters = "aAbB.*\xE4\xC4";
    std::string name;
    const size_t length = random() % 7;
    for (size_t i = 0; i < length; ++i)
        name += kCharacters[random() % kCharacters.size()];
    return name;
}

TEST(EntryNameIndexTest, FindsWhatComparingWithEveryNameFinds) {
    std::mt19937 random(20261213);
    EntryNameIndex index;
    std::map<size_t, std::string> names;
    for (size_t entry = 0; entry < 3000; ++entry) {
        const std::string name = randomName(random);
        index.Insert(entry, name);
        names[entry] = name;
        if (random() % 3 == 0) {
            const auto victim = std::next(names.begin(), random() % names.size());
            index.Erase(victim->first);
            names.erase(victim);
        }
        const std::string pattern = randomName(random);
        ASSERT_EQ(index.Matches(pattern), matchesByComparison(names, pattern))
            << "pattern \"" << pattern << "\" after entry " << entry;
    }
}

struct MatchCase {
    const char* pattern;
    std::vector<size_t> entries;
};

TEST(EntryNameIndexTest, StarsOnEitherSideMatchTheRest) {
    EntryNameIndex index;
    const std::vector<std::string> names = {"Title",    "*",    "Q7Script*.c", "Jupp.q7o",
                                            "Paul.Q7*", "Ab.*", "Abc",         "\xE4rger.txt"};
    for (size_t entry = 0; entry < names.size(); ++entry)
        index.Insert(entry, names[entry]);
    const std::vector<MatchCase> cases = {
        {"title", {0, 1}},     {"*.*", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"*.q7o", {3, 4, 5}},  {"Q7SCRIPT1.C", {2}},
        {"q7script.h", {}},    {"PAUL.Q7B", {4}},
        {"ab.", {1, 5}},       {"ab.x", {5}},
        {"Abc", {1, 6}},       {"A*", {1, 5, 6}},
        {"\xC4RGER.TXT", {7}}, {"", {1}},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(index.Matches(c.pattern), c.entries) << c.pattern;
    index.Erase(1);
    EXPECT_EQ(index.Matches("title"), std::vector<size_t>{0});
    index.Clear();
    EXPECT_TRUE(index.Matches("*.*").empty());
}

} // namespace
} // namespace brixo
