// The throwback kits' tab: on a kit's day its two offers (the kit alone, the kit with its deal) each get a
// panel with a tile naming the kit and its rarity and showing its pieces and bonus; a taken offer reads
// "YOURS"; any other number of offers leaves the tab as it was.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ShopTabsFixture.h"
#include "account/GameEnginePlayerAccountTitleDataTranslation.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccountTitleData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "kit/CaseNames.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/PlayerAccountTitleDataThrowbackKits.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PanelShopNodeThrowbackKit.h"
#include "shop/screens/PanelShopThrowbackKits.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/LayoutBuilder.h"

namespace shoptest {
namespace {

using courtrover::PanelShopNodeThrowbackKit;
using courtrover::PanelShopThrowbackKit;
using courtrover::PanelShopThrowbackKits;
using courtrover::ThrowbackKitPieceKind;

// Sets up a day with one kit whose two offers are sold for real money, and stands in for the
// sources the tab draws on: the hook for the kit's pieces, the picture collections and the title
// data. A test then picks the offers with KitShop, calls `Tab().UpdateStore()` and reads the
// result through Panels and TileOf.
class KitsTab : public ShopTabsFixture {
protected:
    // The catalog comes before the store because the store's items are built from its entries.
    void SetUp() override {
        ShopTabsFixture::SetUp();
        ApplyCatalog(engine::Json::parse(R"([
            {"ItemId":"TK1992Home","ItemClass":"ShopItemDefinition"},
            {"ItemId":"TK1992HomeDeal","ItemClass":"ShopItemDefinition"}])"));
        AddStore("ThrowbackKits", {{"TK1992Home", R"({"RM":299})"}, {"TK1992HomeDeal", R"({"RM":499})"}});
        // Maps each piece kind to its rarity group: the shirt and shorts are rare (1), the logo
        // and shoes epic (2). No avatar is listed, so the hook reports none and its part of the
        // preview stays hidden.
        pieces = {{ThrowbackKitPieceKind::Shirt, 1},
                  {ThrowbackKitPieceKind::Short, 1},
                  {ThrowbackKitPieceKind::Logo, 2},
                  {ThrowbackKitPieceKind::Shoes, 2}};
        // The hook looks into `pieces` at the moment it is called, so a test may change the map
        // after SetUp. The text it is passed is ignored, which is why the ids in the kit's title
        // data can all be empty.
        courtrover::ShopHooks::Current().throwbackKitPiece = [this](ThrowbackKitPieceKind kind,
                                                                    const std::string&) {
            const auto piece = pieces.find(kind);
            // Each piece comes with its picture, named after its kind.
            return piece == pieces.end()
                       ? std::nullopt
                       : std::optional(courtrover::ThrowbackKitPiece{
                             false, piece->second,
                             NamedSprite("Piece" + std::to_string(static_cast<int>(kind)))});
        };
        courtrover::ResourceProvider::ResourceCollection piles{"CurrencyPiles"};
        piles.sprites = {{"Gems3", NamedSprite("Gems3")}, {"SlamDunk", NamedSprite("SlamDunk")}};
        courtrover::ResourceProvider::ResourceCollection packs{"CardPacks"};
        packs.sprites = {{"Gold", NamedSprite("Gold")}};
        courtrover::ResourceProvider::ResourceCollection backgrounds{"ShopNodeSmallBackground"};
        backgrounds.sprites = {{"Epic", NamedSprite("Epic")}};
        // Replaces all collections at once, so a picture exists only if it is listed above. The
        // deal cases that expect no picture depend on that.
        courtrover::ResourceProvider::Instance()->collections = {piles, packs, backgrounds};
        // The default deal is 500 gems; a test that wants another calls SetKitOfToday again before
        // it updates the tab or shows a preview.
        SetKitOfToday(R"({"Amount":500,"Type":"Currency","Currency":"GM"})");
    }

