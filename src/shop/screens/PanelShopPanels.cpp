/*
 * Fills the shop's panels with tiles for card packs, currency packs, daily deals, legendary and
 * player deals, and tickets. Each UpdateStore runs the base update first, looks up its store and,
 * for deals, the shop held by ShopManager, then makes a tile for each offer that passes its checks
 * and hooks up the purchase callback. A press reaches the panel's own callback either directly or
 * through a confirmation, depending on the panel. Deal panels pair each offer with the store item
 * of the same ID, so an offer the store lacks gets no tile. Expiry and redeemed queries read the
 * shop anew at each call.
 */
#include "shop/screens/PanelShopPanels.h"

#include <cctype>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerManager.h"
#include "competition/WinStreakManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineLocalization.h"
#include "match/Player.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopItemDefinition.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelShopCardPack.h"
#include "shop/screens/PanelShopNodeLegendary.h"
#include "shop/screens/PanelShopNodeSmall.h"
#include "shop/screens/ShopTexts.h"
#include "ui/GameEngineTabLayoutButton.h"

namespace courtrover {

namespace {

// Null when ShopManager is not awake or holds no shops, which callers treat as having no deals.
// The pointer leads into the manager's own data, so fetch it again in each call instead of keeping
// it.
const Shops* HeldShops() {
    const ShopManager* manager = ShopManager::InstanceIfAwake();
    return manager && manager->Shops ? &*manager->Shops : nullptr;
}

std::shared_ptr<GameEngineStore> StoreOf(const std::string& storeID) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->GetStore(storeID) : nullptr;
}

// Small tiles differ by content type through the resource path: type "CardPack" loads
// "ShopNodeSmallPrefabs/CardPack".
const engine::Template* SmallTileTemplate(const std::string& contentType) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    return resources ? resources->GetResource<engine::Template>("ShopNodeSmallPrefabs/" + contentType)
                     : nullptr;
}

// An offer without a pack falls back to "CardPack", so it still gets a complete template path.
std::string ContentTypeOf(const std::optional<CardPack>& pack) {
    return pack ? pack->GetContentType() : std::string("CardPack");
}

// The player the first content of the offer's pack names, when the collection knows him.
std::shared_ptr<Player> PlayerOfOffer(const ShopItem& item) {
    // Custom data, pack, first card and player manager may each be absent, and any gap ends in
    // null; the callers decide what the header then shows.
    const auto& custom = item.CustomData;
    const CardPackContent* first = custom && custom->CardPack ? custom->CardPack->GetFirstCard() : nullptr;
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    return first && players ? players->GetPlayerWithItemID(first->ItemID) : nullptr;
}

std::string PlayerName(const Player& player) {
    return player.characterDefinition ? player.characterDefinition->itemName : std::string();
}

// A panel's expiry read from its shop; without one the panel neither counts down nor expires.
struct ShopTimes {
    // Borrowed from the shared pointer in Shops, so each ShopTimes here lives only for the
    // expression that builds it. Null is allowed and reads as no expiry with 0 time left.
    const Shop* shop;
    bool WillExpire() const { return shop && shop->WillExpire(); }
    int32_t ExpireTime() const { return shop ? shop->ExpireTimeRemaining() : 0; }
    int32_t RefreshTime() const { return shop ? shop->RefreshTimeRemaining() : 0; }
};

}  // namespace

// ---- card packs ----

void PanelShopCardPacks::UpdateStore() {
    PanelShop::UpdateStore();
    const std::shared_ptr<GameEngineStore> store = StoreOf(storeID);
    if (!store) return;
    // Counted ahead of making tiles, because each wobble offset depends on the total.
    int32_t accepted = 0;
    for (const auto& item : store->storeItems)
        if (PanelShopCardPack::IsEligible(*item)) ++accepted;
    int32_t made = 0;
    for (const auto& item : store->storeItems) {
        if (!PanelShopCardPack::IsEligible(*item)) continue;
        PanelShopCardPack* tile = MakeTile<PanelShopCardPack>(prefabCardPack);
        if (!tile) continue;
        tile->SetStoreItem(item);
        // With three packs and a step of 0.05 the offsets are 0.10, 0.05 and 0.00, so the first
        // tile has the largest and the last has none.
        tile->SetAnimationOffset(static_cast<float>(accepted - 1 - made) * kWobbleStep);
        tile->onShowDetails = onShowDetails;
        // The callback holds refs and tests them at the press, since a rebuild may have dropped
        // the tile by then.
        tile->onPurchase = [panel = engine::Ref<PanelShopCardPacks>(this),
                            node = engine::Ref<PanelShopCardPack>(tile)] {
            if (!panel || !node || !panel->onPurchase) return;
            ConfirmThen(DialogConfirmPurchase::ConfirmationType::ShopCardPack, nullptr, node->storeItem,
                        [panel, node] {
                            // Tested again, because the confirmation can be answered later than
                            // the press, and the panel, the tile or the callback may be gone in
                            // between.
                            if (panel && node && panel->onPurchase) panel->onPurchase(*panel, *node);
                        });
        };
        // A finished tile turns the panel on; with none it stays as the base update left it.
        Owner().SetActive(true);
        ++made;
    }
    PlayEntryAnimation();
}

