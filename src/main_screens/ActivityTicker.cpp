/*
 * Builds the ticker text from random rolls. ActivityLabel asks GetActivities for ten lines when it
 * awakes; each line takes a name from the pool in Names() and Activity() puts an invented event
 * behind it. The pool is filled on first use by CreateNewName, which draws on SharedLists, so both
 * are made once and then stay fixed. The random picks and choices here go through Roll.
 */
#include "main_screens/ActivityTicker.h"

#include <algorithm>
#include <sstream>

#include "account/PlayerAccount.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Text.h"

namespace courtrover {

namespace {

constexpr int32_t kGuestIdLength = 16;
constexpr const char* kHexDigits = "0123456789ABCDEF";
// Out of 100 rolls: the guests, the names of the build's list, a second name, a number after the name.
constexpr int32_t kGuestBelow = 20;
// Each threshold meets a fresh roll, so the shares multiply: of 100 names about 20 are guests, 64
// (80% of the other 80) come from the list and 16 are made of syllables.
constexpr int32_t kPredefinedBelow = 80;
constexpr int32_t kSecondNameBelow = 50;
constexpr int32_t kNumberBelow = 20;

// A roll from min to max, both ends included.
int32_t Roll(int32_t min, int32_t max) {
    // Range leaves out its upper end, hence the + 1: Roll(0, 99) has 100 outcomes, and a roll
    // below 20 is exactly 20%.
    return engine::Random::Range(min, max + 1);
}

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) {
        const size_t first = part.find_first_not_of(" \r\n\t");
        // A part of nothing but white space is dropped, so "Al, ,Bo" gives two names.
        if (first == std::string::npos) continue;
        parts.push_back(part.substr(first, part.find_last_not_of(" \r\n\t") - first + 1));
    }
    return parts;
}

std::string Capitalised(const std::string& word) {
    return word.empty() ? word : engine::ToUpperInvariant(word.substr(0, 1)) + word.substr(1);
}

// Right for 1 to 20; Activity passes 1 to 7.
const char* OrdinalSuffix(int32_t number) {
    switch (number) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

}  // namespace

const ActivityTicker::Lists& ActivityTicker::SharedLists() {
    // The values follow the order of the fields in Lists: last name syllables come before first
    // name syllables.
    static const Lists lists{
        {"malo", "zak", "abo", "wonk"},
        {"mon", "fay", "shi", "zag", "blarg", "rash", "izen"},
        {"son", "li", "ssen", "kor"},
        SplitAtCommas(engine::Resources::LoadText(kNamesResource).value_or("")),
    };
    return lists;
}

const std::vector<std::string>& ActivityTicker::Names() {
    // CreateNewName must not call Names(), or this initialisation would enter itself. Names are
    // not compared, so the pool can hold duplicates.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int32_t i = 0; i < kGeneratedNames; ++i)
            made.push_back(CreateNewName());
        return made;
    }();
    return names;
}

const std::string& ActivityTicker::Pick(const std::vector<std::string>& list) {
    // A static string, so that the returned reference outlives the call when the list is empty.
    static const std::string none;
    if (list.empty()) return none;
    return list[static_cast<size_t>(Roll(0, static_cast<int32_t>(list.size()) - 1))];
}

std::string ActivityTicker::GetActivities(int32_t count) {
    const std::vector<std::string>& names = Names();
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0) text += kSeparator;
        text += Activity(Pick(names));
    }
    return text;
}

std::string ActivityTicker::Activity(const std::string& name) {
    // 0 and 1 give a win, 2 and 3 a goal, 4 a shootout or overtime: 40, 40 and 20%.
    const int32_t kind = Roll(0, 4);
    if (kind <= 1) {
        const int32_t scored = Roll(1, 3);
        // Scored 3 with margin 1 gives 3:1; scored 1 with margin 3 gives -3, raised to 1:0.
        const int32_t margin = Roll(0, 3);
        // Always a win: the other side scored at least one less.
        const int32_t conceded = std::max(scored - margin - 1, 0);
        return name + " just won " + std::to_string(scored) + ":" + std::to_string(conceded);
    }
    if (kind <= 3) {
        const int32_t goal = Roll(1, 7);
        return name + " just scored his " + std::to_string(goal) + OrdinalSuffix(goal) + " goal";
    }
    return name + " reached " + (Roll(0, 1) == 0 ? "shootout" : "overtime");
}

std::string ActivityTicker::CreateNewName() {
    if (Roll(0, 99) < kGuestBelow) return RandomGuestString();
    const Lists& lists = SharedLists();
    std::string name;
    if (Roll(0, 99) < kPredefinedBelow) {
        name = Pick(lists.predefinedNames);
        if (Roll(0, 99) < kSecondNameBelow) name += " " + Pick(lists.predefinedNames);
    } else {
        name = SyllableName();
    }
    if (Roll(0, 99) >= kNumberBelow) return name;
    return name + std::to_string(Roll(0, 19));
}

std::string ActivityTicker::SyllableName() {
    const Lists& lists = SharedLists();
    const std::string first = Capitalised(Syllables(lists.firstNameSyllables, Roll(2, 3)));
    const std::string last = Capitalised(Syllables(lists.lastNameSyllables, Roll(1, 2)));
    // 0 to 24 gives both names, 50 to 74 adds a suffix, and the other half shows the last name
    // alone. The first name's rolls are spent in that case too, so moving them would change a
    // seeded run.
    const int32_t form = Roll(0, 99);
    if (form < 25) return first + " " + last;
    if (form >= 50 && form < 75) return first + " " + last + Pick(lists.nameSuffixes);
    return last;
}

std::string ActivityTicker::Syllables(const std::vector<std::string>& syllables, int32_t count) {
    std::string word;
    for (int32_t i = 0; i < count; ++i)
        word += Pick(syllables);
    return word;
}

std::string ActivityTicker::RandomGuestString() {
    std::string id;
    for (int32_t i = 0; i < kGuestIdLength; ++i)
        id += kHexDigits[Roll(0, 15)];
    return PlayerAccount::GetGuestName(id);
}

void ActivityLabel::Awake() {
    UpdateNames();
}

void ActivityLabel::UpdateNames() {
    if (labelText) labelText->SetText(ActivityTicker::GetActivities(10));
}

}  // namespace courtrover
