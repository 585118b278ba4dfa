// The cards of item prizes (a cloth, an avatar, a formation, the league tiers): which prizes are duplicates
// to exchange, what the collection's node inside the card shows, and what an unknown item leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/screens/AvatarNode.h"
#include "collection/screens/ClothNode.h"
#include "competition/LeagueManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "goals/screens/FormationNode.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match_presentation/FormationNodeField.h"
#include "shop/CardPackContent.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopItem.h"
#include "shop/screens/Card.h"
#include "shop/screens/CardManager.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/EffectGrayscale.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {
namespace {

CardPackContent Prize(const std::string& type, const std::string& itemId) {
    CardPackContent prize;
    prize.Type = type;
    prize.ItemID = itemId;
    prize.Amount = 1;
    return prize;
}

class ItemCards : public testing::Test {
protected:
    ItemCards() { game::RegisterGame(); }

    // A jersey in the catalogue, owned or not.
    std::shared_ptr<ClothDefinition> AddJersey(const std::string& itemId, bool owned) {
        auto jersey = std::make_shared<ClothShirtDefinition>();
        jersey->itemID = itemId;
        jersey->itemName = "NIGHT JERSEY";
        jersey->clothType = Cloth::ClothType::Shirt;
        jersey->clothConfiguration.Rarity = "Epic";
        ClothManager& clothes = *ClothManager::Instance();
        clothes.clothDefinitions.push_back(jersey);
        // The catalog came with the jersey and the read-only data lists what the player owns.
        if (!clothes.ClothesConfiguration) clothes.ClothesConfiguration.emplace();
        if (owned) clothes.ClothesConfiguration->Clothes.push_back({itemId});
        clothes.OnCatalogItemsReceived();
        clothes.UpdateClothes();
        return jersey;
    }

    std::shared_ptr<Avatar> AddAvatar(const std::string& itemId, bool owned) {
        auto definition = std::make_shared<AvatarDefinition>();
        definition->itemID = itemId;
        definition->avatarConfiguration.Name = "Big Ace";
        definition->avatarConfiguration.Group = "STREET";
        definition->avatarConfiguration.Rarity = "Legendary";
        avatarDefinitions.push_back(definition);
        auto avatar = std::make_shared<Avatar>(definition.get());
        avatar->isOwning = owned;
        AvatarManager::Instance()->avatarList.push_back(avatar);
        return avatar;
    }

