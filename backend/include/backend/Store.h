#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Clock.h"

struct sqlite3;

namespace courtrover::backend {

// The identities an account can be found by.
enum class IdentityKind { AndroidDevice, IosDevice, CustomId };
std::string_view ToString(IdentityKind kind);

struct Account {
    std::string playerId;
    // The id of the account's title player entity, the subject of its entity tokens.
    std::string entityId;
    int64_t createdMs = 0;
    std::optional<int64_t> lastLoginMs;
    std::string displayName;
    // How the account was created: "Android", "IOS", "CustomId".
    std::string origination;
    bool isTestUser = false;
};

struct LinkedIdentity {
    IdentityKind kind = IdentityKind::CustomId;
    std::string externalId;
    int64_t linkedMs = 0;
};

struct Credential {
    std::string token;
    int64_t expiresMs = 0;
};

enum class TokenState { Valid, Unknown, Expired };
struct TokenCheck {
    TokenState state = TokenState::Unknown;
    std::string playerId;  // set when valid
};

// User data the player may write, and read-only data only the server writes.
enum class DataScope { User, ReadOnly };

struct UserDataEntry {
    std::string key;
    std::string value;
    std::string permission;  // "Private" or "Public"
    int64_t updatedMs = 0;
};

// One player's value on a statistic's board.
struct StatisticEntry {
    std::string playerId;
    int32_t value = 0;
    // When the player reached the value: of equal values the earlier one ranks first.
    int64_t reachedMs = 0;
};

struct PlayerEvent {
    std::string eventId;
    std::string playerId;
    std::string eventName;
    std::string body;  // JSON text
    int64_t timestampMs = 0;
    int64_t receivedMs = 0;
};

class Store;

// One transaction on the store, exclusive until it ends: every change a call makes goes through one of
// these and becomes visible at Commit, or not at all. A step that fails marks the whole transaction as
// failed: later steps do nothing and Commit rolls everything back. Destroyed without Commit, it rolls back.
// Once it has ended (Commit or Rollback) its steps do nothing.
class StoreTransaction {
public:
    StoreTransaction(StoreTransaction&& other) noexcept;
    StoreTransaction& operator=(StoreTransaction&&) = delete;
    ~StoreTransaction();

    // False (and everything undone) when any step failed.
    bool Commit();
    void Rollback();
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // The store clock's time, read once when the transaction began, so that all its steps agree.
    int64_t Now() const { return now_; }

    std::optional<Account> FindAccount(std::string_view playerId);
    std::optional<Account> FindAccountByIdentity(IdentityKind kind, std::string_view externalId);
    // A new account with fresh random ids and this identity linked.
    std::optional<Account> CreateAccount(IdentityKind kind, std::string_view externalId,
                                         std::string_view origination);
    // Links the identity to the account, taking it from any account that had it.
    bool LinkIdentity(std::string_view playerId, IdentityKind kind, std::string_view externalId);
    std::vector<LinkedIdentity> Identities(std::string_view playerId);
    // Stamps a login now; answers the login before it (nothing for the first).
    std::optional<int64_t> RecordLogin(std::string_view playerId);
    bool SetDisplayName(std::string_view playerId, std::string_view displayName);
    bool SetTestUser(std::string_view playerId, bool isTestUser);

    // Random, unguessable tokens that expire after the given lifetime.
    std::optional<Credential> IssueSessionTicket(std::string_view playerId, int64_t lifetimeMs);
    std::optional<Credential> IssueEntityToken(std::string_view playerId, int64_t lifetimeMs);
    TokenCheck CheckSessionTicket(std::string_view ticket);
    TokenCheck CheckEntityToken(std::string_view token);

    bool SetUserData(std::string_view playerId, DataScope scope, std::string_view key, std::string_view value,
                     std::string_view permission = "Private");
    bool RemoveUserData(std::string_view playerId, DataScope scope, std::string_view key);
    // Every entry in key order, or only the named ones when `keys` is given.
    std::vector<UserDataEntry> UserData(std::string_view playerId, DataScope scope,
                                        const std::vector<std::string>* keys = nullptr);
    // Raised by every change of the scope's data.
    uint32_t DataVersion(std::string_view playerId, DataScope scope);

    // Answers the new event's id.
    std::optional<std::string> AddPlayerEvent(std::string_view playerId, std::string_view eventName,
                                              std::string_view bodyJson, int64_t timestampMs);
    std::vector<PlayerEvent> PlayerEvents(std::string_view playerId);

    // When the statistic got its first value; nothing before that.
    std::optional<int64_t> StatisticOrigin(std::string_view name);
    // The origin, recorded as now when the statistic has none yet.
    std::optional<int64_t> StartStatistic(std::string_view name);
    // The player's value of that version; the time it was reached moves only when the value changes.
    bool SetStatistic(std::string_view playerId, std::string_view name, int64_t version, int32_t value);
    std::optional<int32_t> Statistic(std::string_view playerId, std::string_view name, int64_t version);
    // The statistics the player has ever had a value of, by name.
    std::vector<std::string> StatisticNames(std::string_view playerId);
    // A version's values from the 0-based start on, best first; equal values in the order they were reached.
    std::vector<StatisticEntry> StatisticBoard(std::string_view name, int64_t version, int64_t start,
                                               int64_t count);
    // The player's 0-based place on that board; nothing without a value.
    std::optional<int64_t> StatisticPosition(std::string_view playerId, std::string_view name,
                                             int64_t version);
    int64_t StatisticEntryCount(std::string_view name, int64_t version);

    // The avatar URL the player set; nothing when none is set.
    std::optional<std::string> AvatarUrl(std::string_view playerId);
    // Nothing removes it.
    bool SetAvatarUrl(std::string_view playerId, std::optional<std::string_view> url);

private:
    // The connection this transaction's statements run on.
    sqlite3* Handle() const;
    friend class Store;
    explicit StoreTransaction(Store& store);

    bool Fail(std::string error);
    bool Usable() const { return open_ && !failed_; }
    void End();
    std::optional<Credential> IssueToken(std::string_view table, std::string_view playerId,
                                         int64_t lifetimeMs, bool prefixWithPlayer);
    TokenCheck CheckToken(std::string_view table, std::string_view token);
    bool BumpDataVersion(std::string_view playerId, DataScope scope);

    Store* store_;
    std::unique_lock<std::mutex> lock_;
    int64_t now_ = 0;
    bool open_ = false;
    bool failed_ = false;
    std::string error_;
};

struct StoreOptions {
    // A database file, created when missing; ":memory:" for a store that lives as long as the process.
    std::string path = ":memory:";
    std::shared_ptr<const Clock> clock;
    // The schema version to migrate to; the latest unless a test wants an older one.
    int schemaVersion = -1;
};

// The player state of the back end in SQLite: accounts with their identities, session tickets and entity
// tokens, user and read-only data, player events. Opening creates the schema or migrates an older one. Safe
// to use from several threads: transactions take turns.
class Store {
public:
    // Nothing, with the reason in `error`, when the database cannot be opened or migrated.
    static std::unique_ptr<Store> Open(StoreOptions options, std::string* error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    StoreTransaction Begin();
    int SchemaVersion() const { return schemaVersion_; }
    static int LatestSchemaVersion();
    const Clock& GetClock() const { return *clock_; }

private:
    friend class StoreTransaction;
    struct Impl;
    Store() = default;

    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const Clock> clock_;
    std::mutex mutex_;
    int schemaVersion_ = 0;
};

}  // namespace courtrover::backend
