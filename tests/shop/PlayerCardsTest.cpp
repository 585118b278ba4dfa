// The drawn player card as the menus' templates make it: what its labels read for the skill and the boost,
// the count badge, the lock and grey look of a player not owned, the bar of cards as it counts, the portrait
// from the catalogue or its placeholder; the legendary tile's card of a player not owned; the promotion
// tile's price, open button and expiry; the perks list; a prize node's leaning background.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/Promotion.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "collection/screens/PanelUpgrade.h"
#include "collection/screens/PlayerCardView.h"
#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkewImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match/Player.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopItem.h"
#include "shop/screens/ButtonPurchase.h"
#include "shop/screens/PackInfoPanel.h"
#include "shop/screens/PackOpenVisuals.h"
#include "shop/screens/PanelPerks.h"
#include "shop/screens/PanelPromoSmall.h"
#include "shop/screens/PanelShopNodeLegendary.h"
#include "shop/screens/RedeemCardPackContentPanel.h"
#include "ui/EffectGrayscale.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {
namespace {

// A Post of the rarity whose first level's attributes average to skill, needing 10 cards for the next.
std::shared_ptr<CharacterDefinition> Post(const std::string& itemId, int32_t skill,
                                          const std::string& rarity) {
    // Six equal attributes average to the skill itself, so a test can name the number it wants to
    // read on the card.
    auto character = std::make_shared<CharacterDefinition>();
    character->itemID = itemId;
    character->itemName = "Rover " + itemId;
    character->characterConfiguration.Nr = 23;
    character->characterConfiguration.Rarity = rarity;
    character->characterConfiguration.RoleDefault = PlayerRole::Post;
    // Two levels: upgradeLevel 0 needs 10 cards for the next, and upgradeLevel 1 is the last,
    // which the tests set to get a card with nothing left to upgrade.
    character->characterConfiguration.Upgrades = {{0, 0, 0, std::vector<int32_t>(6, skill)},
                                                  {10, 100, 0, std::vector<int32_t>(6, skill + 4)}};
    return character;
}

// Makes cards from the game's own templates and lets the tests drive them by frames. The members
// are built before the constructor's body runs, so the harness is in place when the game registers
// its templates and managers.
class DrawnPlayerCards : public testing::Test {
protected:
    DrawnPlayerCards() { game::RegisterGame(); }

    // Goes the way the menus do, from the character's small-card template to an instance. The
    // component is looked up as PlayerCard and then cast, which shows that the template carries
    // the drawn kind. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    PlayerCardView& Card(const std::shared_ptr<Player>& player) {
        const engine::Template* small = player->characterDefinition->templateCardSmall();
        EXPECT_TRUE(small);
        auto* card = dynamic_cast<PlayerCardView*>(engine::Instantiate(*small).GetComponent<PlayerCard>());
        EXPECT_TRUE(card) << "the templates carry the drawn card";
        return *card;
    }
    // Gives an owned player with that many cards. Tests of a player not owned switch the ownership
    // off afterwards, which is how such a player can still have cards.
    static std::shared_ptr<Player> Owned(std::shared_ptr<CharacterDefinition> character, int32_t cards) {
        auto player = std::make_shared<Player>(std::move(character));
        player->SetCards(cards);
        player->SetIsOwning(true);
        return player;
    }
    // A part that is not there counts as not shown. It asks for the object's own flag, so a hidden
    // parent does not matter.
    static bool Shown(const engine::Ref<engine::SceneObject>& part) { return part && part->ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::Text>& label) { return label && label->Owner().ActiveSelf(); }

    testkit::EngineHarness harness;
    testkit::LogCapture log;
};

// One row of the table: the player's role, what is overridden on the card, and the two texts that
// must result. The rows go from the plain card to a card with both boost and skill overridden.
struct SkillCase {
    const char* name;
    // Lined up in his own role (Post) or on the bench.
    bool ownRole;
    // Whether the boost is overridden at all; overrideValue then says whether it shows.
    bool overrideBoost;
    bool overrideValue;
    // -1 keeps the player's own skill.
    int32_t skill;
    const char* skillText;
    // Empty when the bonus label must be hidden.
    const char* bonusText;
};

