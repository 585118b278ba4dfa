// The pass's perks panel: a line for each perk the pass describes, made afresh each time the panel shows,
// for the joined season or, once that season is no longer offered, for the upcoming one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/SeasonsFixture.h"
#include "competition/screens/PerksPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "kit/EngineHarness.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {
namespace {

const std::string kTick = " <sprite=\"Currency\" name=\"Checkmark\">";

class PerksPanelShown : public testing::Test {
protected:
    void SetUp() override {
        root = &LayoutBuilder::Build(
            PerksPanel::Layout("Perks", layout::At(layout::Anchor::Centre, {}, {1000, 400})));
        panel = root->GetComponent<PerksPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->perkDescriptionTemplate);
    }
    // Hidden and shown again, as a popup that holds it opens once more.
    void ShowAgain() {
        root->SetActive(false);
        root->SetActive(true);
    }
    // The texts of the lines under the container, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (engine::Transform* child : panel->perkContainer->Children()) {
            const auto* line = child->Owner().GetComponent<PerkDescription>();
            if (line && line->textField && !child->Owner().IsDestroyRequested())
                texts.push_back(line->textField->GetText());
        }
        return texts;
    }

    testkit::EngineHarness harness;
    engine::SceneObject* root = nullptr;
    PerksPanel* panel = nullptr;
};

TEST_F(PerksPanelShown, ListsTheDescribedPerksOfTheJoinedSeasonOnceEachTimeItShows) {
    EXPECT_TRUE(Lines().empty()) << "nothing joined";
    SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
    running.SeasonPerks =
        std::vector<SeasonPerk>{{"PremiumIcon", 0}, {"SomethingNew", 3}, {"GoldenFrame", 0}};
    seasonstest::Configure({running});
    seasonstest::Join("S7");
    ShowAgain();
    const std::vector<std::string> expected = {"PREMIUM GAME ICON" + kTick, "GOLDEN PLAYER PROFILE" + kTick};
    EXPECT_EQ(Lines(), expected);
    harness.Step();
    ShowAgain();
    harness.Step();
    EXPECT_EQ(Lines(), expected) << "the earlier lines go";
    EXPECT_EQ(panel->perkDescriptionList.size(), 2u);
}

TEST_F(PerksPanelShown, ListsTheUpcomingSeasonsPerksOnceTheJoinedSeasonIsNoLongerOffered) {
    SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
    running.SeasonPerks = std::vector<SeasonPerk>{{"GoldenFrame", 0}};
    SeasonConfiguration next = seasonstest::SeasonAt("S8", 48, 72);
    next.SeasonPerks = std::vector<SeasonPerk>{{"VictoryPackUnlockSpeedUp", 200}};
    SeasonsManager& seasons = seasonstest::Configure({running, next});
    seasonstest::Join("S7");
    seasons.seasonsConfiguration->Seasons.erase(seasons.seasonsConfiguration->Seasons.begin());
    ShowAgain();
    EXPECT_EQ(Lines(),
              std::vector<std::string>{"VICTORY PACK OPEN TIME SPEED-UP <color=#f8DE04>2X</color>" + kTick});
}

}  // namespace
}  // namespace courtrover
