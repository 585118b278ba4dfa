#include "engine/text/Collation.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/text/CaseMapping.h"
#include "engine/text/UnicodeCategory.h"
#include "engine/text/Utf.h"

namespace engine {

namespace {

// Accents in the order the second level sorts them; None is the weight of a letter's own element.
enum class Mark : uint8_t {
    Ignored = 0,
    None,
    Acute,
    Grave,
    Breve,
    Circumflex,
    Caron,
    Ring,
    Diaeresis,
    DoubleAcute,
    Tilde,
    Dot,
    Stroke,
    Cedilla,
    Ogonek,
    Macron,
    MiddleDot,
    // Every other combining mark, after the ones above.
    Other,
};

// Third-level weights.
enum class Case : uint8_t { Lower = 0, LowerVariant = 1, Upper = 2, UpperVariant = 3 };

// One collation element: its weight at each level. A primary of 0 is skipped at the first level.
struct Element {
    uint32_t primary;
    Mark secondary;
    Case tertiary;
};

// The first level's classes, lowest first, in the top byte of a primary weight.
enum class Group : uint32_t { Ignorable = 0, Space, Punctuation, Symbol, Digit, Letter, Other };

constexpr uint32_t Primary(Group group, uint32_t weight) {
    return static_cast<uint32_t>(group) << 24 | (weight & 0xFFFFFF);
}

// Latin letters sort a to z; the few letters of their own (dotless i, kra, eng, thorn) sort right after the
// letter they look like, as the second of four slots each base letter owns.
constexpr uint32_t LatinPrimary(char base, uint32_t after = 0) {
    return Primary(Group::Letter, static_cast<uint32_t>(base - 'a') * 4 + after);
}
// Letters of other scripts sort after z, by their lower-case form.
constexpr uint32_t kOtherLettersStart = 26 * 4;

// What a precomposed Latin letter folds to: one or two base letters (ligatures, the sharp s), its accent, and
// whether it is a variant form of its base letters rather than the letters themselves.
struct Fold {
    const char* base = nullptr;
    Mark mark = Mark::None;
    bool variant = false;
    uint32_t ownPrimary = 0;  // a letter of its own, not folded to a base letter
};

// Latin-1 letters, by upper-case form; the lower-case form sits 0x20 above.
struct Latin1Letter {
    char32_t upper;
    Fold fold;
};
constexpr Latin1Letter kLatin1[] = {
    {0xC0, {"a", Mark::Grave}},       {0xC1, {"a", Mark::Acute}},
    {0xC2, {"a", Mark::Circumflex}},  {0xC3, {"a", Mark::Tilde}},
    {0xC4, {"a", Mark::Diaeresis}},   {0xC5, {"a", Mark::Ring}},
    {0xC6, {"ae", Mark::None, true}}, {0xC7, {"c", Mark::Cedilla}},
    {0xC8, {"e", Mark::Grave}},       {0xC9, {"e", Mark::Acute}},
    {0xCA, {"e", Mark::Circumflex}},  {0xCB, {"e", Mark::Diaeresis}},
    {0xCC, {"i", Mark::Grave}},       {0xCD, {"i", Mark::Acute}},
    {0xCE, {"i", Mark::Circumflex}},  {0xCF, {"i", Mark::Diaeresis}},
    {0xD0, {"d", Mark::Stroke}},      {0xD1, {"n", Mark::Tilde}},
    {0xD2, {"o", Mark::Grave}},       {0xD3, {"o", Mark::Acute}},
    {0xD4, {"o", Mark::Circumflex}},  {0xD5, {"o", Mark::Tilde}},
    {0xD6, {"o", Mark::Diaeresis}},   {0xD8, {"o", Mark::Stroke}},
    {0xD9, {"u", Mark::Grave}},       {0xDA, {"u", Mark::Acute}},
    {0xDB, {"u", Mark::Circumflex}},  {0xDC, {"u", Mark::Diaeresis}},
    {0xDD, {"y", Mark::Acute}},       {0xDE, {nullptr, Mark::None, false, LatinPrimary('z', 1)}},
};

// Latin Extended-A letters that come in pairs of one code point each, by the first (upper-case) one.
struct LatinPair {
    char32_t first;
    Fold fold;
};
constexpr LatinPair kLatinExtendedA[] = {
    {0x100, {"a", Mark::Macron}},      {0x102, {"a", Mark::Breve}},
    {0x104, {"a", Mark::Ogonek}},      {0x106, {"c", Mark::Acute}},
    {0x108, {"c", Mark::Circumflex}},  {0x10A, {"c", Mark::Dot}},
    {0x10C, {"c", Mark::Caron}},       {0x10E, {"d", Mark::Caron}},
    {0x110, {"d", Mark::Stroke}},      {0x112, {"e", Mark::Macron}},
    {0x114, {"e", Mark::Breve}},       {0x116, {"e", Mark::Dot}},
    {0x118, {"e", Mark::Ogonek}},      {0x11A, {"e", Mark::Caron}},
    {0x11C, {"g", Mark::Circumflex}},  {0x11E, {"g", Mark::Breve}},
    {0x120, {"g", Mark::Dot}},         {0x122, {"g", Mark::Cedilla}},
    {0x124, {"h", Mark::Circumflex}},  {0x126, {"h", Mark::Stroke}},
    {0x128, {"i", Mark::Tilde}},       {0x12A, {"i", Mark::Macron}},
    {0x12C, {"i", Mark::Breve}},       {0x12E, {"i", Mark::Ogonek}},
    {0x132, {"ij", Mark::None, true}}, {0x134, {"j", Mark::Circumflex}},
    {0x136, {"k", Mark::Cedilla}},     {0x139, {"l", Mark::Acute}},
    {0x13B, {"l", Mark::Cedilla}},     {0x13D, {"l", Mark::Caron}},
    {0x13F, {"l", Mark::MiddleDot}},   {0x141, {"l", Mark::Stroke}},
    {0x143, {"n", Mark::Acute}},       {0x145, {"n", Mark::Cedilla}},
    {0x147, {"n", Mark::Caron}},       {0x14A, {nullptr, Mark::None, false, LatinPrimary('n', 1)}},
    {0x14C, {"o", Mark::Macron}},      {0x14E, {"o", Mark::Breve}},
    {0x150, {"o", Mark::DoubleAcute}}, {0x152, {"oe", Mark::None, true}},
    {0x154, {"r", Mark::Acute}},       {0x156, {"r", Mark::Cedilla}},
    {0x158, {"r", Mark::Caron}},       {0x15A, {"s", Mark::Acute}},
    {0x15C, {"s", Mark::Circumflex}},  {0x15E, {"s", Mark::Cedilla}},
    {0x160, {"s", Mark::Caron}},       {0x162, {"t", Mark::Cedilla}},
    {0x164, {"t", Mark::Caron}},       {0x166, {"t", Mark::Stroke}},
    {0x168, {"u", Mark::Tilde}},       {0x16A, {"u", Mark::Macron}},
    {0x16C, {"u", Mark::Breve}},       {0x16E, {"u", Mark::Ring}},
    {0x170, {"u", Mark::DoubleAcute}}, {0x172, {"u", Mark::Ogonek}},
    {0x174, {"w", Mark::Circumflex}},  {0x176, {"y", Mark::Circumflex}},
    {0x179, {"z", Mark::Acute}},       {0x17B, {"z", Mark::Dot}},
    {0x17D, {"z", Mark::Caron}},
};

// The letters of the two blocks that stand alone: no partner of the other case one code point away.
struct SingleLetter {
    char32_t codePoint;
    Fold fold;
};
constexpr SingleLetter kSingles[] = {
    {0xDF, {"ss", Mark::None, true}},                             // sharp s
    {0xFF, {"y", Mark::Diaeresis}},                               // y with diaeresis
    {0x130, {"i", Mark::Dot}},                                    // capital I with dot above
    {0x131, {nullptr, Mark::None, false, LatinPrimary('i', 1)}},  // dotless i
    {0x138, {nullptr, Mark::None, false, LatinPrimary('q', 1)}},  // kra
    {0x149, {"n", Mark::None, true}},                             // n preceded by an apostrophe
    {0x178, {"y", Mark::Diaeresis}},                              // capital Y with diaeresis
    {0x17F, {"s", Mark::None, true}},                             // long s
};

constexpr char32_t kFoldedStart = 0xC0;
constexpr char32_t kFoldedEnd = 0x180;
using FoldTable = std::array<Fold, kFoldedEnd - kFoldedStart>;

FoldTable MakeFoldTable() {
    FoldTable table{};
    for (const Latin1Letter& letter : kLatin1) {
        table[letter.upper - kFoldedStart] = letter.fold;
        table[letter.upper + 0x20 - kFoldedStart] = letter.fold;
    }
    for (const LatinPair& pair : kLatinExtendedA) {
        table[pair.first - kFoldedStart] = pair.fold;
        table[pair.first + 1 - kFoldedStart] = pair.fold;
    }
    for (const SingleLetter& single : kSingles)
        table[single.codePoint - kFoldedStart] = single.fold;
    return table;
}

const Fold* FoldOf(char32_t codePoint) {
    static const FoldTable table = MakeFoldTable();
    if (codePoint < kFoldedStart || codePoint >= kFoldedEnd) return nullptr;
    const Fold& fold = table[codePoint - kFoldedStart];
    return fold.base || fold.ownPrimary ? &fold : nullptr;
}

Mark CombiningMark(char32_t codePoint) {
    switch (codePoint) {
        case 0x300:
            return Mark::Grave;
        case 0x301:
            return Mark::Acute;
        case 0x302:
            return Mark::Circumflex;
        case 0x303:
            return Mark::Tilde;
        case 0x304:
            return Mark::Macron;
        case 0x306:
            return Mark::Breve;
        case 0x307:
            return Mark::Dot;
        case 0x308:
            return Mark::Diaeresis;
        case 0x30A:
            return Mark::Ring;
        case 0x30B:
            return Mark::DoubleAcute;
        case 0x30C:
            return Mark::Caron;
        case 0x327:
            return Mark::Cedilla;
        case 0x328:
            return Mark::Ogonek;
        case 0x335:
        case 0x336:
        case 0x337:
        case 0x338:
            return Mark::Stroke;
        default:
            return Mark::Other;
    }
}

bool IsUpper(UnicodeCategory category) {
    return category == UnicodeCategory::UppercaseLetter || category == UnicodeCategory::TitlecaseLetter;
}

Case CaseOf(bool upper, bool variant) {
    if (upper) return variant ? Case::UpperVariant : Case::Upper;
    return variant ? Case::LowerVariant : Case::Lower;
}

Group GroupOf(UnicodeCategory category, char32_t codePoint) {
    if (IsWhiteSpace(codePoint)) return Group::Space;
    switch (category) {
        case UnicodeCategory::Control:
        case UnicodeCategory::Format:
            return Group::Ignorable;
        case UnicodeCategory::SpaceSeparator:
        case UnicodeCategory::LineSeparator:
        case UnicodeCategory::ParagraphSeparator:
            return Group::Space;
        case UnicodeCategory::ConnectorPunctuation:
        case UnicodeCategory::DashPunctuation:
        case UnicodeCategory::OpenPunctuation:
        case UnicodeCategory::ClosePunctuation:
        case UnicodeCategory::InitialQuotePunctuation:
        case UnicodeCategory::FinalQuotePunctuation:
        case UnicodeCategory::OtherPunctuation:
            return Group::Punctuation;
        case UnicodeCategory::MathSymbol:
        case UnicodeCategory::CurrencySymbol:
        case UnicodeCategory::ModifierSymbol:
        case UnicodeCategory::OtherSymbol:
            return Group::Symbol;
        case UnicodeCategory::DecimalDigitNumber:
        case UnicodeCategory::LetterNumber:
        case UnicodeCategory::OtherNumber:
            return Group::Digit;
        case UnicodeCategory::UppercaseLetter:
        case UnicodeCategory::LowercaseLetter:
        case UnicodeCategory::TitlecaseLetter:
        case UnicodeCategory::ModifierLetter:
        case UnicodeCategory::OtherLetter:
            return Group::Letter;
        default:
            return Group::Other;
    }
}

void AppendElements(char32_t codePoint, std::vector<Element>& out) {
    const UnicodeCategory category = GetUnicodeCategory(codePoint);
    const bool upper = IsUpper(category);
    if (codePoint < 0x80 && ((codePoint | 0x20) >= 'a' && (codePoint | 0x20) <= 'z')) {
        out.push_back({LatinPrimary(static_cast<char>(codePoint | 0x20)), Mark::None, CaseOf(upper, false)});
        return;
    }
    if (const Fold* fold = FoldOf(codePoint)) {
        if (fold->ownPrimary) {
            out.push_back({fold->ownPrimary, Mark::None, CaseOf(upper, false)});
            return;
        }
        for (const char* base = fold->base; *base; ++base)
            out.push_back({LatinPrimary(*base), Mark::None, CaseOf(upper, fold->variant)});
        if (fold->mark != Mark::None) out.push_back({0, fold->mark, Case::Lower});
        return;
    }
    if (category == UnicodeCategory::NonSpacingMark || category == UnicodeCategory::EnclosingMark ||
        category == UnicodeCategory::SpacingCombiningMark) {
        out.push_back({0, CombiningMark(codePoint), Case::Lower});
        return;
    }
    const Group group = GroupOf(category, codePoint);
    if (group == Group::Ignorable) return;
    if (group == Group::Letter) {
        const uint32_t folded = static_cast<uint32_t>(ToLowerInvariant(codePoint));
        out.push_back(
            {Primary(Group::Letter, kOtherLettersStart + folded), Mark::None, CaseOf(upper, false)});
        return;
    }
    out.push_back({Primary(group, static_cast<uint32_t>(codePoint)), Mark::None, Case::Lower});
}

std::vector<Element> ElementsOf(std::string_view text) {
    std::vector<Element> elements;
    elements.reserve(text.size() + 4);
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, i);
        AppendElements(step.codePoint, elements);
        i += step.length;
    }
    return elements;
}

