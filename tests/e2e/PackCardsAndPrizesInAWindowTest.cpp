// The prizes of packs as a person sees them in a window: a row of item cards (a jersey, an avatar, a
// formation, the league tiers), a row of prize nodes (golden dunks on orange, coins, a pack, the jersey, the
// avatar, a whole kit) and a row of reward panels (a pack reward of 0 that still counts one, the gem
// balance, an empty piggy bank's bar, an entry fee). Signed in, the player cards of every rarity, the
// player's prize node and reward, a leaning prize node, a prize slot, the season pass's perks, two promotion
// tiles and the premium icon's dialog; then a pack of players opens and its grid holds their cards.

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
#include "collection/CharacterDefinition.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "collection/Promotion.h"
#include "collection/screens/PlayerCardView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SkewImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"
#include "match/Player.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopItem.h"
#include "shop/screens/Card.h"
#include "shop/screens/CardManager.h"
#include "shop/screens/DialogGetPremiumIcon.h"
#include "shop/screens/PackOpenSequencer.h"
#include "shop/screens/PackOpenVisuals.h"
#include "shop/screens/PanelCurrency.h"
#include "shop/screens/PanelPerks.h"
#include "shop/screens/PanelPiggyPoints.h"
#include "shop/screens/PanelPrize.h"
#include "shop/screens/PanelPromoSmall.h"
#include "shop/screens/PanelReward.h"
#include "shop/screens/PanelShopNodeLegendary.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PrizeNodeItems.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using namespace courtrover;

// Covers the four fields the tests vary and leaves the rest at their defaults; a caller that needs
// a SubType sets it on the returned value. Item id and currency are both strings side by side, so
// mind their order: a currency prize passes "" as the item id, an item prize passes "" as the
// currency.
CardPackContent Prize(const std::string& type, const std::string& itemId, const std::string& currency,
                      int32_t amount) {
    CardPackContent prize;
    prize.Type = type;
    prize.ItemID = itemId;
    prize.Currency = currency;
    prize.Amount = amount;
    return prize;
}

// Wraps one content in a pack, since the prize nodes take packs and not bare contents. The pack
// gets no UID here.
CardPack PackOf(CardPackContent content) {
    CardPack pack;
    pack.Content.push_back(std::move(content));
    return pack;
}

