// The purchase confirmation asks the question of what is bought, once it has what that question needs, and
// shows a tile of it with its price.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopTabsFixture.h"
#include "account/GameEngineStore.h"
#include "collection/Avatar.h"
#include "collection/PiggyBankManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopItem.h"
#include "shop/screens/DialogConfirmPurchase.h"
#include "shop/screens/PanelShopNodeLegendary.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "ui/Dialog.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {
namespace {

using Type = DialogConfirmPurchase::ConfirmationType;

// The three flags say which arguments of Set are given and which are null. The objects passed are
// empty, so a row tests whether an argument is present, not what it holds.
struct QuestionCase {
    Type type;
    bool shopItem, storeItem, avatar;
    const char* question;  // nullptr: the question stays as it was
};

class ConfirmPurchase : public testing::TestWithParam<QuestionCase> {
protected:
    // A member, so it is constructed before the test body builds scene objects and destroyed after
    // the body has ended.
    testkit::EngineHarness harness;
};

TEST_P(ConfirmPurchase, AsksTheQuestionOfItsKindOnlyWithWhatThatKindNeeds) {
    const QuestionCase& c = GetParam();
    engine::SceneObject& built = LayoutBuilder::Build(DialogConfirmPurchase::Layout());
    auto& confirm = *built.GetComponent<DialogConfirmPurchase>();
    // Kept as a copy taken before Set, since rows without a question expect the subtitle to read
    // what the title label read here.
    const std::string before = built.GetComponent<Dialog>()->labelTitle->GetText();
    confirm.Set(c.shopItem ? std::make_shared<ShopItem>() : nullptr,
                c.storeItem ? std::make_shared<playfab::StoreItem>() : nullptr,
                c.avatar ? std::make_shared<Avatar>(nullptr) : nullptr, c.type);
    // Stops the test on a missing label, because the next line reads through it.
    ASSERT_TRUE(confirm._subtitleText);
    EXPECT_EQ(confirm._subtitleText->GetText(), c.question ? c.question : before);
    // The button text and the stored type are expected in every row, also where the question was
    // left alone. A missing argument holds back the question, not the rest of the setup.
    EXPECT_EQ(confirm._confirmButtonText->GetText(), "CONFIRM");
    EXPECT_EQ(confirm._confirmationType, c.type);
}

// Legendary and player deals ask with a shop item, packs and tickets with a store item, avatars
// with an avatar, and the piggy bank with nothing at all. The rows expecting no question pass
// other arguments instead: a pack given a shop item but no store item keeps the old text.
INSTANTIATE_TEST_SUITE_P(Table, ConfirmPurchase,
                         testing::ValuesIn(std::vector<QuestionCase>{
                             {Type::LegendaryMonday, true, false, false, "YOU ARE GOING TO BUY THIS CARD"},
                             {Type::PlayerDeal, true, false, false, "YOU ARE GOING TO BUY THIS PLAYER DEAL"},
                             {Type::DailyDeal, false, true, true, nullptr},
                             {Type::ShopCardPack, false, true, false, "YOU ARE GOING TO BUY THIS PACK"},
                             {Type::ShopCardPack, true, false, false, nullptr},
                             {Type::Avatar, false, false, true, "YOU ARE GOING TO BUY THIS AVATAR"},
                             {Type::Avatar, true, true, false, nullptr},
                             {Type::RoverTickets, false, true, false,
                              "YOU ARE GOING TO BUY THESE ROVER TICKETS"},
                             {Type::PiggyBank, false, false, false, "YOU ARE GOING TO OPEN THE PIGGY BANK"},
                         }),
                         testkit::CaseIndex());

// The dialog over the shop's catalog: Gold and Mega packs whose backgrounds name no picture of their own,
// a pack whose background the lookup misses (its placeholder stays), a coin deal and tickets.
class ConfirmPurchasePreview : public shoptest::ShopTabsFixture {
protected:
    // Puts in place what the preview reads: the catalog, the tile templates, the background
    // sprites and the placeholder. They must all be there before a test calls Set, which builds
    // the tile from them.
    void SetUp() override {
        ShopTabsFixture::SetUp();
        // CustomData is text that itself holds JSON, hence the escaped quotes. The deals further
        // down are read as ShopItem and carry CustomData as a plain object instead.
        ApplyCatalog(engine::Json::parse(R"([
            {"ItemId":"PackGold","ItemClass":"ShopItemDefinition",
             "CustomData":"{\"SpriteBackground\":\"ShopNodeSmallBackground/Gold\"}"},
            {"ItemId":"PackMegaBox","ItemClass":"ShopItemDefinition",
             "CustomData":"{\"SpriteBackground\":\"ShopNodeSmallBackground/MegaBox\"}"},
            {"ItemId":"PackPlain","ItemClass":"ShopItemDefinition","CustomData":"{\"SpriteBackground\":\"Plain\"}"},
            {"ItemId":"DealCoins","ItemClass":"ShopItemDefinition"},
            {"ItemId":"Tickets5","ItemClass":"ShopItemDefinition",
             "CustomData":"{\"CardPack\":{\"Content\":[{\"Type\":\"Currency\",\"Amount\":5}]}}"}])"));
        ResourceProvider::ResourceCollection tiles{"ShopNodeSmallPrefabs"};
        // A tile's key in the collection is the kind of content, and its template is that kind
        // after "ShopNodeSmall", so "Currency" finds "ShopNodeSmallCurrency". Tickets have a
        // template name of their own and are added apart.
        for (const char* kind : {"CardPack", "Currency"})
            tiles.templates.emplace_back(kind, engine::Templates::Find(std::string("ShopNodeSmall") + kind));
        tiles.templates.emplace_back("Tickets", engine::Templates::Find(kShopNodeTicketsTemplate));
        tiles.templates.emplace_back("PiggyBank", engine::Templates::Find("ShopNodeSmallPiggyBank"));
        // Neither Gold nor MegaBox is among these names, though the catalog's packs ask for them.
        // That is what makes the pack test show the substitution: a Gold sprite added here would
        // change what it proves.
        ResourceProvider::ResourceCollection backgrounds{"ShopNodeSmallBackground"};
        for (const char* name : {"Epic", "Mythical", "Legendary", "Common", "Rare"})
            backgrounds.sprites.emplace_back(name, NamedSprite(name));
        ResourceProvider::Instance()->collections = {tiles, backgrounds};
        ResourceProvider::Instance()->missingSprite = NamedSprite("Missing");
        // Both pointers are borrowed from the scene and own nothing. Preview reads through
        // confirm, so a test that opens another dialog has to point confirm at it first.
        built = &LayoutBuilder::Build(DialogConfirmPurchase::Layout());
        confirm = built->GetComponent<DialogConfirmPurchase>();
    }

