#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace courtrover {

// Invented live activity for the main menu's ticker: lines such as "Kovik just won 3:1", made from a pool of
// names (guests, names of the build's list, and names made of syllables) with the engine's random
// generator, so that a seeded run shows the same lines.
class ActivityTicker {
public:
    // What names are made of, made once on first use and shared by every ticker.
    struct Lists {
        std::vector<std::string> lastNameSyllables;
        std::vector<std::string> firstNameSyllables;
        std::vector<std::string> nameSuffixes;
        // The build's list of invented first and last names (data/resources/ActivityTickerNames.txt).
        std::vector<std::string> predefinedNames;
    };

    static constexpr const char* kNamesResource = "ActivityTickerNames";
    static constexpr int32_t kGeneratedNames = 100;
    // What stands between two lines.
    static constexpr const char* kSeparator = "                ";

    // That many lines, each about a name of the pool, joined by the separator.
    static std::string GetActivities(int32_t count);
    // One name: a guest's one time in five, else a name of the list (or two), or one made of syllables;
    // sometimes with a number after it.
    static std::string CreateNewName();
    // The name a guest account with a random hexadecimal id shows.
    static std::string RandomGuestString();
    static const Lists& SharedLists();
    // The pool the lines take their names from: that many names, made once on first use.
    static const std::vector<std::string>& Names();

private:
    static std::string Activity(const std::string& name);
    static std::string SyllableName();
    static std::string Syllables(const std::vector<std::string>& syllables, int32_t count);
    static const std::string& Pick(const std::vector<std::string>& list);
};

// A label that shows ten ticker lines from the moment it is made.
class ActivityLabel : public engine::Component {
public:
    engine::Ref<engine::Text> labelText;

    void Awake() override;
    void UpdateNames();
};

}  // namespace courtrover