// A player of skill 76 (his boost is 5 % of it, rounded up: 4).
const SkillCase kSkillCases[] = {
    {"OnTheBench", false, false, false, -1, "76", ""},
    {"InHisOwnRole", true, false, false, -1, "76", "+4"},
    {"OverriddenOff", true, true, false, -1, "76", ""},
    {"OverriddenOnWithAnotherValue", false, true, true, 80, "80", "+4"},
};

class SkillLabels : public DrawnPlayerCards, public testing::WithParamInterface<SkillCase> {};

// The role is set before the card is, since Set() is what brings the player's boost onto it. 5 %
// of 76 is 3.8, rounded up to 4, and 5 % of 80 is exactly 4, so the rows that show a boost all
// read +4.
TEST_P(SkillLabels, ReadTheSkillAndTheBoostInItsColourOnlyWhileTheBoostShows) {
    const SkillCase c = GetParam();
    auto player = Owned(Post("rover.skill", 76, "Rare"), 0);
    if (c.ownRole) player->SetRole(PlayerRole::Post);
    PlayerCardView& card = Card(player);
    card.Set(player, false);
    // Left out when nothing is overridden, so the first two rows check what Set() shows by itself.
    if (c.overrideBoost || c.skill >= 0) card.ShowSkill(c.overrideBoost, c.overrideValue, c.skill);
    EXPECT_EQ(card.labelSkill->GetText(), c.skillText);
    // Made a std::string to look at the text's length, not at the pointer, which is set even for
    // an empty text.
    const bool bonus = std::string(c.bonusText).size() > 0;
    EXPECT_EQ(Shown(card.labelSkillBonus), bonus);
    if (bonus) {
        EXPECT_EQ(card.labelSkillBonus->GetText(), c.bonusText);
    }
    EXPECT_EQ(card.labelSkill->GetColor(), bonus ? card.colorSkillBonus : card.colorSkill);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Table, SkillLabels, testing::ValuesIn(kSkillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawnPlayerCards, ShowTheNameRoleAndRarityAndACountBadgeOnlyAboveOne) {
    auto player = Owned(Post("rover.badge", 60, "Mythical"), 3);
    PlayerCardView& card = Card(player);
    card.Set(player, false);
    // The label is in capitals, while the object's name below keeps the spelling of the
    // definition.
    EXPECT_EQ(card.labelName->GetText(), "ROVER ROVER.BADGE");
    EXPECT_EQ(card.labelRole->GetText(), "POST");
    EXPECT_EQ(card.labelNumber->GetText(), "23");
    EXPECT_EQ(card.Owner().Name(), "Rover rover.badge");
    // Ends on 3 on purpose: the count label is read after the loop and must still hold that last
    // count.
    for (const auto& [count, shown] : {std::pair{0, false}, {1, false}, {3, true}}) {
        card.ShowBadgeCount(count);
        EXPECT_EQ(Shown(card.panelCount), shown) << count;
    }
    EXPECT_EQ(card.labelCount->GetText(), "x3");
    // An ignored card must let touches through to what lies behind it, which is what not blocking
    // raycasts means.
    card.IgnoreTouch(true);
    EXPECT_FALSE(card.canvasGroup->BlocksRaycasts());
}

// Set with the grey look for players not owned: one not owned is locked and grey, shows no bar and his full
// stamina; owned, he is unlocked with his cards against the next level's.
TEST_F(DrawnPlayerCards, APlayerNotOwnedIsLockedAndGreyAndAnOwnedOneShowsHisBar) {
    auto player = Owned(Post("rover.owned", 60, "Epic"), 3);
    player->SetIsOwning(false);
    PlayerCardView& card = Card(player);
    // Taken before Set(), so it is the template's own ink, and serves twice: the grey look must
    // differ from it and the owned look must return to it.
    const engine::Color inkBefore = card.labelName->GetColor();
    card.Set(player, true);
    EXPECT_TRUE(card.locked);
    EXPECT_TRUE(Shown(card.imageLock));
    EXPECT_FALSE(Shown(card.panelProgress));
    EXPECT_NE(card.labelName->GetColor(), inkBefore) << "the card is greyed out";
    EXPECT_TRUE(Shown(card.badgeNew) == player->isNewPlayer);

    player->SetIsOwning(true);
    // The same card is set again, so this also shows that the lock and the grey look are taken
    // back and do not stay from the first time.
    card.Set(player, true);
    EXPECT_FALSE(Shown(card.imageLock));
    EXPECT_EQ(card.labelName->GetColor(), inkBefore);
    ASSERT_TRUE(Shown(card.panelProgress));
    EXPECT_EQ(card.labelProgress->GetText(), "3/10");
    // The bar starts at a tenth and the share of cards fills the other nine: 3 of 10 gives 0.1 +
    // 0.3 * 0.9 = 0.37. No cards would give 0.1 and all ten give 1.
    EXPECT_FLOAT_EQ(card.imageProgressFill->FillAmount(), 0.1f + 0.3f * 0.9f) << "a tenth at least";
    // Without a stored record an owned player has no stamina to show.
    EXPECT_EQ(card.labelStamina->GetText(), "0");
    EXPECT_EQ(card.labelStamina->GetColor(), card.colorStaminaExhausted);
}

// Counts from 5 to 8 after a delay of half a second. At 0.45 s the bar still reads 5, at 0.55 s it
// has taken one card, and by 1.05 s it has reached 8.
TEST_F(DrawnPlayerCards, TheBarCountsUpOnTheCardAfterTheDelayAndIsFullWithNoLevelLeft) {
    auto player = Owned(Post("rover.count", 60, "Common"), 5);
    PlayerCardView& card = Card(player);
    card.Set(player, true);
    // Gives the count its starting point.
    card.ShowCards(5);
    card.AnimateToNewCardAmount(8, 0, 0.5f, true);
    harness.Advance(0.45f);
    EXPECT_EQ(card.labelProgress->GetText(), "5/10");
    harness.Advance(0.1f);
    EXPECT_EQ(card.labelProgress->GetText(), "6/10") << "a card at a time";
    harness.Advance(0.5f);
    EXPECT_EQ(card.labelProgress->GetText(), "8/10");

    // 1 is the last of the two levels Post() makes, so no further card count exists to show. The
    // card picks the change up in UpdatePlayer().
    player->upgradeLevel = 1;
    card.UpdatePlayer();
    EXPECT_EQ(card.labelProgress->GetText(), "FULLY UPGRADED");
    EXPECT_FLOAT_EQ(card.imageProgressFill->FillAmount(), 1);
}

// The two pictures exclude each other: the portrait's object is on when the catalogue has the
// character's sprite, the drawn placeholder when it does not. The collection is added while a card
// is already showing, so UpdatePlayer() has to look it up again.
TEST_F(DrawnPlayerCards, ThePortraitIsTheCataloguesPictureOfTheCharacterElseThePlaceholder) {
    auto player = Owned(Post("rover.portrait", 60, "Legendary"), 0);
    ResourceProvider& resources = *ResourceProvider::Instance();
    PlayerCardView& card = Card(player);
    card.Set(player, false);
    EXPECT_TRUE(Shown(card.portraitPlaceholder));
    EXPECT_FALSE(card.imagePortrait->Owner().ActiveSelf());

    // A tiny texture is enough, as the test compares which sprite is shown and not what is on it.
    auto picture = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    ResourceProvider::ResourceCollection portraits{PlayerCardView::kPortraitCollection};
    // The sprite is filed under the character's item ID, the key by which the card finds it.
    portraits.sprites = {{"rover.portrait", picture}};
    resources.collections.push_back(portraits);
    card.UpdatePlayer();
    EXPECT_FALSE(Shown(card.portraitPlaceholder));
    ASSERT_TRUE(card.imagePortrait->Owner().ActiveSelf());
    EXPECT_EQ(card.imagePortrait->GetSprite(), picture);

    // An item the collection lacks gets the catalogue's placeholder sprite: the drawn placeholder shows.
    auto other = Owned(Post("rover.other", 60, "Legendary"), 0);
    PlayerCardView& otherCard = Card(other);
    otherCard.Set(other, false);
    EXPECT_TRUE(Shown(otherCard.portraitPlaceholder));
    // The resource provider is shared, so the added collection is taken out again. pop_back()
    // removes the right one because it was the last added.
    resources.collections.pop_back();
}

// A legendary offer of a player not owned shows him as he would come: unlocked, no level, the offer's cards
// on his bar, his full stamina, NEW.
TEST_F(DrawnPlayerCards, TheLegendaryTileShowsAPlayerNotOwnedAsHeWouldComeWithTheOffersCards) {
    auto player = Owned(Post("rover.legend", 70, "Legendary"), 7);
    player->SetIsOwning(false);
    // The offer names its player by item ID alone, so he has to be among the manager's players for
    // the tile to find him.
    PlayerManager::Instance()->players["rover.legend"] = player;
    ShopItem offer;
    offer.ItemId = "legendary.offer";
    offer.CustomData.emplace().CardPack.emplace();
    CardPackContent content;
    content.Type = "Player";
    content.ItemID = "rover.legend";
    content.Amount = 4;
    offer.CustomData->CardPack->Content.push_back(content);

    engine::SceneObject& root = engine::SceneObject::Create("Root");
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({220, 300});
    auto* card = dynamic_cast<PlayerCardView*>(ShowLegendaryPlayer(&rect, offer));
    ASSERT_TRUE(card);
    EXPECT_NE(card->player, player) << "the preview player";
    EXPECT_EQ(card->player->characterDefinition, player->characterDefinition);
    EXPECT_FALSE(card->locked);
    // 7 + 4 = 11 is above the 10 needed, and the label shows it as it is, without cutting it to
    // 10.
    EXPECT_EQ(card->labelProgress->GetText(), "11/10") << "his 7 cards and the offer's 4";
    EXPECT_TRUE(Shown(card->badgeNew));
    // The card is scaled to the width of the tile, 220, from its own width.
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 220.0f / PlayerCard::kSize.x);
    PlayerManager::Instance()->players.erase("rover.legend");
}

