// The country table the build ships: lookups by code in any case, "UK" read as "GB", the rest of the world
// for anything else; every named country with its flag, display names cut to codes past 14 characters, and
// the list in the order a person reads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Collation.h"
#include "engine/ui/Sprite.h"
#include "framework/CountryFlags.h"
#include "framework/FlagPictures.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

// Loads the shipped table once and shares it between the tests of this suite. They must only read
// it, since a change made by one would be seen by the next.
class BuildCountryTable : public testing::Test {
protected:
    static void SetUpTestSuite() {
        testkit::LogCapture log;
        table = CountryFlags::Load("CountryFlags");
        // The capture ends with this function, so the count is kept in a static for the test that
        // checks it.
        warnings = log.Count(engine::LogLevel::Warning);
    }
    // Releases the table when the suite ends instead of leaving it to the destruction of statics
    // at exit.
    static void TearDownTestSuite() { table.reset(); }
    static inline std::shared_ptr<CountryFlags> table;
    static inline size_t warnings = 0;

    // The whole span must lie inside the list: GetCountryWithIndex gives null outside it and the
    // result is used unchecked.
    static std::vector<std::string> DisplayNames(int32_t from, int32_t count) {
        std::vector<std::string> names;
        for (int32_t k = from; k < from + count; ++k)
            names.push_back(table->GetCountryWithIndex(k)->displayName);
        return names;
    }
    // Compares codes exactly, so pass them in upper case. A missing code gives -1, which would
    // make the callers below start from a wrong index.
    static int32_t IndexOf(const std::string& code) {
        for (size_t k = 0; k < table->countries.size(); ++k)
            if (table->countries[k].isoCode == code) return static_cast<int32_t>(k);
        return -1;
    }
};

TEST_F(BuildCountryTable, ReadsWithoutProblems) {
    EXPECT_EQ(warnings, 0u) << "every flag's design is readable";
}

TEST_F(BuildCountryTable, LooksCodesUpInAnyCaseWithUkAsGbAndTheRestOfTheWorldForTheUnknown) {
    // Names longer than 14 characters give way to the code: "Bosnia Herzegovina" has 18 and shows
    // as "BA", while "United Kingdom" has exactly 14 and stays. Codes must match whole, so neither
    // "G" nor "GBR" finds Britain.
    const struct {
        const char* code;
        const char* isoCode;
        const char* fullname;
        const char* displayName;
        bool hasFullName;
    } cases[] = {
        {"UK", "GB", "United Kingdom", "United Kingdom", true},
        {"uk", "GB", "United Kingdom", "United Kingdom", true},
        {"Uk", "GB", "United Kingdom", "United Kingdom", true},
        {"gb", "GB", "United Kingdom", "United Kingdom", true},
        {"de", "DE", "Germany", "Germany", true},
        {"BA", "BA", "Bosnia Herzegovina", "BA", false},
        {"LI", "LI", "Liechtenstein", "Liechtenstein", true},
        {"KY", "KY", "Cayman Islands", "Cayman Islands", true},  // exactly 14
        {"bl", "BL", "Saint Barth\xC3\xA9lemy", "BL", false},
        {"CI", "CI", "C\xC3\xB4te d'Ivoire", "C\xC3\xB4te d'Ivoire", true},
        {"MT", "MT", "Malta", "Malta", true},
        {"mu", "MU", "Mauritius", "Mauritius", true},
        {"MF", "MF", "Saint Martin", "Saint Martin", true},
        {"", "ROW", "Rest of World", "Rest of World", true},
        {"XX", "ROW", "Rest of World", "Rest of World", true},
        {"ROW", "ROW", "Rest of World", "Rest of World", true},
        {"G", "ROW", "Rest of World", "Rest of World", true},
        {"GBR", "ROW", "Rest of World", "Rest of World", true},
    };
    for (const auto& c : cases) {
        const CountryFlag& country = table->GetCountryWithIsoCode(c.code);
        EXPECT_EQ(country.isoCode, c.isoCode) << c.code;
        EXPECT_EQ(country.fullname, c.fullname) << c.code;
        EXPECT_EQ(country.displayName, c.displayName) << c.code;
        EXPECT_EQ(country.hasFullName, c.hasFullName) << c.code;
        // Asserted because the next line reads through the sprite.
        ASSERT_NE(country.sprite, nullptr) << c.code;
        EXPECT_EQ(country.sprite->name, c.isoCode) << c.code;
        EXPECT_EQ(table->GetFlagWithIsoCode(c.code), country.sprite) << c.code;
    }
    // Addresses are compared, so an unknown code must give the table's own entry for the rest of
    // the world and not an equal copy.
    EXPECT_EQ(&table->GetCountryWithIsoCode("XX"), &table->countryFlagROW);
    EXPECT_EQ(table->GetFlagWithIsoCode(""), table->spriteRow);
}

