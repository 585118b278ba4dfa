/*
 * Checks the culture-invariant text order from two sides: a table of pairs with their expected
 * order, and a sort of real names. The table feeds two tests, one comparing each pair in both
 * directions through CompareInvariantCulture, the other taking its texts as a pool to prove that
 * InvariantCultureLess meets the rules a sort relies on. A new row therefore extends both tests at
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/Collation.h"

namespace engine {
namespace {

// Reduces the result to its sign, so the table can hold -1, 0 and 1 whatever magnitude the
// comparison returns.
int Order(std::string_view a, std::string_view b) {
    const int order = CompareInvariantCulture(a, b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

struct Pair {
    const char* a;
    const char* b;
    int order;  // -1: a first, 0: equivalent, 1: b first
    const char* why;
};

// The rows describe levels: letters decide first, then accents, then case. "E" against "é" has
// equal letters, so the accent puts E first although lower case would otherwise lead. Some
// literals are split because a hex escape swallows every hex digit after it: "\xA7" directly
// followed by "ao" would take the a into the escape.
const Pair kPairs[] = {
    {"", "", 0, "two empty texts"},
    {"", "a", -1, "the empty text first"},
    {"Guinea", "Guinea-Bissau", -1, "a text before its longer forms"},
    {"a", "A", -1, "lower case before upper case"},
    {"A", "b", -1, "case waits until the letters are the same"},
    {"e", "\xC3\xA9", -1, "a plain letter before its accented form"},
    {"E", "\xC3\xA9", -1, "accents before case: E before é"},
    {"\xC3\xA9", "f", -1, "an accent waits until the letters are the same"},
    {"\xC3\x89", "\xC3\xA9", 1, "É after é"},
    {"C\xC3\xB4te d'Ivoire", "Costa Rica", 1, "ô is o: t after s"},
    {"C\xC3\xB4te d'Ivoire", "Croatia", -1, "ô is o, not a letter after z"},
    {"Cura\xC3\xA7"
     "ao",
     "Cuba", 1, "ç is c"},
    {"Cura\xC3\xA7"
     "ao",
     "Cyprus", -1, "ç is c"},
    {"R\xC3\xA9union", "Romania", -1, "é is e"},
    {"Saint Barth\xC3\xA9lemy", "Saint Barthelemy", 1, "the accent alone tells them apart"},
    {"AG", "Afghanistan", 1, "case-folded letters: g after f"},
    {"AG", "Albania", -1, "case-folded letters: g before l"},
    {"DO", "Dominica", -1, "a code before the name it begins"},
    {"ab", "aB", -1, "the first case difference decides"},
    {"\xC3\xA9"
     "e",
     "e\xC3\xA9", 1, "the first accent difference decides"},
    {"e\xCC\x81", "\xC3\xA9", 0, "a combining accent is the precomposed letter"},
    {"stra\xC3\x9F"
     "e",
     "strasse", 1, "ß is ss, a variant of it"},
    {"stra\xC3\x9F"
     "e",
     "strasses", -1, "ß is two letters"},
    {"\xC3\x86"
     "on",
     "aeon", 1, "Æ is ae"},
    {"\xC3\x86"
     "on",
     "af", -1, "Æ is a then e"},
    {"\xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     "Lodz", 1, "Latin Extended-A letters fold: Łódź is Lodz with accents"},
    {"\xC5\x81\xC3\xB3"
     "d\xC5\xBA",
     "Lodza", -1, "Łódź is four letters"},
    {"\xC5\xB8", "z", -1, "Ÿ is y"},
    {"\xC3\xBE", "z", 1, "þ is a letter after z"},
    {"New Zealand", "Newark", -1, "a space before a letter"},
    {"a-b", "a b", 1, "a space before punctuation"},
    {"a-b", "a1", -1, "punctuation before digits"},
    {"a9", "ab", -1, "digits before letters"},
    {"a\x01"
     "b",
     "ab", 0, "controls are ignored"},
    {"zebra", "\xCE\xB1", -1, "other scripts after the Latin letters"},
    {"\xCE\xB1", "\xCE\x91", -1, "other scripts: lower case first, too"},
    {"\xCE\x91", "\xCE\xB2", -1, "other scripts: case waits for the letters"},
    {"\xFF", "a", -1, "a byte that is no UTF-8 sorts as a symbol"},
};

TEST(InvariantCollation, OrdersEachPairAsPeopleExpect) {
    for (const Pair& pair : kPairs) {
        EXPECT_EQ(Order(pair.a, pair.b), pair.order) << pair.a << " / " << pair.b << ": " << pair.why;
        // The swapped call must give the negated order, which catches a comparison that favours
        // its first argument; equivalent pairs stay 0 both ways.
        EXPECT_EQ(Order(pair.b, pair.a), -pair.order) << pair.b << " / " << pair.a << ": " << pair.why;
    }
}

// Every text of the table against every other: irreflexive, asymmetric, transitive, and equivalence is
// transitive too, so a sort over any of them is well defined.
TEST(InvariantCollation, IsAStrictWeakOrderingOverTheTable) {
    // Texts that occur in several rows, such as "ab", are kept more than once; the copies must
    // simply come out equivalent to each other.
    std::vector<std::string> texts;
    for (const Pair& pair : kPairs) {
        texts.emplace_back(pair.a);
        texts.emplace_back(pair.b);
    }
    const size_t n = texts.size();
    // Holds the answer for each ordered pair, so the triple loop below looks up flags instead of
    // comparing texts again for every combination.
    std::vector<std::vector<bool>> before(n, std::vector<bool>(n));
    for (size_t a = 0; a < n; ++a)
        for (size_t b = 0; b < n; ++b)
            before[a][b] = InvariantCultureLess()(texts[a], texts[b]);
    // Equivalence as std::sort sees it: neither text goes before the other. It need not mean equal
    // bytes, as "ab" with and without a control character shows.
    const auto same = [&](size_t a, size_t b) { return !before[a][b] && !before[b][a]; };
    for (size_t a = 0; a < n; ++a) {
        EXPECT_FALSE(before[a][a]) << texts[a];
        for (size_t b = 0; b < n; ++b) {
            EXPECT_FALSE(before[a][b] && before[b][a]) << texts[a] << " / " << texts[b];
            for (size_t c = 0; c < n; ++c) {
                if (before[a][b] && before[b][c]) {
                    EXPECT_TRUE(before[a][c]) << texts[a] << " < " << texts[b] << " < " << texts[c];
                }
                // Without this, a could tie with b and b with c while a sorted before c, and the
                // result of a sort would depend on the input order.
                if (same(a, b) && same(b, c)) {
                    EXPECT_TRUE(same(a, c)) << texts[a] << " ~ " << texts[b] << " ~ " << texts[c];
                }
            }
        }
    }
}

TEST(InvariantCollation, SortsNamesAsAPersonReadsThem) {
    std::vector<std::string> names = {"Czechia",
                                      "C\xC3\xB4te d'Ivoire",
                                      "Croatia",
                                      "Cura\xC3\xA7"
                                      "ao",
                                      "Costa Rica",
                                      "Cuba",
                                      "CZ",
                                      "cuba"};
    // No two names are equivalent here, so the result is unique even though std::sort is not
    // stable. "cuba" and "Cuba" differ by case, and "CZ" precedes "Czechia" because its letters
    // are a prefix.
    std::sort(names.begin(), names.end(), InvariantCultureLess());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Costa Rica", "C\xC3\xB4te d'Ivoire", "Croatia", "cuba", "Cuba",
                                        "Cura\xC3\xA7"
                                        "ao",
                                        "CZ", "Czechia"}));
}

}  // namespace
}  // namespace engine
