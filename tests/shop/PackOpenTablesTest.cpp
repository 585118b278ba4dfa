// The pack-opening screen's colours and grid layouts come from the build's table; a wrong entry is an error
// that names it, and the screen goes on with the entries that are right.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "kit/LogCapture.h"
#include "shop/PackOpenFixture.h"
#include "shop/screens/PackOpenTables.h"

namespace courtrover {
namespace {

using namespace packopentest;

using PackOpenTablesOnScreen = PackOpenFixture;

// Copies out the card limits in the order of the settings, so one comparison of vectors checks
// both which settings are there and how they are ordered. No settings give an empty vector.
std::vector<int32_t> MaxCards(const std::vector<PackOpenGridSetting>& settings) {
    std::vector<int32_t> counts;
    for (const PackOpenGridSetting& setting : settings)
        counts.push_back(setting.maxCards);
    return counts;
}

TEST_F(PackOpenTablesOnScreen, TheScreenTakesTheShippedColoursAndLayouts) {
    const PackOpenTables& shipped = PackOpenTables::Shipped();
    EXPECT_TRUE(shipped.problems.empty());
    // Asserted, not expected: the lines below read entries 0 and 3, which a shorter list would not
    // have.
    ASSERT_EQ(shipped.colorSchemes.size(), 5u);
    EXPECT_EQ(MaxCards(popup->resultPanel->gridSettings), (std::vector<int32_t>{6, 12, 21, 40}));
    ASSERT_EQ(popup->colorSchemes.size(), 5u);
    // A legendary card tints the background with the table's legendary colour.
    popup->SetColorScheme(Rarity::Legendary, false);
    // The schemes lie in the order of the rarities, Common 0, Rare 1, Epic 2, Legendary 3,
    // Mythical 4, so entry 3 is the legendary one.
    EXPECT_EQ(popup->imageBackground->GetColor(), shipped.colorSchemes[3].backgroundColor);
    // Without this difference the check above would also pass on a screen that had stayed with the
    // common colours.
    EXPECT_NE(shipped.colorSchemes[3].backgroundColor, shipped.colorSchemes[0].backgroundColor);
}

// The five members without their outer braces, which the test adds. Rare alone has an hsvBright,
// so the case where all is right also shows that the field may be left out.
constexpr const char* kGoodSchemes =
    R"("Common": {"backgroundColor": [0.1, 0.1, 0.3, 1], "stripeColor": [0.2, 0.3, 0.5, 1]},
       "Rare": {"backgroundColor": [0.1, 0.2, 0.5, 1], "stripeColor": [0.2, 0.5, 0.9, 1], "hsvBright": 1.5},
       "Epic": {"backgroundColor": [0.3, 0.1, 0.4, 1], "stripeColor": [0.6, 0.3, 0.9, 1]},
       "Legendary": {"backgroundColor": [0.4, 0.3, 0.1, 1], "stripeColor": [1, 0.8, 0.2, 1]},
       "Mythical": {"backgroundColor": [0.4, 0.1, 0.1, 1], "stripeColor": [0.9, 0.3, 0.3, 1]})";

// One complete setting, to be put between the brackets of a gridSettings list. Its maxCards of 6
// is the {6} that the cases expect back.
constexpr const char* kGoodSetting =
    R"({"maxCards": 6, "cellSize": [300, 400], "cellSpacing": [60, 40], "cardScale": 1.2,
        "padding": [40, 40, 40, 40]})";