// ---- coin and gem packs ----

void PanelShopCurrencyPacks::UpdateStore() {
    PanelShop::UpdateStore();
    const std::shared_ptr<GameEngineStore> store = StoreOf(storeID);
    if (!store) return;
    int32_t count = 0;
    for (const auto& item : store->storeItems) {
        if (!item->IsEligible()) continue;
        auto* definition = dynamic_cast<ShopItemDefinition*>(item->itemDefinition);
        // The template is looked up per item, as it depends on the pack's content type. A
        // definition that is not a ShopItemDefinition counts as having no pack and gets the
        // "CardPack" template.
        PanelShopNodeSmall* tile = MakeTile<PanelShopNodeSmall>(
            SmallTileTemplate(ContentTypeOf(definition ? definition->CardPack : std::nullopt)));
        if (!tile) continue;
        // SetShopItem can refuse an item when the tile already exists. The tile is then dropped,
        // or it would stay in the panel half set and missing from the count that sizes it.
        if (!tile->SetShopItem(nullptr, item, definition, false)) {
            DropTile(tile->Owner());
            continue;
        }
        tile->onPurchase = [panel = engine::Ref<PanelShopCurrencyPacks>(this),
                            node = engine::Ref<PanelShopNodeSmall>(tile)] {
            if (panel && node && panel->onPurchase) panel->onPurchase(*panel, *node);
        };
        ++count;
    }
    Resize(count);
    PlayEntryAnimation();
}

// ---- daily deals ----

void PanelShopDailyDeals::Update() {
    // Follows the content that is active now, while UpdateStore sizes by the tiles it has just
    // made.
    Resize(ActiveContentCount());
}

void PanelShopDailyDeals::UpdateStore() {
    PanelShop::UpdateStore();
    const std::shared_ptr<GameEngineStore> store = StoreOf(storeID);
    const Shops* shops = HeldShops();
    const std::shared_ptr<ShopDailyDeals> deals = shops ? shops->DailyDeals : nullptr;
    if (!store || !deals) return;
    int32_t count = 0;
    bool anyFree = false;
    for (const auto& item : deals->Items) {
        if (!item->IsEligible()) continue;
        // A price that names no currency rules the deal out. A deal with no price of its own
        // passes, and GetPrice below is also given the store item and its definition.
        if (item->Price && item->Price->Currency.empty()) continue;
        const std::shared_ptr<GameEngineStoreItem> storeItem = store->GetStoreItem(item->ItemId);
        if (!storeItem) continue;
        const auto& custom = item->CustomData;
        PanelShopNodeSmall* tile = MakeTile<PanelShopNodeSmall>(
            SmallTileTemplate(ContentTypeOf(custom ? custom->CardPack : std::nullopt)));
        if (!tile) continue;
        // Read before the tile is set up, since SetShopItem takes the opposite of it, and the
        // greying and the free badge below depend on it too.
        const bool redeemed = deals->IsItemRedeemed(*item, true);
        if (!tile->SetShopItem(item, storeItem, dynamic_cast<ShopItemDefinition*>(storeItem->itemDefinition),
                               !redeemed)) {
            DropTile(tile->Owner());
            continue;
        }
        // A redeemed deal is greyed and its price is not looked at, so a free deal already taken
        // does not light the tab. One free deal still open is enough to light it.
        if (redeemed) {
            tile->DisableAndGreyOut();
        } else if (const auto price =
                       ShopManager::GetPrice(item.get(), storeItem.get(), storeItem->itemDefinition);
                   price && price->IsFree()) {
            anyFree = true;
        }
        tile->onPurchase = [panel = engine::Ref<PanelShopDailyDeals>(this),
                            node = engine::Ref<PanelShopNodeSmall>(tile)] {
            if (!panel || !node || !panel->onPurchase) return;
            ConfirmThen(DialogConfirmPurchase::ConfirmationType::DailyDeal, node->shopItem, node->storeItem,
                        [panel, node] {
                            if (panel && node && panel->onPurchase) panel->onPurchase(*panel, *node);
                        });
        };
        ++count;
    }
    Resize(count);
    // Called with false as well, so the badge goes out when a rebuild finds no free deal left.
    if (tabLayoutButton) tabLayoutButton->ShowBadge(anyFree);
}

