// The prizes of packs as a person sees them in a window: a row of item cards (a jersey, an avatar, a
// formation, the league tiers), a row of prize nodes (golden dunks on orange, coins, a pack, the jersey, the
// avatar, a whole kit) and a row of reward panels (a pack reward of 0 that still counts one, the gem
// balance, an empty piggy bank's bar, an entry fee).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowAgainstBackend.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Slider.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/Card.h"
#include "shop/screens/CardManager.h"
#include "shop/screens/PanelCurrency.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/PanelReward.h"
#include "shop/screens/PrizeNodeItems.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelPlayerEntryFee.h"

namespace e2e {
namespace {

using namespace courtrover;

CardPackContent Prize(const std::string& type, const std::string& itemId, const std::string& currency,
                      int32_t amount) {
    CardPackContent prize;
    prize.Type = type;
    prize.ItemID = itemId;
    prize.Currency = currency;
    prize.Amount = amount;
    return prize;
}

CardPack PackOf(CardPackContent content) {
    CardPack pack;
    pack.Content.push_back(std::move(content));
    return pack;
}

class PackCardsAndPrizesInAWindow : public WindowAgainstBackend {
protected:
    void BuildBoard() {
        using namespace layout;
        static const Node board =
            Node("PackPrizes", Fill())
                .Picture(art::Backdrop())
                .Children({
                    Label("Title", At(Anchor::Top, {0, -20}, {1600, 80}), "CARDS, PRIZES AND REWARDS",
                          text::Header()),
                    Node("Cards", At(Anchor::Top, {0, -110}, {1840, 340})).Row(40, {20, 10, 20, 10}),
                    Node("Prizes", At(Anchor::Top, {0, -470}, {1840, 270})).Row(30, {20, 10, 20, 10}),
                    Node("Panels", At(Anchor::Bottom, {0, 60}, {1840, 200})),
                });
        engine::SceneObject& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0);
        built = &LayoutBuilder::Build(board, &canvas.GetTransform());
        cards = &Row("Cards");
        prizes = &Row("Prizes");
        panels = &Row("Panels");
    }

    engine::SceneObject& Row(const char* name) { return built->GetTransform().Find(name)->Owner(); }

    void AddCard(Card* card) {
        ASSERT_TRUE(card);
        card->GetTransform().SetParent(&cards->GetTransform(), false);
    }

    template <class Kind>
    Kind& AddNode(const std::string& type) {
        const engine::Template* prefab =
            ResourceProvider::Instance()->GetResource<engine::Template>("PrizeNodePrefabs/" + type);
        return *engine::Instantiate(*prefab, &prizes->GetTransform()).GetComponent<Kind>();
    }

    template <class Panel>
    Panel& AddPanel(layout::Node node) {
        kept.push_back(std::make_unique<layout::Node>(std::move(node)));
        return *LayoutBuilder::Build(*kept.back(), &panels->GetTransform()).GetComponent<Panel>();
    }

    // The collection's items the prizes name.
    void FillCollection() {
        ClothManager& clothes = *ClothManager::Instance();
        for (const auto& [itemId, name, type] :
             {std::tuple{"cloth.jersey.night", "NIGHT JERSEY", Cloth::ClothType::Shirt},
              std::tuple{"cloth.shorts.night", "NIGHT SHORTS", Cloth::ClothType::Short}}) {
            auto cloth = std::make_shared<ClothDefinition>();
            cloth->itemID = itemId;
            cloth->itemName = name;
            cloth->clothType = type;
            cloth->clothConfiguration.Rarity = "Epic";
            clothes.clothDefinitions.push_back(cloth);
        }
        avatar.itemID = "avatar.ace";
        avatar.avatarConfiguration = {"Legendary", "STREET", "BIG ACE", ""};
        AvatarManager::Instance()->avatarList.push_back(std::make_shared<Avatar>(&avatar));
        Items::Instance()->AddItem(FormationManager::Instance()->GetFormationDefinition("formation_2_1_2"));
        PlayerAccount& account = *PlayerAccount::Instance();
        if (!account.titleData) account.titleData.emplace();
        account.titleData->Leagues = engine::Json::parse(
            R"({"LeagueConfigurations": [{"Name": "Bronze League", "Image": "Bronze"}]})");
        PiggyBankManager::Instance()->userConfiguration.emplace().PointsRequired = 300;
    }