// Fixture shared by both tests. BuildBoard has to run before AddCard, AddNode or AddPanel, because
// these hang their objects under the rows it finds.
class PackCardsAndPrizesInAWindow : public WindowAgainstBackend {
protected:
    PackCardsAndPrizesInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    // Builds a fresh canvas with the board and points the row members into it. It can run again
    // once the former canvas is destroyed, as the signed-in test does for the shop tiles; all four
    // pointers are then replaced together.
    void BuildBoard() {
        using namespace layout;
        // Static, so the description is made once, stays at one address and serves each later
        // board too.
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
        // Above the main menu when signed in.
        engine::SceneObject& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 50);
        built = &LayoutBuilder::Build(board, &canvas.GetTransform());
        // The rows are looked up below `built`, so these three lines have to follow its
        // assignment.
        cards = &Row("Cards");
        prizes = &Row("Prizes");
        panels = &Row("Panels");
    }

    // Takes the name of one of the board's own nodes; the found transform is used at once, so the
    // name has to match the description in BuildBoard.
    engine::SceneObject& Row(const char* name) { return built->GetTransform().Find(name)->Owner(); }

    // Returns void because ASSERT_TRUE can only leave a void function. It ends this helper alone,
    // so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test before a null card is
    // used.
    void AddCard(Card* card) {
        ASSERT_TRUE(card);
        card->GetTransform().SetParent(&cards->GetTransform(), false);
    }

    // The type completes the resource path, and Kind must be the component that template carries:
    // "Currency" loads "PrizeNodePrefabs/Currency", which is read as PrizeNodeCurrency. Kind
    // cannot be deduced from the string, so each call names it.
    template <class Kind>
    Kind& AddNode(const std::string& type) {
        const engine::Template* prefab =
            ResourceProvider::Instance()->GetResource<engine::Template>("PrizeNodePrefabs/" + type);
        return *engine::Instantiate(*prefab, &prizes->GetTransform()).GetComponent<Kind>();
    }

    // Builds a panel from its description and returns its component. A null row means the panels
    // row; a default argument cannot name a non-static member, so the choice is made in the body.
    template <class Panel>
    Panel& AddPanel(layout::Node node, engine::SceneObject* row = nullptr) {
        // Each description sits in its own heap allocation, so its address holds when the vector
        // grows, and it lives as long as the fixture does.
        kept.push_back(std::make_unique<layout::Node>(std::move(node)));
        return *LayoutBuilder::Build(*kept.back(), &(row ? row : panels)->GetTransform())
                    .GetComponent<Panel>();
    }

    static std::shared_ptr<Player> PlayerOf(const std::string& itemId) {
        return PlayerManager::Instance()->GetPlayerWithItemID(itemId);
    }

    // The labels under an object that show a text, read as the window draws them.
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        // A missing label and a blank one both give "", so a check that the text is not empty
        // covers the label's presence as well.
        return label ? label->GetText() : "";
    }

    // The collection's items the prizes name.
    void FillCollection() {
        ClothManager& clothes = *ClothManager::Instance();
        // One definition is made per tuple: a shirt and a shorts piece, which the kit node later
        // shows together. Both must be in the list before OnCatalogItemsReceived is called below.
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
        // The catalog came with them.
        clothes.OnCatalogItemsReceived();
        // The definition is a member and not a local because the Avatar below is constructed from
        // its address, which must stay valid after this method returns.
        avatar.itemID = "avatar.ace";
        avatar.avatarConfiguration.Name = "BIG ACE";
        avatar.avatarConfiguration.Group = "STREET";
        avatar.avatarConfiguration.Rarity = "Legendary";
        AvatarManager::Instance()->avatarList.push_back(std::make_shared<Avatar>(&avatar));
        Items::Instance()->AddItem(FormationManager::Instance()->GetFormationDefinition("formation_2_1_2"));
        PlayerAccount& account = *PlayerAccount::Instance();
        // The test that calls this does not sign in, so there may be no title data yet. It is
        // created only when absent, which keeps other fields that are already there; Leagues is
        // then overwritten either way.
        if (!account.titleData) account.titleData.emplace();
        account.titleData->Leagues = engine::Json::parse(
            R"({"LeagueConfigurations": [{"Name": "Bronze League", "Image": "Bronze"}]})");
        // emplace replaces any configuration already held and returns the new one, so the piggy
        // bank needs 300 points whatever was there before.
        PiggyBankManager::Instance()->userConfiguration.emplace().PointsRequired = 300;
    }

    // These four point into the scene and are null until BuildBoard runs. Destroying the canvas
    // leaves them stale until the next BuildBoard.
    engine::SceneObject* built = nullptr;
    engine::SceneObject* cards = nullptr;
    engine::SceneObject* prizes = nullptr;
    engine::SceneObject* panels = nullptr;
    AvatarDefinition avatar;
    // Descriptions of the panels built so far. Those of an earlier board stay here as well;
    // nothing is removed during a test.
    std::vector<std::unique_ptr<layout::Node>> kept;
};