// Where the build draws the 3D preview, the legendary tile shows the player on the big node instead: the
// offer's cards on his bar, NEW, and nothing to upgrade, refill or close.
TEST_F(DrawnPlayerCards, TheLegendaryTileShowsThePlayerOnTheBigNodeWhereThePreviewIsDrawn) {
    // The preview's template decides which of the two looks the tile takes, so the test first
    // makes sure that it is registered.
    ASSERT_TRUE(engine::Templates::Find(kPlayerPreviewTemplate));
    auto player = Owned(Post("rover.node", 70, "Legendary"), 7);
    player->SetIsOwning(false);
    PlayerManager::Instance()->players["rover.node"] = player;
    ShopItem offer;
    offer.ItemId = "legendary.node";
    CardPackContent content;
    content.Type = "Player";
    content.ItemID = "rover.node";
    content.Amount = 4;
    offer.CustomData.emplace().CardPack.emplace().Content.push_back(content);

    engine::SceneObject& root = engine::SceneObject::Create("Root");
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({220, 300});
    // The test before called ShowLegendaryPlayer() and got the card; this call chooses between the
    // looks, and the cast shows that it chose the node.
    auto* node = dynamic_cast<PanelPlayerNodeView*>(ShowLegendaryOffer(&rect, offer));
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->renderVolume) << "the 3D preview";
    EXPECT_EQ(node->panelUpgrade->labelCards->GetText(), "11/10") << "his 7 cards and the offer's 4";
    EXPECT_TRUE(node->badgeNew->ActiveSelf());
    EXPECT_FALSE(node->buttonUpgrade->Owner().ActiveSelf());
    EXPECT_FALSE(node->frameRefill->ActiveSelf());
    EXPECT_FALSE(node->buttonClose->ActiveSelf());
    EXPECT_EQ(node->labelName->GetText(), "ROVER ROVER.NODE");
    // Here the height sets the scale: 300 over the node's own height, as the node must fit inside
    // the tile both ways.
    EXPECT_NEAR(node->GetTransform().LocalScale().x, 300.0f / PanelPlayerNodeView::kSize.y, 1e-4)
        << "fitted inside the tile's room";
    PlayerManager::Instance()->players.erase("rover.node");
}

