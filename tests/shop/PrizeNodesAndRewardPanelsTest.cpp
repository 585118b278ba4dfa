// The prize nodes the screens make from the catalogue's templates, and the reward panels: a reward's icon
// and amount, the header's balance that counts to each change, the piggy bank's bar and the entry fee's
// count, the counts followed frame by frame on the engine's clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"
#include "shop/CurrencyPrice.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PanelCurrency.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/PanelReward.h"
#include "shop/screens/PrizeNodeItems.h"
#include "ui/CountingValue.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelPlayerEntryFee.h"

namespace courtrover {
namespace {

CardPackContent Content(const std::string& type, const std::string& currency, int32_t amount) {
    CardPackContent content;
    content.Type = type;
    content.Currency = currency;
    content.Amount = amount;
    return content;
}

CardPack PackOf(CardPackContent content) {
    CardPack pack;
    pack.Content.push_back(std::move(content));
    return pack;
}

std::string SpriteName(const engine::Ref<engine::Image>& image) {
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

class PrizeNodes : public testing::Test {
protected:
    PrizeNodes() { game::RegisterGame(); }

    // The node a screen makes for a pack: the catalogue's template of its first content's type.
    template <class Kind>
    Kind* NodeFor(const std::string& type) {
        const engine::Template* prefab =
            ResourceProvider::Instance()->GetResource<engine::Template>("PrizeNodePrefabs/" + type);
        if (!prefab) return nullptr;
        return engine::Instantiate(*prefab).GetComponent<Kind>();
    }

    testkit::EngineHarness harness;
};

// A pile's amount reads with group separators; the dunk tokens read "X" and the count on their own colour;
// a currency without a pile has no node worth showing.
TEST_F(PrizeNodes, ACurrencyNodeShowsItsPileAndAmountAndTheDunkTokensCountOnTheirOwnColour) {
    struct Case {
        const char* currency;
        int32_t amount;
        const char* label;
        const char* pile;
        engine::Color background;
    };
    const engine::Color plain = layout::palette::kPanelLight;
    for (const Case& c :
         {Case{"CN", 12500, "12,500", "PileCoins1", plain}, Case{"GM", 40, "40", "PileGems1", plain},
          Case{"GD", 5, "X5", "PileGoldenDunk", layout::palette::kAccent},
          Case{"SD", 3, "X3", "PileSlamDunk", layout::palette::kBlue}}) {
        SCOPED_TRACE(c.currency);
        PrizeNodeCurrency* node = NodeFor<PrizeNodeCurrency>("Currency");
        ASSERT_TRUE(node);
        const CardPack pack = PackOf(Content("Currency", c.currency, c.amount));
        EXPECT_TRUE(node->IsEligible(pack));
        node->SetCardPack(pack, false, true);
        EXPECT_EQ(node->labelAmount->GetText(), c.label);
        EXPECT_EQ(SpriteName(node->imageCurrency), c.pile);
        EXPECT_EQ(node->imageBackground->GetColor(), c.background);
        EXPECT_FALSE(node->badgeOwned->ActiveSelf());
    }
    PrizeNodeCurrency* node = NodeFor<PrizeNodeCurrency>("Currency");
    EXPECT_FALSE(node->IsEligible(PackOf(Content("Currency", "XP", 5))));
    node->SetCardPack(PackOf(Content("Currency", "CN", 250)), true, true);
    node->AddLeadingText("+");
    EXPECT_EQ(node->labelAmount->GetText(), "+250");
    EXPECT_TRUE(node->badgeOwned->ActiveSelf());
}

// The base's marks: setting a pack clears the marks a screen turned on, the new badge needs the title
// data's leave, an owned prize loses it, and a borderless node centres its content without marks.
TEST_F(PrizeNodes, TheNodesMarksFollowOwnershipTheTitleDatasNewBadgeSwitchAndBorders) {
    PrizeNodeCardPack* node = NodeFor<PrizeNodeCardPack>("CardPack");
    ASSERT_TRUE(node);
    node->imageLocked->SetActive(true);
    node->panelCount->SetActive(true);
    CardPackContent inner = Content("CardPack", "", 2);
    inner.SubType = "Gold";
    node->SetCardPack(PackOf(inner), false, true);
    EXPECT_FALSE(node->imageLocked->ActiveSelf());
    EXPECT_FALSE(node->panelCount->ActiveSelf());
    EXPECT_EQ(node->labelAmount->GetText(), "X2");
    // The catalogue gives the look its drawn box.
    EXPECT_EQ(SpriteName(node->imageCardPack), "CardPackGold");

    PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.titleData) account.titleData.emplace();
    node->ShowNew(true);
    EXPECT_FALSE(node->badgeNew->ActiveSelf());
    account.titleData->Tournaments = engine::Json::parse(R"({"ShowPrizesNewBadge": true})");
    node->ShowNew(true);
    EXPECT_TRUE(node->badgeNew->ActiveSelf());
    node->SetOwned(true);
    EXPECT_FALSE(node->badgeNew->ActiveSelf());
    EXPECT_TRUE(node->badgeOwned->ActiveSelf());

    node->HideBorders(true, true);
    EXPECT_FALSE(node->imageBackground->Owner().ActiveSelf());
    EXPECT_FALSE(node->panelFree->ActiveSelf());
    EXPECT_FALSE(node->badgeOwned->ActiveSelf());
    EXPECT_FLOAT_EQ(node->CenterContent->AnchoredPosition().y, node->CenterOffset);

    int clicks = 0;
    node->onClicked = [&clicks] { ++clicks; };
    node->button->Press();
    EXPECT_EQ(clicks, 1);
}

// Item nodes read the collection: a cloth's name and "new" badge while not owned, an avatar's name with its
// button switched off, a kit's jersey and shorts side by side; unknown items leave "X" and the amount.
TEST_F(PrizeNodes, ItemNodesShowTheCollectionsItemAndItsNewBadgeUntilOwned) {
    ClothManager& clothes = *ClothManager::Instance();
    std::vector<std::shared_ptr<ClothDefinition>> kit;
    for (const auto& [itemId, type] : {std::pair{"kit.jersey", Cloth::ClothType::Shirt},
                                       std::pair{"kit.shorts", Cloth::ClothType::Short}}) {
        auto definition = std::make_shared<ClothDefinition>();
        definition->itemID = itemId;
        definition->clothType = type;
        definition->clothConfiguration.Rarity = "Rare";
        clothes.clothDefinitions.push_back(definition);
        kit.push_back(definition);
    }
    clothes.OnCatalogItemsReceived();
    CardPackContent jersey = Content("Cloth", "", 1);
    jersey.ItemID = "kit.jersey";
    PrizeNodeCloth* cloth = NodeFor<PrizeNodeCloth>("Cloth");
    ASSERT_TRUE(cloth);
    cloth->SetCardPack(PackOf(jersey), false, true);
    EXPECT_EQ(cloth->labelCloth->GetText(), "JERSEY");
    EXPECT_EQ(cloth->labelAmount->GetText(), "X1");
    EXPECT_TRUE(cloth->badgeNew->ActiveSelf());
    clothes.UpdateClothes(ClothesConfiguration{{{"kit.jersey"}}});
    cloth->UpdateCard();
    EXPECT_FALSE(cloth->badgeNew->ActiveSelf());

    CardPackContent unknown = jersey;
    unknown.ItemID = "cloth.unknown";
    unknown.Amount = 4;
    PrizeNodeCloth* empty = NodeFor<PrizeNodeCloth>("Cloth");
    empty->SetCardPack(PackOf(unknown), false, true);
    EXPECT_EQ(empty->labelAmount->GetText(), "X4");
    EXPECT_EQ(empty->labelCloth->GetText(), "");
    EXPECT_FALSE(empty->clothDefinition);

    AvatarDefinition definition;
    definition.itemID = "avatar.ace";
    definition.avatarConfiguration.Name = "Big Ace";
    AvatarManager::Instance()->avatarList.push_back(std::make_shared<Avatar>(&definition));
    CardPackContent face = Content("Avatar", "", 1);
    face.ItemID = "avatar.ace";
    PrizeNodeAvatar* avatar = NodeFor<PrizeNodeAvatar>("Avatar");
    ASSERT_TRUE(avatar);
    avatar->SetCardPack(PackOf(face), false, true);
    EXPECT_EQ(avatar->labelAvatar->GetText(), "Big Ace");
    EXPECT_FALSE(avatar->button->Interactable());
    EXPECT_TRUE(avatar->badgeNew->ActiveSelf());

    EXPECT_FALSE(PrizeNodeKit::IsEligible(std::vector<CardPack>{}));
    CardPackContent shorts = jersey;
    shorts.ItemID = "kit.shorts";
    PrizeNodeKit* full = NodeFor<PrizeNodeKit>("FullKit");
    ASSERT_TRUE(full);
    full->SetPreview({PackOf(jersey), PackOf(shorts)}, false, true, "NIGHT KIT");
    EXPECT_EQ(full->labelCloth->GetText(), "NIGHT KIT");
    // The shorts are not owned yet.
    EXPECT_TRUE(full->badgeNew->ActiveSelf());
    clothes.UpdateClothes(ClothesConfiguration{{{"kit.shorts"}}});
    full->UpdateCard();
    EXPECT_FALSE(full->badgeNew->ActiveSelf());
    // Without packs the node still resets its badges.
    full->badgeNew->SetActive(true);
    full->SetPreview({}, false, true, "EMPTY KIT");
    EXPECT_FALSE(full->badgeNew->ActiveSelf());
}

class RewardPanels : public PrizeNodes {
protected:
    template <class Panel>
    Panel& Build(layout::Node node) {
        static std::vector<std::unique_ptr<layout::Node>> kept;
        kept.push_back(std::make_unique<layout::Node>(std::move(node)));
        return *LayoutBuilder::Build(*kept.back()).template GetComponent<Panel>();
    }
    static int Shown(const engine::Ref<engine::Text>& label) {
        std::string digits;
        for (char c : label->GetText())
            if (c != ',') digits += c;
        return std::stoi(digits);
    }
};

// A card-pack reward counts one at least; a currency reward shows its symbol and amount; each reward shows
// its own icon alone.
TEST_F(RewardPanels, ARewardShowsItsOwnIconAndAPacksCountIsAtLeastOne) {
    auto& panel =
        Build<PanelReward>(PanelReward::Layout("Reward", layout::At(layout::Anchor::Centre, {}, {300, 90})));
    struct Case {
        int32_t amount;
        const char* label;
    };
    for (const Case& c : {Case{0, "X1"}, Case{1, "X1"}, Case{3, "X3"}}) {
        CardPackContent pack = Content("CardPack", "", c.amount);
        pack.SubType = "Super";
        panel.Set(pack);
        EXPECT_EQ(panel.labelAmount->GetText(), c.label);
    }
    EXPECT_EQ(SpriteName(panel.iconCardPack), "CardPackSuper");
    EXPECT_TRUE(panel.iconCardPack->Owner().ActiveSelf());
    EXPECT_FALSE(panel.iconCurrency->Owner().ActiveSelf());

    panel.Set(Content("Currency", "GM", 250));
    EXPECT_EQ(panel.labelAmount->GetText(), "250");
    EXPECT_EQ(SpriteName(panel.iconCurrency), "Currency/GM");
    EXPECT_TRUE(panel.iconCurrency->Owner().ActiveSelf());
    EXPECT_FALSE(panel.iconCardPack->Owner().ActiveSelf());
    panel.SetSeasonPoints(70);
    EXPECT_EQ(SpriteName(panel.iconCurrency), "Currency/SP");
    EXPECT_EQ(panel.labelAmount->GetText(), "70");

    // A price shows the icon the account's currency configuration gives it.
    GameEnginePlayerAccountCurrencyConfiguration coins;
    coins.shortName = "CN";
    coins.sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2));
    PlayerAccount::Instance()->dictCurrencyConfiguration["CN"] = coins;
    panel.Set(CurrencyPrice{"CN", 500}, true);
    EXPECT_EQ(panel.iconCurrency->GetSprite(), coins.sprite);
    EXPECT_EQ(panel.labelAmount->GetText(), "500");
    EXPECT_FLOAT_EQ(panel.layoutElement->PreferredWidth(), PanelReward::kCollectableWidth);
}

