// A player's small card and his big node as a person sees them in a window on the hub: the node tapped to
// upgrade and caught while its values count up, then its refill button's question with the gems it costs;
// and an offer's row of attribute bars.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "WindowAgainstBackend.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "collection/screens/AttributeBar.h"
#include "collection/screens/PanelAttributes.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "collection/screens/PanelUpgrade.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "match/Player.h"
#include "shop/screens/ButtonPurchase.h"
#include "ui/Dialog.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using namespace courtrover;

// BuildBoard fills the two slot pointers, so a test calls it after PlayerOnTheHub and before it
// instantiates anything under a slot; until then both are null.
class PlayerNodeInAWindow : public WindowAgainstBackend {
protected:
    // A board over the hub: the small card on the left, the big node on the right.
    void BuildBoard() {
        using namespace layout;
        // Built once and shared by the tests; each call makes new scene objects from it. The
        // slots' centres lie 820 units apart while their half widths add up to 540, so card and
        // node do not cover each other.
        static const Node board = Node("PlayerBoard", Fill())
                                      .Picture(art::Backdrop())
                                      .Children({
                                          Node("CardSlot", At(Anchor::Centre, {-440, 0}, {480, 640})),
                                          Node("NodeSlot", At(Anchor::Centre, {380, 0}, {600, 820})),
                                      });
        engine::SceneObject& canvas = LayoutBuilder::BuildScreenCanvas("BoardCanvas", 40);
        engine::SceneObject& built = LayoutBuilder::Build(board, &canvas.GetTransform());
        // The names must match the board's nodes above: the result of Find is dereferenced
        // unchecked.
        cardSlot = &built.GetTransform().Find("CardSlot")->Owner();
        nodeSlot = &built.GetTransform().Find("NodeSlot")->Owner();
    }
    // An owned player of the guest's who has a next level, given its cards and one unit of stamina.
    std::shared_ptr<Player> UpgradablePlayer() {
        // Takes the first player that fits in the container's order and changes it in place. With
        // none it returns null, which the caller has to check.
        for (const auto& [id, player] : PlayerManager::Instance()->players) {
            if (!player->isOwning() || !player->GetUpgradeConfiguration()) continue;
            // Three cards more than the next level asks, so a lack of cards cannot hold up the
            // upgrade: a level asking 10 leaves the player holding 13.
            player->SetCards(player->GetUpgradeConfiguration()->Cards + 3);
            // Low stamina is what gives the refill a price; the test asserts later that the cost
            // is above zero.
            if (player->playerConfiguration) player->playerConfiguration->Stamina = 1;
            return player;
        }
        return nullptr;
    }

    engine::SceneObject* cardSlot = nullptr;
    engine::SceneObject* nodeSlot = nullptr;
};

TEST_F(PlayerNodeInAWindow, TheNodeCountsUpWhileItUpgradesAndItsRefillAsksForGems) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    // Received before the card and the node are set up, so the value is already in place when they
    // are filled.
    GameEngineCobalt::Instance()->ReceivedValues({{"stamina", "B"}});
    const std::shared_ptr<Player> player = UpgradablePlayer();
    ASSERT_TRUE(player) << "the guest owns a player with a level to come";
    BuildBoard();
    const engine::Template* small = player->characterDefinition->templateCardSmall();
    ASSERT_TRUE(small);
    auto& card = *engine::Instantiate(*small, &cardSlot->GetTransform()).GetComponent<PlayerCard>();
    card.Set(player, true);
    // The badge gets its count directly, apart from the player's own cards; the "x3" check below
    // reads this number.
    card.ShowBadgeCount(3);
    // The same size as CardSlot on the board; change the two together.
    card.FitInto({480, 640});
    const auto rarity = player->characterDefinition->characterConfiguration.GetRarity();
    // The big node's template depends on rarity, so it is looked up for whichever player was
    // found.
    const engine::Template* big = engine::Templates::Find(PanelPlayerNodeView::BigTemplateName(*rarity));
    ASSERT_TRUE(big);
    auto& node = *engine::Instantiate(*big, &nodeSlot->GetTransform()).GetComponent<PanelPlayerNodeView>();
    node.SetPlayer(player, false, true, -1);
    Frames(20);
    Keep("player-card-and-node");
    EXPECT_TRUE(Shows("UPGRADE", node.buttonUpgrade->Owner()));
    EXPECT_TRUE(Shows("SPEED", node.attributeBars[0]->Owner()));
    EXPECT_TRUE(Shows("x3", card.Owner()));

    ASSERT_TRUE(Tap(node.buttonUpgrade->Owner()));
    // Waits for the named animation instead of a fixed number of frames, so the picture and the
    // in-progress check fall within the upgrade. It must still be running four frames later.
    ASSERT_TRUE(FramesUntil([&] { return node.animator.name == "WobbleBar"; }));
    Frames(4);
    Keep("player-node-mid-upgrade");
    EXPECT_TRUE(node.IsUpgradeInProgress());
    ASSERT_TRUE(FramesUntil([&] { return !node.IsUpgradeInProgress(); }));
    Frames(10);
    Keep("player-node-after-upgrade");

    // Read once the upgrade is over and before the tap, so it is the price for the state in which
    // the dialog asks.
    const int32_t cost = player->GetStaminaRefillCost();
    ASSERT_GT(cost, 0) << "a tired player costs gems to refill";
    ASSERT_TRUE(Tap(*node.frameRefill));
    Dialog* dialog = nullptr;
    // The assignment is meant: the top dialog is fetched anew on each pass, and the pointer ends
    // on the one that opened.
    ASSERT_TRUE(FramesUntil([&] { return Opened(dialog = TopDialog()); }));
    Frames(4);
    Keep("player-node-refill-dialog");
    EXPECT_TRUE(Shows("RECOVER STAMINA", dialog->Owner()));
    EXPECT_TRUE(Shows("FULLY RECOVER PLAYERS STAMINA", dialog->Owner()));
    EXPECT_TRUE(Shows("CANCEL", dialog->labelButtonLeft->Owner()));
    // Searched for inside the label, so text after the amount does not matter.
    EXPECT_NE(dialog->labelButtonRight->GetText().find("RECOVER " + std::to_string(cost)), std::string::npos)
        << dialog->labelButtonRight->GetText();
}