// The pack opening's flash whitens a player card as it whitens any card: its pictures start white and its
// texts unseen, and both are its own again once the flash has fallen.
TEST_F(DrawnPlayerCards, ThePackOpeningsFlashWhitensAPlayerCardAndGivesItsColoursBack) {
    // Follows one picture and one label through the flash: white and unseen at the start, part of
    // the way at 0.5 s, and back to their own at 2 s.
    auto player = Owned(Post("rover.flash", 70, "Epic"), 4);
    PlayerCardView& card = Card(player);
    card.Set(player, true);
    auto& background = *card.backgroundNormal->GetComponent<engine::Image>();
    const engine::Color own = background.GetColor();
    // A background that was white already could not show the whitening.
    ASSERT_NE(own, engine::Color(1, 1, 1, own.a));
    auto& emitter = engine::SceneObject::Create("Emitter").AddComponent<PackOpenCardEmitter>();
    // The third argument is true here and false in the finishing test below, the one difference
    // between the two calls.
    emitter.AddCard(card, 1, true, false, false);
    ASSERT_TRUE(emitter.card) << "the player card is a card to the emitter";
    // The colour turns white but the alpha stays the picture's own, so a see-through picture does
    // not become solid.
    EXPECT_EQ(background.GetColor(), engine::Color(1, 1, 1, own.a)) << "white as it comes";
    EXPECT_FLOAT_EQ(card.labelName->GetColor().a, 0);
    harness.Advance(0.5f);
    // Wide bounds on purpose: the label must be on its way, whatever the exact curve of the fade.
    EXPECT_GT(card.labelName->GetColor().a, 0.1f);
    EXPECT_LT(card.labelName->GetColor().a, 0.9f);
    harness.Advance(1.5f);
    EXPECT_FALSE(emitter.IsFlashing());
    EXPECT_EQ(background.GetColor(), own);
    EXPECT_FLOAT_EQ(card.labelName->GetColor().a, 1);
}

