/*
 * Keeps a per-player offer inside a read-only user data record and falls back to the title data's
 * template while the player has none. Changes are made on a copy in memory and written back
 * through the caller's transaction, so they last only if that commits. Wins raise a counter that
 * showing the offer sets back to 0. The reward for linking also holds a card pack, and its
 * "Rewarded" flag keeps it from being paid twice.
 */
#include "FacebookOffer.h"

#include <stdexcept>

#include "CardPackRecords.h"
#include "CardPackStore.h"
#include "Database.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "GameDraws.h"
#include "ReadOnlyRecords.h"

namespace courtrover::backend {

namespace {

// The same field name is used in the title data and in the player's record.
constexpr const char* kOfferField = "FacebookLogin";

// A missing or malformed template gives an empty object, so callers need no check of their own.
Json OfferTemplate(const TitleData& titleData) {
    const Json* facebook = titleData.Find(kFacebookKey);
    if (facebook && facebook->is_object())
        if (const auto found = facebook->find(kOfferField); found != facebook->end() && found->is_object())
            return *found;
    return Json::object();
}

// The offer replaced, whatever else the record lists (the reward pack while it is unopened).
bool WriteOffer(StoreTransaction& store, const std::string& playerId, const Json& offer) {
    // The record is read again here so that its other fields survive the write.
    Json record = ReadOnlyRecord(store, playerId, kFacebookKey);
    record[kOfferField] = offer;
    return store.SetUserData(playerId, DataScope::ReadOnly, kFacebookKey, DumpJson(record));
}

void Add(Json& offer, const char* field, int64_t amount) {
    offer[field] = RecordNumber(offer, field) + amount;
}

// The presentation: the wins start again from none, and an offer the player did not ask for counts.
FunctionReply FacebookIncentivisedLoginShown(FunctionCall& call) {
    const auto asked = call.argument.is_object() ? call.argument.find("UserInitiated") : call.argument.end();
    if (asked == call.argument.end() || !asked->is_boolean())
        return InvalidArgument("UserInitiated", "required: true or false");
    Json offer = FacebookOffer(call.store, call.titleData, call.player.playerId);
    offer["WonGamesSinceLastShow"] = 0;
    // With 3 wins and 2 shows kept, an unasked presentation leaves 0 and 3, one the player asked
    // for 0 and 2.
    if (!asked->get<bool>()) Add(offer, "IncentivisedShowCount", 1);
    if (!WriteOffer(call.store, call.player.playerId, offer)) return StoreFailed(call);
    return FunctionReply::Data({{"UserReadOnlyData", ReadOnlyUpdate(call, {kFacebookKey})}});
}

}  // namespace

Json FacebookOffer(StoreTransaction& store, const TitleData& titleData, const std::string& playerId) {
    const Json kept = ReadOnlyRecord(store, playerId, kFacebookKey);
    if (const auto found = kept.find(kOfferField); found != kept.end() && found->is_object()) return *found;
    return OfferTemplate(titleData);
}

void StartFacebookOffer(FunctionCall& call) {
    const Json kept = ReadOnlyRecord(call.store, call.player.playerId, kFacebookKey);
    // Any kept value counts, so a later call does not set the counters back to the template's.
    if (kept.contains(kOfferField)) return;
    if (!WriteOffer(call.store, call.player.playerId, OfferTemplate(call.titleData)))
        throw std::runtime_error("the store failed: " + call.store.Error());
}

void CountFacebookOfferWin(FunctionCall& call) {
    Json offer = FacebookOffer(call.store, call.titleData, call.player.playerId);
    Add(offer, "WonGamesSinceLastShow", 1);
    if (!WriteOffer(call.store, call.player.playerId, offer))
        throw std::runtime_error("the store failed: " + call.store.Error());
}

// True means that the store did not fail, not that a pack was given.
bool RewardFacebookLink(StoreTransaction& store, const TitleData& titleData, const std::string& playerId) {
    Json record = ReadOnlyRecord(store, playerId, kFacebookKey);
    Json offer = FacebookOffer(store, titleData, playerId);
    if (RecordFlag(offer, "Rewarded")) return true;
    // The prizes are the back end's own template's, never the kept copy's, which an older template may have
    // written.
    Json reward = OfferTemplate(titleData).value("RewardCardPack", Json::object());
    // Without a pack in the template the offer is not marked, so a later link can still be
    // rewarded.
    if (!reward.is_object() || !reward.contains("CardPack") || !reward["CardPack"].is_object()) return true;
    Json pack = reward["CardPack"];
    // Set before the pack is copied: the held pack, the record's list and the offer must all carry
    // this one UID.
    pack["UID"] = GameDraws::GuidOf(RandomHex(16));
    pack["Type"] = "FacebookRewardCardPack";
    if (!HeldPacks(store).Hold(playerId, {pack.value("UID", ""), kFacebookKey, "", pack, {}})) return false;
    PackList(record).push_back(pack);
    reward["CardPack"] = pack;
    offer["RewardCardPack"] = std::move(reward);
    offer["Rewarded"] = true;
    record[kOfferField] = std::move(offer);
    // Written directly and not through WriteOffer, which would read the record anew and lose the
    // pack just listed.
    return store.SetUserData(playerId, DataScope::ReadOnly, kFacebookKey, DumpJson(record));
}

void RegisterFacebookFunctions(FunctionRegistry& functions) {
    // A presentation sent again after a lost answer counts once.
    functions.Register(
        "FacebookIncentivisedLoginShown",
        ReplayedByExecuteId("FacebookIncentivisedLoginShown", &FacebookIncentivisedLoginShown));
}

}  // namespace courtrover::backend