    // Takes the deal as raw JSON and writes it into the title data as the only kit, replacing the
    // one set before.
    void SetKitOfToday(const std::string& deal) {
        // The active date is the server's current day, not the machine's, so the kit is the
        // current one whenever the test runs.
        const std::string today = engine::ToJson(account->serverTimeUTC().Date()).get<std::string>();
        if (!account->titleData) account->titleData.emplace();
        account->titleData->ThrowbackKits = engine::Json::parse(
            R"({"Kits":[{"ItemId":"TK1992Home","ActiveDate":")" + today +
            R"(","MinVersion":"","DisplayName":"1992 Home","AvatarId":"","ShoesId":"","ShirtId":"",)"
            R"("ShortId":"","LogoId":"","Deal":)" +
            deal + "}]}");
    }

    // The kit shop with the offers of those UIDs (the first sells the kit alone, the others the deal).
    void KitShop(const std::vector<std::string>& uids, const std::string& redeemed = "") {
        // For {"K1", "K2"} the list holds TK1992Home with UID K1 and TK1992HomeDeal with UID K2; a
        // third UID would be a second deal offer. `redeemed` is pasted between the brackets as it
        // is, so the caller has to include the quotes, as in "K1" with its quotation marks.
        std::string items;
        for (size_t i = 0; i < uids.size(); ++i)
            items += std::string(i ? "," : "") + R"({"ItemId":")" + (i ? "TK1992HomeDeal" : "TK1992Home") +
                     R"(","UID":")" + uids[i] + R"("})";
        shops->RebuildShops(*engine::FromJsonText<courtrover::Shops>(
                                R"({"ThrowbackKits":{"Store":"ThrowbackKits","Name":"ThrowbackKits",)"
                                R"("RedeemedItems":[)" +
                                redeemed + R"(],"Items":[)" + items + "]}}"),
                            false);
    }

    PanelShopThrowbackKits& Tab() const { return *shop->_panelShopThrowbackKits; }

    // Reads the panels from the scene at each call, in child order, so the lists taken before and
    // after an update can be compared. A child that is not a kit panel shows up as null.
    std::vector<PanelShopThrowbackKit*> Panels() const {
        std::vector<PanelShopThrowbackKit*> panels;
        for (engine::Transform* child : Tab().content->Children())
            panels.push_back(child->Owner().GetComponent<PanelShopThrowbackKit>());
        return panels;
    }

    // Gives null unless the panel holds exactly one tile, so a tile left over from an earlier
    // update is noticed.
    static PanelShopNodeThrowbackKit* TileOf(const PanelShopThrowbackKit* panel) {
        if (!panel || panel->content->ChildCount() != 1) return nullptr;
        return panel->content->Children().front()->Owner().GetComponent<PanelShopNodeThrowbackKit>();
    }

    // Read by the piece hook on each call.
    std::map<ThrowbackKitPieceKind, int32_t> pieces;
};