TEST_F(BuildCountryTable, NamesCodesFromTheNameTableAndRowOnlyForTheUnknown) {
    // This lookup differs from the one on the table: an unknown or empty code gives the bare
    // "ROW", while the code ROW itself has a row in the name table and gives "Rest of World".
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"XX", "ROW"},
        {"", "ROW"},
        {"ROW", "Rest of World"},
        {"row", "Rest of World"},
        {"uk", "United Kingdom"},
        {"cd", "Congo"},
        {"CG", "Congo"},
        {"KR", "Korea"},
        {"US", "USA"},
        {"AE", "UAE"},
        {"RE", "R\xC3\xA9union"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountryFlags::GetCountryNameForCountryCode(c.code), c.name) << c.code;
    // The rewrite ignores case on the way in, but other codes come back untouched, so "de" is not
    // raised to "DE". Code that needs upper case has to do that separately.
    EXPECT_EQ(CountryFlags::GetDefiniteIsoCountryCode("uK"), "GB");
    EXPECT_EQ(CountryFlags::GetDefiniteIsoCountryCode("de"), "de") << "only UK is rewritten";
}

// Every row of the name table has its country with a flag named by its code; exactly these display as codes.
TEST_F(BuildCountryTable, HoldsEveryNamedCountryWithItsFlag) {
    // These are the countries whose names run past the display limit. Changing a name or the limit
    // can move a code into or out of this set.
    const std::set<std::string> shownByCode = {
        "AG", "BA", "IO", "BN", "CF", "CX", "DO", "GQ", "FK", "PF", "TF", "KP", "MH", "MP", "PS", "PG",
        "MK", "RU", "BL", "KN", "PM", "VC", "ST", "SB", "SJ", "SY", "TT", "TC", "UM", "VG", "VI", "WF"};
    ASSERT_EQ(shownByCode.size(), 32u);
    const auto& names = CountryFlags::CountryCodeNames();
    ASSERT_EQ(names.size(), 249u);
    std::set<std::string> codes;
    for (const auto& [code, name] : names)
        codes.insert(std::string(code));
    // A set folds duplicates, so having as many codes as rows proves that each code is unique.
    EXPECT_EQ(codes.size(), 249u) << "no code twice";
    // One fewer than the name table, because the rest of the world is kept in countryFlagROW and
    // not in the list.
    EXPECT_EQ(table->countries.size(), 248u) << "every country but the rest of the world";
    std::set<std::string> listed;
    for (const CountryFlag& country : table->countries) {
        listed.insert(country.isoCode);
        EXPECT_EQ(country.fullname, CountryFlags::GetCountryNameForCountryCode(country.isoCode));
        const bool byCode = shownByCode.count(country.isoCode) > 0;
        EXPECT_EQ(country.displayName, byCode ? country.isoCode : country.fullname) << country.isoCode;
        EXPECT_EQ(country.hasFullName, !byCode) << country.isoCode;
        ASSERT_NE(country.sprite, nullptr) << country.isoCode;
        EXPECT_EQ(country.sprite->name, country.isoCode);
        // Looking up a listed code must lead back to that same entry, which also shows that no two
        // entries share a code.
        EXPECT_EQ(&table->GetCountryWithIsoCode(country.isoCode), &country);
    }
    // With ROW taken out the sets must be equal, which catches both a named country without an
    // entry and an entry without a name.
    codes.erase("ROW");
    EXPECT_EQ(listed, codes);
}

