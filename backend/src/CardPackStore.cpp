/*
 * Moves held packs between the card_packs table and HeldPack values, counts packs in
 * card_pack_counts and looks up inventory rows, all with SQLite statements on one store
 * transaction. Lookups and changes match on the player id as well as the UID or instance id, so
 * another player's pack is simply not found. Each method stops at once when the store is not
 * usable, and hands an SQL error to the store's Fail. An empty result can therefore mean no row or
 * a failed step, and the caller tells them apart by the store's state.
 */
#include "CardPackStore.h"

#include "Database.h"

namespace courtrover::backend {

namespace {

// PackOf reads these columns by position, 0 to 4, so a change of order here needs the same change
// there.
constexpr std::string_view kPackColumns = "uid, kind, item_instance_id, pack, credited";

HeldPack PackOf(const Statement& row) {
    HeldPack pack;
    pack.uid = row.Text(0);
    pack.kind = row.Text(1);
    if (!row.IsNull(2)) pack.itemInstanceId = row.Text(2);
    // Text that does not parse as JSON becomes an empty object, and below an empty array, so the
    // row still yields a pack.
    pack.pack = ParseJson(row.Text(3)).value_or(Json::object());
    const Json credited = ParseJson(row.Text(4)).value_or(Json::array());
    for (const Json& index : credited)
        if (index.is_number_integer()) pack.credited.push_back(index.get<int64_t>());
    return pack;
}

}  // namespace

bool HeldPacks::Hold(std::string_view playerId, const HeldPack& pack) {
    if (!store_.Usable()) return false;
    Statement insert(
        store_.Db(),
        "INSERT INTO card_packs (uid, player_id, kind, item_instance_id, pack, credited, created_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    insert.Bind(1, pack.uid).Bind(2, playerId).Bind(3, pack.kind);
    // No instance is stored as NULL, which PackOf turns back into an empty string.
    if (pack.itemInstanceId.empty()) {
        insert.BindNull(4);
    } else {
        insert.Bind(4, pack.itemInstanceId);
    }
    insert.Bind(5, DumpJson(pack.pack)).Bind(6, DumpJson(Json(pack.credited))).Bind(7, store_.Now());
    return insert.Run() || store_.Fail(insert.Error());
}

std::optional<HeldPack> HeldPacks::Find(std::string_view playerId, std::string_view uid) {
    if (!store_.Usable()) return std::nullopt;
    Statement select(store_.Db(), "SELECT " + std::string(kPackColumns) +
                                      " FROM card_packs WHERE player_id = ?1 AND uid = ?2");
    select.Bind(1, playerId).Bind(2, uid);
    if (select.Step()) return PackOf(select);
    if (select.Failed()) store_.Fail(select.Error());
    return std::nullopt;
}

// Rows read before a failing step are still returned, so a non-empty list does not prove that it
// is complete.
std::vector<HeldPack> HeldPacks::OfKind(std::string_view playerId, std::string_view kind) {
    std::vector<HeldPack> packs;
    if (!store_.Usable()) return packs;
    Statement select(store_.Db(), "SELECT " + std::string(kPackColumns) +
                                      " FROM card_packs WHERE player_id = ?1 AND kind = ?2 ORDER BY rowid");
    select.Bind(1, playerId).Bind(2, kind);
    while (select.Step())
        packs.push_back(PackOf(select));
    if (select.Failed()) store_.Fail(select.Error());
    return packs;
}

// To SQLite, an UPDATE that matches no row is no error, so success here does not prove the player
// holds the pack. The same goes for the DELETE in Remove.
bool HeldPacks::Rewrite(std::string_view playerId, std::string_view uid, const Json& pack) {
    if (!store_.Usable()) return false;
    Statement update(store_.Db(), "UPDATE card_packs SET pack = ?3 WHERE player_id = ?1 AND uid = ?2");
    update.Bind(1, playerId).Bind(2, uid).Bind(3, DumpJson(pack));
    return update.Run() || store_.Fail(update.Error());
}

bool HeldPacks::Remove(std::string_view playerId, std::string_view uid) {
    if (!store_.Usable()) return false;
    Statement remove(store_.Db(), "DELETE FROM card_packs WHERE player_id = ?1 AND uid = ?2");
    remove.Bind(1, playerId).Bind(2, uid);
    return remove.Run() || store_.Fail(remove.Error());
}

std::optional<int64_t> HeldPacks::Count(std::string_view playerId, Counter counter) {
    if (!store_.Usable()) return std::nullopt;
    // The column is one of two fixed names, never outside input.
    const std::string column = counter == Counter::Opened ? "opened" : "victory_packs";
    // The first count inserts a row with 1 in the chosen column, and later ones add 1 to it: 1, 2,
    // 3. A row made by the other counter is reused through the conflict on player_id.
    Statement count(store_.Db(), "INSERT INTO card_pack_counts (player_id, " + column +
                                     ") VALUES (?1, 1) ON CONFLICT (player_id) DO UPDATE SET " + column +
                                     " = " + column + " + 1");
    count.Bind(1, playerId);
    if (!count.Run()) {
        store_.Fail(count.Error());
        return std::nullopt;
    }
    Statement select(store_.Db(), "SELECT " + column + " FROM card_pack_counts WHERE player_id = ?1");
    select.Bind(1, playerId);
    if (select.Step()) return select.Integer(0);
    // The upsert just succeeded, so a missing row is treated as a failure too, not as a count of
    // zero.
    store_.Fail(select.Failed() ? select.Error() : "the player's pack counts are gone");
    return std::nullopt;
}

std::optional<HeldPacks::Instance> HeldPacks::FindInstance(std::string_view playerId,
                                                           std::string_view instanceId) {
    if (!store_.Usable()) return std::nullopt;
    Statement select(store_.Db(),
                     "SELECT item_id, bundle_parent, unit_currency, unit_price FROM inventory"
                     " WHERE player_id = ?1 AND instance_id = ?2");
    select.Bind(1, playerId).Bind(2, instanceId);
    if (select.Step()) {
        // A NULL parent stays nullopt, while a NULL currency becomes an empty string.
        Instance instance{std::string(instanceId), select.Text(0), std::nullopt, "", select.Integer(3)};
        if (!select.IsNull(1)) instance.bundleParent = select.Text(1);
        if (!select.IsNull(2)) instance.unitCurrency = select.Text(2);
        return instance;
    }
    if (select.Failed()) store_.Fail(select.Error());
    return std::nullopt;
}

}  // namespace courtrover::backend