// Runs without signing in, so the names and the league come from FillCollection, which has to run
// before the cards and nodes look their items up.
TEST_F(PackCardsAndPrizesInAWindow, ItemCardsPrizeNodesAndRewardPanelsShowWhatTheyAreGiven) {
    FillCollection();
    BuildBoard();

    // GetCard's result carries item cards in `card` and player cards in `playerCard`; this test
    // needs only the former. The card is then placed under its row by AddCard.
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
    // Kept in a variable because Prize has no parameter for the SubType, which must be set before
    // the pack is made from it.
    CardPackContent gold = Prize("CardPack", "", "", 2);
    gold.SubType = "Gold";
    pack.SetCardPack(PackOf(gold), false, true);
    auto& cloth = AddNode<PrizeNodeCloth>("Cloth");
    cloth.SetCardPack(PackOf(Prize("Cloth", "cloth.jersey.night", "", 1)), false, true);
    auto& picture = AddNode<PrizeNodeAvatar>("Avatar");
    picture.SetCardPack(PackOf(Prize("Avatar", "avatar.ace", "", 1)), false, true);
    auto& kit = AddNode<PrizeNodeKit>("FullKit");
    // A kit takes one pack per piece and a title of its own: "NIGHT KIT" is the name of neither
    // piece.
    kit.SetPreview({PackOf(Prize("Cloth", "cloth.jersey.night", "", 1)),
                    PackOf(Prize("Cloth", "cloth.shorts.night", "", 1))},
                   false, true, "NIGHT KIT");

    using namespace layout;
    auto& reward =
        AddPanel<PanelReward>(PanelReward::Layout("Reward", At(Anchor::Left, {40, 40}, {260, 90})));
    // An amount of 0 is the edge case here: the panel is expected to read X1, not X0.
    CardPackContent nothing = Prize("CardPack", "", "", 0);
    nothing.SubType = "Super";
    reward.Set(nothing);
    // The balance is set before the gem panel is built, so the panel finds 1500 whenever it first
    // reads it.
    PlayerAccount::Instance()->SetLocalVirtualCurrencyBalance("GM", 1500);
    auto& gems =
        AddPanel<PanelCurrency>(PanelCurrency::Layout("Gems", At(Anchor::Left, {380, 40}, {340, 90}), "GM"));
    auto& piggy =
        AddPanel<PanelPiggyPoints>(PanelPiggyPoints::Layout("Piggy", At(Anchor::Left, {800, 40}, {520, 90})));
    piggy.SetValue(0, true);
    auto& fee = AddPanel<PanelPlayerEntryFee>(PanelPlayerEntryFee::Layout(
        "Fee", At(Anchor::Left, {1420, 40}, {340, 90}), art::Icon("Coin", "", palette::kGold)));
    fee.SetAmount(2500);

    // The panels are all filled by now; the text checks below depend on frames drawn after that.
    Frames(30);
    Keep("pack-cards-prizes-and-rewards");
    EXPECT_TRUE(Shows("NIGHT JERSEY", jersey->Owner()));
    EXPECT_TRUE(Shows("BIG ACE", face->Owner()));
    EXPECT_TRUE(Shows("STREET", face->Owner()));
    // The id's tail becomes the caption: formation_2_1_2 is drawn as 2-1-2.
    EXPECT_TRUE(Shows("2-1-2", formation->Owner()));
    EXPECT_TRUE(Shows("LEAGUES", leagues->Owner()));
    // How an amount is written differs by currency: 5 GD reads X5, while 12500 CN reads 12,500
    // with no X.
    EXPECT_TRUE(Shows("X5", dunks.Owner()));
    EXPECT_EQ(dunks.imageBackground->GetColor(), palette::kAccent);
    EXPECT_TRUE(Shows("12,500", coins.Owner()));
    EXPECT_TRUE(Shows("X2", pack.Owner()));
    EXPECT_TRUE(Shows("NIGHT JERSEY", cloth.Owner()));
    EXPECT_TRUE(Shows("BIG ACE", picture.Owner()));
    EXPECT_TRUE(Shows("NIGHT KIT", kit.Owner()));
    EXPECT_TRUE(Shows("X1", reward.Owner()));
    EXPECT_TRUE(Shows("1,500", gems.Owner()));
    // With 0 of 300 points the plain share would be 0, yet the slider is expected at 0.07, so an
    // empty bank still shows a sliver of bar.
    EXPECT_FLOAT_EQ(piggy.sliderProgress->Value(), 0.07f);
    EXPECT_TRUE(Shows("2,500", fee.Owner()));
}

// One player of each rarity (the shipped catalogue's), each as a pack, a prize or the shop shows him.
constexpr const char* kCommon = "CharacterPlayer01";
// The checks below expect the drawn name that belongs to each of these ids, so changing an id
// means changing its expected name too.
constexpr const char* kRare = "CharacterPlayer03";
constexpr const char* kEpic = "CharacterPlayer07";
constexpr const char* kLegendary = "CharacterPlayer13";
constexpr const char* kMythical = "CharacterPlayer19";