int Sign(int64_t difference) {
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

// Compares the two texts' weights at one level, skipping the elements that have none there.
template <class Weight>
int CompareLevel(const std::vector<Element>& a, const std::vector<Element>& b, Weight weight) {
    auto ia = a.begin();
    auto ib = b.begin();
    for (;;) {
        while (ia != a.end() && weight(*ia) == 0)
            ++ia;
        while (ib != b.end() && weight(*ib) == 0)
            ++ib;
        if (ia == a.end() || ib == b.end()) return (ia == a.end() ? 0 : 1) - (ib == b.end() ? 0 : 1);
        if (const int order = Sign(static_cast<int64_t>(weight(*ia)) - static_cast<int64_t>(weight(*ib))))
            return order;
        ++ia;
        ++ib;
    }
}

}  // namespace

int CompareInvariantCulture(std::string_view a, std::string_view b) {
    const std::vector<Element> elementsA = ElementsOf(a);
    const std::vector<Element> elementsB = ElementsOf(b);
    if (const int order = CompareLevel(elementsA, elementsB, [](const Element& e) { return e.primary; }))
        return order;
    if (const int order = CompareLevel(elementsA, elementsB,
                                       [](const Element& e) { return static_cast<uint32_t>(e.secondary); }))
        return order;
    // Every element that has a first or second weight has a third one, lower case being the least.
    return CompareLevel(elementsA, elementsB, [](const Element& e) {
        return e.secondary == Mark::Ignored ? 0u : static_cast<uint32_t>(e.tertiary) + 1;
    });
}

}  // namespace engine