// Without a shop there is nothing left to redeem, so the answer is true.
bool PanelShopDailyDeals::AllItemsRedeemed() const {
    const Shops* shops = HeldShops();
    return shops && shops->DailyDeals ? shops->DailyDeals->AllItemsRedeemed(shops->DailyDeals->Items) : true;
}
// A missing shop means no expiry here, unlike the legendary panels below, which answer true.
bool PanelShopDailyDeals::WillExpire() const {
    const Shops* shops = HeldShops();
    return ShopTimes{shops ? shops->DailyDeals.get() : nullptr}.WillExpire();
}
int32_t PanelShopDailyDeals::GetExpireTime() const {
    const Shops* shops = HeldShops();
    return ShopTimes{shops ? shops->DailyDeals.get() : nullptr}.ExpireTime();
}
int32_t PanelShopDailyDeals::GetRefreshTime() const {
    const Shops* shops = HeldShops();
    return ShopTimes{shops ? shops->DailyDeals.get() : nullptr}.RefreshTime();
}

// ---- legendary weekday deal and player deal ----

bool PanelShopLegendaryMonday::EndlessPurchase() const {
    // Any segment other than "Control" makes purchases endless. The experiment's name comes from a
    // virtual method, so the player deal is switched separately from the weekday deal.
    return GameEngineCobalt::CurrentSegment(EndlessExperiment(), "Control") != "Control";
}

// UpdateStore and the expiry and redeemed queries all take their shop from here, so overriding
// this one method moves a derived panel to another shop as a whole.
std::shared_ptr<Shop> PanelShopLegendaryMonday::DealShop() const {
    const Shops* shops = HeldShops();
    return shops ? shops->LegendaryMonday : nullptr;
}

std::shared_ptr<Shop> PanelShopPlayerDeal::DealShop() const {
    const Shops* shops = HeldShops();
    return shops ? shops->PlayerDeal : nullptr;
}

// Asks for at least one item but not for an eligible one, so a valid panel can still end up
// without tiles.
bool PanelShopLegendaryMonday::IsConfigurationValid() const {
    const std::shared_ptr<Shop> shop = DealShop();
    return shop && !shop->Items.empty();
}

// When the collection does not know the player, the header is not touched and the tile keeps the
// one it has.
void PanelShopLegendaryMonday::SetUpTile(PanelShopNodeLegendary& tile, const ShopItem& item) {
    tile.storeID = storeID;
    if (const std::shared_ptr<Player> player = PlayerOfOffer(item)) tile.UpdateHeader(PlayerName(*player));
}

// Does not call the base version, so the panel's storeID is not handed to the tile. An unknown
// player gives the header "PLAYER DEAL".
void PanelShopPlayerDeal::SetUpTile(PanelShopNodeLegendary& tile, const ShopItem& item) {
    const std::shared_ptr<Player> player = PlayerOfOffer(item);
    tile.UpdateHeader(player ? PlayerName(*player) : std::string("PLAYER DEAL"));
}

void PanelShopLegendaryMonday::Update() {
    Resize(ActiveContentCount());
}