// Each type's bar, top to bottom in type order, reads its header and the value an upgrade brings; its track
// is gold up to the value, pale green on to the upgraded value and dark after it.
TEST_F(PlayerNodeInAWindow, TheAttributeRowShowsEachTypesValueWithItsUpgradeBehind) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub());
    BuildBoard();
    auto& panel = *LayoutBuilder::Build(PanelAttributes::Layout(), &nodeSlot->GetTransform())
                       .GetComponent<PanelAttributes>();
    // Fatal, because the loop below indexes the bars by type.
    ASSERT_EQ(panel._attributeBars.size(), kAttributeCount);
    // All twelve values differ, so a bar showing another type's value fails. They stay below 100,
    // the full length of the track, which leaves a dark stretch even after 85.
    PlayerAttributes now{.Speed = 20,
                         .Agility = 30,
                         .Jumping = 40,
                         .Passing = 25,
                         .ShootingInside = 35,
                         .ShootingOutside = 45};
    PlayerAttributes upgraded{.Speed = 60,
                              .Agility = 70,
                              .Jumping = 80,
                              .Passing = 65,
                              .ShootingInside = 75,
                              .ShootingOutside = 85};
    panel.Set(now, upgraded);
    Frames(10);
    Keep("attribute-row");
    const std::array<float, kAttributeCount> values = AttributeValues(now), next = AttributeValues(upgraded);
    // Starts above any place on the screen so the first bar passes; y grows upwards, so each next
    // bar's middle must be smaller.
    float above = 1e9f;
    for (size_t type = 0; type < kAttributeCount; ++type) {
        const AttributeBar& bar = *panel._attributeBars[type];
        SCOPED_TRACE(PanelAttributes::kHeaders[type]);
        EXPECT_TRUE(Shows(PanelAttributes::kHeaders[type], bar.labelHeader->Owner()));
        EXPECT_TRUE(Shows(std::to_string(static_cast<int>(next[type])), bar.labelValue->Owner()));
        const float middle = ScreenRect(bar.Owner()).Center().y;
        EXPECT_LT(middle, above) << "below the type before";
        above = middle;
        // The fill's parent is measured, not the fill, so that a value maps to a fraction of the
        // whole track.
        const engine::SceneObject& track = bar.imageFill->GetTransform().Parent()->Owner();
        const auto at = [&](float value) { return PixelIn(track, value / 100, 0.5f); };
        // Each sample is the middle of its stretch, away from the edges. Speed, 20 going to 60, is
        // read at 10, 40 and 80, that is at 0.1, 0.4 and 0.8 of the track.
        const engine::Color32 gold = at(values[type] / 2), green = at((values[type] + next[type]) / 2),
                              dark = at((next[type] + 100) / 2);
        EXPECT_GT(gold.r, 180) << "gold up to the value";
        // Red tells gold from pale green, and green tells pale green from the dark track;
        // comparing samples of one bar needs no exact colours.
        EXPECT_GT(gold.r, green.r + 60) << "pale green past it";
        EXPECT_GT(green.g, dark.g + 50) << "the track dark after the upgrade";
        EXPECT_GT(gold.r, dark.r + 80);
    }
}

}  // namespace
}  // namespace e2e