// The grid's finish ends a player card's count at once: the bar reads its total on the spot, and the stopped
// count does not move it again.
TEST_F(DrawnPlayerCards, FinishingAnEmitterEndsAPlayerCardsCountAtOnce) {
    // The count from 2 to 7 is cut short after its first card. FinalizeCard() must do two things,
    // show the total and stop the running count, and the test checks them one after the other.
    auto player = Owned(Post("rover.finish", 60, "Common"), 2);
    PlayerCardView& card = Card(player);
    card.Set(player, true);
    card.ShowCards(2);
    card.AnimateToNewCardAmount(7, 0, 0.5f, true);
    auto& emitter = engine::SceneObject::Create("Emitter").AddComponent<PackOpenCardEmitter>();
    emitter.AddCard(card, 1, false, false, false);
    harness.Advance(0.55f);
    // Asserted so that the finish really meets a count under way: at 0.55 s, just past the delay
    // of 0.5 s, one card has been added.
    ASSERT_EQ(card.labelProgress->GetText(), "3/10") << "counting";
    emitter.FinalizeCard();
    EXPECT_EQ(card.labelProgress->GetText(), "7/10");
    // Puts a number on the bar that a count still running would overwrite within the next second.
    card.ShowCards(1);
    harness.Advance(1);
    EXPECT_EQ(card.labelProgress->GetText(), "1/10") << "the count was stopped";
}

// ---- the promotion tile, the perks, a prize node's background ----

class PrizePanels : public DrawnPlayerCards {
protected:
    template <class Panel>
    Panel& Build(layout::Node node) {
        // The node is moved into the fixture before the panel is built from it, so it lives until
        // the fixture goes. Holding it by pointer keeps its address the same when a later Build()
        // makes the vector grow.
        kept.push_back(std::make_unique<layout::Node>(std::move(node)));
        return *LayoutBuilder::Build(*kept.back()).GetComponent<Panel>();
    }
    // A promotion with one item that has no price set, ending the given hours from now. The UID
    // summer.1 is what the expiry test marks as taken.
    static std::shared_ptr<Promotion> PromotionFor(double hours) {
        auto promotion = std::make_shared<Promotion>();
        promotion->Name = "SUMMER";
        // Uses the account's server clock when there is an account, as an end time set by another
        // clock could be off from the time the tile reads; without one it takes the system's time.
        const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        const engine::DateTime now =
            account ? account->serverTimeUTC()
                    : engine::DateTime::FromSystemClock(std::chrono::system_clock::now());
        promotion->ExpireTime = now.AddHours(hours);
        auto item = std::make_shared<ShopItem>();
        item->UID = "summer.1";
        promotion->Items.push_back(item);
        return promotion;
    }
    std::vector<std::unique_ptr<layout::Node>> kept;
};