    testkit::EngineHarness harness;
    testkit::LogCapture log;
    std::vector<std::shared_ptr<AvatarDefinition>> avatarDefinitions;
};

// A cloth prize is a duplicate only when owned and exchangeable; the cloth's new mark follows ShowAsNew
// for an owned cloth and is set for a new one; the card's node shows the cloth unlocked and unselected.
TEST_F(ItemCards, AClothPrizeIsADuplicateOnlyWhenOwnedAndExchangeableAndMarksTheClothNew) {
    struct Case {
        const char* itemId;
        bool owned;
        bool showAsNew;
        bool exchangeDisabled;
        bool repeated;
        bool markedNew;
    };
    for (const Case& c :
         {Case{"cloth.a", true, false, false, true, false}, Case{"cloth.b", true, true, false, true, true},
          Case{"cloth.c", true, false, true, false, false},
          Case{"cloth.d", false, false, false, false, true}}) {
        SCOPED_TRACE(c.itemId);
        AddJersey(c.itemId, c.owned);
        CardPackContent prize = Prize("Cloth", c.itemId);
        prize.ShowAsNew = c.showAsNew;
        prize.IsCurrencyExchangeDisabled = c.exchangeDisabled;
        const auto made = CardPackContentPOExtension::GetCard(prize, -1);
        auto* card = dynamic_cast<ClothCard*>(made.card);
        ASSERT_TRUE(card);
        EXPECT_EQ(made.isRepeated, c.repeated);
        const std::shared_ptr<Cloth> cloth = ClothManager::Instance()->GetClothWithItemID(c.itemId);
        EXPECT_EQ(cloth->isNew, c.markedNew);
        ClothNode& node = *card->clothNode;
        EXPECT_EQ(node.cloth, cloth);
        EXPECT_EQ(node.labelName->GetText(), "NIGHT JERSEY");
        EXPECT_EQ(node.labelSelect->GetText(), "NIGHT JERSEY");
        EXPECT_TRUE(node.labelSelect->Owner().ActiveSelf());
        EXPECT_FALSE(node.imageLocked->ActiveSelf());
        EXPECT_FALSE(node.imageSelected->ActiveSelf());
        EXPECT_FALSE(node.imageFrameSelected->ActiveSelf());
        EXPECT_EQ(node.imageBadgeNew->ActiveSelf(), c.markedNew);
    }
}

// The equipment screens lock a cloth's node until its level: greyed, with the lock and "LEVEL " and the level
// (no level text without one), its select label hidden; unlocked, all of it goes and the select label shows.
TEST_F(ItemCards, ALockedClothNodeIsGreyedWithItsLevelAndUnlockingShowsTheSelectLabel) {
    AddJersey("cloth.locked", false);
    auto& card = *engine::Instantiate(*engine::Templates::Find("ClothCard")).GetComponent<ClothCard>();
    ClothNode& node = *card.clothNode;
    node.SetPreview(ClothManager::Instance()->GetClothWithItemID("cloth.locked"));
    node.SetLocked(true, 12);
    EXPECT_TRUE(node.effectGrayscale->isGrayscaled);
    EXPECT_TRUE(node.imageLocked->ActiveSelf());
    EXPECT_TRUE(node.labelLocked->Owner().ActiveSelf());
    EXPECT_EQ(node.labelLocked->GetText(), "LEVEL 12");
    EXPECT_FALSE(node.labelSelect->Owner().ActiveSelf());
    node.SetLocked(true, 0);
    EXPECT_FALSE(node.labelLocked->Owner().ActiveSelf());
    node.SetLocked(false, 0);
    EXPECT_FALSE(node.effectGrayscale->isGrayscaled);
    EXPECT_FALSE(node.imageLocked->ActiveSelf());
    EXPECT_TRUE(node.labelSelect->Owner().ActiveSelf());
}

// Unknown items give no card from either maker; a card asked to show one logs the system's own words and
// keeps its template look.
TEST_F(ItemCards, AnUnknownClothOrAvatarGivesNoCardAndACardAskedToShowOneLogsAndStaysAsItWas) {
    CardManager& manager = *CardManager::Instance();
    EXPECT_FALSE(CardPackContentPOExtension::GetCard(Prize("Cloth", "cloth.none"), -1).card);
    EXPECT_FALSE(manager.CreateClothCard(Prize("Cloth", "cloth.none"), nullptr));
    EXPECT_FALSE(CardPackContentPOExtension::GetCard(Prize("Avatar", "avatar.none"), -1).card);
    EXPECT_FALSE(manager.CreateAvatarCard(Prize("Avatar", "avatar.none"), nullptr));
    EXPECT_FALSE(CardPackContentPOExtension::GetCard(Prize("Formation", "formation.none"), -1).card);

    auto& clothCard = *engine::Instantiate(*engine::Templates::Find("ClothCard")).GetComponent<ClothCard>();
    const std::string before = clothCard.clothNode->labelName->GetText();
    clothCard.Set(Prize("Cloth", "cloth.none"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cloth not found!"));
    // A cloth whose catalogue entry went missing.
    auto orphan = std::make_shared<Cloth>();
    orphan->itemID = "cloth.orphan";
    ClothManager::Instance()->clothes.push_back(orphan);
    clothCard.Set(Prize("Cloth", "cloth.orphan"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cloth haas no clothDefinition!"));
    EXPECT_EQ(clothCard.clothNode->labelName->GetText(), before);
    EXPECT_FALSE(clothCard.clothNode->cloth);

    auto& avatarCard =
        *engine::Instantiate(*engine::Templates::Find("AvatarCard")).GetComponent<AvatarCard>();
    avatarCard.Set(Prize("Avatar", "avatar.none"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "avatar not found!"));
    EXPECT_FALSE(avatarCard.avatarNode->avatar);
}

// An owned avatar whose exchange is switched off is no duplicate and shows normally: its name, its group
// below, its rarity's frame, no "new" badge; one not owned carries the badge and is no duplicate either.
TEST_F(ItemCards, AnAvatarPrizeShowsItsNameGroupAndRarityWithTheNewBadgeOnlyWhenNotOwned) {
    AddAvatar("avatar.ace", true);
    AddAvatar("avatar.new", false);
    CardPackContent owned = Prize("Avatar", "avatar.ace");
    owned.IsCurrencyExchangeDisabled = true;
    const auto made = CardPackContentPOExtension::GetCard(owned, -1);
    auto* card = dynamic_cast<AvatarCard*>(made.card);
    ASSERT_TRUE(card);
    EXPECT_FALSE(made.isRepeated);
    AvatarNode& node = *card->avatarNode;
    EXPECT_EQ(node.labelName->GetText(), "Big Ace");
    EXPECT_EQ(node.labelSelect->GetText(), "STREET");
    EXPECT_FALSE(node.imageBadgeNew->ActiveSelf());
    EXPECT_FALSE(node.imageFrameSelected->ActiveSelf());
    EXPECT_FALSE(node.imageLocked->ActiveSelf());
    EXPECT_FALSE(node.isFacebook);

    owned.IsCurrencyExchangeDisabled = false;
    EXPECT_TRUE(CardPackContentPOExtension::GetCard(owned, -1).isRepeated);
    const auto fresh = CardPackContentPOExtension::GetCard(Prize("Avatar", "avatar.new"), -1);
    ASSERT_TRUE(fresh.card);
    EXPECT_FALSE(fresh.isRepeated);
    EXPECT_TRUE(static_cast<AvatarCard*>(fresh.card)->avatarNode->imageBadgeNew->ActiveSelf());
}

// The card manager loads each item card's template once and makes the card of the content's kind under the
// parent.
TEST_F(ItemCards, TheCardManagerMakesClothAndAvatarCardsUnderTheParentFromTemplatesLoadedOnce) {
    AddJersey("cloth.jersey", false);
    AddAvatar("avatar.ace", false);
    CardManager& manager = *CardManager::Instance();
    engine::SceneObject& parent = engine::SceneObject::Create("Promotion");
    Card* cloth =
        manager.InstantiateCardForCardPackContent(Prize("Cloth", "cloth.jersey"), &parent.GetTransform());
    ASSERT_TRUE(dynamic_cast<ClothCard*>(cloth));
    EXPECT_EQ(cloth->GetTransform().Parent(), &parent.GetTransform());
    const engine::Template* cached = manager.clothCard;
    ASSERT_TRUE(cached);
    ASSERT_TRUE(manager.InstantiateCardForCardPackContent(Prize("Cloth", "cloth.jersey"), nullptr));
    EXPECT_EQ(manager.clothCard, cached);
    EXPECT_EQ(static_cast<ClothCard*>(cloth)->clothNode->labelName->GetText(), "NIGHT JERSEY");

    Card* avatar =
        manager.InstantiateCardForCardPackContent(Prize("Avatar", "avatar.ace"), &parent.GetTransform());
    ASSERT_TRUE(dynamic_cast<AvatarCard*>(avatar));
    EXPECT_TRUE(manager.avatarCard);
    // Kinds the manager has no maker for give nothing.
    EXPECT_FALSE(manager.InstantiateCardForCardPackContent(Prize("Formation", "formation_2_1_2"), nullptr));
}

// A formation prize shows the formation's name and its starters placed apart on the field, the "new" badge
// on and the node unselected.
TEST_F(ItemCards, AFormationPrizeShowsTheFormationsNameAndStartersWithTheNewBadge) {
    std::shared_ptr<FormationDefinition> formation =
        FormationManager::Instance()->GetFormationDefinition("formation_2_1_2");
    ASSERT_TRUE(formation);
    formation->isNew = false;
    Items::Instance()->AddItem(formation);
    const auto made = CardPackContentPOExtension::GetCard(Prize("Formation", "formation_2_1_2"), -1);
    auto* card = dynamic_cast<FormationCard*>(made.card);
    ASSERT_TRUE(card);
    FormationNode& node = *card->formationNode;
    EXPECT_EQ(node.labelName->GetText(), "2-1-2");
    EXPECT_TRUE(node.imageBadgeNew->ActiveSelf());
    EXPECT_FALSE(node.imageSelected->ActiveSelf());
    const auto& dots = node.fieldPreview->rectTransformFieldPlayers;
    ASSERT_EQ(dots.size(), 5u);
    // The two posts stand side by side, the guards below them.
    EXPECT_LT(dots[0]->AnchoredPosition().x, dots[1]->AnchoredPosition().x);
    EXPECT_GT(dots[0]->AnchoredPosition().y, dots[3]->AnchoredPosition().y);
    node.Select(true);
    EXPECT_TRUE(node.imageSelected->ActiveSelf());
}

// The league tiers card shows the picture of the player's own league when there are leagues, and keeps its
// template picture without.
TEST_F(ItemCards, TheLeagueTiersCardShowsThePictureOfThePlayersLeague) {
    const auto make = [] {
        const auto made = CardPackContentPOExtension::GetCard(Prize("LeagueTiers", ""), -1);
        return dynamic_cast<LeagueTierCard*>(made.card);
    };
    LeagueTierCard* without = make();
    ASSERT_TRUE(without);
    const std::shared_ptr<engine::Sprite> templatePicture = without->imageLeague->GetSprite();

    PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.titleData) account.titleData.emplace();
    account.titleData->Leagues = engine::Json::parse(
        R"({"LeagueConfigurations": [{"Name": "Bronze League", "Image": "Bronze"},
                                     {"Name": "Silver League", "Image": "Silver"}]})");
    ASSERT_TRUE(LeagueManager::Instance()->IsLeaguesAvailable());
    LeagueTierCard* with = make();
    ASSERT_TRUE(with);
    ASSERT_TRUE(with->imageLeague->GetSprite());
    EXPECT_NE(with->imageLeague->GetSprite(), templatePicture);
    EXPECT_EQ(with->imageLeague->GetSprite()->name, "League/Bronze");
}

// The component of that kind on the card's object of that name, at any depth.
template <class T>
T* Named(const Card& card, const std::string& name) {
    for (T* found : card.Owner().GetComponentsInChildren<T>(true))
        if (found->Owner().Name() == name) return found;
    return nullptr;
}

// Every feature a rank unlocks has its own card that names it.
TEST_F(ItemCards, EachUnlockedFeatureGetsACardNamingIt) {
    const std::pair<const char*, const char*> cases[] = {{"Tournaments", "TOURNAMENTS"},
                                                         {"WinStreak", "WIN STREAK"},
                                                         {"CommunityChallenges", "COMMUNITY CHALLENGES"},
                                                         {"PiggyBank", "PIGGY BANK"}};
    for (const auto& [type, caption] : cases) {
        SCOPED_TRACE(type);
        const auto made = CardPackContentPOExtension::GetCard(Prize(type, ""), -1);
        ASSERT_TRUE(made.card);
        const engine::Text* name = Named<engine::Text>(*made.card, "LabelName");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->GetText(), caption);
    }
}

// Without their art, a cloth card shows a picture of the cloth's kind in its own colour and an avatar card
// the avatar's figure in its rarity's colour, instead of the template's placeholder star.
TEST_F(ItemCards, ClothAndAvatarCardsShowTheirItemsOwnPictures) {
    const auto preview = [](const std::string& type, const std::string& itemId) {
        const auto made = CardPackContentPOExtension::GetCard(Prize(type, itemId), -1);
        return made.card ? Named<engine::Image>(*made.card, "ImagePreview") : nullptr;
    };
    const std::shared_ptr<engine::Sprite> star = PlaceholderArt::Icon("Star");

    AddJersey("cloth.red", false)->clothConfiguration.Colors = std::vector<std::string>{"#D02020"};
    AddJersey("cloth.blue", false)->clothConfiguration.Colors = std::vector<std::string>{"#2040D0"};
    auto shoes = AddJersey("cloth.shoes", false);
    shoes->clothType = Cloth::ClothType::Shoes;
    shoes->clothConfiguration.Colors = std::vector<std::string>{"#D02020"};
    engine::Image* red = preview("Cloth", "cloth.red");
    engine::Image* blue = preview("Cloth", "cloth.blue");
    engine::Image* redShoes = preview("Cloth", "cloth.shoes");
    ASSERT_TRUE(red && blue && redShoes);
    ASSERT_TRUE(red->GetSprite() && red->GetSprite()->texture);
    EXPECT_NE(red->GetSprite(), star);
    EXPECT_EQ(red->GetColor(), engine::Color::White()) << "the picture is shown in its own colours";
    // The jersey's middle takes its colour; another colour or another kind is another picture.
    const engine::Color middle = red->GetSprite()->texture->GetPixel(64, 56);
    EXPECT_GT(middle.r, middle.b + 0.4f);
    EXPECT_NE(blue->GetSprite(), red->GetSprite());
    EXPECT_NE(redShoes->GetSprite(), red->GetSprite());

    AddAvatar("avatar.ace", false);
    engine::Image* avatar = preview("Avatar", "avatar.ace");
    ASSERT_TRUE(avatar && avatar->GetSprite() && avatar->GetSprite()->texture);
    EXPECT_NE(avatar->GetSprite(), star);
    EXPECT_EQ(avatar->GetSprite(), AvatarNode::Picture(nullptr, Rarity::Legendary))
        << "the figure on the legendary colour";
    EXPECT_NE(AvatarNode::Picture(nullptr, Rarity::Common), AvatarNode::Picture(nullptr, Rarity::Legendary));
}

}  // namespace
}  // namespace courtrover