// The piggy bar never shows less than 7 %, climbs to its target at its speed over frames, and once full
// hides the lock, reads "FULL" and pulses; a bank needing no points is full at once.
TEST_F(RewardPanels, ThePiggyBarStartsAtSevenPercentClimbsOverFramesAndPulsesWhenFull) {
    PiggyBankManager& bank = *PiggyBankManager::Instance();
    bank.userConfiguration.emplace();
    bank.userConfiguration->PointsRequired = 200;
    auto& bar = Build<PanelPiggyPoints>(
        PanelPiggyPoints::Layout("Piggy", layout::At(layout::Anchor::Centre, {}, {400, 80})));
    bar.animateSpeed = 100;
    bar.SetValue(0, true);
    EXPECT_FLOAT_EQ(bar.sliderProgress->Value(), 0.07f);
    EXPECT_TRUE(bar.imageLock->ActiveSelf());
    EXPECT_FALSE(bar.labelFull->ActiveSelf());
    // The drawn fill is orange, gold once full.
    const auto fillColour = [&bar] {
        const engine::Sprite* fill = bar.imageProgressFill->GetSprite().get();
        return fill ? fill->texture->GetPixel(fill->texture->Width() / 2, fill->texture->Height() / 2)
                    : engine::Color::Clear();
    };
    EXPECT_GT(fillColour().r - fillColour().g, 0.3f) << "orange";

    bar.SetValue(200, false);
    EXPECT_FLOAT_EQ(bar.sliderProgress->Value(), 0.07f);
    harness.Advance(1);
    EXPECT_NEAR(bar.currentValue, 100, 4);
    EXPECT_NEAR(bar.sliderProgress->Value(), 0.07f + 0.93f * 0.5f, 0.02f);
    EXPECT_TRUE(bar.imageLock->ActiveSelf());
    harness.Advance(1.2f);
    EXPECT_FLOAT_EQ(bar.currentValue, 200);
    EXPECT_FLOAT_EQ(bar.sliderProgress->Value(), 1);
    EXPECT_FALSE(bar.imageLock->ActiveSelf());
    EXPECT_TRUE(bar.labelFull->ActiveSelf());
    EXPECT_GT(fillColour().g, 0.7f) << "gold";
    harness.Advance(0.2f);
    EXPECT_TRUE(bar.animator->GetCurrentAnimatorStateInfo(0).IsName("Pulsating"));

    bar.SetValue(0, true);
    harness.Advance(0.2f);
    EXPECT_TRUE(bar.animator->GetCurrentAnimatorStateInfo(0).IsName("Still"));
    bank.userConfiguration->PointsRequired = 0;
    bar.SetValue(0, true);
    EXPECT_TRUE(bar.labelFull->ActiveSelf());
}