TEST_F(PrizePanels, APromotionTileShowsItsPriceOrItsOpenButtonAndTheTimeItHasLeft) {
    using namespace layout;
    auto& tile = Build<PanelPromoSmall>(PanelPromoSmall::Layout("Promo", At(Anchor::Centre, {}, {440, 200})));
    // The second argument chooses the button: true shows the purchase button with its price, false
    // the open button.
    tile.SetPromotion(PromotionFor(2), true);
    EXPECT_TRUE(tile.buttonPurchase->Owner().ActiveSelf());
    EXPECT_FALSE(tile.buttonOpen->Owner().ActiveSelf());
    EXPECT_EQ(tile.labelPrice->GetText(), "CLAIM FREE");
    EXPECT_TRUE(tile.labelExpire->Owner().ActiveSelf());
    // The end is two hours ahead of a moment already past, so a little less than two hours is left
    // and the text starts with 1H. The rest of the text depends on the seconds and is not
    // compared.
    EXPECT_EQ(tile.labelExpire->GetText().substr(0, 2), "1H");

    tile.SetPromotion(PromotionFor(2), false);
    EXPECT_FALSE(tile.buttonPurchase->Owner().ActiveSelf());
    EXPECT_TRUE(tile.buttonOpen->Owner().ActiveSelf());
    // Asked of the promotion itself. The same kind of promotion had the purchase button above, so
    // the button follows the argument and not this answer.
    EXPECT_FALSE(PanelPromoSmall::IsInstantPurchase(*tile.promotion));

    // Without an end the time is not shown.
    auto endless = PromotionFor(2);
    // Cleared before SetPromotion(), which decides whether the time label shows.
    endless->ExpireTime.reset();
    tile.SetPromotion(endless, false);
    EXPECT_FALSE(tile.labelExpire->Owner().ActiveSelf());
}

// With time left but every item taken, the tile expires on its next half-second check, not before, and goes.
TEST_F(PrizePanels, APromotionTileWhoseItemsAreAllTakenExpiresOnItsNextCheck) {
    using namespace layout;
    auto& tile = Build<PanelPromoSmall>(PanelPromoSmall::Layout("Promo", At(Anchor::Centre, {}, {440, 200})));
    // Becomes empty when the tile is destroyed, so it can still be asked at the end, when the
    // plain reference must no longer be used.
    const engine::Ref<PanelPromoSmall> held = &tile;
    tile.SetPromotion(PromotionFor(2), false);
    // One frame with the item still free, so the tile has begun its checks before the item is
    // taken.
    harness.Step();
    // The promotion's single item is now redeemed, although its end is still about two hours away.
    tile.promotion->RedeemedItems.push_back("summer.1");
    // 0.4 s is short of the half-second check, so the tile must look untouched: on, not marked
    // expired and not faded.
    harness.Advance(0.4f);
    ASSERT_TRUE(held);
    EXPECT_TRUE(tile.Owner().ActiveSelf());
    EXPECT_NE(tile.labelExpire->GetText(), "EXPIRED");
    EXPECT_FLOAT_EQ(tile.canvasGroup->Alpha(), 1);
    harness.Advance(0.1f);
    // The waits add up to 0.5 s; this further frame lets the removal take effect before the
    // reference is asked.
    harness.Step();
    EXPECT_FALSE(held) << "the expired tile is destroyed";
}

TEST_F(PrizePanels, ThePerksListShowsARowPerDescriptionThatHasOne) {
    using namespace layout;
    // Laid out with 2 rows but given 3 descriptions: the third has no row and is dropped, and the
    // list stays at 2.
    auto& perks = Build<PanelPerks>(PanelPerks::Layout("Perks", At(Anchor::Centre, {}, {600, 120}), 2));
    perks.Set({"GOLDEN PLAYER PROFILE", "BONUS RANK", "GET ALL UNLOCKED REWARDS IMMEDIATELY"});
    ASSERT_EQ(perks.content.size(), 2u);
    EXPECT_EQ(perks.content[1]->GetText(), "BONUS RANK");
    EXPECT_TRUE(perks.content[1]->Owner().ActiveSelf());
    EXPECT_TRUE(perks.HasPerks());
    // A shorter list must also switch off the rows left over from the longer one before it.
    perks.Set({"BONUS RANK"});
    EXPECT_FALSE(perks.content[1]->Owner().ActiveSelf());
    perks.Set({});
    EXPECT_FALSE(perks.HasPerks());
}