// Goes through four stages in one signed-in session: cards and panels on the board, shop tiles on
// a second board, the premium icon's dialog, and a pack opening. Each stage clears away what the
// one before put on screen, so their order matters.
TEST_F(PackCardsAndPrizesInAWindow, PlayerCardsOfEveryRarityThePrizePanelsAndAPackOfPlayersInItsGrid) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(CompleteTutorial());
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    // Checked up front because the code below dereferences PlayerOf's result without asking again.
    for (const char* itemId : {kCommon, kRare, kEpic, kLegendary, kMythical})
        ASSERT_TRUE(PlayerOf(itemId)) << itemId;
    BuildBoard();

    // The cards: the shop's and promotions' maker (owned look, the prize's count), the pack opening's
    // (NEW for a player not owned, the count counting up), and a player not owned shown greyed and locked.
    CardManager& maker = *CardManager::Instance();
    // The maker takes the parent itself, while cards from GetCard are placed under the row by hand
    // further down.
    PlayerCard* common = maker.CreatePlayerCard(Prize("Player", kCommon, "", 1), &cards->GetTransform());
    const auto rare = CardPackContentPOExtension::GetCard(Prize("Player", kRare, "", 3), 0);
    const engine::Template* epicTemplate = PlayerOf(kEpic)->characterDefinition->templateCardSmall();
    ASSERT_TRUE(epicTemplate);
    auto* epic = engine::Instantiate(*epicTemplate, &cards->GetTransform()).GetComponent<PlayerCard>();
    PlayerCard* legendary =
        maker.CreatePlayerCard(Prize("Player", kLegendary, "", 5), &cards->GetTransform());
    const auto mythical = CardPackContentPOExtension::GetCard(Prize("Player", kMythical, "", 2), 0);
    ASSERT_TRUE(common && rare.playerCard && epic && legendary && mythical.playerCard);
    rare.playerCard->GetTransform().SetParent(&cards->GetTransform(), false);
    // Keeps the row in order of rarity. The row holds common, epic and legendary when the rare
    // card is appended at index 3; moving it to 1 gives common, rare, epic, legendary, and the
    // mythical card is appended last.
    rare.playerCard->GetTransform().SetSiblingIndex(1);
    // Ownership is cleared before Set, so the card is filled from a player who is not owned,
    // whatever the guest started with. The lock and progress checks below rest on this.
    PlayerOf(kEpic)->SetIsOwning(false);
    epic->Set(PlayerOf(kEpic), true);
    mythical.playerCard->GetTransform().SetParent(&cards->GetTransform(), false);

    // The player's prize node and reward, a prize node leaning as the season pass's lanes do, a prize slot.
    auto& prizePlayer = AddNode<PrizeNodePlayer>("Player");
    prizePlayer.SetCardPack(PackOf(Prize("Player", kLegendary, "", 4)), false, true);
    auto& leaning = AddNode<PrizeNodeCurrency>("Currency");
    leaning.SetCardPack(PackOf(Prize("Currency", "", "GM", 250)), false, true);
    leaning.SkewBackground(40);
    using namespace layout;
    // Passing `prizes` puts this panel beside the prize nodes instead of in the panels row; the
    // slot below does the same.
    auto& reward =
        AddPanel<PanelReward>(PanelReward::Layout("Reward", At(Anchor::Centre, {}, {300, 130})), prizes);
    reward.Set(Prize("Player", kMythical, "", 2));
    auto& slot = AddPanel<PanelPrize>(PanelPrize::Layout("Slot", At(Anchor::Centre, {}, {200, 250})), prizes);
    slot.labelAmount->SetText("X3");

    // The season pass's perks and two promotion tiles: one bought at once and free, one that opens.
    auto& perks = AddPanel<PanelPerks>(PanelPerks::Layout("Perks", At(Anchor::Left, {40, 0}, {700, 180}), 4));
    perks.Set({"GOLDEN PLAYER PROFILE", "BONUS RANK", "GET ALL UNLOCKED REWARDS IMMEDIATELY"});
    const auto promotion = [](const std::string& name, double hours) {
        auto shown = std::make_shared<Promotion>();
        shown->Name = name;
        // Counted from the account's server time and not the machine's clock, so the promotion
        // lies 5 or 26 hours ahead whenever the test runs.
        shown->ExpireTime = PlayerAccount::Instance()->serverTimeUTC().AddHours(hours);
        // A promotion whose items are all taken goes: this one has one left.
        auto item = std::make_shared<ShopItem>();
        // Built from the promotion's name, so the items of the two promotions get different ids,
        // such as "STARTER GIFT.offer".
        item->UID = name + ".offer";
        shown->Items.push_back(item);
        return shown;
    };
    auto& claim = AddPanel<PanelPromoSmall>(
        PanelPromoSmall::Layout("PromoClaim", At(Anchor::Left, {800, 0}, {440, 200})));
    // The flag picks the tile's caption: true is expected to read CLAIM FREE, and false on the
    // other tile reads OPEN.
    claim.SetPromotion(promotion("STARTER GIFT", 5), true);
    auto& open = AddPanel<PanelPromoSmall>(
        PanelPromoSmall::Layout("PromoOpen", At(Anchor::Left, {1300, 0}, {440, 200})));
    open.SetPromotion(promotion("LEGENDS WEEK", 26), false);

    // The pack opening's cards count up to their number, so frames have to pass before x3 can be
    // expected.
    Frames(60);
    Keep("player-cards-and-prize-panels");
    // The cards read their names, skills, counts and marks.
    EXPECT_TRUE(Shows("MARCUS HALE", common->Owner()));
    EXPECT_TRUE(Shows("COMMON", common->Owner()));
    EXPECT_TRUE(Shows("POST", common->Owner()));
    // The maker hands back the base type; the badge, lock and skill text are members of the drawn
    // view, so the cast also proves which kind of template was copied.
    auto* rareView = dynamic_cast<PlayerCardView*>(rare.playerCard);
    ASSERT_TRUE(rareView) << "the templates the maker copies are the drawn ones";
    EXPECT_TRUE(Shows("KOFI BRANDT", rare.playerCard->Owner()));
    EXPECT_TRUE(Shows("x3", rare.playerCard->Owner()));
    EXPECT_TRUE(Shows(rareView->SkillText(), rare.playerCard->Owner()));
    // Compared with the player's present ownership instead of a fixed value, so the check holds
    // whether or not the new guest already owns him.
    EXPECT_EQ(rareView->badgeNew->ActiveInHierarchy(), !PlayerOf(kRare)->isOwning());
    auto* epicView = dynamic_cast<PlayerCardView*>(epic);
    ASSERT_TRUE(epicView);
    EXPECT_TRUE(epicView->imageLock->ActiveInHierarchy()) << "a player not owned is locked";
    EXPECT_FALSE(epicView->panelProgress->ActiveInHierarchy());
    EXPECT_TRUE(Shows("MILO VARGA", epic->Owner()));
    // The player cards write their count with a small x, the prize nodes and shop tiles with a
    // capital X.
    EXPECT_TRUE(Shows("x5", legendary->Owner()));
    EXPECT_TRUE(Shows("LEGENDARY", legendary->Owner()));
    EXPECT_TRUE(Shows("GUS MARLOW", mythical.playerCard->Owner()));
    EXPECT_TRUE(Shows("MYTHICAL", mythical.playerCard->Owner()));
    EXPECT_TRUE(Shows("OREN BAPTISTE", prizePlayer.Owner()));
    EXPECT_TRUE(Shows("X4", prizePlayer.Owner()));
    EXPECT_TRUE(Shows("GUS MARLOW", reward.Owner()));
    EXPECT_EQ(dynamic_cast<engine::SkewImage*>(leaning.imageBackground.Get())->SkewLeft(), 40);
    EXPECT_TRUE(Shows("250", leaning.Owner()));
    EXPECT_TRUE(Shows("X3", slot.Owner()));
    EXPECT_TRUE(Shows("BONUS RANK", perks.Owner()));
    EXPECT_TRUE(perks.HasPerks());
    EXPECT_TRUE(Shows("CLAIM FREE", claim.Owner()));
    EXPECT_TRUE(Shows("STARTER GIFT", claim.Owner()));
    EXPECT_TRUE(Shows("OPEN", open.Owner()));
    // Only its presence is checked, because the remaining time moves on with the clock.
    EXPECT_FALSE(TextOf(open.labelExpire).empty());

    // The shop's tiles of players: a daily deal's small tile and the two legendary tiles.
    engine::Destroy(built->GetTransform().Parent()->Owner());
    // The whole canvas above the board was destroyed, not just the board, and a frame passes
    // before the new one is built. References taken from the first board, such as `claim` or
    // `leaning`, must not be used from here on.
    Frames(1);
    BuildBoard();
    // Makes an offer holding one player prize. For kRare and 6 the ItemId is
    // "offer.CharacterPlayer03" and the UID "offer.CharacterPlayer03.1".
    const auto offerOf = [](const char* itemId, int32_t amount) {
        auto offer = std::make_shared<ShopItem>();
        offer->ItemId = std::string("offer.") + itemId;
        offer->UID = offer->ItemId + ".1";
        // CustomData and its CardPack start out empty; each emplace creates the level that the
        // next one is set in.
        offer->CustomData.emplace().CardPack.emplace().Content.push_back(Prize("Player", itemId, "", amount));
        return offer;
    };
    // Stored in `kept` directly instead of through AddPanel, which returns a component, while only
    // the row's transform is needed here.
    kept.push_back(std::make_unique<layout::Node>(
        layout::Node("Tiles", layout::At(layout::Anchor::Centre, {0, -40}, {1840, 700})).Row(60)));
    engine::Transform& tiles = LayoutBuilder::Build(*kept.back(), &built->GetTransform()).GetTransform();
    // The return type is spelled out because a lambda would otherwise deduce a value and try to
    // copy the scene object.
    const auto tile = [&](const char* name) -> engine::SceneObject& {
        return engine::Instantiate(*engine::Templates::Find(name), &tiles);
    };
    auto& small = *tile("ShopNodeSmallPlayer").GetComponent<PanelShopNodeSmallPlayer>();
    ASSERT_TRUE(small.SetShopItem(offerOf(kRare, 6), nullptr, nullptr, true));
    auto& weekday = *tile(kPanelShopNodeLegendaryTemplate).GetComponent<PanelShopNodeLegendary>();
    ASSERT_TRUE(weekday.SetShopItem(offerOf(kLegendary, 10), nullptr, nullptr, true));
    weekday.UpdateHeader("LEGENDARY MONDAY");
    auto& daily =
        *tile(kPanelShopNodeLegendaryDailyDealTemplate).GetComponent<PanelShopNodeLegendaryDailyDeal>();
    daily.Configure(offerOf(kMythical, 3), nullptr);
    Frames(30);
    Keep("shop-player-tiles");
    EXPECT_TRUE(Shows("KOFI BRANDT", small.Owner()));
    EXPECT_TRUE(Shows("X6", small.Owner()));
    EXPECT_TRUE(Shows("OREN BAPTISTE", weekday.Owner()));
    EXPECT_TRUE(Shows("X10", weekday.Owner()));
    EXPECT_TRUE(Shows("GUS MARLOW", daily.Owner()));
    EXPECT_TRUE(Shows("X3", daily.Owner()));

    // The premium icon's dialog over the main menu, showing the icon it offers.
    engine::Destroy(built->GetTransform().Parent()->Owner());
    // The board is gone and is not built again, so its row pointers are stale for the rest of the
    // test; nothing below uses them.
    MenuManager& menus = *MenuManager::Current();
    Dialog* dialog = menus.ShowDialog(engine::Templates::Find(DialogGetPremiumIcon::kTemplate));
    ASSERT_TRUE(dialog);
    auto* premium = dialog->Owner().GetComponent<DialogGetPremiumIcon>();
    ASSERT_TRUE(premium && premium->dialog.Get() == dialog);
    auto gold = std::make_shared<engine::Texture2D>(64, 64);
    std::vector<engine::Color> pixels(64 * 64);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Measures from the picture's middle, 31.5 in a range of 0 to 63. With 900 as the squared
        // radius, the gold disc reaches 30 pixels out: index 2080 is column 32, row 32, giving 0.5
        // and gold, while index 0 gives 1984.5 and the dark ground.
        const float x = static_cast<float>(i % 64) - 31.5f, y = static_cast<float>(i / 64) - 31.5f;
        pixels[i] =
            x * x + y * y < 900 ? engine::Color{0.99f, 0.70f, 0.16f, 1} : engine::Color{0.1f, 0.1f, 0.2f, 1};
    }
    gold->SetPixels(pixels);
    gold->Apply();
    // The list has to be in place before SetPremiumIcon, which picks a picture from it by name.
    premium->alternateIcons = {{"Silver", std::make_shared<engine::Texture2D>(8, 8)}, {"Gold", gold}};
    premium->SetPremiumIcon("Gold");
    // Asked for after Gold on purpose: the unknown name must leave the gold picture, which is also
    // the one in the kept screenshot.
    premium->SetPremiumIcon("Platinum");
    EXPECT_EQ(premium->imagePremiumIcon->GetTexture(), gold) << "a name the list lacks leaves the picture";
    ASSERT_TRUE(FramesUntil([&] { return Opened(dialog); }));
    Frames(20);
    Keep("premium-icon-dialog");
    EXPECT_TRUE(Shows("PREMIUM APP ICON", dialog->Owner()));
    // The dialog may be destroyed as it closes. The Ref turns false then, which a raw pointer
    // could not tell, so the wait below tests it before asking whether the dialog is open.
    const engine::Ref<Dialog> shownDialog = dialog;
    dialog->OnLeftButtonClicked();
    ASSERT_TRUE(FramesUntil([&] { return !shownDialog || !Opened(shownDialog.Get()); }));
    Frames(30);

    // A pack of one player of each rarity opens; tapped through, its grid holds every player's card.
    CardPack pack;
    pack.UID = "pack.players";
    pack.SubType = "Gold";
    for (const char* itemId : {kCommon, kRare, kEpic, kLegendary, kMythical})
        pack.Content.push_back(Prize("Player", itemId, "", 2));
    // The callback holds this local by reference, so the test waits at its end until the callback
    // has run. Its bool is ignored: success and refusal both count as finished.
    bool finished = false;
    menus.ShowPopupPackOpen(
        pack, [&](bool) { finished = true; }, true, -1, false);
    PopupPackOpen* popup = menus.PopupPackOpen.Get();
    // Also stops when the opening ends early, so the assertion after it can report the popup's
    // state instead of the wait running out.
    ASSERT_TRUE(FramesUntil([&] { return Opened(popup) || finished; }));
    ASSERT_FALSE(finished) << "state " << static_cast<int>(popup->menuState);
    // Reads the active module anew on each call. The test tells the stages apart by the module's
    // type, through dynamic_cast.
    const auto step = [&] { return popup->packOpenSequencer->activeModule; };
    const auto tap = [&] { ClickAtPixel(150, window.height / 2); };
    // The pack's box opens on a tap.
    ASSERT_TRUE(FramesUntil([&] { return dynamic_cast<const PackOpenModuleShowBox*>(step()) != nullptr; }));
    Frames(40);
    tap();
    ASSERT_TRUE(FramesUntil([&] { return dynamic_cast<const PackOpenModuleContent*>(step()) != nullptr; }));
    int shownCards = 0;
    // One pass per card: the loop goes on while a content module is active and ends once the
    // sequencer moves to a module of another type.
    while (const auto* card = dynamic_cast<const PackOpenModuleContent*>(step())) {
        Frames(50);
        ASSERT_TRUE(popup->activeCardEmitter && popup->activeCardEmitter->shownCard)
            << "no card shows " << card->content.ItemID;
        EXPECT_TRUE(dynamic_cast<PlayerCardView*>(popup->activeCardEmitter->shownCard.Get()));
        // Counts before comparing, so the picture is kept once, at the fourth card.
        if (++shownCards == 4) Keep("pack-open-player-card");
        tap();
        // Waits until another module is active, by comparing addresses only. Without it the next
        // pass could meet the same module again and count its card twice.
        ASSERT_TRUE(FramesUntil([&] { return step() != card; }, 5));
    }
    Frames(60);
    Keep("pack-open-player-grid");
    const PackOpenPanelResult& grid = *popup->resultPanel;
    // The grid counts contents and not copies: five players at an amount of 2 make 5 items, not
    // 10.
    EXPECT_EQ(grid.GetItemCount(), 5);
    for (const char* name : {"MARCUS HALE", "KOFI BRANDT", "MILO VARGA", "OREN BAPTISTE", "GUS MARLOW"})
        EXPECT_TRUE(Shows(name, grid.Owner())) << name;
    // The back end knows no such pack: its refusal lets the screen go on, and a tap closes it.
    ASSERT_TRUE(FramesUntil([&] {
        const auto* redeem = dynamic_cast<const PackOpenModuleRedeem*>(step());
        // Either outcome ends the wait: the popup has closed by itself, or the redeem step is
        // active and has its answer.
        return !Opened(popup) || (redeem && redeem->redeemFinished);
    }));
    // The closing tap is needed only in the second case; with the popup gone it would land on the
    // menu beneath.
    if (Opened(popup)) tap();
    ASSERT_TRUE(FramesUntil([&] { return finished; }));
}

}  // namespace
}  // namespace e2e