TEST_F(KitsTab, TwoOffersMakeTheKitAloneAndTheKitWithItsDealEachInItsPanel) {
    KitShop({"K1", "K2"});
    Tab().UpdateStore();

    const std::vector<PanelShopThrowbackKit*> panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    PanelShopNodeThrowbackKit* alone = TileOf(panels[0]);
    PanelShopNodeThrowbackKit* withDeal = TileOf(panels[1]);
    ASSERT_TRUE(alone && withDeal);
    EXPECT_EQ(alone->shopItem->UID, "K1");
    EXPECT_EQ(withDeal->shopItem->UID, "K2");
    // The panels inside the tab have no button of their own; they share the tab's.
    EXPECT_EQ(panels[0]->tabLayoutButton.Get(), Tab().tabLayoutButton.Get());
    for (const PanelShopNodeThrowbackKit* tile : {alone, withDeal}) {
        EXPECT_EQ(TextOf(tile->_labelKitName.Get()), "1992 Home") << "the name as it stands";
        // Two rare and two epic pieces: the higher group wins.
        EXPECT_EQ(TextOf(tile->_labelKitRarity.Get()), "EPIC KIT");
        EXPECT_TRUE(Shown(tile->_buttonPurchase->GetRectTransform())) << "a real-money offer shows its price";
        EXPECT_FALSE(Shown(tile->_panelDescription.Get()));
    }
    // The cast tells which of the two tile templates was used: the kit alone must carry the
    // kit-only preview, the other offer the deal preview.
    const auto* kitOnly = dynamic_cast<courtrover::ThrowbackKitOnlyPreview*>(alone->_kitPreview.Get());
    ASSERT_TRUE(kitOnly);
    EXPECT_TRUE(Shown(kitOnly->_shirtCanvas.Get()));
    EXPECT_TRUE(Shown(kitOnly->_logoCanvas.Get()));
    EXPECT_FALSE(Shown(kitOnly->_avatarCanvas.Get())) << "the kit has no avatar";
    // Each piece shown carries its own picture.
    ASSERT_TRUE(kitOnly->_shirtAddressable && kitOnly->_shirtAddressable->GetSprite());
    // Picture names end in the number of the piece kind, so "Piece1" on the shirt and "Piece4" on
    // the logo show that the pictures were not swapped.
    EXPECT_EQ(kitOnly->_shirtAddressable->GetSprite()->name, "Piece1");
    ASSERT_TRUE(kitOnly->_logoAddressable && kitOnly->_logoAddressable->GetSprite());
    EXPECT_EQ(kitOnly->_logoAddressable->GetSprite()->name, "Piece4");

    const auto* deal = dynamic_cast<courtrover::ThrowbackKitDealPreview*>(withDeal->_kitPreview.Get());
    ASSERT_TRUE(deal);
    EXPECT_EQ(TextOf(deal->_dealAmount.Get()), "X 500");
    // The deal tile contains a preview for each kind of bonus, shown or not, so the search has to
    // include inactive objects.
    const auto* gems =
        deal->Owner().GetComponentInChildren<courtrover::ThrowbackKitCurrencyDealPreview>(true);
    ASSERT_TRUE(gems);
    EXPECT_TRUE(Shown(gems->_currency.Get()));
    EXPECT_EQ(SpriteName(gems->_currency.Get()), "Gems3");
    EXPECT_FALSE(Shown(deal->Owner()
                           .GetComponentInChildren<courtrover::ThrowbackKitCardPackDealPreview>(true)
                           ->_cardPack.Get()));

    // Visibility is a separate step: UpdateStore fills the tab, and this call decides whether the
    // tab shows.
    shop->UpdateStoreVisibility();
    EXPECT_TRUE(Tab().Owner().ActiveSelf()) << "the tab shows while the shop has offers";
}

// The rarity is looked up by its upper-case English word, the form the translation table's keys take: in
// German an epic kit reads "EPISCH" inside its own wording of "{0} KIT", and an epic player deal "EPISCH
// PLAYER!".
TEST_F(KitsTab, TheKitsRarityIsTranslatedFromItsUpperCaseWord) {
    // The texts made without the build's table give way to ones made with it.
    if (auto* bare = courtrover::GameEngineLocalization::InstanceIfAwake())
        engine::DestroyImmediate(bare->Owner());
    courtrover::GameEngineLocalization::RegisterTemplate();
    courtrover::GameEngineLocalization& texts = *courtrover::GameEngineLocalization::Instance();
    // The language is chosen before the table is applied, so the table has to take effect for the
    // language already active.
    texts.ChangeActiveLanguageTo("German");
    ASSERT_NE(texts.GetLanguage("German"), nullptr);
    // Entries are paired by position: the English one is the key and the German one at the same
    // index its text. "EPIC" becomes "EPISCH" and fills "{0}-TRIKOT", giving "EPISCH-TRIKOT". The
    // player line has no entry of its own, so only its rarity changes and "PLAYER!" stays. Looking
    // up "Epic" in mixed case would find nothing.
    const auto table = engine::FromJsonText<courtrover::GameEnginePlayerAccountTitleDataTranslation>(
        R"({"Languages":[{"Language":"English","Entries":["EPIC","{0} KIT"]},)"
        R"({"Language":"German","Entries":["EPISCH","{0}-TRIKOT"]}]})");
    ASSERT_TRUE(table);
    texts.ApplyDynamicTranslation(&*table);
    // Swaps the gem deal for a player deal before the tab is updated, so that one update shows
    // both texts.
    SetKitOfToday(R"({"Amount":1,"Type":"Player","Rarity":"Epic"})");
    KitShop({"K1", "K2"});
    Tab().UpdateStore();
    const std::vector<PanelShopThrowbackKit*> panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(TextOf(TileOf(panels[0])->_labelKitRarity.Get()), "EPISCH-TRIKOT");
    const auto* player =
        TileOf(panels[1])->Owner().GetComponentInChildren<courtrover::ThrowbackKitCharacterCardDealPreview>(
            true);
    ASSERT_TRUE(player);
    EXPECT_EQ(TextOf(player->_rarityText.Get()), "EPISCH PLAYER!");
    texts.ChangeActiveLanguageTo("English");
}