    // Makes a store item with a single price, such as 90 in "GM". Its id is the link to the
    // catalog entry, from which the background or the ticket count comes.
    static std::shared_ptr<playfab::StoreItem> Sold(const std::string& id, const std::string& currency,
                                                    uint32_t amount) {
        auto sold = std::make_shared<playfab::StoreItem>();
        sold->ItemId = id;
        // The price map is optional, so it is created empty before the price is put in.
        sold->VirtualCurrencyPrices.emplace()[currency] = amount;
        return sold;
    }

    // The one tile the dialog shows, under its content.
    template <class Tile>
    Tile* Preview() const {
        // Exactly one child is required. If a second question left the first tile in place there
        // would be two, and the null returned here would fail the test, so this also checks that
        // old tiles are removed.
        if (!confirm->_content || confirm->_content->ChildCount() != 1) return nullptr;
        return confirm->_content->Children().front()->Owner().GetComponent<Tile>();
    }

    engine::SceneObject* built = nullptr;
    DialogConfirmPurchase* confirm = nullptr;
};

struct PackBackgroundCase {
    const char* itemId;
    const char* background;
};

// The preview fixture is already a test class, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second testing::Test base.
class ConfirmPurchasePackBackground : public ConfirmPurchasePreview,
                                      public testing::WithParamInterface<PackBackgroundCase> {};

TEST_P(ConfirmPurchasePackBackground, APackShowsItsTileWithItsPriceAndTheBackgroundItsNameGives) {
    const PackBackgroundCase& c = GetParam();
    // No shop item is passed: the tile has to find its background through the store item's id in
    // the catalog.
    confirm->Set(nullptr, Sold(c.itemId, "GM", 90), nullptr, Type::ShopCardPack);
    const auto* tile = Preview<PanelShopNodeSmallCardPack>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(SpriteName(tile->imageBackground.Get()), c.background);
    EXPECT_TRUE(Shown(tile->buttonPurchase.Get()));
    // Searching backwards from position 0 can match at the start alone, so this means "begins with
    // 90" and leaves open what follows the number.
    EXPECT_EQ(TextOf(tile->labelPrice.Get()).rfind("90", 0), 0u) << "the price the pack's tile showed";
    const engine::Transform& placed = tile->GetTransform();
    EXPECT_FLOAT_EQ(placed.LocalScale().x, 1.15f);
    EXPECT_FLOAT_EQ(placed.LocalPosition().y, -25);
}

// PackGold and PackMegaBox name sprites the collection lacks and get Epic and Mythical in their
// place. "Plain" has no such substitute, so the missing sprite stays.
INSTANTIATE_TEST_SUITE_P(Table, ConfirmPurchasePackBackground,
                         testing::Values(PackBackgroundCase{"PackGold", "Epic"},
                                         PackBackgroundCase{"PackMegaBox", "Mythical"},
                                         PackBackgroundCase{"PackPlain", "Missing"}),
                         testkit::CaseIndex());

TEST_F(ConfirmPurchasePreview, ADealShowsTheTileOfWhatItsPackHoldsAndNothingWithoutItsStoreItem) {
    // The 2,500 coins are in the deal itself. The catalog entry DealCoins has no custom data, so
    // the tile's kind and amount can come from this shop item alone.
    auto deal = std::make_shared<ShopItem>(*engine::FromJsonText<ShopItem>(
        R"({"ItemId":"DealCoins","UID":"D1","CustomData":{"CardPack":{"Content":[)"
        R"({"Type":"Currency","Currency":"CN","Amount":2500}]}}})"));
    // Asked first on a freshly built dialog, so an empty content means that no tile was made, not
    // that one was removed.
    confirm->Set(deal, nullptr, nullptr, Type::DailyDeal);
    EXPECT_EQ(confirm->_content->ChildCount(), 0) << "a deal's tile needs its store item";

    confirm->Set(deal, Sold("DealCoins", "GM", 20), nullptr, Type::DailyDeal);
    const auto* tile = Preview<PanelShopNodeSmallCurrency>();
    ASSERT_TRUE(tile);
    EXPECT_EQ(TextOf(tile->labelAmount.Get()), "2,500");
}

// A legendary or player-deal tile asks with its store item too, so the confirmation previews the deal at the
// tile's price.
TEST_F(ConfirmPurchasePreview, ALegendaryTilesConfirmationPreviewsItsDealAtItsPrice) {
    // The layout has to be registered before Templates::Find looks for it by the same name, and
    // the menu manager needs the template before the click, which opens the dialog through it.
    LayoutBuilder::RegisterTemplate(DialogConfirmPurchase::kTemplate, &DialogConfirmPurchase::Layout);
    auto& menus = engine::SceneObject::Create("Menus").AddComponent<MenuManager>();
    menus.DialogConfirmPurchaseTemplate = engine::Templates::Find(DialogConfirmPurchase::kTemplate);
    auto store = AddStore("PlayerDeal", {{"DealCoins", R"({"GM":20})"}});
    auto& tile = engine::SceneObject::Create("Tile").AddComponent<PanelShopNodeLegendary>();
    // The panel class is the legendary one, yet with this store id the confirmation is expected to
    // be a PlayerDeal.
    tile.storeID = "PlayerDeal";
    tile.shopItem = std::make_shared<ShopItem>(*engine::FromJsonText<ShopItem>(
        R"({"ItemId":"DealCoins","UID":"D1","CustomData":{"CardPack":{"Content":[)"
        R"({"Type":"Currency","Currency":"CN","Amount":2500}]}}})"));
    tile.storeItem = store->storeItems.front();
    tile.OnClicked();
    auto* dialog = dynamic_cast<Dialog*>(menus.CurrentMenu.Get());
    ASSERT_TRUE(dialog);
    // The click opened a second dialog. confirm still points at the one SetUp built, and without
    // this line Preview would look into that one.
    confirm = dialog->Owner().GetComponent<DialogConfirmPurchase>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->_confirmationType, Type::PlayerDeal);
    const auto* preview = Preview<PanelShopNodeSmallCurrency>();
    ASSERT_TRUE(preview) << "the deal's tile needs the store item the legendary tile holds";
    EXPECT_EQ(TextOf(preview->labelAmount.Get()), "2,500");
    EXPECT_EQ(TextOf(preview->labelPrice.Get()).rfind("20", 0), 0u);
}