void PanelShopLegendaryMonday::UpdateStore() {
    PanelShop::UpdateStore();
    const std::shared_ptr<GameEngineStore> store = StoreOf(storeID);
    const std::shared_ptr<Shop> shop = DealShop();
    if (!store || !shop) return;
    // Read once, so that all tiles of a rebuild follow the same segment.
    const bool endless = EndlessPurchase();
    int32_t count = 0;
    for (const auto& item : shop->Items) {
        if (!item->IsEligible()) continue;
        const std::shared_ptr<GameEngineStoreItem> storeItem = store->GetStoreItem(item->ItemId);
        if (!storeItem) continue;
        PanelShopNodeLegendary* tile = MakeTile<PanelShopNodeLegendary>(prefabPanelShopNodeLegendary);
        if (!tile) continue;
        if (!tile->SetShopItem(item, storeItem, dynamic_cast<ShopItemDefinition*>(storeItem->itemDefinition),
                               false)) {
            DropTile(tile->Owner());
            continue;
        }
        // Runs only after SetShopItem has accepted the offer, and is virtual, so each kind of deal
        // sets its own header.
        SetUpTile(*tile, *item);
        // In an endless segment the redeemed state is not even asked, and a bought offer keeps its
        // normal look.
        if (!endless && shop->IsItemRedeemed(*item, false)) tile->DisableAndGreyOut();
        tile->onPurchase = [panel = engine::Ref<PanelShopLegendaryMonday>(this),
                            node = engine::Ref<PanelShopNodeLegendary>(tile)] {
            if (panel && node && panel->onPurchase) panel->onPurchase(*panel, *node);
        };
        ++count;
    }
    Resize(count);
}

void PanelShopLegendaryMonday::UpdateStoreVisibility() {
    PanelShop::UpdateStoreVisibility();
    // This can only hide the panel: an inactive one is left alone, and an active one stays on only
    // while its shop has items.
    if (Owner().ActiveInHierarchy()) Owner().SetActive(IsConfigurationValid());
}

bool PanelShopLegendaryMonday::AllItemsRedeemed() const {
    const std::shared_ptr<Shop> shop = DealShop();
    return shop ? shop->AllItemsRedeemed(shop->Items) : true;
}
// The validity check comes first because DealShop may return null. Without a usable shop the panel
// reads as expiring, and the two time queries below give 0.
bool PanelShopLegendaryMonday::WillExpire() const {
    return IsConfigurationValid() ? DealShop()->WillExpire() : true;
}
int32_t PanelShopLegendaryMonday::GetExpireTime() const {
    return IsConfigurationValid() ? DealShop()->ExpireTimeRemaining() : 0;
}
int32_t PanelShopLegendaryMonday::GetRefreshTime() const {
    return IsConfigurationValid() ? DealShop()->RefreshTimeRemaining() : 0;
}

// ---- legendary daily deal ----

bool PanelShopLegendaryDailyDeal::NameHolds(const std::string& name, const std::string& text) {
    // An empty text has no front or back character for the checks below, so it is refused first.
    if (text.empty()) return false;
    // The cast is needed because isalnum is undefined for negative values other than EOF, which a
    // plain char can hold.
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // Going on from at + 1 lets a later match succeed after a failed one: in "Tier 12 or Tier 1"
    // the text "Tier 1" fails at position 0 and matches at 11.
    for (size_t at = name.find(text); at != std::string::npos; at = name.find(text, at + 1)) {
        const size_t end = at + text.size();
        // An edge is good at the end of the name, or when either of the two characters meeting
        // there is not a letter or digit. For "Tier 1" in "Tier 12", end is 6 and '2' follows '1',
        // so endsWord is false.
        const bool startsWord = at == 0 || !isWordChar(name[at - 1]) || !isWordChar(text.front());
        const bool endsWord = end == name.size() || !isWordChar(name[end]) || !isWordChar(text.back());
        if (startsWord && endsWord) return true;
    }
    return false;
}

void PanelShopLegendaryDailyDeal::Update() {
    // Sized by the tiles kept in _deals, so UpdateStore needs no Resize of its own.
    Resize(static_cast<int32_t>(_deals.size()));
}

void PanelShopLegendaryDailyDeal::UpdateStore() {
    PanelShop::UpdateStore();
    if (StoreOf(STORE_ID) && IsLegendaryDailyDealEligible()) SetDeals();
}