TEST_F(BuildCountryTable, ListsCountriesAsAPersonReadsThem) {
    // Starts at 1 because each entry is compared with the one before. Equal names are allowed, as
    // both Congos display as "Congo".
    for (size_t k = 1; k < table->countries.size(); ++k)
        EXPECT_LE(engine::CompareInvariantCulture(table->countries[k - 1].displayName,
                                                  table->countries[k].displayName),
                  0)
            << table->countries[k - 1].displayName << " before " << table->countries[k].displayName;
    // Sorting uses the displayed text, so Antigua's entry is placed as "AG", between "Afghanistan"
    // and "Albania", and not by its full name.
    EXPECT_EQ(DisplayNames(0, 3), (std::vector<std::string>{"Afghanistan", "AG", "Albania"}));
    // Takes the neighbour on each side. In a plain byte comparison the accented letter would sort
    // after every ASCII letter, putting this name behind "Croatia".
    EXPECT_EQ(DisplayNames(IndexOf("CI") - 1, 3),
              (std::vector<std::string>{"Costa Rica", "C\xC3\xB4te d'Ivoire", "Croatia"}))
        << "an accent does not send a name to the end";
    EXPECT_EQ(DisplayNames(IndexOf("RE") - 1, 3),
              (std::vector<std::string>{"Qatar", "R\xC3\xA9union", "Romania"}));
    // Their display names are equal, so the comparison cannot order them; the order they had
    // before sorting must survive.
    EXPECT_EQ(IndexOf("CG"), IndexOf("CD") + 1) << "the two Congos keep the pictures' order";
}

TEST_F(BuildCountryTable, IndexesInsideTheListOnlyAndWrapsModulo) {
    const auto size = static_cast<int32_t>(table->countries.size());
    EXPECT_EQ(table->GetCountryWithIndex(size), nullptr);
    EXPECT_EQ(table->GetCountryWithIndex(-1), nullptr);
    EXPECT_EQ(table->GetCountryWithIndex(size - 1), &table->countries.back());
    // Wrapping works in both directions: size + 1 gives entry 1 and -1 gives the last. The C++
    // remainder of -1 is itself negative, so a bare % would not be enough for the second.
    EXPECT_EQ(table->GetCountryWithModule(size + 1), &table->countries[1]);
    EXPECT_EQ(table->GetCountryWithModule(-1), &table->countries.back());
    // A list of size zero cannot be wrapped, as a remainder by zero is undefined, so this case
    // needs its own answer.
    EXPECT_EQ(CountryFlags().GetCountryWithModule(3), nullptr) << "an empty list has no entry";
}

// A sprite with a name and no texture is enough here, because the entries take their code from the
// picture's name.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    auto picture = std::make_shared<engine::Sprite>();
    picture->name = name;
    return picture;
}

// The table built from whatever pictures it holds: codes in upper case, codes without a name shown as codes,
// and lookups that follow a rebuild.
TEST(CountryTableBuild, BuildsEntriesFromThePicturesAndLooksUpTheNewOnesAfterARebuild) {
    CountryFlags flags;
    flags.countryFlags = {Picture("de"), Picture("ZZ")};
    // Set by hand since this table is not loaded from a resource; the lookups below recognise the
    // fallback entry by this code.
    flags.countryFlagROW.isoCode = "ROW";
    // Entries come from the pictures only when this runs, so it must follow every change to
    // countryFlags.
    flags.OnBuild();
    ASSERT_EQ(flags.countries.size(), 2u);
    EXPECT_EQ(flags.countries[0].isoCode, "DE");
    EXPECT_EQ(flags.countries[0].displayName, "Germany");
    EXPECT_EQ(flags.countries[1].fullname, "ZZ") << "a code the name table lacks";
    EXPECT_EQ(flags.countries[1].displayName, "ZZ");
    EXPECT_FALSE(flags.countries[1].hasFullName);
    EXPECT_EQ(flags.GetCountryWithIsoCode("DE").sprite, flags.countryFlags[0]);
    // FR misses now and must hit after the rebuild, and DE the other way round. Anything
    // remembered from the first build would show up in one of the two.
    EXPECT_EQ(flags.GetCountryWithIsoCode("FR").isoCode, "ROW");

    flags.countryFlags = {Picture("FR"), Picture("AT")};
    flags.OnBuild();
    // The entry shares the picture it was built from; the pointers are compared, not the names.
    EXPECT_EQ(flags.GetCountryWithIsoCode("FR").sprite, flags.countryFlags[0]);
    EXPECT_EQ(flags.GetCountryWithIsoCode("AT").displayName, "Austria");
    EXPECT_EQ(flags.GetCountryWithIsoCode("DE").isoCode, "ROW") << "the old pictures are gone";
}