TEST_F(ConfirmPurchasePreview, TicketsShowTheirTile) {
    // The "X5" comes from the catalog, where Tickets5 holds a currency content of amount 5. The
    // price of 30 plays no part in it.
    confirm->Set(nullptr, Sold("Tickets5", "GM", 30), nullptr, Type::RoverTickets);
    const auto* tickets = Preview<PanelShopNodeTickets>();
    ASSERT_TRUE(tickets);
    EXPECT_EQ(TextOf(tickets->labelAmount.Get()), "X5");
}

TEST_F(ConfirmPurchasePreview, APiggyBankShowsItsTileWithWhatBreakingItCostsThePlayer) {
    // Leaves a tickets tile in the dialog on purpose, so that the piggy bank question has
    // something to replace.
    confirm->Set(nullptr, Sold("Tickets5", "GM", 30), nullptr, Type::RoverTickets);
    PiggyBankUserData held;
    // Points equal to the points required make the bank full. Tier 1 matters further down, where
    // the product's id ends in the same number.
    held.Points = held.PointsRequired = 300;
    held.Tier = 1;
    held.Price = CurrencyPrice{"GM", 120};
    PiggyBankManager::Instance()->userConfiguration = held;
    // Everything is null because the bank's price comes from the manager's record, which therefore
    // has to be set before this call.
    confirm->Set(nullptr, nullptr, nullptr, Type::PiggyBank);
    const auto* piggy = Preview<PanelShopNodeSmall>();
    ASSERT_TRUE(piggy) << "the tickets' tile goes with the new question";
    EXPECT_TRUE(Shown(piggy->buttonPurchase.Get()));
    EXPECT_EQ(TextOf(piggy->labelPrice.Get()).rfind("120", 0), 0u) << TextOf(piggy->labelPrice.Get());
    EXPECT_FLOAT_EQ(piggy->GetTransform().LocalScale().x, 1.15f);

    // A player of the money group pays the store's price of the tier's product.
    GameEngineCobalt::Instance()->ReceivedValues({{"piggy_bank_abtest", "B"}});
    // The tile is replaced with each question, so from here on it is looked up again instead of
    // being read through piggy.
    confirm->Set(nullptr, nullptr, nullptr, Type::PiggyBank);
    // The money group alone does not change the price: until the store has the product, the label
    // falls back to the 120 of the player's own record.
    EXPECT_EQ(TextOf(Preview<PanelShopNodeSmall>()->labelPrice.Get()).rfind("120", 0), 0u)
        << "the store sells no bank yet";
    // The product's id must be the same in the catalog, in the store item and in the bridge's
    // products. The catalog comes first because the store item below is made with the definition
    // of that id.
    ApplyCatalog(engine::Json::parse(
        R"([{"ItemId":"courtrover.iap.piggybank.1","ItemClass":"PlainItem","VirtualCurrencyPrices":{"RM":199}}])"));
    playfab::StoreItem product;
    product.ItemId = "courtrover.iap.piggybank.1";
    account->AddStore("PiggyBank")
        ->storeItems.push_back(
            std::make_shared<GameEngineStoreItem>(nullptr, product, Definition(product.ItemId)));
    bridge.products[product.ItemId] = {product.ItemId, "$1.99"};
    confirm->Set(nullptr, nullptr, nullptr, Type::PiggyBank);
    // Compared whole, not by its beginning: the label is the price text held by the bridge, with
    // nothing added.
    EXPECT_EQ(TextOf(Preview<PanelShopNodeSmall>()->labelPrice.Get()), "$1.99");
}

}  // namespace
}  // namespace courtrover