class KitsTabOffers : public KitsTab, public testing::WithParamInterface<int> {};

TEST_P(KitsTabOffers, AnyOtherNumberOfOffersLeavesTheTabAsItWas) {
    // A proper pair comes first, so that there is something the odd number of offers could
    // disturb.
    KitShop({"K1", "K2"});
    Tab().UpdateStore();
    const std::vector<PanelShopThrowbackKit*> before = Panels();

    // The new UIDs start with N, so a tile refilled from the second shop could not be mistaken for
    // one that was left alone.
    std::vector<std::string> uids;
    for (int i = 0; i < GetParam(); ++i)
        uids.push_back("N" + std::to_string(i));
    KitShop(uids);
    Tab().UpdateStore();
    // The panels are compared by address, so rebuilding equal ones would fail; the UID check below
    // also rules out the same panels with new contents.
    EXPECT_EQ(Panels(), before);
    EXPECT_EQ(TileOf(before[0])->shopItem->UID, "K1");
}

// One below and one above the accepted count of two.
INSTANTIATE_TEST_SUITE_P(Counts, KitsTabOffers, testing::Values(1, 3), testkit::CaseIndex());

TEST_F(KitsTab, TakingTheKitAloneMarksOnlyItsTileYoursAndEveryPanelTaken) {
    // Only the kit alone is redeemed. Its tile must change while the deal's tile stays open to
    // presses.
    KitShop({"K1", "K2"}, R"("K1")");
    Tab().UpdateStore();
    const std::vector<PanelShopThrowbackKit*> panels = Panels();
    ASSERT_EQ(panels.size(), 2u);
    const PanelShopNodeThrowbackKit* alone = TileOf(panels[0]);
    const PanelShopNodeThrowbackKit* withDeal = TileOf(panels[1]);

    EXPECT_TRUE(Shown(alone->_panelDescription.Get()));
    EXPECT_EQ(TextOf(alone->_labelDescription.Get()), "YOURS");
    // The description takes the place of the price, and the tile's canvas group stops taking
    // input.
    EXPECT_FALSE(Shown(alone->_buttonPurchase->GetRectTransform()));
    EXPECT_FALSE(alone->_canvasGroup->Interactable());
    EXPECT_FALSE(Shown(withDeal->_panelDescription.Get()));
    EXPECT_TRUE(withDeal->_canvasGroup->Interactable());
    // One taken offer is enough for the tab and for both panels to count as redeemed, even though
    // the deal's own tile is still interactable. This is a statement about the kit, not about each
    // offer.
    EXPECT_TRUE(Tab().AllItemsRedeemed());
    EXPECT_TRUE(panels[0]->AllItemsRedeemed());
    EXPECT_TRUE(panels[1]->AllItemsRedeemed());
}