// The balance shows at once when the panel comes, counts over frames to a changed balance while enabled,
// and stops following the balance when disabled.
TEST_F(RewardPanels, ABalanceShowsAtOnceThenCountsToEachChangeWhileEnabled) {
    PlayerAccount& account = *PlayerAccount::Instance();
    account.SetLocalVirtualCurrencyBalance("GM", 120);
    auto& panel = Build<PanelCurrency>(
        PanelCurrency::Layout("Gems", layout::At(layout::Anchor::Centre, {}, {320, 80}), "GM"));
    harness.Step();
    EXPECT_EQ(panel.countingValue->labelValue->GetText(), "120");

    account.SetLocalVirtualCurrencyBalance("GM", 620);
    harness.Advance(0.25f);
    const int midway = Shown(panel.countingValue->labelValue);
    EXPECT_GT(midway, 120);
    EXPECT_LT(midway, 620);
    harness.Advance(0.5f);
    EXPECT_EQ(panel.countingValue->labelValue->GetText(), "620");

    panel.Owner().SetActive(false);
    account.SetLocalVirtualCurrencyBalance("GM", 20);
    harness.Advance(1);
    EXPECT_EQ(panel.countingValue->labelValue->GetText(), "620");
    panel.Owner().SetActive(true);
    EXPECT_EQ(panel.countingValue->labelValue->GetText(), "20");
}

// The entry fee shows an amount at once and counts even a small change over frames, down to zero.
TEST_F(RewardPanels, TheEntryFeeShowsAnAmountAtOnceAndCountsEvenSmallChangesOverFrames) {
    auto& fee = Build<PanelPlayerEntryFee>(PanelPlayerEntryFee::Layout(
        "Fee", layout::At(layout::Anchor::Centre, {}, {300, 80}), layout::art::Icon("Coin", "")));
    harness.Step();
    fee.SetAmount(1250);
    EXPECT_EQ(fee.labelAmount->GetText(), "1,250");
    fee.CountTo(1290);
    harness.Advance(0.2f);
    const int early = Shown(fee.labelAmount);
    EXPECT_GT(early, 1250);
    EXPECT_LT(early, 1290);
    harness.Advance(0.6f);
    EXPECT_EQ(fee.labelAmount->GetText(), "1,290");
    fee.CountToZero();
    harness.Advance(0.25f);
    EXPECT_GT(Shown(fee.labelAmount), 0);
    harness.Advance(0.5f);
    EXPECT_EQ(fee.labelAmount->GetText(), "0");
}

}  // namespace
}  // namespace courtrover
