#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

namespace courtrover {

// One country of the table.
struct CountryFlag {
    // Upper case.
    std::string isoCode;
    // The table's English name, or the code when the table has none.
    std::string fullname;
    // What lists show: the full name, or the code when the table has no name or the name is too long.
    std::string displayName;
    std::shared_ptr<engine::Sprite> sprite;
    // Whether the display name is the table's name.
    bool hasFullName = false;
};

// The game's one table of countries: a two-letter ISO code's English name, its short display name and its
// flag, and the rest-of-the-world entry for every code it does not know. Lists show the countries sorted by
// display name as a person reads them (the invariant culture's comparison), so accents do not push a name to
// the end.
class CountryFlags {
public:
    // Names longer than this many characters (code points) display as their code.
    static constexpr size_t kDisplayNameMaxLength = 14;
    static constexpr const char* kRestOfWorldCode = "ROW";

    // The countries, sorted by display name; built from the flag pictures by OnBuild.
    std::vector<CountryFlag> countries;
    // What every unknown or empty code yields.
    CountryFlag countryFlagROW;
    // The flag pictures, each named by its ISO code.
    std::vector<std::shared_ptr<engine::Sprite>> countryFlags;
    // The rest of the world's flag.
    std::shared_ptr<engine::Sprite> spriteRow;

    // The built-in name table in its own order: every ISO code the game names and "ROW" for the rest of the
    // world, each with its English name.
    static const std::vector<std::pair<std::string_view, std::string_view>>& CountryCodeNames();

    // "GB" for "UK" in any case; any other code as it is.
    static std::string GetDefiniteIsoCountryCode(std::string_view code);
    // The name table's name for the code (read as GetDefiniteIsoCountryCode does, in any case), or "ROW" when
    // the code is empty or not in the table.
    static std::string GetCountryNameForCountryCode(std::string_view code);

    // The entry for the code (read as GetDefiniteIsoCountryCode does, in any case); the rest-of-the-world
    // entry when the code is empty or has none.
    const CountryFlag& GetCountryWithIsoCode(std::string_view code) const;
    std::shared_ptr<engine::Sprite> GetFlagWithIsoCode(std::string_view code) const;
    // The entry at that place of the sorted list; nothing outside it.
    const CountryFlag* GetCountryWithIndex(int32_t index) const;
    // The entry at that number modulo the list's size (a negative number counts back from the end); nothing
    // for an empty list.
    const CountryFlag* GetCountryWithModule(int32_t modulo) const;

    // Rebuilds the countries from the flag pictures: each picture's name is its code, its names come from
    // the name table, and the list is sorted by display name. The code map is rebuilt at the next lookup.
    void OnBuild();

    // The table the build data of that name describes: its flags drawn from their descriptions (see
    // FlagPictures), the rest-of-the-world entry with its flag, the countries built. A missing resource or
    // a problem in it is logged, and what could not be read is left plain.
    static std::shared_ptr<CountryFlags> Load(std::string_view resourceName);

private:
    // Code → place in `countries`, made at the first lookup.
    mutable std::optional<std::unordered_map<std::string, size_t>> hashCountries;
    const std::unordered_map<std::string, size_t>& HashCountries() const;
};

}  // namespace courtrover