TEST_F(PrizePanels, ThePerksListTakesTheJoinedSeasonsPassPerks) {
    using namespace layout;
    auto& perks = Build<PanelPerks>(PanelPerks::Layout("Perks", At(Anchor::Centre, {}, {600, 200}), 4));
    SeasonsManager& seasons = *SeasonsManager::Instance();
    SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
    running.SeasonPerks = std::vector<SeasonPerk>{{"GoldenFrame", 0}, {"PremiumIcon", 0}};
    // The season has to be configured before the player can join it.
    seasonstest::Configure({running});
    seasonstest::Join("S7");
    // Without an argument the panel takes its lines from the joined season instead of from the
    // caller.
    perks.Set();
    const std::vector<std::string> lines = seasons.GetPerksDescription(false);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t row = 0; row < 3; ++row)
        EXPECT_EQ(perks.content[row]->GetText(), lines[row]);
    // The layout has 4 rows for 3 lines, so the last one stays hidden.
    EXPECT_FALSE(perks.content[3]->Owner().ActiveSelf());

    // Leaving the season takes its perks away, but the panel shows this once it is set again.
    seasons.joinedSeason.reset();
    perks.Set();
    EXPECT_FALSE(perks.HasPerks()) << "no pass, no perks";
}

TEST_F(PrizePanels, APrizeNodeLeansItsBackgroundBothSidesAlike) {
    const engine::Template* prefab =
        ResourceProvider::Instance()->GetResource<engine::Template>("PrizeNodePrefabs/Currency");
    ASSERT_TRUE(prefab);
    auto& node = *engine::Instantiate(*prefab).GetComponent<PrizeNode>();
    // The node holds its background as a plain image; the cast shows that the template put one
    // there that can lean.
    auto* background = dynamic_cast<engine::SkewImage*>(node.imageBackground.Get());
    ASSERT_TRUE(background) << "the prize nodes' background is a skew image";
    // One angle goes to both sides, which keeps the edges parallel.
    node.SkewBackground(30);
    EXPECT_EQ(background->SkewLeft(), 30);
    EXPECT_EQ(background->SkewRight(), 30);
}

// ---- the pack-info panel and the redeem content panel ----

TEST_F(PrizePanels, ThePackInfoPanelNamesThePackAndTheMostCoinsAndGemsItHolds) {
    auto& panel = *LayoutBuilder::Build(PackInfoPanel::Layout()).GetComponent<PackInfoPanel>();
    struct Case {
        int32_t coins, gems;
        const char* prizes;
    };
    // The + stands between the two parts and does not belong to the coins: with coins alone the
    // text ends at 1,500. A part that is 0 is left out, and with both at 0 a sentence takes their
    // place.
    for (const Case& c : {Case{1500, 20, "UP TO 1,500+ UP TO 20"}, Case{1500, 0, "UP TO 1,500"},
                          Case{0, 20, "UP TO 20"}, Case{0, 0, "NO COINS OR GEMS"}}) {
        SCOPED_TRACE(c.prizes);
        panel.Set("gold pack", 3, nullptr, 5, c.coins, c.gems, "OPEN IT AFTER A WIN");
        EXPECT_EQ(panel.labelPrizes->GetText(), c.prizes);
    }
    // Name, tier, cards and hint were the same in each round, so they are read once after the
    // loop. The name given in small letters comes out in capitals.
    EXPECT_EQ(panel.labelHeader->GetText(), "GOLD PACK");
    EXPECT_EQ(panel.labelTier->GetText(), "TIER 3");
    EXPECT_EQ(panel.labelCards->GetText(), "CARDS: X5");
    EXPECT_EQ(panel.labelHint->GetText(), "OPEN IT AFTER A WIN");
    panel.Set("", 1, nullptr, 1, 0, 0, "");
    EXPECT_EQ(panel.labelHeader->GetText(), "") << "no name, no header";
    EXPECT_TRUE(panel.IsOpen());
    // Whether the panel is open follows from its object being active, so hiding the object is
    // enough to close it.
    panel.Owner().SetActive(false);
    EXPECT_FALSE(panel.IsOpen());
}