namespace courtrover {
namespace {

// The shop's small cloth tile shows the cloth's own picture and its rarity's frame, and marks it new only
// for a cloth the wardrobe knows and the player does not own.
TEST_F(ItemCards, TheSmallClothTileShowsTheClothsPictureAndRarityAndIsNewOnlyWhenNotOwned) {
    RegisterShopTemplates();
    auto frame = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    frame->name = "EpicFrame";
    ResourceProvider::ResourceCollection frames{"EquipmentCard"};
    frames.sprites.emplace_back("Epic", frame);
    ResourceProvider::Instance()->collections = {frames};
    const auto fresh = AddJersey("cloth.fresh", false);
    fresh->clothConfiguration.Colors = std::vector<std::string>{"#D02020"};
    const auto mine = AddJersey("cloth.mine", true);
    // In the catalogue, but not in the wardrobe.
    auto stray = std::make_shared<ClothShirtDefinition>();
    stray->itemID = "cloth.stray";
    stray->clothType = Cloth::ClothType::Shirt;
    for (const auto& cloth : {std::static_pointer_cast<ClothDefinition>(stray), fresh, mine})
        Items::Instance()->AddItem(cloth);
    struct Case {
        const char* itemId;
        bool isNew;
    };
    for (const Case& c : {Case{"cloth.fresh", true}, Case{"cloth.mine", false}, Case{"cloth.stray", false}}) {
        SCOPED_TRACE(c.itemId);
        engine::SceneObject& made = engine::Instantiate(*engine::Templates::Find("ShopNodeSmallCloth"));
        auto* tile = made.GetComponent<PanelShopNodeSmallCloth>();
        ASSERT_TRUE(tile);
        auto offer = std::make_shared<ShopItem>();
        offer->CustomData.emplace().CardPack.emplace().Content.push_back(Prize("Cloth", c.itemId));
        ASSERT_TRUE(tile->SetShopItem(offer, nullptr, nullptr, false));
        ASSERT_TRUE(tile->panelBadgeNew);
        EXPECT_EQ(tile->panelBadgeNew->Owner().ActiveSelf(), c.isNew);
        if (std::string(c.itemId) == "cloth.fresh") {
            ASSERT_TRUE(tile->imagePreview && tile->imagePreview->GetSprite());
            EXPECT_NE(tile->imagePreview->GetSprite(), PlaceholderArt::Icon("Star"));
            const engine::Color middle = tile->imagePreview->GetSprite()->texture->GetPixel(64, 56);
            EXPECT_GT(middle.r, middle.b + 0.4f) << "in the jersey's own colour";
            ASSERT_TRUE(tile->imageRarity);
            EXPECT_EQ(tile->imageRarity->GetSprite(), frame);
        }
    }
}

}  // namespace
}  // namespace courtrover
