// The store's statistics and avatar URLs.

#include "Database.h"
#include "backend/Store.h"

namespace courtrover::backend {

// Gives nullopt both for a statistic that was never started and for a failed query; only the
// second marks the transaction failed.
std::optional<int64_t> StoreTransaction::StatisticOrigin(std::string_view name) {
    if (!Usable()) return std::nullopt;
    Statement select(Db(), "SELECT started_ms FROM statistic_origins WHERE name = ?1");
    select.Bind(1, name);
    if (select.Step()) return select.Integer(0);
    if (select.Failed()) Fail(select.Error());
    return std::nullopt;
}

// Can be called again without moving the origin: the insert is ignored when the name has a row,
// and the stored time is read back. Started at 1000 and called again at 5000, it returns 1000 both
// times.
std::optional<int64_t> StoreTransaction::StartStatistic(std::string_view name) {
    if (!Usable()) return std::nullopt;
    Statement insert(Db(), "INSERT OR IGNORE INTO statistic_origins (name, started_ms) VALUES (?1, ?2)");
    insert.Bind(1, name).Bind(2, now_);
    if (!insert.Run()) {
        Fail(insert.Error());
        return std::nullopt;
    }
    return StatisticOrigin(name);
}

// Replaces the value whether the new one is higher or lower; keeping a best score is up to the
// caller.
bool StoreTransaction::SetStatistic(std::string_view playerId, std::string_view name, int64_t version,
                                    int32_t value) {
    if (!Usable()) return false;
    // The time moves only when the value changes, so sending the same score again does not cost a
    // player the tie-break. A value of 50 set at 1000 and again at 2000 keeps 1000; 60 set at 3000
    // takes 3000. In the update, a bare column name means the row as it was before, so the
    // comparison sees the old value.
    Statement upsert(
        Db(),
        "INSERT INTO statistic_values (player_id, name, version, value, reached_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (player_id, name, version) DO UPDATE SET"
        " reached_ms = CASE WHEN value = excluded.value THEN reached_ms ELSE excluded.reached_ms END,"
        " value = excluded.value");
    upsert.Bind(1, playerId).Bind(2, name).Bind(3, version).Bind(4, int64_t{value}).Bind(5, now_);
    return upsert.Run() || Fail(upsert.Error());
}

// A player without an entry gets nullopt, which callers can tell from a stored 0.
std::optional<int32_t> StoreTransaction::Statistic(std::string_view playerId, std::string_view name,
                                                   int64_t version) {
    if (!Usable()) return std::nullopt;
    Statement select(
        Db(), "SELECT value FROM statistic_values WHERE player_id = ?1 AND name = ?2 AND version = ?3");
    select.Bind(1, playerId).Bind(2, name).Bind(3, version);
    if (select.Step()) return static_cast<int32_t>(select.Integer(0));
    if (select.Failed()) Fail(select.Error());
    return std::nullopt;
}

// Covers every version of a statistic, hence DISTINCT: a name stored under three versions is
// listed once.
std::vector<std::string> StoreTransaction::StatisticNames(std::string_view playerId) {
    std::vector<std::string> names;
    if (!Usable()) return names;
    Statement select(Db(), "SELECT DISTINCT name FROM statistic_values WHERE player_id = ?1 ORDER BY name");
    select.Bind(1, playerId);
    while (select.Step())
        names.push_back(select.Text(0));
    if (select.Failed()) Fail(select.Error());
    return names;
}

// The start is a zero-based offset into the ranking. The sort order here and the comparison in
// StatisticPosition must stay the same, or a player's position would not match their place on the
// board.
std::vector<StatisticEntry> StoreTransaction::StatisticBoard(std::string_view name, int64_t version,
                                                             int64_t start, int64_t count) {
    std::vector<StatisticEntry> entries;
    // SQLite takes a negative LIMIT as no limit, so without this test a negative count would
    // return the whole board.
    if (!Usable() || count <= 0) return entries;
    Statement select(
        Db(),
        "SELECT player_id, value, reached_ms FROM statistic_values WHERE name = ?1 AND version = ?2"
        " ORDER BY value DESC, reached_ms, player_id LIMIT ?3 OFFSET ?4");
    select.Bind(1, name).Bind(2, version).Bind(3, count).Bind(4, start);
    while (select.Step())
        entries.push_back({select.Text(0), static_cast<int32_t>(select.Integer(1)), select.Integer(2)});
    if (select.Failed()) Fail(select.Error());
    return entries;
}

// Zero-based, and nullopt for a player without an entry. With C at 70, B at 50 reached at 90 and A
// at 50 reached at 100, C is 0, B is 1 and A is 2. Equal value and time fall back to the player
// id, so no two players share a position.
std::optional<int64_t> StoreTransaction::StatisticPosition(std::string_view playerId, std::string_view name,
                                                           int64_t version) {
    if (!Usable()) return std::nullopt;
    // The entries ranked before the player's: higher values, or the same value reached earlier.
    Statement select(
        Db(),
        "SELECT (SELECT COUNT(*) FROM statistic_values AS other WHERE other.name = own.name AND"
        " other.version = own.version AND (other.value > own.value OR (other.value = own.value AND"
        " (other.reached_ms < own.reached_ms OR (other.reached_ms = own.reached_ms AND"
        " other.player_id < own.player_id))))) FROM statistic_values AS own"
        " WHERE own.player_id = ?1 AND own.name = ?2 AND own.version = ?3");
    select.Bind(1, playerId).Bind(2, name).Bind(3, version);
    if (select.Step()) return select.Integer(0);
    if (select.Failed()) Fail(select.Error());
    return std::nullopt;
}

// A board without entries and a failed query both give 0; the failure shows only in the
// transaction's state.
int64_t StoreTransaction::StatisticEntryCount(std::string_view name, int64_t version) {
    if (!Usable()) return 0;
    Statement select(Db(), "SELECT COUNT(*) FROM statistic_values WHERE name = ?1 AND version = ?2");
    select.Bind(1, name).Bind(2, version);
    if (select.Step()) return select.Integer(0);
    if (select.Failed()) Fail(select.Error());
    return 0;
}

std::optional<std::string> StoreTransaction::AvatarUrl(std::string_view playerId) {
    if (!Usable()) return std::nullopt;
    Statement select(Db(), "SELECT url FROM avatar_urls WHERE player_id = ?1");
    select.Bind(1, playerId);
    if (select.Step()) return select.Text(0);
    if (select.Failed()) Fail(select.Error());
    return std::nullopt;
}

// A nullopt url deletes the row, after which AvatarUrl gives nullopt. Deleting where there is no
// row is a success as well.
bool StoreTransaction::SetAvatarUrl(std::string_view playerId, std::optional<std::string_view> url) {
    if (!Usable()) return false;
    if (!url) {
        Statement remove(Db(), "DELETE FROM avatar_urls WHERE player_id = ?1");
        remove.Bind(1, playerId);
        return remove.Run() || Fail(remove.Error());
    }
    Statement upsert(Db(),
                     "INSERT INTO avatar_urls (player_id, url) VALUES (?1, ?2)"
                     " ON CONFLICT (player_id) DO UPDATE SET url = excluded.url");
    upsert.Bind(1, playerId).Bind(2, *url);
    return upsert.Run() || Fail(upsert.Error());
}

}  // namespace courtrover::backend
