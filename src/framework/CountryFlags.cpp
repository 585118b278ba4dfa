/*
 * Turns the build data's flag designs into a sorted country list that is looked up by code or by
 * place. Load reads the record, has FlagPictures draw one picture per design line, takes the rest
 * of the world's picture off the end and calls OnBuild, which names and sorts the countries.
 * Lookups by code go through a map from code to place, made at the first such lookup and dropped
 * by each rebuild. The fixed name table serves the static name functions, which need no loaded
 * table.
 */
#include "framework/CountryFlags.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Collation.h"
#include "engine/text/Utf.h"
#include "engine/ui/Sprite.h"
#include "framework/FlagPictures.h"

namespace courtrover {

// The sprite is left out of this list: it does not come from the record but from the drawn
// picture, which Load and OnBuild assign.
ENGINE_RECORD(CountryFlag, isoCode, fullname, displayName, hasFullName);

namespace {

// The countries the game names, as their English names read in the game (some are short forms: "Korea",
// "USA", "UAE"), and the rest of the world.
constexpr std::pair<std::string_view, std::string_view> kCountryCodeNames[] = {
    {"AF", "Afghanistan"},
    {"AL", "Albania"},
    {"DZ", "Algeria"},
    {"AS", "American Samoa"},
    {"AD", "Andorra"},
    {"AO", "Angola"},
    {"AI", "Anguilla"},
    {"AQ", "Antarctica"},
    {"AG", "Antigua and Barbuda"},
    {"AR", "Argentina"},
    {"AM", "Armenia"},
    {"AW", "Aruba"},
    {"AU", "Australia"},
    {"AT", "Austria"},
    {"AZ", "Azerbaijan"},
    {"BS", "Bahamas"},
    {"BH", "Bahrain"},
    {"BD", "Bangladesh"},
    {"BB", "Barbados"},
    {"BY", "Belarus"},
    {"BE", "Belgium"},
    {"BZ", "Belize"},
    {"BJ", "Benin"},
    {"BM", "Bermuda"},
    {"BT", "Bhutan"},
    {"BO", "Bolivia"},
    {"BQ", "Bonaire"},
    {"BA", "Bosnia Herzegovina"},
    {"BW", "Botswana"},
    {"BV", "Bouvet Island"},
    {"BR", "Brazil"},
    {"IO", "British Indian Ocean Territory"},
    {"BN", "Brunei Darussalam"},
    {"BG", "Bulgaria"},
    {"BF", "Burkina Faso"},
    {"BI", "Burundi"},
    {"CV", "Cabo Verde"},
    {"KH", "Cambodia"},
    {"CM", "Cameroon"},
    {"CA", "Canada"},
    {"KY", "Cayman Islands"},
    {"CF", "Central African Republic"},
    {"TD", "Chad"},
    {"CL", "Chile"},
    {"CN", "China"},
    {"CX", "Christmas Island"},
    {"CC", "Cocos Islands"},
    {"CO", "Colombia"},
    {"KM", "Comoros"},
    {"CD", "Congo"},
    {"CG", "Congo"},
    {"CK", "Cook Islands"},
    {"CR", "Costa Rica"},
    {"HR", "Croatia"},
    {"CU", "Cuba"},
    {"CW", "Curaçao"},
    {"CY", "Cyprus"},
    {"CZ", "Czechia"},
    {"CI", "Côte d'Ivoire"},
    {"DK", "Denmark"},
    {"DJ", "Djibouti"},
    {"DM", "Dominica"},
    {"DO", "Dominican Republic"},
    {"EC", "Ecuador"},
    {"EG", "Egypt"},
    {"SV", "El Salvador"},
    {"GQ", "Equatorial Guinea"},
    {"ER", "Eritrea"},
    {"EE", "Estonia"},
    {"SZ", "Eswatini"},
    {"ET", "Ethiopia"},
    {"FK", "Falkland Islands"},
    {"FO", "Faroe Islands"},
    {"FJ", "Fiji"},
    {"FI", "Finland"},
    {"FR", "France"},
    {"GF", "French Guiana"},
    {"PF", "French Polynesia"},
    {"TF", "French Southern Territories"},
    {"GA", "Gabon"},
    {"GM", "Gambia"},
    {"GE", "Georgia"},
    {"DE", "Germany"},
    {"GH", "Ghana"},
    {"GI", "Gibraltar"},
    {"GR", "Greece"},
    {"GL", "Greenland"},
    {"GD", "Grenada"},
    {"GP", "Guadeloupe"},
    {"GU", "Guam"},
    {"GT", "Guatemala"},
    {"GG", "Guernsey"},
    {"GN", "Guinea"},
    {"GW", "Guinea-Bissau"},
    {"GY", "Guyana"},
    {"HT", "Haiti"},
    {"HM", "Heard Island"},
    {"VA", "Holy See"},
    {"HN", "Honduras"},
    {"HK", "Hong Kong"},
    {"HU", "Hungary"},
    {"IS", "Iceland"},
    {"IN", "India"},
    {"ID", "Indonesia"},
    {"IR", "Iran"},
    {"IQ", "Iraq"},
    {"IE", "Ireland"},
    {"IM", "Isle of Man"},
    {"IL", "Israel"},
    {"IT", "Italy"},
    {"JM", "Jamaica"},
    {"JP", "Japan"},
    {"JE", "Jersey"},
    {"JO", "Jordan"},
    {"KZ", "Kazakhstan"},
    {"KE", "Kenya"},
    {"KI", "Kiribati"},
    {"KP", "Democratic People's Republic of Korea"},
    {"KR", "Korea"},
    {"KW", "Kuwait"},
    {"KG", "Kyrgyzstan"},
    {"LA", "Lao People's"},
    {"LV", "Latvia"},
    {"LB", "Lebanon"},
    {"LS", "Lesotho"},
    {"LR", "Liberia"},
    {"LY", "Libya"},
    {"LI", "Liechtenstein"},
    {"LT", "Lithuania"},
    {"LU", "Luxembourg"},
    {"MO", "Macao"},
    {"MG", "Madagascar"},
    {"MW", "Malawi"},
    {"MY", "Malaysia"},
    {"MV", "Maldives"},
    {"ML", "Mali"},
    {"MT", "Malta"},
    {"MH", "Marshall Islands"},
    {"MQ", "Martinique"},
    {"MR", "Mauritania"},
    {"MU", "Mauritius"},
    {"YT", "Mayotte"},
    {"MX", "Mexico"},
    {"FM", "Micronesia"},
    {"MD", "Moldova"},
    {"MC", "Monaco"},
    {"MN", "Mongolia"},
    {"ME", "Montenegro"},
    {"MS", "Montserrat"},
    {"MA", "Morocco"},
    {"MZ", "Mozambique"},
    {"MM", "Myanmar"},
    {"NA", "Namibia"},
    {"NR", "Nauru"},
    {"NP", "Nepal"},
    {"NL", "Netherlands"},
    {"NC", "New Caledonia"},
    {"NZ", "New Zealand"},
    {"NI", "Nicaragua"},
    {"NE", "Niger"},
    {"NG", "Nigeria"},
    {"NU", "Niue"},
    {"NF", "Norfolk Island"},
    {"MP", "Northern Mariana Islands"},
    {"NO", "Norway"},
    {"OM", "Oman"},
    {"PK", "Pakistan"},
    {"PW", "Palau"},
    {"PS", "Palestine, State of"},
    {"PA", "Panama"},
    {"PG", "Papua New Guinea"},
    {"PY", "Paraguay"},
    {"PE", "Peru"},
    {"PH", "Philippines"},
    {"PN", "Pitcairn"},
    {"PL", "Poland"},
    {"PT", "Portugal"},
    {"PR", "Puerto Rico"},
    {"QA", "Qatar"},
    {"MK", "Republic of North Macedonia"},
    {"RO", "Romania"},
    {"RU", "Russian Federation"},
    {"RW", "Rwanda"},
    {"RE", "Réunion"},
    {"BL", "Saint Barthélemy"},
    {"SH", "Saint Helena"},
    {"KN", "Saint Kitts and Nevis"},
    {"LC", "Saint Lucia"},
    {"MF", "Saint Martin"},
    {"PM", "Saint Pierre and Miquelon"},
    {"VC", "Saint Vincent and the Grenadines"},
    {"WS", "Samoa"},
    {"SM", "San Marino"},
    {"ST", "Sao Tome and Principe"},
    {"SA", "Saudi Arabia"},
    {"SN", "Senegal"},
    {"RS", "Serbia"},
    {"SC", "Seychelles"},
    {"SL", "Sierra Leone"},
    {"SG", "Singapore"},
    {"SX", "Sint Maarten"},
    {"SK", "Slovakia"},
    {"SI", "Slovenia"},
    {"SB", "Solomon Islands"},
    {"SO", "Somalia"},
    {"ZA", "South Africa"},
    {"GS", "South Georgia"},
    {"SS", "South Sudan"},
    {"ES", "Spain"},
    {"LK", "Sri Lanka"},
    {"SD", "Sudan"},
    {"SR", "Suriname"},
    {"SJ", "Svalbard and Jan Mayen"},
    {"SE", "Sweden"},
    {"CH", "Switzerland"},
    {"SY", "Syrian Arab Republic"},
    {"TW", "Taiwan"},
    {"TJ", "Tajikistan"},
    {"TZ", "Tanzania"},
    {"TH", "Thailand"},
    {"TL", "Timor-Leste"},
    {"TG", "Togo"},
    {"TK", "Tokelau"},
    {"TO", "Tonga"},
    {"TT", "Trinidad and Tobago"},
    {"TN", "Tunisia"},
    {"TR", "Turkey"},
    {"TM", "Turkmenistan"},
    {"TC", "Turks and Caicos Islands"},
    {"TV", "Tuvalu"},
    {"UG", "Uganda"},
    {"UA", "Ukraine"},
    {"AE", "UAE"},
    {"GB", "United Kingdom"},
    {"UM", "United States Minor Outlying Islands"},
    {"US", "USA"},
    {"UY", "Uruguay"},
    {"UZ", "Uzbekistan"},
    {"VU", "Vanuatu"},
    {"VE", "Venezuela"},
    {"VN", "Viet Nam"},
    {"VG", "Virgin Islands British"},
    {"VI", "Virgin Islands U.S."},
    {"WF", "Wallis and Futuna"},
    {"EH", "Western Sahara"},
    {"YE", "Yemen"},
    {"ZM", "Zambia"},
    {"ZW", "Zimbabwe"},
    {"ROW", "Rest of World"},
};

// The table as the build data describes it: a design line per flag (see FlagPictures) and the rest of the
// world's entry and flag.
struct CountryFlagsData {
    // Each line starts with the country's code, which becomes the picture's name and from there
    // the entry's isoCode.
    std::vector<std::string> countryFlags;
    // A design without a code in front; Load puts "ROW" before it so that it reads like the other
    // lines.
    std::string spriteRow;
    // Gives only the text fields; its sprite stays null until Load sets it.
    CountryFlag countryFlagROW;
};
ENGINE_RECORD(CountryFlagsData, countryFlags, spriteRow, countryFlagROW);

}  // namespace

const std::vector<std::pair<std::string_view, std::string_view>>& CountryFlags::CountryCodeNames() {
    // Built once, at the first call. The views point at string literals, so they stay valid for
    // the whole run.
    static const std::vector<std::pair<std::string_view, std::string_view>> names(
        std::begin(kCountryCodeNames), std::end(kCountryCodeNames));
    return names;
}

std::string CountryFlags::GetDefiniteIsoCountryCode(std::string_view code) {
    // Only "UK" is replaced; other codes keep their case, so the lookups below put the result in
    // upper case themselves.
    return engine::EqualsOrdinalIgnoreCase(code, "UK") ? std::string("GB") : std::string(code);
}

std::string CountryFlags::GetCountryNameForCountryCode(std::string_view code) {
    // Keyed by code because names repeat: "CD" and "CG" are both "Congo". The keys are upper case
    // and the map compares exactly, so a code must be in upper case before the search.
    static const std::unordered_map<std::string_view, std::string_view> byCode(std::begin(kCountryCodeNames),
                                                                               std::end(kCountryCodeNames));
    const auto found = byCode.find(engine::ToUpperInvariant(GetDefiniteIsoCountryCode(code)));
    // "ROW" here means "not found" and differs from the name the table holds for the code "ROW",
    // which is "Rest of World". OnBuild relies on that difference to tell an unknown code from a
    // named one.
    return found == byCode.end() ? std::string(kRestOfWorldCode) : std::string(found->second);
}

// The result refers into this table, so it must not be kept past a call of OnBuild, which clears
// and refills the list.
const CountryFlag& CountryFlags::GetCountryWithIsoCode(std::string_view code) const {
    if (code.empty()) return countryFlagROW;
    const std::unordered_map<std::string, size_t>& byCode = HashCountries();
    const auto found = byCode.find(engine::ToUpperInvariant(GetDefiniteIsoCountryCode(code)));
    // The map holds places, not pointers, so it is right only for the order the list had when the
    // map was made.
    return found == byCode.end() ? countryFlagROW : countries[found->second];
}

std::shared_ptr<engine::Sprite> CountryFlags::GetFlagWithIsoCode(std::string_view code) const {
    // An unknown code yields the rest of the world's flag, which is null in a table whose data
    // could not be loaded.
    return GetCountryWithIsoCode(code).sprite;
}

const CountryFlag* CountryFlags::GetCountryWithIndex(int32_t index) const {
    // The sign is tested before the cast, since a negative number cast to size_t would become a
    // huge place.
    if (index < 0 || static_cast<size_t>(index) >= countries.size()) return nullptr;
    return &countries[static_cast<size_t>(index)];
}

const CountryFlag* CountryFlags::GetCountryWithModule(int32_t modulo) const {
    if (countries.empty()) return nullptr;
    // Signed on purpose: with an unsigned count, a negative number would be converted before the
    // remainder is taken and land on the wrong place.
    const auto count = static_cast<int64_t>(countries.size());
    // The remainder keeps the sign of the number in C++, so the count is added and the remainder
    // taken again. With 5 countries, -7 gives -2, then 3, then 3; 7 gives 2, then 7, then 2.
    return &countries[static_cast<size_t>(((modulo % count) + count) % count)];
}

// Needs countryFlags to be filled first and may be called again after they change. It leaves
// countryFlagROW and spriteRow alone.
void CountryFlags::OnBuild() {
    countries.clear();
    countries.reserve(countryFlags.size());
    for (const std::shared_ptr<engine::Sprite>& picture : countryFlags) {
        // An empty slot makes no country, so places in countries need not match places in
        // countryFlags, even before the sort.
        if (!picture) continue;
        CountryFlag country;
        country.isoCode = engine::ToUpperInvariant(picture->name);
        country.sprite = picture;
        country.fullname = GetCountryNameForCountryCode(country.isoCode);
        country.hasFullName = true;
        // A code without a name in the table, say "XX", shows as "XX" in both names instead of the
        // "ROW" marker.
        if (country.fullname == kRestOfWorldCode) {
            country.fullname = country.isoCode;
            country.hasFullName = false;
        }
        country.displayName = country.fullname;
        // Counts code points, not bytes, so an accented letter counts once. "United Kingdom" has
        // exactly 14 and stays; "Solomon Islands" has 15 and displays as "SB", while its fullname
        // keeps the long form.
        if (engine::CodePointCount(country.displayName) > kDisplayNameMaxLength) {
            country.displayName = country.isoCode;
            country.hasFullName = false;
        }
        countries.push_back(std::move(country));
    }
    // Stable, so that two countries of one name ("Congo") keep the pictures' order.
    std::stable_sort(countries.begin(), countries.end(), [](const CountryFlag& a, const CountryFlag& b) {
        // Must stay a strict "less than": with "<=", equal names would each come before the other,
        // which std::stable_sort does not allow. The displayed name decides, so a country shown as
        // its code is sorted by that code.
        return engine::CompareInvariantCulture(a.displayName, b.displayName) < 0;
    });
    // The sort has moved the entries, so places remembered from an earlier build would lead to the
    // wrong countries.
    hashCountries.reset();
}

// Fills the map from a const method, which is why the member is mutable. The reference holds until
// OnBuild drops the map. Code that changes countries directly, without OnBuild, leaves an already
// made map out of date.
const std::unordered_map<std::string, size_t>& CountryFlags::HashCountries() const {
    if (!hashCountries) {
        hashCountries.emplace();
        hashCountries->reserve(countries.size());
        // try_emplace does not replace an existing key, so of two entries with the same code the
        // one earlier in the sorted list is found.
        for (size_t k = 0; k < countries.size(); ++k)
            hashCountries->try_emplace(countries[k].isoCode, k);
    }
    return *hashCountries;
}

std::shared_ptr<CountryFlags> CountryFlags::Load(std::string_view resourceName) {
    // The result is never null. On the early returns below it has no countries, and each lookup by
    // code yields the default rest-of-the-world entry.
    auto table = std::make_shared<CountryFlags>();
    const std::optional<std::string> text = engine::Resources::LoadText(resourceName);
    if (!text) {
        engine::Log::Warning("CountryFlags: no \"" + std::string(resourceName) + "\" in the build data");
        return table;
    }
    engine::MappingProblems problems;
    const std::optional<CountryFlagsData> data = engine::FromJsonText<CountryFlagsData>(*text, &problems);
    // Logged before the test for a missing record, so the reason for a failed load is reported
    // too. Problems alone do not stop the load as long as a record came out.
    for (const auto& problem : problems)
        engine::Log::Warning("CountryFlags: " + problem.ToString());
    if (!data) return table;
    std::vector<std::string> lines = data->countryFlags;
    // Goes last so that its picture can be taken off the end again. It also means that Draw is
    // never given an empty list here.
    lines.push_back(std::string(kRestOfWorldCode) + " " + data->spriteRow);
    std::vector<std::string> unreadable;
    std::vector<std::shared_ptr<engine::Sprite>> pictures = FlagPictures::Draw(lines, &unreadable);
    for (const std::string& line : unreadable)
        engine::Log::Warning("CountryFlags: a flag drawn plain, its design unreadable: \"" + line + "\"");
    // Draw returns one picture per line in the lines' order, unreadable ones included, so the last
    // is the rest of the world's.
    table->spriteRow = pictures.back();
    // Removed before the pictures are handed over; otherwise OnBuild would list the rest of the
    // world among the countries.
    pictures.pop_back();
    table->countryFlags = std::move(pictures);
    table->countryFlagROW = data->countryFlagROW;
    // Must follow the assignment above, which overwrites the whole entry, sprite included.
    table->countryFlagROW.sprite = table->spriteRow;
    // Comes after countryFlags is set, since the list is built from those pictures.
    table->OnBuild();
    return table;
}

}  // namespace courtrover