TEST_F(KitsTab, ATilePressReachesTheTabWithThatTile) {
    KitShop({"K1", "K2"});
    Tab().UpdateStore();
    std::vector<std::string> bought;
    // The handler is set after UpdateStore, so the tiles must look it up when pressed and not copy
    // it when they are made.
    Tab().OnPurchase = [&](PanelShopThrowbackKits& tab, PanelShopNodeThrowbackKit& tile) {
        EXPECT_EQ(&tab, &Tab());
        bought.push_back(tile.shopItem->UID);
    };
    // The second panel is pressed, so a handler that reported the first tile by default would give
    // K1.
    TileOf(Panels()[1])->OnClicked();
    EXPECT_EQ(bought, std::vector<std::string>{"K2"});
}

// The two "nothing" values differ: no picture is an empty string, whose first character is read,
// while no line is a null pointer.
struct DealCase {
    const char* deal;
    const char* shownSprite;  // empty: no bonus picture shows
    const char* line;         // the player card's line, when one shows
};

class KitDeals : public KitsTab, public testing::WithParamInterface<DealCase> {};

TEST_P(KitDeals, OnlyTheBonusOfTheDealsKindShows) {
    const DealCase& c = GetParam();
    SetKitOfToday(c.deal);
    // The tile is made straight from its template, without a shop or offers, so only the preview
    // is under test.
    engine::SceneObject& tile =
        engine::Instantiate(*engine::Templates::Find(courtrover::kPanelShopNodeThrowbackKitDealTemplate));
    auto* deal = tile.GetComponentInChildren<courtrover::ThrowbackKitDealPreview>(true);
    ASSERT_TRUE(deal);
    // The title data is read here, after the case's deal has been written. Its kit is dated today,
    // which is why the current kit can be dereferenced below.
    const auto kits = courtrover::PlayerAccountTitleDataThrowbackKits::FromTitleData();
    deal->ShowPreview(*kits->GetCurrentKit());

    std::vector<std::string> shown;
    // Collects each active object named "Image" in the whole tile, whichever preview it belongs
    // to. Inactive ones are searched too and then filtered by their own flag.
    for (engine::Image* image : tile.GetComponentsInChildren<engine::Image>(true))
        if (image->Owner().Name() == "Image" && image->Owner().ActiveSelf())
            shown.push_back(SpriteName(image));
    // The whole list is compared, so a second bonus picture left showing next to the right one
    // also fails.
    EXPECT_EQ(shown, c.shownSprite[0] ? std::vector<std::string>{c.shownSprite} : std::vector<std::string>{});
    // The player preview is part of the template for every deal, so it is found even when its line
    // must be hidden.
    const auto* player =
        deal->Owner().GetComponentInChildren<courtrover::ThrowbackKitCharacterCardDealPreview>(true);
    EXPECT_EQ(Shown(player->_rarityText.Get()), c.line != nullptr);
    if (c.line) {
        EXPECT_EQ(TextOf(player->_rarityText.Get()), c.line);
    }
}

// "Mega" is not among the card-pack pictures and "RT" has none among the currency piles, so
// nothing shows rather than an empty frame. The player deal takes its picture from the background
// collection by rarity and is the only kind with a line.
INSTANTIATE_TEST_SUITE_P(
    Table, KitDeals,
    testing::Values(DealCase{R"({"Amount":1,"Type":"CardPack","SubType":"Mega"})", "", nullptr},
                    DealCase{R"({"Amount":1,"Type":"CardPack","SubType":"Gold"})", "Gold", nullptr},
                    DealCase{R"({"Amount":1,"Type":"Player","Rarity":"Epic"})", "Epic", "EPIC PLAYER!"},
                    DealCase{R"({"Amount":3,"Type":"Currency","Currency":"SD"})", "SlamDunk", nullptr},
                    DealCase{R"({"Amount":3,"Type":"Currency","Currency":"RT"})", "", nullptr}),
    testkit::CaseIndex());

}  // namespace
}  // namespace shoptest
