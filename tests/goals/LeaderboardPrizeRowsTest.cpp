// The prize rows of the boards and the prize slots of the leagues' prize rows: what each writes and which
// medal or picture it shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "goals/screens/LeaderboardPrizeRows.h"
#include "kit/EngineHarness.h"
#include "shop/CardPackContent.h"
#include "shop/screens/PanelPrize.h"

namespace {

using courtrover::CardPackContent;
using courtrover::LeaguePrizeSlot;
using courtrover::PanelLeaderboardResultPrize;
using courtrover::PanelPrize;

// Makes a named child under `parent` and puts one component on it. The component comes back by
// reference, so SetUp can store its address straight in a field of the panel that needs it.
template <class T>
T& Part(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::CreateWithRect(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    return object.AddComponent<T>();
}

// Wires the two components by hand with just the labels, images and sprites the tests read, so no
// screen has to be built around them.
class LeaderboardPrizeRows : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject& row = engine::SceneObject::CreateWithRect("Row");
        prize = &row.AddComponent<PanelLeaderboardResultPrize>();
        prize->labelRange = &Part<engine::Text>(row, "LabelRange");
        prize->medals.imageRank = &Part<engine::Image>(row, "ImageRank");
        // Each place gets a sprite object of its own, so comparing pointers tells one medal from
        // another.
        for (auto& sprite : prize->medals.spriteRank)
            sprite = std::make_shared<engine::Sprite>();
        engine::SceneObject& slotObject = engine::SceneObject::CreateWithRect("Slot");
        slot = &slotObject.AddComponent<PanelPrize>();
        slot->labelAmount = &Part<engine::Text>(slotObject, "LabelAmount");
        slot->imagePreview = &Part<engine::Image>(slotObject, "ImagePreview");
    }

    // As a member it exists before SetUp creates its first scene object.
    testkit::EngineHarness harness;
    PanelLeaderboardResultPrize* prize = nullptr;
    PanelPrize* slot = nullptr;
};

TEST_F(LeaderboardPrizeRows, APlaceSitsBesideItsMedalAndARangeReadsFromTo) {
    const struct {
        int32_t min;
        int32_t max;
        const char* text;
        // Counted from 1, while the sprites are indexed from 0: medal 2 is compared with
        // spriteRank[1].
        int medal;  // 0: hidden
    } cases[] = {
        {1, 1, "      1", 1}, {2, 2, "      2", 2}, {3, 3, "      3", 3},
        {4, 4, "4", 0},       {4, 10, "4 - 10", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        // A medal shown before does not stay for the next row.
        prize->medals.imageRank->Owner().SetActive(true);
        // {4, 4} goes through SetRank and reads "4", {4, 10} through SetRankRange and reads "4 -
        // 10". Places 1 to 3 are expected with six leading spaces, which place 4 does not get.
        if (row.min == row.max)
            prize->SetRank(row.min);
        else
            prize->SetRankRange(row.min, row.max);
        EXPECT_EQ(prize->labelRange->GetText(), row.text);
        EXPECT_EQ(prize->medals.imageRank->Owner().ActiveSelf(), row.medal != 0);
        if (row.medal != 0) {
            EXPECT_EQ(prize->medals.imageRank->GetSprite(),
                      prize->medals.spriteRank[static_cast<size_t>(row.medal - 1)]);
        }
    }
}

// A pack of amount 0 still reads "X1", and packs are tilted by -15 degrees. Currencies show the
// bare amount, and only for "GM" and "CN"; another currency or another type hides the slot.
TEST_F(LeaderboardPrizeRows, ALeaguePrizeSlotShowsCoinsGemsAndPacksOnly) {
    const struct {
        const char* type;
        const char* currency;
        int32_t amount;
        bool shown;
        const char* text;
        float turn;
    } cases[] = {
        {"CardPack", "", 0, true, "X1", -15},  {"CardPack", "", 3, true, "X3", -15},
        {"Currency", "GM", 50, true, "50", 0}, {"Currency", "CN", 1200, true, "1200", 0},
        {"Currency", "XP", 10, false, "", 0},  {"Avatar", "", 1, false, "", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.type) + row.currency + std::to_string(row.amount));
        // Emptied so that a hidden slot's expected "" proves that nothing was written, rather than
        // showing the text of the row before.
        slot->labelAmount->SetText("");
        // Starts from a tilt that no row expects, so the rows that want 0 pass only if Set turns
        // the picture back itself.
        slot->imagePreview->GetTransform().SetLocalEulerAngles({0, 0, 30});
        CardPackContent content;
        content.Type = row.type;
        content.Currency = row.currency;
        content.SubType = "Gold";
        content.Amount = row.amount;
        LeaguePrizeSlot::Set(*slot, content);
        EXPECT_EQ(slot->Owner().ActiveSelf(), row.shown);
        EXPECT_EQ(slot->labelAmount->GetText(), row.text);
        float turn = slot->imagePreview->GetTransform().LocalEulerAngles().z;
        // The angle may be read back in the range 0 to 360: a tilt of -15 then arrives as 345, and
        // 345 - 360 gives -15 again.
        if (turn > 180) turn -= 360;
        EXPECT_NEAR(turn, row.turn, 0.01f) << "a slot starts upright";
    }
}

}  // namespace