// A player prize shows his next level's cards (or that he is done) with his level; a currency its amount and
// name without a level; the count shows above 1; the panel fades in each time it is set.
TEST_F(PrizePanels, TheRedeemContentPanelShowsAPlayersLevelAndCardsOrACurrencysAmountAndFadesIn) {
    // One panel is set four times in a row, so each step also checks that nothing stays from the
    // prize before, such as a level beside a currency.
    auto& panel = *LayoutBuilder::Build(RedeemCardPackContentPanel::Layout())
                       .GetComponent<RedeemCardPackContentPanel>();
    auto* group = panel.Owner().GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group && panel.panelAmount && panel.animator);
    auto rookie = Owned(Post("rover.redeem", 60, "Rare"), 3);
    auto veteran = Owned(Post("rover.done", 60, "Rare"), 0);
    // At his last level, so there are no next cards to count.
    veteran->upgradeLevel = 1;
    // Both are entered with the manager because a prize names its player by item ID only.
    PlayerManager::Instance()->players["rover.redeem"] = rookie;
    PlayerManager::Instance()->players["rover.done"] = veteran;
    RedeemCardPackEffectDefinition effect;
    effect.rewardBarIcon = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    RedeemCardPackAmountPanel& bar = *panel.panelAmount;

    panel.SetUpForCardPackContent(CardPackContent("Player", "rover.redeem", 3), &effect, 3);
    EXPECT_TRUE(bar.Owner().ActiveSelf());
    EXPECT_EQ(bar.labelCards->GetText(), "3 / 10");
    // Levels are shown from 1 though they are counted from 0: upgradeLevel 0 reads 1 here, and the
    // veteran's upgradeLevel 1 reads 2 below.
    EXPECT_EQ(bar.labelUpgradeLevel->GetText(), "1");
    EXPECT_TRUE(bar.labelUpgradeLevel->Owner().ActiveSelf());
    EXPECT_TRUE(bar.isShowingPlayer);
    EXPECT_EQ(bar.icon->GetSprite(), effect.rewardBarIcon);
    EXPECT_EQ(panel.labelItemDescription->GetText(), "Rover rover.redeem");
    EXPECT_EQ(panel.labelCount->GetText(), "x3");
    // Read early, while the fade still runs; 0.6 s after the setting it must be complete.
    harness.Advance(0.1f);
    EXPECT_LT(group->Alpha(), 0.9f) << "fading in";
    harness.Advance(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // Without an effect definition the panel must still fill in its texts.
    panel.SetUpForCardPackContent(CardPackContent("Player", "rover.done", 1), nullptr, 0);
    EXPECT_EQ(bar.labelCards->GetText(), "FULLY UPGRADED");
    EXPECT_EQ(bar.labelUpgradeLevel->GetText(), "2");
    EXPECT_EQ(panel.labelCount->GetText(), "") << "no count for one";

    CardPackContent dunks("Currency", "", 4);
    dunks.Currency = "GD";
    // The prize is 4 but the bar reads 12: for a currency it shows the amount passed as the last
    // argument, not the content's own.
    panel.SetUpForCardPackContent(dunks, nullptr, 12);
    EXPECT_EQ(bar.labelCards->GetText(), "12");
    EXPECT_FALSE(bar.labelUpgradeLevel->Owner().ActiveSelf());
    EXPECT_FALSE(bar.isShowingPlayer);
    EXPECT_EQ(panel.labelItemDescription->GetText(), "GOLDEN DUNKS");

    // A kind that is neither player nor currency hides the whole bar and clears the description
    // left by the currency.
    panel.SetUpForCardPackContent(CardPackContent("Cloth", "cloth.any", 1), nullptr, 0);
    EXPECT_FALSE(bar.Owner().ActiveSelf()) << "no bar for other prizes";
    EXPECT_EQ(panel.labelItemDescription->GetText(), "");
    // The manager outlives this panel's use of it, so the two players made here are taken out
    // again.
    PlayerManager::Instance()->players.erase("rover.redeem");
    PlayerManager::Instance()->players.erase("rover.done");
}

}  // namespace
}  // namespace courtrover
