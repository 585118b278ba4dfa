#pragma once

// The invariant culture's linguistic text comparison, as lists shown to people are sorted: letters first
// without case or accents, then the accents, then the case. "Côte d'Ivoire" sorts among the "Co…" names, not
// after "Z" as an ordinal comparison of its bytes would put it; "a" comes before "A", and "e" before "é".
//
// Three levels, each compared over the whole text before the next is looked at:
//   1. base letters with case and accents folded ("É" is "e", "ß" is "ss", "Æ" is "ae"); spaces sort before
//      punctuation, punctuation before symbols, symbols before digits, digits before letters;
//   2. accents, in the order of the letters that carry them (none, then acute, grave, breve, circumflex,
//      caron, ring, diaeresis, double acute, tilde, dot, stroke, cedilla, ogonek, macron);
//   3. case and letter variants: lower case before upper case, a plain letter before its ligature form.
// Controls and format characters are ignored. A base letter followed by a combining accent compares as the
// precomposed letter. The Latin letters of Latin-1 and Latin Extended-A are folded to their base letters;
// letters of other scripts compare by their lower-case form, then by case.
//
// Texts that differ only in ignored characters compare equal; otherwise the result is a strict weak ordering,
// safe for sorting.

#include <string_view>

namespace engine {

// < 0 when a sorts before b, 0 when the two are equivalent, > 0 when a sorts after b.
int CompareInvariantCulture(std::string_view a, std::string_view b);

// The comparison as an ordering for std::sort and ordered containers.
struct InvariantCultureLess {
    bool operator()(std::string_view a, std::string_view b) const {
        return CompareInvariantCulture(a, b) < 0;
    }
};

}  // namespace engine
