#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Clock.h"

namespace courtrover::backend {

// The identities an account can be found by.
enum class IdentityKind { AndroidDevice, IosDevice, CustomId, Facebook, Google };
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
    // A banned account cannot sign in.
    bool isBanned = false;
};

struct LinkedIdentity {
    IdentityKind kind = IdentityKind::CustomId;
    std::string externalId;
    int64_t linkedMs = 0;
    // What a social identity shows of itself: the name and the e-mail address its service gave.
    std::string displayName;
    std::string email;
    // When the credential that linked it expires; nothing for identities without one.
    std::optional<int64_t> credentialExpiresMs;
};

// A credential the identity stand-in issued (a Facebook access token, a Google server auth code), and whom it
// names.
struct IdentityCredential {
    IdentityKind kind = IdentityKind::Facebook;
    std::string externalId;
    std::string displayName;
    std::string email;
    int64_t expiresMs = 0;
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

class Database;

// One transaction on the store: every change a call makes goes through one of these and becomes visible at
// Commit, or not at all. A write transaction holds the store's write lock until it ends; a read transaction
// sees what was committed when it began and refuses every change. A step that fails (also the start, when
// the write lock stays taken past the busy timeout) marks the whole transaction as failed: later steps do
// nothing and Commit rolls everything back. Destroyed without Commit, it rolls back. Once it has ended
// (Commit or Rollback) its steps do nothing.
class StoreTransaction {
public:
    StoreTransaction(StoreTransaction&& other) noexcept;
    StoreTransaction& operator=(StoreTransaction&&) = delete;
    ~StoreTransaction();

    // False (and everything undone) when any step failed. In a file store the transactions waiting for the
    // write lock may join this one's commit, and it returns once that commit is done: true only when the
    // changes are in the file.
    bool Commit();
    void Rollback();
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    bool ReadOnly() const { return readOnly_; }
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
    // The identity's profile as its credential named it, and when that credential expires.
    bool SetIdentityProfile(IdentityKind kind, std::string_view externalId, std::string_view displayName,
                            std::string_view email, std::optional<int64_t> credentialExpiresMs);
    // Removes the identity from the account; false (without failing) when the account does not have it.
    bool UnlinkIdentity(std::string_view playerId, IdentityKind kind, std::string_view externalId);
    bool SetBanned(std::string_view playerId, bool isBanned);

    // The identity stand-in: a random credential naming the identity; a single-use one works once.
    std::optional<std::string> IssueIdentityCredential(const IdentityCredential& credential,
                                                       int64_t lifetimeMs, bool singleUse);
    // The identity a credential of that kind names, while it is issued, unexpired and (single-use) unused;
    // with useUp a single-use one is used up by this (in the transaction: a call that fails uses nothing).
    std::optional<IdentityCredential> RedeemIdentityCredential(IdentityKind kind, std::string_view token,
                                                               bool useUp);
    bool AddFacebookFriend(std::string_view facebookId, std::string_view friendId);
    // The Facebook ids the identity is friends with, both ways.
    std::vector<std::string> FacebookFriends(std::string_view facebookId);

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
    friend class Store;
    // The economy's tables (backend/src/Ledger.h) and the held card packs (backend/src/CardPackStore.h)
    // are reached through the same transaction.
    friend class Ledger;
    friend class HeldPacks;
    // And so are the watched videos' reports (backend/src/VideoReports.h) and the analytics collector's
    // packages (backend/src/MeridianCollector.h).
    friend class VideoReports;
    friend class MeridianRecords;
    // And the community's global statistics (backend/src/ChallengeFunctions.h).
    friend class GlobalStatistics;
    StoreTransaction(Store& store, bool readOnly);

    bool Fail(std::string error);
    bool Usable() const { return open_ && !failed_; }
    void End();
    Database& Db() const { return *db_; }
    std::optional<Credential> IssueToken(std::string_view table, std::string_view playerId,
                                         int64_t lifetimeMs, bool prefixWithPlayer);
    TokenCheck CheckToken(std::string_view table, std::string_view token);
    bool BumpDataVersion(std::string_view playerId, DataScope scope);

    Store* store_;
    bool readOnly_ = false;
    // Held by a write transaction, and by a read transaction of a store in memory (one connection).
    std::unique_lock<std::timed_mutex> lock_;
    // A read transaction's own connection to a file store, given back when it ends.
    std::unique_ptr<Database> reader_;
    Database* db_ = nullptr;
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
    // How long a write transaction waits for the write lock (held by another transaction, of this store or
    // of another process) before it fails.
    int busyTimeoutMs = 5000;
    // Where the ids of new players and entities come from: the given number of bytes as hexadecimal digits.
    // The system's secure source unless given.
    std::function<std::string(size_t)> idDigits = nullptr;
};

// The player state of the back end in SQLite: accounts with their identities, session tickets and entity
// tokens, user and read-only data, player events. Opening creates the schema or migrates an older one. Safe
// to use from several threads: write transactions take turns; in a file store (write-ahead log) read
// transactions run beside them on connections of their own and never wait for the write lock. A store in
// memory has one connection, on which reads take turns with writes.
class Store {
public:
    // Nothing, with the reason in `error`, when the database cannot be opened or migrated.
    static std::unique_ptr<Store> Open(StoreOptions options, std::string* error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A write transaction (BEGIN IMMEDIATE): from its start no other writer runs, so what it reads stays
    // true until it commits. Beginning a second one on the same thread while the first is open waits out
    // the busy timeout and fails.
    StoreTransaction Begin();
    // A read transaction: every read sees one snapshot of committed state; every change fails.
    StoreTransaction BeginRead();
    int SchemaVersion() const { return schemaVersion_; }
    static int LatestSchemaVersion();
    const Clock& GetClock() const { return *clock_; }

private:
    friend class StoreTransaction;
    struct Impl;
    Store() = default;

    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const Clock> clock_;
    int schemaVersion_ = 0;
};

}  // namespace courtrover::backend