// Each case reads one text and compares the full list of problems, the errors logged and the
// settings kept, so an extra complaint fails as surely as a lacking one.
TEST(PackOpenTables, AWrongEntryIsAnErrorNamingItAndTheRightOnesStay) {
    struct Case {
        const char* name;
        std::string text;
        // Compared as a whole, so the order counts too: an unknown rarity in the table comes
        // before the rarities found missing.
        std::vector<std::string> problems;
        std::vector<int32_t> settings;
        // The rarity whose colours were wrong, now the common ones; -1 when all are right.
        int commonInstead;
    };
    // The first piece is made a std::string because two character pointers cannot be joined with
    // +.
    const std::string schemes = std::string("{") + kGoodSchemes + "}";
    // In the last case the limits 12, 6, 20, 30, 40 and a string come in. 6 is refused as not
    // above 12, 20 for a cell width of 0, 30 for having no cardScale, and the string for not being
    // an object, which leaves {12, 40}. The index in a message is the place in the table, not
    // among the settings kept.
    const std::vector<Case> cases = {
        {"all right",
         R"({"colorSchemes": )" + schemes + R"(, "gridSettings": [)" + kGoodSetting + "]}",
         {},
         {6},
         -1},
        {"not a table", "[1, 2", {"PopupPackOpen: the table: is not a JSON object"}, {}, -1},
        {"a colour past 1",
         R"({"colorSchemes": {"Common": {"backgroundColor": [0.1, 0.1, 0.3, 1], "stripeColor": [0, 0, 0, 1]},
             "Rare": {"backgroundColor": [2, 0, 0, 1], "stripeColor": [0, 0, 0, 1]},
             "Epic": {"backgroundColor": [0, 0, 0, 1], "stripeColor": [0, 0, 0, 1]},
             "Legendary": {"backgroundColor": [0, 0, 0, 1], "stripeColor": [0, 0, 0, 1]},
             "Mythical": {"backgroundColor": [0, 0, 0, 1], "stripeColor": [0, 0, 0]}},
             "gridSettings": [)" +
             std::string(kGoodSetting) + "]}",
         {"PopupPackOpen: colorSchemes.Rare: backgroundColor holds 2, not a number from 0 to 1",
          "PopupPackOpen: colorSchemes.Mythical: stripeColor must be a list of 4 numbers"},
         {6},
         1},
        {"an unknown rarity and a missing one",
         R"({"colorSchemes": {"Common": {"backgroundColor": [0, 0, 0, 1], "stripeColor": [0, 0, 0, 1]},
             "Shiny": {"backgroundColor": [0, 0, 0, 1], "stripeColor": [0, 0, 0, 1]}}, "gridSettings": []})",
         {"PopupPackOpen: colorSchemes.Shiny: is no rarity (Common, Rare, Epic, Legendary, Mythical)",
          "PopupPackOpen: colorSchemes: has no Rare", "PopupPackOpen: colorSchemes: has no Epic",
          "PopupPackOpen: colorSchemes: has no Legendary", "PopupPackOpen: colorSchemes: has no Mythical"},
         {},
         -1},
        {"grid settings out of order, empty or unscaled",
         R"({"colorSchemes": )" + schemes + R"(, "gridSettings": [
             {"maxCards": 12, "cellSize": [240, 320], "cellSpacing": [40, 30], "cardScale": 1, "padding": [0, 0, 0, 0]},
             {"maxCards": 6, "cellSize": [300, 400], "cellSpacing": [60, 40], "cardScale": 1.2, "padding": [0, 0, 0, 0]},
             {"maxCards": 20, "cellSize": [0, 250], "cellSpacing": [24, 24], "cardScale": 0.8, "padding": [0, 0, 0, 0]},
             {"maxCards": 30, "cellSize": [150, 200], "cellSpacing": [14, 14], "padding": [0, 0, 0, 0]},
             {"maxCards": 40, "cellSize": [150, 200], "cellSpacing": [14, 14], "cardScale": 0.6, "padding": [0, 0, 0, 0]},
             "big"]})",
         {"PopupPackOpen: gridSettings[1]: maxCards 6 must be above the previous setting's 12",
          "PopupPackOpen: gridSettings[2]: cellSize must be above 0",
          "PopupPackOpen: gridSettings[3]: cardScale must be a number above 0",
          "PopupPackOpen: gridSettings[5]: must be an object"},
         {12, 40},
         -1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // A new capture for each case, made before the text is read, so that the count below holds
        // this case's errors and none from the case before.
        testkit::LogCapture log;
        const PackOpenTables tables = PackOpenTables::FromText(one.text);
        EXPECT_EQ(tables.problems, one.problems);
        // The equal count together with the search for each text shows that nothing else was
        // logged as an error.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), one.problems.size());
        for (const std::string& problem : one.problems)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, problem)) << problem;
        EXPECT_EQ(MaxCards(tables.gridSettings), one.settings);
        // Every rarity has colours to show, whatever the table lacks.
        ASSERT_EQ(tables.colorSchemes.size(), 5u);
        if (one.commonInstead >= 0) {
            const auto index = static_cast<size_t>(one.commonInstead);
            // In this case Common is {0.1, 0.1, 0.3} and Rare was refused for its 2, so equal
            // backgrounds mean that Rare took the common colours.
            EXPECT_EQ(tables.colorSchemes[index].backgroundColor, tables.colorSchemes[0].backgroundColor);
            // Falling back on the common colours must not bring the common material along.
            EXPECT_NE(tables.colorSchemes[index].material, tables.colorSchemes[0].material)
                << "each rarity has a material of its own";
        }
    }
    // The brightness the background falls back to is the table's.
    PackOpenTables tables =
        PackOpenTables::FromText(R"({"colorSchemes": )" + schemes + R"(, "gridSettings": []})");
    // No screen is built here, so the test initialises the scheme itself before it reads the
    // brightness. Entry 1 is Rare, whose hsvBright is 1.5.
    tables.colorSchemes[1].Initialize();
    EXPECT_FLOAT_EQ(tables.colorSchemes[1].initialHueBright, 1.5f);
}

}  // namespace
}  // namespace courtrover