void PanelShopLegendaryDailyDeal::SetDeals() {
    // Emptied ahead of the early return, so a missing store or shop leaves no refs to the tiles of
    // the last rebuild.
    _deals.clear();
    const std::shared_ptr<GameEngineStore> store = StoreOf(STORE_ID);
    const Shops* shops = HeldShops();
    const std::shared_ptr<ShopLegendaryDailyDeal> deal = shops ? shops->LegendaryDailyDeal : nullptr;
    if (!store || !deal) return;
    const Items* items = Items::InstanceIfAwake();
    for (const auto& item : deal->Items) {
        if (!item->IsEligible()) continue;
        const std::shared_ptr<GameEngineStoreItem> storeItem = store->GetStoreItem(item->ItemId);
        if (!storeItem) continue;
        const auto& custom = item->CustomData;
        // Only offers with a card pack are matched by name. For a CardsAmount of 10 and a
        // character of tier 3, the store item's name must hold both "Amount 10" and "Tier 3"; one
        // with "Amount 100" is turned down. Offers without a pack go on to the next check.
        if (custom && custom->CardPack) {
            const CardPackContent* first = custom->CardPack->GetFirstCard();
            // Null when the card's item is not a character; the offer is then skipped, as there is
            // no tier to compare.
            const auto* character =
                first && items
                    ? dynamic_cast<const CharacterDefinition*>(items->GetItemDefinitionByID(first->ItemID))
                    : nullptr;
            const std::string name = storeItem->itemDefinition ? storeItem->itemDefinition->itemName : "";
            if (!character || !NameHolds(name, engine::Format("Amount {0}", deal->CardsAmount)) ||
                !NameHolds(name, engine::Format("Tier {0}", character->characterConfiguration.Tier)))
                continue;
        }
        // The offer's checks all come before MakeTile, so unlike the other deal panels this one
        // has no refused tile to drop.
        if (!item->HasItemId() || !item->HasCardPackValidPlayer()) continue;
        PanelShopNodeLegendaryDailyDeal* tile =
            MakeTile<PanelShopNodeLegendaryDailyDeal>(_prefabPanelShopNodeLegendaryDailyDeal);
        if (!tile) continue;
        tile->Configure(item, storeItem);
        tile->SetRedeemed(deal->IsItemRedeemed(item->UID, ""));
        tile->OnPurchase = [panel = engine::Ref<PanelShopLegendaryDailyDeal>(this),
                            node = engine::Ref<PanelShopNodeLegendaryDailyDeal>(tile)] {
            if (panel && node && panel->OnPurchase) panel->OnPurchase(*panel, *node);
        };
        _deals.emplace_back(tile);
    }
}

bool PanelShopLegendaryDailyDeal::IsLegendaryDailyDealEligible() const {
    const Shops* shops = HeldShops();
    return shops && shops->LegendaryDailyDeal && shops->LegendaryDailyDeal->ContainsItems();
}

void PanelShopLegendaryDailyDeal::UpdateStoreVisibility() {
    PanelShop::UpdateStoreVisibility();
    if (Owner().ActiveInHierarchy()) Owner().SetActive(IsLegendaryDailyDealEligible());
}

bool PanelShopLegendaryDailyDeal::AllItemsRedeemed() const {
    const Shops* shops = HeldShops();
    const auto* deal = shops ? shops->LegendaryDailyDeal.get() : nullptr;
    return deal ? deal->AllItemsRedeemed(deal->Items) : true;
}
// Eligibility proves both the shops and the deal non-null, which the unchecked dereference relies
// on. An ineligible deal reads as expiring, with 0 time left in the queries below.
bool PanelShopLegendaryDailyDeal::WillExpire() const {
    return IsLegendaryDailyDealEligible() ? HeldShops()->LegendaryDailyDeal->WillExpire() : true;
}
int32_t PanelShopLegendaryDailyDeal::GetExpireTime() const {
    return IsLegendaryDailyDealEligible() ? HeldShops()->LegendaryDailyDeal->ExpireTimeRemaining() : 0;
}
int32_t PanelShopLegendaryDailyDeal::GetRefreshTime() const {
    return IsLegendaryDailyDealEligible() ? HeldShops()->LegendaryDailyDeal->RefreshTimeRemaining() : 0;
}

void PanelShopLegendaryDailyDeal::Release() {
    PanelShop::Release();
    // The panel's own refs go along with the base's release, so an Update after it sizes for 0
    // tiles.
    _deals.clear();
}

// ---- tickets ----

bool PanelShopTickets::CanPurchaseTickets() {
    const WinStreakManager* winStreak = WinStreakManager::InstanceIfAwake();
    return winStreak && winStreak->CanPurchaseTickets();
}

bool PanelShopTickets::FreeTicketOffered() {
    const WinStreakManager* winStreak = WinStreakManager::InstanceIfAwake();
    // Needs an event and IsFreeToPlay to be false; UpdateItems also requires enough balance before
    // it shows the tile.
    return winStreak && winStreak->HasEvent(true) && !winStreak->IsFreeToPlay();
}