    engine::SceneObject* built = nullptr;
    engine::SceneObject* cards = nullptr;
    engine::SceneObject* prizes = nullptr;
    engine::SceneObject* panels = nullptr;
    AvatarDefinition avatar;
    std::vector<std::unique_ptr<layout::Node>> kept;
};

TEST_F(PackCardsAndPrizesInAWindow, ItemCardsPrizeNodesAndRewardPanelsShowWhatTheyAreGiven) {
    FillCollection();
    BuildBoard();

    const auto card = [](CardPackContent prize) {
        return CardPackContentPOExtension::GetCard(prize, -1).card;
    };
    Card* jersey = card(Prize("Cloth", "cloth.jersey.night", "", 1));
    ASSERT_NO_FATAL_FAILURE(AddCard(jersey));
    Card* face = card(Prize("Avatar", "avatar.ace", "", 1));
    ASSERT_NO_FATAL_FAILURE(AddCard(face));
    Card* formation = card(Prize("Formation", "formation_2_1_2", "", 1));
    ASSERT_NO_FATAL_FAILURE(AddCard(formation));
    Card* leagues = card(Prize("LeagueTiers", "", "", 1));
    ASSERT_NO_FATAL_FAILURE(AddCard(leagues));

    auto& dunks = AddNode<PrizeNodeCurrency>("Currency");
    dunks.SetCardPack(PackOf(Prize("Currency", "", "GD", 5)), false, true);
    auto& coins = AddNode<PrizeNodeCurrency>("Currency");
    coins.SetCardPack(PackOf(Prize("Currency", "", "CN", 12500)), true, true);
    auto& pack = AddNode<PrizeNodeCardPack>("CardPack");
    CardPackContent gold = Prize("CardPack", "", "", 2);
    gold.SubType = "Gold";
    pack.SetCardPack(PackOf(gold), false, true);
    auto& cloth = AddNode<PrizeNodeCloth>("Cloth");
    cloth.SetCardPack(PackOf(Prize("Cloth", "cloth.jersey.night", "", 1)), false, true);
    auto& picture = AddNode<PrizeNodeAvatar>("Avatar");
    picture.SetCardPack(PackOf(Prize("Avatar", "avatar.ace", "", 1)), false, true);
    auto& kit = AddNode<PrizeNodeKit>("FullKit");
    kit.SetPreview({PackOf(Prize("Cloth", "cloth.jersey.night", "", 1)),
                    PackOf(Prize("Cloth", "cloth.shorts.night", "", 1))},
                   false, true, "NIGHT KIT");

    using namespace layout;
    auto& reward =
        AddPanel<PanelReward>(PanelReward::Layout("Reward", At(Anchor::Left, {40, 40}, {260, 90})));
    CardPackContent nothing = Prize("CardPack", "", "", 0);
    nothing.SubType = "Super";
    reward.Set(nothing);
    PlayerAccount::Instance()->SetLocalVirtualCurrencyBalance("GM", 1500);
    auto& gems =
        AddPanel<PanelCurrency>(PanelCurrency::Layout("Gems", At(Anchor::Left, {380, 40}, {340, 90}), "GM"));
    auto& piggy =
        AddPanel<PanelPiggyPoints>(PanelPiggyPoints::Layout("Piggy", At(Anchor::Left, {800, 40}, {520, 90})));
    piggy.SetValue(0, true);
    auto& fee = AddPanel<PanelPlayerEntryFee>(PanelPlayerEntryFee::Layout(
        "Fee", At(Anchor::Left, {1420, 40}, {340, 90}), art::Icon("Coin", "", palette::kGold)));
    fee.SetAmount(2500);

    Frames(30);
    Keep("pack-cards-prizes-and-rewards");
    EXPECT_TRUE(Shows("NIGHT JERSEY", jersey->Owner()));
    EXPECT_TRUE(Shows("BIG ACE", face->Owner()));
    EXPECT_TRUE(Shows("STREET", face->Owner()));
    EXPECT_TRUE(Shows("2-1-2", formation->Owner()));
    EXPECT_TRUE(Shows("LEAGUES", leagues->Owner()));
    EXPECT_TRUE(Shows("X5", dunks.Owner()));
    EXPECT_EQ(dunks.imageBackground->GetColor(), palette::kAccent);
    EXPECT_TRUE(Shows("12,500", coins.Owner()));
    EXPECT_TRUE(Shows("X2", pack.Owner()));
    EXPECT_TRUE(Shows("NIGHT JERSEY", cloth.Owner()));
    EXPECT_TRUE(Shows("BIG ACE", picture.Owner()));
    EXPECT_TRUE(Shows("NIGHT KIT", kit.Owner()));
    EXPECT_TRUE(Shows("X1", reward.Owner()));
    EXPECT_TRUE(Shows("1,500", gems.Owner()));
    EXPECT_FLOAT_EQ(piggy.sliderProgress->Value(), 0.07f);
    EXPECT_TRUE(Shows("2,500", fee.Owner()));
}

}  // namespace
}  // namespace e2e