TEST(CountryTableBuild, AMissingResourceIsLoggedAndLeavesAnEmptyTable) {
    testkit::LogCapture log;
    // Even a failed load gives a usable object: the list is empty and every lookup falls back to
    // the entry for the rest of the world, so callers need no null check.
    const std::shared_ptr<CountryFlags> flags = CountryFlags::Load("NoSuchCountryTable");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoSuchCountryTable"));
    EXPECT_TRUE(flags->countries.empty());
    EXPECT_EQ(&flags->GetCountryWithIsoCode("DE"), &flags->countryFlagROW);
}

// ---- flags drawn from their descriptions ----

engine::Color32 Pixel(const engine::Sprite& sprite, float u, float v) {
    // u from the hoist, v from the top, both 0..1 of the flag.
    const int x = static_cast<int>(sprite.rect.x + u * sprite.rect.width);
    // Texture rows count from the bottom while v counts from the top, so v = 0.1 reads at 0.9 of
    // the height. The cast truncates, so u = 1 or v = 0 would fall just outside the flag's rect;
    // the cases stay clear of the edges.
    const int y = static_cast<int>(sprite.rect.y + (1 - v) * sprite.rect.height);
    return engine::Color32(sprite.texture->GetPixel(x, y));
}

// Alpha counts too, so a transparent pixel of the right colour does not match.
bool Same(engine::Color32 a, engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(FlagPicturesDraw, PaintsBandsAndShapesWhereTheDesignSaysAndPlainGreyWhereItCannotBeRead) {
    // Collects the descriptions that could not be read. Drawing goes on after a bad one, so five
    // descriptions still give five sprites.
    std::vector<std::string> problems;
    const auto sprites =
        FlagPictures::Draw({"FR v 0000FF FFFFFF FF0000", "JP h FFFFFF disc:FF0000",
                            "SE h 0000FF cross:FFFF00", "XX q 12", "YY h 00FF00 blob:FF0000"},
                           &problems);
    ASSERT_EQ(sprites.size(), 5u);
    const engine::Color32 blue(0, 0, 255, 255), white(255, 255, 255, 255), red(255, 0, 0, 255),
        yellow(255, 255, 0, 255), grey(0xC8, 0xC8, 0xC8, 255);
    // With three vertical bands, u = 0.1, 0.5 and 0.9 fall in the first, second and third. The
    // cross is probed at u = 0.34 on its upright, at the centre on its bar, and at (0.6, 0.2),
    // which misses both. The unknown shape is probed near a corner: the whole flag turns grey
    // there, although its green background could be read.
    const struct {
        size_t sprite;
        float u, v;
        engine::Color32 colour;
        const char* where;
    } cases[] = {
        {0, 0.1f, 0.5f, blue, "France's hoist"},
        {0, 0.5f, 0.1f, white, "France's middle"},
        {0, 0.9f, 0.9f, red, "France's fly"},
        {1, 0.5f, 0.5f, red, "Japan's disc"},
        {1, 0.05f, 0.05f, white, "Japan's corner"},
        {2, 0.34f, 0.1f, yellow, "the cross, shifted to the hoist"},
        {2, 0.5f, 0.5f, yellow, "the cross's bar"},
        {2, 0.6f, 0.2f, blue, "beside the cross"},
        {3, 0.5f, 0.5f, grey, "an unknown layout"},
        {4, 0.1f, 0.1f, grey, "an unknown shape"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Same(Pixel(*sprites[c.sprite], c.u, c.v), c.colour)) << c.where;
    // Each bad description is reported in full and in input order, and the three good ones add
    // nothing.
    EXPECT_EQ(problems, (std::vector<std::string>{"XX q 12", "YY h 00FF00 blob:FF0000"}));
    for (const auto& sprite : sprites) {
        // The flags differ only in their rects within the shared texture, which is why Pixel adds
        // the rect's origin before reading.
        EXPECT_EQ(sprite->texture, sprites[0]->texture) << "one texture for every flag";
        EXPECT_EQ(sprite->rect.width, FlagPictures::kWidth);
        EXPECT_EQ(sprite->rect.height, FlagPictures::kHeight);
    }
    EXPECT_EQ(sprites[0]->name, "FR");
    EXPECT_EQ(sprites[3]->name, "XX") << "a flag that could not be read still carries its code";
}

}  // namespace
}  // namespace courtrover