void PanelShopTickets::UpdateStore() {
    PanelShop::UpdateStore();
    if (!CanPurchaseTickets()) return;
    // Both are reset before the store lookup, so without a store UpdateItems finds no nodes and
    // returns at once.
    nodes.clear();
    nodeLT = nullptr;
    const std::shared_ptr<GameEngineStore> store = StoreOf(storeID);
    if (store) {
        for (const auto& item : store->storeItems) {
            const auto* definition = dynamic_cast<const ShopItemDefinition*>(item->itemDefinition);
            // Both pictures are looked up before a tile is made, so a ticket lacking either one is
            // not offered.
            if (!item->IsEligible() || !definition || !shoptext::Sprite(definition->SpriteBackground) ||
                !shoptext::Sprite(definition->Sprite))
                continue;
            PanelShopNodeTickets* tile = MakeTile<PanelShopNodeTickets>(prefabShopNodeTickets);
            if (!tile) continue;
            tile->SetStoreItem(item);
            nodes.emplace_back(tile);
            // The price's currency alone marks the free ticket; with several in "LT" the last one
            // is kept.
            if (item->price.Currency() == "LT") nodeLT = tile;
            tile->onPurchase = [panel = engine::Ref<PanelShopTickets>(this),
                                node = engine::Ref<PanelShopNodeTickets>(tile)] {
                if (!panel || !node || !panel->onPurchase) return;
                ConfirmThen(DialogConfirmPurchase::ConfirmationType::RoverTickets, nullptr, node->storeItem,
                            [panel, node] {
                                if (panel && node && panel->onPurchase) panel->onPurchase(*panel, *node);
                            });
            };
            Owner().SetActive(true);
        }
    }
    // Passing true sizes the new tiles even when the pass hides none: with three tiles before and
    // after, Resize(3) still runs.
    UpdateItems(true);
    PlayEntryAnimation();
}

void PanelShopTickets::UpdateItems(bool firstUpdate) {
    if (!HasNodes()) return;
    const int32_t before = GetCountActiveItems();
    // Settled ahead of the exclusions, since those read which tiles are active. At a price of 5 a
    // balance of 5 shows the tile and 4 hides it, provided the free ticket is offered.
    if (nodeLT && nodeLT->storeItem) {
        const GameEngineItemPrice& price = nodeLT->storeItem->price;
        nodeLT->Owner().SetActive(FreeTicketOffered() && shoptext::Balance("LT") >= price.purchasePrice);
    }
    // Each listed offer sets the tile again, so the last one decides; a tile may follow one set earlier in
    // this pass.
    for (const auto& node : nodes) {
        if (!node || !node->storeItem || !node->storeItem->CustomData) continue;
        const auto& incompatible = node->storeItem->CustomData->IncompatibleItems;
        if (!incompatible) continue;
        for (const std::string& itemId : *incompatible) {
            // Passing false finds hidden tiles too, because the next line tests activity itself.
            // If A lists B, A hides while B is active and shows when B is hidden or has no tile
            // here.
            const PanelShopNodeTickets* other = GetNode(itemId, false);
            node->Owner().SetActive(!other || !other->Owner().ActiveSelf());
        }
    }
    const int32_t after = GetCountActiveItems();
    // The timer passes false, so its repeated calls resize the panel only when the number of
    // active tiles has changed.
    if (after != before || firstUpdate) Resize(after);
}

// Gives the first tile with the ID. The pointer is borrowed, so use it before the next rebuild.
PanelShopNodeTickets* PanelShopTickets::GetNode(const std::string& itemId, bool activeOnly) const {
    for (const auto& node : nodes) {
        if (node && node->ItemId() == itemId && (!activeOnly || node->Owner().ActiveSelf()))
            return node.Get();
    }
    return nullptr;
}

int32_t PanelShopTickets::GetCountActiveItems() const {
    int32_t count = 0;
    for (const auto& node : nodes)
        if (node && node->Owner().ActiveSelf()) ++count;
    return count;
}

bool PanelShopTickets::HasNodes() const {
    // The first ref is tested as well as the size, because a tile can be gone while its ref is
    // still listed.
    return !nodes.empty() && nodes.front();
}

}  // namespace courtrover
