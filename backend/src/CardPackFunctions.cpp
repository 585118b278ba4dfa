// Card packs on the back end: it draws every pack itself, holds it by its UID until it is opened, and shows
// it in the record the client reads. A purchase's packs are made from the item instances it granted, each
// instance taken once; their price is the one the instance was bought at, never the call's.

#include "CardPackFunctions.h"

#include <algorithm>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "CardPackDraw.h"
#include "CardPackRecords.h"
#include "CardPackRedeem.h"
#include "CardPackStore.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "Ledger.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"

namespace courtrover::backend {

namespace {

// Both names are the ones the functions are registered under at the end of the file, so a change
// here changes what a client has to call.
constexpr const char* kCreateCardPacks = "CreateCardPacksFromItemInstances";
constexpr const char* kRewardVictoryCardPack = "RewardVictoryCardPack";
// Slots are numbered 0 to 3 in a pack's SlotIndex. FreeSlot sizes its table by this, so lowering
// it would make packs in the higher slots stop counting as taken.
constexpr size_t kVictoryPackSlots = 4;
constexpr size_t kMostInstances = 32;
constexpr size_t kLongestText = 128;

}  // namespace

// ---- the pack records ----

Json NewPackRecord(std::string uid, std::string type, std::string subType, std::string displayName) {
    // Content and Context are not set here; each maker of a pack adds them, and RedeemCardPack
    // reads both when the pack is opened. Purchase packs pass an empty UID, which CreateCardPacks
    // fills in later.
    return {{"UID", std::move(uid)},
            {"DisplayName", std::move(displayName)},
            {"SeasonId", ""},
            {"Type", std::move(type)},
            {"SuperType", ""},
            {"SuperID", ""},
            {"SubType", std::move(subType)},
            {"ItemInstanceID", ""},
            {"Tier", 0},
            {"SkipOpen", false}};
}

Json PackContext(std::string source, std::string priceCurrency, int64_t priceAmount, std::string eventUid,
                 std::string itemId) {
    // Two fields matter again at opening: a PriceCurrency of "GM" or "RM" has duplicates exchanged
    // for gems instead of coins, and EventUID is what an "ExtraCard" video report must match
    // before the bonus card is granted.
    return {{"Source", std::move(source)}, {"PriceCurrency", std::move(priceCurrency)},
            {"PriceAmount", priceAmount},  {"EventUID", std::move(eventUid)},
            {"ItemID", std::move(itemId)}, {"PredefinedState", ""}};
}

namespace {

// ---- CreateCardPacksFromItemInstances ----

struct CreateArguments {
    // After ReadCreate this holds 1 to kMostInstances ids, no two of them alike.
    std::vector<std::string> instanceIds;
    // Empty when the call names no shop: OfferPack then searches all the player's shops, and the
    // packs' source becomes "shop".
    std::string shop;
    // The UID of the shop offer; when empty, no offer is looked up and the catalog alone decides
    // the packs.
    std::string itemUid;
};

// Gives either the checked arguments or the refusal to send back. Problems gathered by the field
// reader are answered first, before any missing or oversized value is judged.
std::variant<CreateArguments, FunctionReply> ReadCreate(const Json& argument) {
    RequestFields fields(argument);
    CreateArguments create;
    const auto ids = fields.Texts("ItemInstanceIDs");
    create.shop = fields.Text("Shop").value_or("");
    create.itemUid = fields.Text("ItemUID").value_or("");
    // What the client says of the pack's name, season, source, price and bundle is not read: the back end
    // has its own.
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (!ids || ids->empty())
        return InvalidArgument("ItemInstanceIDs", "At least one item instance is required");
    if (ids->size() > kMostInstances)
        return InvalidArgument("ItemInstanceIDs",
                               "At most " + std::to_string(kMostInstances) + " item instances");
    if (create.shop.size() > kLongestText || create.itemUid.size() > kLongestText)
        return InvalidArgument(create.shop.size() > kLongestText ? "Shop" : "ItemUID",
                               "At most " + std::to_string(kLongestText) + " characters");
    // A set drops repeats, so ids a, b, a leave 2 of 3 and are refused. Without this, one instance
    // would make its packs twice, since instances are removed only after all packs are made.
    if (std::set<std::string>(ids->begin(), ids->end()).size() != ids->size())
        return InvalidArgument("ItemInstanceIDs", "An item instance is named twice");
    create.instanceIds = *ids;
    return create;
}

// The pack the offer of the player's shops shows for the item, when the offer is there, sells that item
// and carries a pack with contents: the back end's own record of the shop, never the call's.
std::optional<Json> OfferPack(FunctionCall& call, const CreateArguments& create, const std::string& itemId) {
    if (create.itemUid.empty()) return std::nullopt;
    const Json shops = ReadOnlyRecord(call.store, call.player.playerId, "Shops");
    for (const auto& [name, shop] : shops.items()) {
        // A shop without a "Name" goes by its key in the record.
        if (!shop.is_object() || (!create.shop.empty() && shop.value("Name", name) != create.shop)) continue;
        const auto items = shop.find("Items");
        if (items == shop.end() || !items->is_array()) continue;
        for (const Json& offer : *items) {
            // The offer's UID and its item must both match. The UID comes from the call, so
            // matching it alone would let an instance of one item take the contents of another
            // item's offer.
            if (!offer.is_object() || offer.value("UID", "") != create.itemUid ||
                offer.value("ItemId", "") != itemId)
                continue;
            const Json custom = offer.value("CustomData", Json::object());
            const Json pack = custom.is_object() ? custom.value("CardPack", Json()) : Json();
            // An offer with no contents does not end the search; if no later one fits either,
            // PacksOf falls back to the catalog.
            if (pack.is_object() && pack.value("Content", Json()).is_array() && !pack["Content"].empty())
                return pack;
        }
    }
    return std::nullopt;
}

// A card content for a catalog item the packs can show; nothing for another item.
std::optional<Json> ItemContent(const CardPackServices& services, const std::string& itemId) {
    const CardItem* item = services.packs.Item(itemId);
    if (!item) return std::nullopt;
    // Indexed by the number of the item's CardKind, so the order here must follow that enum, and a
    // new kind needs its name added.
    static constexpr std::array<const char*, 3> kTypes = {"Player", "Cloth", "Avatar"};
    return Json{{"Type", kTypes[static_cast<size_t>(item->kind)]}, {"ItemID", itemId}, {"Amount", 1}};
}

// The packs one bought item makes, each with the prizes its purchase credited already.
struct MadePack {
    Json pack;
    // Indexes into the pack's Content, not amounts. RedeemCardPack skips the prizes at these
    // places, so Content must keep its order once they are noted.
    std::vector<int64_t> credited;
};

// The currencies a bundle credited when it was bought show as prizes that are not granted again.
void CreditBundledCurrencies(const CatalogEntry& item, MadePack& made) {
    // Call this only after Content is set. A prize matches by its currency code alone, whatever
    // its amount: with Content of CN coins, a player and GM gems, and a bundle that holds only GM,
    // credited becomes {2}, and the coins are still granted at opening.
    Json& content = made.pack["Content"];
    for (size_t i = 0; i < content.size(); ++i) {
        const Json& prize = content[i];
        if (prize.value("Type", "") != "Currency") continue;
        const bool bundled = std::any_of(
            item.bundledCurrencies.begin(), item.bundledCurrencies.end(),
            [&prize](const auto& currency) { return currency.first == prize.value("Currency", ""); });
        if (bundled) made.credited.push_back(static_cast<int64_t>(i));
    }
}

// Tries four sources in order and stops at the first that fits: the shop offer's contents, fixed
// contents in the catalog, a catalog pack drawn by a rule, and last the bundle's own items and
// currencies. UIDs, instance ids and contexts are left to CreateCardPacks.
std::variant<std::vector<MadePack>, FunctionReply> PacksOf(FunctionCall& call,
                                                           const CardPackServices& services,
                                                           const CreateArguments& create,
                                                           const CatalogEntry& item) {
    std::vector<MadePack> made;
    // The contents are copied as the shop showed them and nothing is drawn, so the player gets the
    // prizes seen in the offer.
    if (auto offered = OfferPack(call, create, item.itemId)) {
        Json pack = NewPackRecord("", "ShopCardPack", offered->value("SubType", "Compound"),
                                  offered->value("DisplayName", item.displayName));
        pack["Content"] = (*offered)["Content"];
        made.push_back({std::move(pack), {}});
        CreditBundledCurrencies(item, made.back());
        return made;
    }
    const auto own = CatalogPack(item);
    if (own && own->value("Content", Json()).is_array()) {
        // A pack of fixed prizes (coins or gems) shows what its bundle credited.
        Json pack = NewPackRecord("", "ShopCardPack", "Compound", item.displayName);
        pack["Content"] = (*own)["Content"];
        made.push_back({std::move(pack), {}});
        CreditBundledCurrencies(item, made.back());
        return made;
    }
    if (own) {
        const std::string subType = own->value("SubType", "");
        const std::string superType = own->value("SuperType", "");
        const PackRule* rule = services.packs.Pack(subType);
        if (!rule)
            return InvalidArgument("ItemInstanceIDs",
                                   "The item " + item.itemId + " names a pack no rule draws");
        const int64_t copies = PackCopies(superType);
        // Copies made from one item share a SuperID that ties them together; a single pack keeps
        // it empty.
        const std::string superId = copies > 1 ? services.draws.Guid() : "";
        for (int64_t i = 0; i < copies; ++i) {
            Json pack = NewPackRecord("", "ShopCardPack", subType, rule->displayName);
            pack["SuperType"] = superType;
            pack["SuperID"] = superId;
            // Drawn anew for each copy, so the copies differ in their prizes. Nothing is marked as
            // credited for these packs: currencies that were drawn are granted when the pack is
            // opened.
            pack["Content"] = DrawPackContent(*rule, services.packs, services.draws);
            made.push_back({std::move(pack), {}});
        }
        return made;
    }
    if (item.bundledItems.empty() && item.bundledCurrencies.empty())
        return InvalidArgument("ItemInstanceIDs", "The item " + item.itemId + " makes no card pack");
    // A bundle shows what it holds as one pack of its own prizes.
    Json content = Json::array();
    // All currencies placed here come from the bundle, so CreditBundledCurrencies marks each of
    // them. A bundle of 100 GM and one player shows two prizes with credited {0}, and opening it
    // grants only the player.
    for (const auto& [currency, amount] : item.bundledCurrencies)
        content.push_back({{"Type", "Currency"}, {"Currency", currency}, {"Amount", amount}});
    // Bundled items the pack content does not know are left out of the prizes shown.
    for (const std::string& bundled : item.bundledItems)
        if (auto prize = ItemContent(services, bundled)) content.push_back(std::move(*prize));
    Json pack = NewPackRecord("", "ShopCardPack", "Compound", item.displayName);
    pack["Content"] = std::move(content);
    made.push_back({std::move(pack), {}});
    CreditBundledCurrencies(item, made.back());
    return made;
}

// Works in three passes: look up all named instances, make and hold their packs, then remove the
// instances. An id that is not the player's is therefore refused before any pack is held.
FunctionReply CreateCardPacks(FunctionCall& call, const CardPackServices& services) {
    auto read = ReadCreate(call.argument);
    if (auto* refused = std::get_if<FunctionReply>(&read)) return std::move(*refused);
    const CreateArguments& create = std::get<CreateArguments>(read);
    const std::string& playerId = call.player.playerId;
    HeldPacks held(call.store);

    std::vector<HeldPacks::Instance> instances;
    for (size_t i = 0; i < create.instanceIds.size(); ++i) {
        auto instance = held.FindInstance(playerId, create.instanceIds[i]);
        // Asked before the empty result is judged, so that a failed read is not reported to the
        // player as an instance he does not own.
        if (call.store.Failed()) return StoreFailed(call);
        if (!instance)
            return InvalidArgument("ItemInstanceIDs[" + std::to_string(i) + "]",
                                   "Not an unspent item instance of the player");
        instances.push_back(std::move(*instance));
    }
    // Used to recognise bundle parts. If the call names bundle B and its part P, only B makes a
    // pack; if it names P alone, P is treated as an item of its own.
    const std::set<std::string> named(create.instanceIds.begin(), create.instanceIds.end());
    const std::string source = create.shop.empty() ? "shop" : create.shop;
    Json made = Json::array();
    for (const HeldPacks::Instance& instance : instances) {
        // The parts of a bundle named with it are its pack's prizes, not packs of their own.
        if (instance.bundleParent && named.contains(*instance.bundleParent)) continue;
        const CatalogEntry* item = services.economy.Item(instance.itemId);
        if (!item)
            return InvalidArgument("ItemInstanceIDs",
                                   "The item " + instance.itemId + " is no longer in the catalog");
        auto packs = PacksOf(call, services, create, *item);
        if (auto* refused = std::get_if<FunctionReply>(&packs)) return std::move(*refused);
        for (MadePack& pack : std::get<std::vector<MadePack>>(packs)) {
            // Each pack gets its own UID and its own event UID, even when several come from one
            // instance, so each is opened separately and a video report counts for one pack only.
            pack.pack["UID"] = services.draws.Guid();
            pack.pack["ItemInstanceID"] = instance.instanceId;
            pack.pack["Context"] = PackContext(source, instance.unitCurrency, instance.unitPrice,
                                               services.draws.Guid(), instance.itemId);
            // Holding comes before the move into the reply below, which empties this pack.
            if (!held.Hold(playerId, {pack.pack["UID"], std::string(kPurchasePacks), instance.instanceId,
                                      pack.pack, pack.credited}))
                return StoreFailed(call);
            made.push_back(std::move(pack.pack));
        }
    }
    Ledger ledger(call.store, services.economy);
    // Runs over all instances, including the bundle parts skipped above. Leaving those out would
    // let a later call turn them into packs of their own.
    for (const HeldPacks::Instance& instance : instances)
        if (!ledger.RemoveInstance(instance.instanceId)) return StoreFailed(call);
    // Has to follow the Hold calls, as the record is rebuilt from the packs held at this moment.
    ShowPurchasePacks(call);
    return FunctionReply::Data({{"Purchases", {{"CardPacks", std::move(made)}}},
                                {"UserReadOnlyData", ReadOnlyUpdate(call, {"Purchases"})}});
}

// ---- victory packs ----

std::optional<size_t> FreeSlot(const Json& record) {
    // Finds the lowest free slot: with slots 0 and 2 taken it gives 1. Entries whose SlotIndex is
    // missing, not an integer or outside the range take up no slot.
    std::vector<bool> taken(kVictoryPackSlots, false);
    for (const Json& held : record.value("CardPacks", Json::array())) {
        const auto slot = held.is_object() ? held.find("SlotIndex") : held.end();
        if (held.is_object() && slot != held.end() && slot->is_number_integer() &&
            slot->get<int64_t>() >= 0 && slot->get<int64_t>() < static_cast<int64_t>(kVictoryPackSlots))
            taken[slot->get<size_t>()] = true;
    }
    const auto free = std::find(taken.begin(), taken.end(), false);
    if (free == taken.end()) return std::nullopt;
    return static_cast<size_t>(free - taken.begin());
}

FunctionReply RewardVictoryCardPack(FunctionCall& call, const CardPackServices& services) {
    RequestFields fields(call.argument);
    const auto tier = fields.Integer("Tier", 1, 1000);
    const auto cycleIndex = fields.Integer("CycleIndex", 0, INT32_MAX);
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    // The tier is checked here because AwardVictoryPack throws on an unknown one, while a caller
    // should get a refusal.
    if (!tier || !services.packs.VictoryTierOf(*tier))
        return InvalidArgument("Tier", "No victory pack of this tier");
    // An index is passed even when the call gives none, so this path does not advance the player's
    // count of victory packs and its pack is not marked free.
    const AwardedVictoryPack awarded = AwardVictoryPack(call, services, *tier, cycleIndex.value_or(0));
    Json reply = {{"UserReadOnlyData", ReadOnlyUpdate(call, {"VictoryPacks"})}};
    if (awarded.uid) reply["RewardedVictoryCardPackUID"] = *awarded.uid;
    if (!awarded.discardedSubType.empty()) reply["DiscardedVictoryPack"] = awarded.discardedSubType;
    return FunctionReply::Data(std::move(reply));
}

}  // namespace

AwardedVictoryPack AwardVictoryPack(FunctionCall& call, const CardPackServices& services, int64_t tier,
                                    std::optional<int64_t> cycleIndex) {
    const VictoryTier* entry = services.packs.VictoryTierOf(tier);
    if (!entry) throw std::runtime_error("no victory pack of tier " + std::to_string(tier));
    const std::string& playerId = call.player.playerId;
    HeldPacks held(call.store);
    bool first = false;
    if (!cycleIndex) {
        const auto won = held.Count(playerId, HeldPacks::Counter::VictoryPacks);
        // Relies on StoreFailed throwing, as the next line reads the count.
        if (!won) StoreFailed(call);
        // The count already includes this pack: the first one gives 1, hence index 0 and a free
        // pack.
        cycleIndex = *won - 1;
        first = *won == 1;
    }
    // The cycle repeats: index 5 in a cycle of three sub-types takes entry 2. The index must not
    // be negative and the cycle must not be empty.
    const std::string& subType = entry->cycle[static_cast<size_t>(*cycleIndex) % entry->cycle.size()];
    Json record = ReadOnlyRecord(call.store, playerId, std::string(kVictoryPacks));
    const auto slot = FreeSlot(record);
    // The count was raised before this point, so a discarded pack still uses up its turn in the
    // cycle.
    if (!slot) return {std::nullopt, subType};

    // Both lookups are dereferenced at once, so the content must have a rule and a timer for each
    // sub-type in a tier's cycle.
    const PackRule& rule = *services.packs.Pack(subType);
    const VictoryTimer& timer = *entry->Timer(subType);
    const std::string uid = services.draws.Guid();
    Json pack = NewPackRecord(uid, "VictoryCardPack", subType, rule.displayName);
    pack["Tier"] = tier;
    pack["Context"] = PackContext("VictoryPack", "", 0, services.draws.Guid(), "");
    pack["Content"] = DrawPackContent(rule, services.packs, services.draws);
    pack["UnlockTime"] = timer.unlockTime;
    pack["ReduceTime"] = timer.reduceTime;
    pack["TimePerCost"] = timer.timePerCost;
    pack["State"] = "Locked";
    pack["MaxCurrencyCN"] = rule.MostOf("CN");
    pack["MaxCurrencyGM"] = rule.MostOf("GM");
    pack["Hint"] = rule.hint;
    pack["TierName"] = "";
    pack["SlotIndex"] = *slot;
    // The first pack costs no wait: the first-time hints have the player open it at once.
    pack["IsFree"] = first;
    // The pack is stored twice, held by UID and listed in the record. RedeemCardPack finds the
    // held one, then refuses it unless the list has it too, so both writes are needed.
    if (!held.Hold(playerId, {uid, std::string(kVictoryPacks), "", pack, {}})) StoreFailed(call);
    PackList(record).push_back(std::move(pack));
    WriteReadOnlyRecord(call.store, playerId, std::string(kVictoryPacks), record);
    return {uid, ""};
}

// Only holds the pack. The caller must also put the returned record in the "HoopPack" list, since
// opening checks the hoops on the listed entry.
std::optional<Json> HoldHoopPack(FunctionCall& call, const CardPackServices& services, int64_t hoopType,
                                 int64_t rank) {
    const HoopRank* row = services.packs.HoopPackFor(hoopType, rank);
    if (!row) return std::nullopt;
    // The row's draw names the rule for the prizes and currency maximums; the name, hint and
    // description shown come from the row itself.
    const PackRule& rule = *services.packs.Pack(row->draw);
    const std::string uid = services.draws.Guid();
    Json pack = NewPackRecord(uid, "HoopPack", "Hoop", row->displayName);
    pack["Context"] = PackContext("HoopPack", "", 0, services.draws.Guid(), "");
    pack["Content"] = DrawPackContent(rule, services.packs, services.draws);
    pack["PlayerRank"] = rank;
    pack["HoopsRequired"] = row->hoopsRequired;
    pack["HoopsShot"] = 0;
    // Set to true on the listed entry at opening, because an opened hoop pack stays in its list.
    pack["Redeemed"] = false;
    pack["MaxCurrencyCN"] = rule.MostOf("CN");
    pack["MaxCurrencyGM"] = rule.MostOf("GM");
    pack["Hint"] = row->hint;
    pack["HoopType"] = hoopType;
    pack["Description"] = row->description;
    HeldPacks held(call.store);
    if (!held.Hold(call.player.playerId, {uid, std::string(kHoopPacks), "", pack, {}})) StoreFailed(call);
    return pack;
}

void RegisterCardPackFunctions(FunctionRegistry& functions, const CardPackServices& services) {
    // Sends each handler through RegisterReplayed, which all of them need for their reply to be
    // stored under the call's "ExecuteID".
    const auto add = [&](const char* name, FunctionReply (*handle)(FunctionCall&, const CardPackServices&),
                         FunctionAccess access) {
        RegisterReplayed(functions, name, handle, services, access);
    };
    add(kCreateCardPacks, &CreateCardPacks, FunctionAccess::AnyPlayer);
    add(kCardPackRedeem, &RedeemCardPack, FunctionAccess::AnyPlayer);
    add(kRewardVictoryCardPack, &RewardVictoryCardPack, FunctionAccess::TestUsersOnly);
}

}  // namespace courtrover::backend
