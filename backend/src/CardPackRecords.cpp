/*
 * Edits packs inside a record and rebuilds "Purchases" from the held packs. PackList and PackEntry
 * point into the caller's JSON, so a change lasts only once the caller writes the record.
 */
#include "CardPackRecords.h"

#include "CardPackStore.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"

namespace courtrover::backend {

Json& PackList(Json& record) {
    Json& list = record["CardPacks"];
    if (!list.is_array()) list = Json::array();
    return list;
}

Json* PackEntry(Json& record, std::string_view uid) {
    for (Json& pack : PackList(record))
        if (pack.is_object() && pack.value("UID", "") == uid) return &pack;
    return nullptr;
}

void ShowPurchasePacks(FunctionCall& call) {
    HeldPacks held(call.store);
    Json list = Json::array();
    for (HeldPack& pack : held.OfKind(call.player.playerId, kPurchasePacks))
        list.push_back(std::move(pack.pack));
    // Checked before writing, so a failed read cannot replace the record with an incomplete list.
    if (call.store.Failed()) StoreFailed(call);
    WriteReadOnlyRecord(call.store, call.player.playerId, std::string(kPurchasePacks),
                        {{"CardPacks", std::move(list)}});
}

}  // namespace courtrover::backend
