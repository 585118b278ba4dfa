/*
 * Opens the SQLite database behind the back end, brings its schema up to date, and carries out the
 * transactions' work on accounts, identities, credentials, player data and events. Store::Open
 * reads the recorded schema version and runs the missing migrations before it sets up
 * checkpointing and group commit. Begin and BeginRead then hand out transactions, whose methods
 * run prepared statements on the store's connection. These methods do nothing on a transaction
 * that is no longer usable and pass a statement's error to Fail, so an empty result can mean
 * "none" or "failed". Times written and compared come from the transaction's now_.
 */
#include "backend/Store.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <utility>

#include "Database.h"
#include "StoreImpl.h"

namespace courtrover::backend {

namespace {

// One step of the schema: the version it moves a database to, and what it runs.
struct Migration {
    // Above 0, which stands for a new database.
    int version;
    // May hold several statements; Migrate runs them in one transaction together with the version
    // update.
    std::string_view sql;
};

// Each entry moves the schema on to its version; a database remembers how far it got. The versions rise
// through the list, and a database is only ever at one of them (or at 0, new). Never edit an entry that has
// shipped: add a new one.
constexpr std::array kMigrations = {
    // 1: accounts, their identities and credentials.
    Migration{1, R"sql(
    CREATE TABLE accounts (
        player_id TEXT PRIMARY KEY,
        entity_id TEXT NOT NULL UNIQUE,
        created_ms INTEGER NOT NULL,
        last_login_ms INTEGER,
        display_name TEXT NOT NULL DEFAULT '',
        origination TEXT NOT NULL DEFAULT '',
        is_test_user INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE identities (
        kind TEXT NOT NULL,
        external_id TEXT NOT NULL,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        linked_ms INTEGER NOT NULL,
        PRIMARY KEY (kind, external_id)
    );
    CREATE INDEX identities_by_player ON identities(player_id);
    CREATE TABLE session_tickets (
        token TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        issued_ms INTEGER NOT NULL,
        expires_ms INTEGER NOT NULL
    );
    CREATE TABLE entity_tokens (
        token TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        issued_ms INTEGER NOT NULL,
        expires_ms INTEGER NOT NULL
    );
    )sql"},
    // 2: the player's data and events.
    Migration{2, R"sql(
    CREATE TABLE user_data (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        scope TEXT NOT NULL,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        permission TEXT NOT NULL,
        updated_ms INTEGER NOT NULL,
        PRIMARY KEY (player_id, scope, key)
    );
    CREATE TABLE data_versions (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        scope TEXT NOT NULL,
        version INTEGER NOT NULL,
        PRIMARY KEY (player_id, scope)
    );
    CREATE TABLE player_events (
        event_id TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        event_name TEXT NOT NULL,
        body TEXT NOT NULL,
        timestamp_ms INTEGER NOT NULL,
        received_ms INTEGER NOT NULL
    );
    CREATE INDEX player_events_by_player ON player_events(player_id, received_ms);
    )sql"},
    // 3: every sign-in removes the expired credentials; by expiry that finds only them, not every row.
    Migration{3, R"sql(
    CREATE INDEX session_tickets_by_expiry ON session_tickets(expires_ms);
    CREATE INDEX entity_tokens_by_expiry ON entity_tokens(expires_ms);
    )sql"},
    // 4: statistics by version, with the time each value was reached (it breaks ties); avatar URLs.
    Migration{4, R"sql(
    CREATE TABLE statistic_origins (
        name TEXT PRIMARY KEY,
        started_ms INTEGER NOT NULL
    );
    CREATE TABLE statistic_values (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        name TEXT NOT NULL,
        version INTEGER NOT NULL,
        value INTEGER NOT NULL,
        reached_ms INTEGER NOT NULL,
        PRIMARY KEY (player_id, name, version)
    );
    CREATE INDEX statistic_values_by_board ON statistic_values(name, version, value DESC, reached_ms, player_id);
    CREATE TABLE avatar_urls (
        player_id TEXT PRIMARY KEY REFERENCES accounts(player_id) ON DELETE CASCADE,
        url TEXT NOT NULL
    );
    )sql"},
    // 5: the economy: balances with their recharge, owned items, used receipts, real-money purchases and
    // their reported outcomes, offers bought, and the stored replies of economic functions.
    Migration{5, R"sql(
    CREATE TABLE balances (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        currency TEXT NOT NULL,
        amount INTEGER NOT NULL,
        recharge_from_ms INTEGER,
        PRIMARY KEY (player_id, currency)
    );
    CREATE TABLE inventory (
        instance_id TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        item_id TEXT NOT NULL,
        catalog_version TEXT NOT NULL,
        bundle_parent TEXT,
        bundle_contents TEXT,
        remaining_uses INTEGER,
        unit_currency TEXT,
        unit_price INTEGER NOT NULL,
        purchase_ms INTEGER NOT NULL,
        expiration_ms INTEGER
    );
    CREATE INDEX inventory_by_player ON inventory(player_id, item_id);
    CREATE TABLE used_receipts (
        purchase_token TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        product_id TEXT NOT NULL,
        order_id TEXT NOT NULL,
        currency_code TEXT,
        purchase_price INTEGER,
        instance_id TEXT NOT NULL,
        granted_by_function INTEGER NOT NULL DEFAULT 0,
        validated_ms INTEGER NOT NULL
    );
    CREATE INDEX used_receipts_by_player ON used_receipts(player_id, product_id);
    CREATE TABLE purchases (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        uid TEXT NOT NULL,
        item_id TEXT NOT NULL,
        details TEXT NOT NULL,
        requested_ms INTEGER NOT NULL,
        PRIMARY KEY (player_id, uid)
    );
    CREATE TABLE purchase_results (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        uid TEXT,
        report TEXT NOT NULL,
        reported_ms INTEGER NOT NULL
    );
    CREATE TABLE pending_purchase_failures (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        instance_id TEXT NOT NULL,
        item_instance TEXT NOT NULL,
        reported_ms INTEGER NOT NULL
    );
    CREATE TABLE offers (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        uid TEXT NOT NULL,
        purchases INTEGER NOT NULL,
        PRIMARY KEY (player_id, uid)
    );
    CREATE TABLE function_replies (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        execute_id TEXT NOT NULL,
        iteration INTEGER NOT NULL,
        function_name TEXT NOT NULL,
        reply TEXT NOT NULL,
        stored_ms INTEGER NOT NULL,
        PRIMARY KEY (player_id, execute_id, iteration)
    );
    )sql"},
    // 6: banned accounts; the identity stand-in's credentials and Facebook friendships; what a linked
    // identity shows of itself and when the credential that linked it expires.
    Migration{6, R"sql(
    ALTER TABLE accounts ADD COLUMN is_banned INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE identities ADD COLUMN display_name TEXT NOT NULL DEFAULT '';
    ALTER TABLE identities ADD COLUMN email TEXT NOT NULL DEFAULT '';
    ALTER TABLE identities ADD COLUMN credential_expires_ms INTEGER;
    CREATE TABLE identity_credentials (
        token TEXT PRIMARY KEY,
        kind TEXT NOT NULL,
        external_id TEXT NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        email TEXT NOT NULL DEFAULT '',
        issued_ms INTEGER NOT NULL,
        expires_ms INTEGER NOT NULL,
        single_use INTEGER NOT NULL DEFAULT 0,
        used INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX identity_credentials_by_expiry ON identity_credentials(expires_ms);
    CREATE TABLE facebook_friends (
        facebook_id TEXT NOT NULL,
        friend_id TEXT NOT NULL,
        PRIMARY KEY (facebook_id, friend_id)
    );
    )sql"},
    // 7: the ads network's reports of watched videos, each spendable once.
    Migration{7, R"sql(
    CREATE TABLE video_reports (
        report_id TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        placement TEXT NOT NULL,
        ref_id TEXT NOT NULL,
        reported_ms INTEGER NOT NULL,
        spent_ms INTEGER
    );
    CREATE INDEX video_reports_unspent ON video_reports(player_id, placement, ref_id) WHERE spent_ms IS NULL;
    )sql"},
    // 8: the card packs a player holds and has not opened yet, by UID, with the item instance they were made
    // from (taken from the inventory) and what their purchase credited already; how many packs each player
    // opened and how many victory packs he won.
    Migration{8, R"sql(
    CREATE TABLE card_packs (
        uid TEXT PRIMARY KEY,
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        kind TEXT NOT NULL,
        item_instance_id TEXT,
        pack TEXT NOT NULL,
        credited TEXT NOT NULL,
        created_ms INTEGER NOT NULL
    );
    CREATE INDEX card_packs_by_player ON card_packs(player_id, kind);
    CREATE TABLE card_pack_counts (
        player_id TEXT PRIMARY KEY REFERENCES accounts(player_id) ON DELETE CASCADE,
        opened INTEGER NOT NULL DEFAULT 0,
        victory_packs INTEGER NOT NULL DEFAULT 0
    );
    )sql"},
    // 9: the purchases the client reported as refused for lack of money: the price it named, the balance
    // the back end held then and the shortfall that gives, beside the shortfall the client sent.
    Migration{9, R"sql(
    CREATE TABLE insufficient_funds_reports (
        player_id TEXT NOT NULL REFERENCES accounts(player_id) ON DELETE CASCADE,
        currency TEXT NOT NULL,
        amount_required INTEGER NOT NULL,
        balance INTEGER NOT NULL,
        amount_missing INTEGER NOT NULL,
        reported_missing INTEGER NOT NULL,
        reported_ms INTEGER NOT NULL
    );
    CREATE INDEX insufficient_funds_reports_by_player ON insufficient_funds_reports(player_id);
    )sql"},
    // 10: the analytics collector: each package once, with the answer it got; its events; the experiment
    // values drawn per user; the client's health counters.
    Migration{10, R"sql(
    CREATE TABLE meridian_packages (
        package_id TEXT PRIMARY KEY,
        api_key TEXT NOT NULL,
        answer TEXT NOT NULL,
        received_ms INTEGER NOT NULL
    );
    CREATE TABLE meridian_events (
        package_id TEXT NOT NULL,
        user_id TEXT NOT NULL,
        session_id TEXT NOT NULL,
        event_type TEXT NOT NULL,
        event_json TEXT NOT NULL,
        received_ms INTEGER NOT NULL
    );
    CREATE INDEX meridian_events_by_user ON meridian_events(user_id);
    CREATE TABLE meridian_user_properties (
        user_id TEXT NOT NULL,
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (user_id, name)
    );
    CREATE TABLE meridian_metrics (
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        tags TEXT NOT NULL,
        received_ms INTEGER NOT NULL
    );
    )sql"},
    // 11: the community's counters, one 64-bit value per name, that every player's matches add to.
    Migration{11, R"sql(
    CREATE TABLE global_statistics (
        name TEXT PRIMARY KEY,
        value INTEGER NOT NULL
    );
    )sql"},
};

// Checked at compile time. Starting from 0 also rejects a first entry of 0 or below, and comparing
// with <= rejects a number used twice.
constexpr bool VersionsRise() {
    int previous = 0;
    for (const Migration& migration : kMigrations) {
        if (migration.version <= previous) return false;
        previous = migration.version;
    }
    return true;
}
// Migrate walks the list in order, and the latest version is read from its last entry; both are
// right only while the versions rise.
static_assert(VersionsRise(), "the migrations' versions rise through the list");

constexpr int kLatestSchemaVersion = kMigrations.back().version;

// A version a database may be at: new, or one the list moves to.
bool IsKnownVersion(int version) {
    // 0 is accepted as a target as well: Migrate then runs no step on a new database and leaves it
    // without the tables of the list.
    return version == 0 || std::any_of(kMigrations.begin(), kMigrations.end(),
                                       [version](const Migration& m) { return m.version == version; });
}

// How often CreateAccount draws new ids before it gives up.
constexpr int kIdAttempts = 5;
// A group commit waits for no more calls than this, nor longer: the first member's answer waits for the last.
constexpr int kMostInCommitGroup = 32;
// 2000 microseconds, which is 2 milliseconds.
constexpr std::chrono::microseconds kLongestCommitGroup{2000};

// These names are stored in the scope columns of user_data and data_versions. Changing one would
// leave the rows already written under the old name out of reach.
std::string_view ScopeName(DataScope scope) {
    return scope == DataScope::User ? "user" : "read_only";
}

// Changes a to z and leaves other bytes as they are, whatever the locale.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

// Player and entity ids: 16 upper-case hexadecimal digits, as the service writes them.
std::string NewId(const std::function<std::string(size_t)>& digits) {
    // The argument counts bytes, and each byte gives two digits: 8 bytes make the 16 digits. A
    // digits function set in the store's options replaces the random source, and its result is put
    // in upper case too.
    return UpperCase(digits ? digits(8) : RandomHex(8));
}

// Reads by column number, so the order here must match kAccountColumns. A column added to one has
// to be added at the same place in the other.
Account ReadAccount(const Statement& row) {
    Account account;
    account.playerId = row.Text(0);
    account.entityId = row.Text(1);
    account.createdMs = row.Integer(2);
    // NULL means the player has not logged in yet; the field then stays unset instead of becoming
    // time 0.
    if (!row.IsNull(3)) account.lastLoginMs = row.Integer(3);
    account.displayName = row.Text(4);
    account.origination = row.Text(5);
    account.isTestUser = row.Integer(6) != 0;
    account.isBanned = row.Integer(7) != 0;
    return account;
}

// player_id and display_name carry the table's name because identities has columns of the same
// names, and the join in FindAccountByIdentity would otherwise be ambiguous.
constexpr std::string_view kAccountColumns =
    "accounts.player_id, entity_id, created_ms, last_login_ms, accounts.display_name, origination, "
    "is_test_user,"
    " is_banned";

// The schema version recorded in the database; 0 for a new one.
std::optional<int> RecordedVersion(Database& db, std::string* error) {
    // IF NOT EXISTS lets the same call serve a new database and one opened before.
    if (!db.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)", error))
        return std::nullopt;
    Statement read(db.Handle(), "SELECT version FROM schema_version");
    if (read.Step()) return static_cast<int>(read.Integer(0));
    // Step returns false both when there is no row and when the read failed. Only the first means
    // a new database, so the failure has to be ruled out before a 0 is written.
    if (read.Failed()) {
        if (error) *error = read.Error();
        return std::nullopt;
    }
    // The row must exist before Migrate runs: its UPDATE would change nothing in an empty table,
    // the steps would go unrecorded, and the next opening would try to create the same tables
    // again.
    Statement insert(db.Handle(), "INSERT INTO schema_version (version) VALUES (0)");
    if (!insert.Run()) {
        if (error) *error = insert.Error();
        return std::nullopt;
    }
    return 0;
}

// One transaction per step, so that a failed step leaves the database at the version before it.
bool Migrate(Database& db, int target, int& version, std::string* error) {
    // On return version holds the last step that was committed. After a failure the steps before
    // the failed one stay in place, and the next opening goes on from there.
    for (const Migration& migration : kMigrations) {
        // From version 3 to target 6 this runs 4, 5 and 6. A database at 8 with target 6 runs
        // nothing and stays at 8, since there are no steps back.
        if (migration.version <= version || migration.version > target) continue;
        std::string problem;
        // IMMEDIATE takes the write lock at the start and not at the first write. The parts are
        // joined with &&, so the first failure stops the rest and problem keeps its message.
        const bool applied = db.Execute("BEGIN IMMEDIATE", &problem) && db.Execute(migration.sql, &problem) &&
                             [&] {
                                 Statement update(db.Handle(), "UPDATE schema_version SET version = ?1");
                                 // The new number is written in the same transaction as the schema
                                 // change, so the recorded version and the tables cannot come
                                 // apart.
                                 update.Bind(1, int64_t{migration.version});
                                 if (!update.Run()) problem = update.Error();
                                 return !update.Failed();
                             }() &&
                             db.Execute("COMMIT", &problem);
        if (!applied) {
            // The result is not looked at: when BEGIN was what failed there is nothing to roll
            // back, and problem already holds the first cause.
            db.Execute("ROLLBACK");
            if (error)
                *error =
                    "migrating the schema to version " + std::to_string(migration.version) + ": " + problem;
            return false;
        }
        // Moved on only after COMMIT succeeded.
        version = migration.version;
    }
    return true;
}

}  // namespace

// The names are stored in the kind column of identities and looked up there again, so changing one
// would cut existing players off from their linked identities.
std::string_view ToString(IdentityKind kind) {
    switch (kind) {
        case IdentityKind::AndroidDevice:
            return "AndroidDeviceId";
        case IdentityKind::IosDevice:
            return "IosDeviceId";
        case IdentityKind::CustomId:
            return "CustomId";
        case IdentityKind::Facebook:
            return "FacebookId";
        case IdentityKind::Google:
            return "GoogleId";
    }
    // Reached only by a value outside the enum, as each case above returns. There is no default
    // case, so a compiler can warn about a kind that is missing from the switch.
    return "CustomId";
}

namespace {
// Compares against ToString, so the spelling is kept in one place. A new kind must be added to
// this list as well, or Identities will pass over its rows.
std::optional<IdentityKind> IdentityKindFromName(std::string_view name) {
    for (const IdentityKind kind : {IdentityKind::AndroidDevice, IdentityKind::IosDevice,
                                    IdentityKind::CustomId, IdentityKind::Facebook, IdentityKind::Google}) {
        if (ToString(kind) == name) return kind;
    }
    return std::nullopt;
}
}  // namespace

// Returns null on failure, with the reason in error where the caller gave one. Nothing is left
// open then, as the database and the checkpointer belong to local owners until the store takes
// them over.
std::unique_ptr<Store> Store::Open(StoreOptions options, std::string* error) {
    // A negative schemaVersion asks for the latest schema.
    const int target = options.schemaVersion < 0 ? kLatestSchemaVersion : options.schemaVersion;
    // Checked before the database is opened, so a wrong target does not touch the file.
    if (!IsKnownVersion(target)) {
        if (error) *error = "no schema version " + std::to_string(target) + " exists";
        return nullptr;
    }
    auto db = Database::Open(options.path, DatabaseAccess::ReadWrite, options.busyTimeoutMs, error);
    if (!db) return nullptr;
    auto version = RecordedVersion(*db, error);
    if (!version) return nullptr;
    // A newer schema may hold tables and rules this code does not know, so it is refused and not
    // used as it is.
    if (*version > kLatestSchemaVersion) {
        if (error) {
            *error = "the database " + options.path + " has schema version " + std::to_string(*version) +
                     ", newer than this back end knows (" + std::to_string(kLatestSchemaVersion) + ")";
        }
        return nullptr;
    }
    // Newer versions were refused above. With 1 to 11 all in the list, what is left to catch here
    // is a negative number.
    if (!IsKnownVersion(*version)) {
        if (error) {
            *error = "the database " + options.path + " has schema version " + std::to_string(*version) +
                     ", which this back end never made";
        }
        return nullptr;
    }
    // Migrate moves this copy forward step by step; it starts at the recorded version, which may
    // already be above the target.
    int reached = *version;
    // Runs before the checkpointer and the group commit exist, so the migrations commit directly
    // on this connection.
    if (!Migrate(*db, target, reached, error)) return nullptr;
    const bool inAFile = !Database::InMemory(options.path);
    std::unique_ptr<Checkpointer> checkpointer;
    // A database in memory has no file to checkpoint. It gets no checkpointer and, further down,
    // no group commit, so both members stay null in impl_.
    if (inAFile) {
        checkpointer = Checkpointer::Start(options.path, *db, {}, error);
        if (!checkpointer) return nullptr;
    }

    std::unique_ptr<Store> store(new Store());
    store->impl_ = std::make_unique<Impl>();
    store->impl_->path = options.path;
    store->impl_->busyTimeoutMs = options.busyTimeoutMs;
    store->impl_->idDigits = std::move(options.idDigits);
    store->impl_->db = std::move(db);
    store->impl_->checkpointer = std::move(checkpointer);
    // The local db was moved from above, so the group commit is built on the database that impl_
    // now owns.
    if (inAFile)
        store->impl_->commits =
            std::make_unique<GroupCommit>(*store->impl_->db, kMostInCommitGroup, kLongestCommitGroup);
    // Callers may supply their own clock; without one the system's is used.
    store->clock_ = options.clock ? std::move(options.clock) : std::make_shared<SystemClock>();
    // The version really reached, which is higher than the target when the database was already
    // past it.
    store->schemaVersion_ = reached;
    return store;
}

// Defined here because destroying impl_ needs the complete Impl, which StoreImpl.h provides.
Store::~Store() = default;

int Store::LatestSchemaVersion() {
    return kLatestSchemaVersion;
}

// Begin and BeginRead differ only in the flag they pass on; true marks the transaction as one for
// reading.
StoreTransaction Store::Begin() {
    return StoreTransaction(*this, false);
}

StoreTransaction Store::BeginRead() {
    return StoreTransaction(*this, true);
}

// The result is empty for an unknown id and also for a failed read. A caller that must tell the
// two apart has to ask the transaction whether it failed.
std::optional<Account> StoreTransaction::FindAccount(std::string_view playerId) {
    if (!Usable()) return std::nullopt;
    Statement select(
        Db(), std::string("SELECT ") + std::string(kAccountColumns) + " FROM accounts WHERE player_id = ?1");
    select.Bind(1, playerId);
    if (select.Step()) return ReadAccount(select);
    if (select.Failed()) Fail(select.Error());
    return std::nullopt;
}

// At most one account can match, since kind and external_id together are the primary key of
// identities.
std::optional<Account> StoreTransaction::FindAccountByIdentity(IdentityKind kind,
                                                               std::string_view externalId) {
    if (!Usable()) return std::nullopt;
    Statement select(Db(), std::string("SELECT ") + std::string(kAccountColumns) +
                               " FROM identities JOIN accounts ON accounts.player_id = identities.player_id"
                               " WHERE kind = ?1 AND external_id = ?2");
    select.Bind(1, ToString(kind)).Bind(2, externalId);
    if (select.Step()) return ReadAccount(select);
    if (select.Failed()) Fail(select.Error());
    return std::nullopt;
}

// Makes the account and links its first identity in the caller's transaction. If the identity was
// linked to another player, it moves to the new one, as LinkIdentity does.
std::optional<Account> StoreTransaction::CreateAccount(IdentityKind kind, std::string_view externalId,
                                                       std::string_view origination) {
    if (!Usable()) return std::nullopt;
    Database& db = Db();
    for (int attempt = 0; attempt < kIdAttempts; ++attempt) {
        // The fields not set here keep their defaults, which stand for the column defaults of the
        // new row, so the account can be returned without reading it back.
        Account account;
        account.playerId = NewId(store_->impl_->idDigits);
        account.entityId = NewId(store_->impl_->idDigits);
        account.createdMs = now_;
        account.origination = std::string(origination);
        Statement insert(db,
                         "INSERT OR IGNORE INTO accounts (player_id, entity_id, created_ms, origination)"
                         " VALUES (?1, ?2, ?3, ?4)");
        // player_id and entity_id are both unique, so a clash of either makes OR IGNORE skip the
        // row without an error, and Changes() is then 0.
        insert.Bind(1, account.playerId).Bind(2, account.entityId).Bind(3, now_).Bind(4, origination);
        if (!insert.Run()) {
            Fail(insert.Error());
            return std::nullopt;
        }
        // Ignored only when a random id was taken already: draw again.
        if (insert.Changes() == 0) continue;
        // Comes after the insert because the identity's row refers to the account's player_id.
        if (!LinkIdentity(account.playerId, kind, externalId)) return std::nullopt;
        return account;
    }
    // Five draws in a row hit taken ids. With random ids this is hardly possible, but a digits
    // function that repeats itself gets here and not into an endless loop.
    Fail("no free account id");
    return std::nullopt;
}

// An identity belongs to one player at a time. Linking one that exists already moves it to
// playerId and renews linked_ms, while its display name, email and credential expiry stay as they
// were.
bool StoreTransaction::LinkIdentity(std::string_view playerId, IdentityKind kind,
                                    std::string_view externalId) {
    if (!Usable()) return false;
    Statement upsert(
        Db(),
        "INSERT INTO identities (kind, external_id, player_id, linked_ms) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT (kind, external_id) DO UPDATE SET player_id = excluded.player_id,"
        " linked_ms = excluded.linked_ms");
    upsert.Bind(1, ToString(kind)).Bind(2, externalId).Bind(3, playerId).Bind(4, now_);
    // Fail is reached only when Run returned false, and its result is then the method's answer.
    return upsert.Run() || Fail(upsert.Error());
}

// Ordered by the time of linking; kind and external id settle equal times, so the order is the
// same on each read.
std::vector<LinkedIdentity> StoreTransaction::Identities(std::string_view playerId) {
    std::vector<LinkedIdentity> identities;
    if (!Usable()) return identities;
    Statement select(Db(),
                     "SELECT kind, external_id, linked_ms, display_name, email, credential_expires_ms"
                     " FROM identities WHERE player_id = ?1 ORDER BY linked_ms, kind, external_id");
    select.Bind(1, playerId);
    while (select.Step()) {
        // A row whose kind has no name in IdentityKindFromName is left out without an error.
        if (auto kind = IdentityKindFromName(select.Text(0))) {
            LinkedIdentity identity{*kind,          select.Text(1), select.Integer(2),
                                    select.Text(3), select.Text(4), {}};
            // NULL leaves the expiry unset, which keeps "no expiry known" apart from time 0.
            if (!select.IsNull(5)) identity.credentialExpiresMs = select.Integer(5);
            identities.push_back(std::move(identity));
        }
    }
    if (select.Failed()) Fail(select.Error());
    return identities;
}

// Returns the login before this one, which is why the account is read ahead of the update. An
// empty result can mean a first login, an unknown player or a failed read.
std::optional<int64_t> StoreTransaction::RecordLogin(std::string_view playerId) {
    const auto account = FindAccount(playerId);
    if (!account) return std::nullopt;
    // No check of its own is needed here: FindAccount returns nothing on an unusable transaction,
    // and the method has ended by then.
    Statement update(Db(), "UPDATE accounts SET last_login_ms = ?1 WHERE player_id = ?2");
    update.Bind(1, now_).Bind(2, playerId);
    if (!update.Run()) Fail(update.Error());
    return account->lastLoginMs;
}

// True means that the statement ran. For an unknown player it changes no row and still returns
// true.
bool StoreTransaction::SetDisplayName(std::string_view playerId, std::string_view displayName) {
    if (!Usable()) return false;
    Statement update(Db(), "UPDATE accounts SET display_name = ?1 WHERE player_id = ?2");
    update.Bind(1, displayName).Bind(2, playerId);
    return update.Run() || Fail(update.Error());
}

// As with SetDisplayName, an unknown player is not reported: no row changes and the result is
// true.
bool StoreTransaction::SetTestUser(std::string_view playerId, bool isTestUser) {
    if (!Usable()) return false;
    Statement update(Db(), "UPDATE accounts SET is_test_user = ?1 WHERE player_id = ?2");
    update.Bind(1, int64_t{isTestUser ? 1 : 0}).Bind(2, playerId);
    return update.Run() || Fail(update.Error());
}

// Serves both credential tables, which share the columns used here. SQL cannot take a table name
// as a bound parameter, so it is joined into the text; it must be a fixed name from the code, as
// the two callers pass, and not come from a request.
std::optional<Credential> StoreTransaction::IssueToken(std::string_view table, std::string_view playerId,
                                                       int64_t lifetimeMs, bool prefixWithPlayer) {
    if (!Usable()) return std::nullopt;
    Database& db = Db();
    // Expired credentials of everyone are of no further use.
    Statement purge(db, "DELETE FROM " + std::string(table) + " WHERE expires_ms <= ?1");
    // The limit matches CheckToken: a credential that expires exactly at now_ is no longer valid
    // there and is deleted here. Once deleted it is simply not found, so CheckToken no longer
    // reports it as expired.
    purge.Bind(1, now_);
    if (!purge.Run()) {
        Fail(purge.Error());
        return std::nullopt;
    }
    Credential credential;
    // 256 random bits: nobody guesses another player's credential.
    credential.token = (prefixWithPlayer ? std::string(playerId) + "-" : std::string()) + RandomHex(32);
    // With now_ at 1000000 and a lifetime of 60000 the credential expires at 1060000: it is valid
    // at 1059999 and no longer at 1060000.
    credential.expiresMs = now_ + lifetimeMs;
    Statement insert(db, "INSERT INTO " + std::string(table) +
                             " (token, player_id, issued_ms, expires_ms) VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, credential.token).Bind(2, playerId).Bind(3, now_).Bind(4, credential.expiresMs);
    if (!insert.Run()) {
        Fail(insert.Error());
        return std::nullopt;
    }
    return credential;
}

std::optional<Credential> StoreTransaction::IssueSessionTicket(std::string_view playerId,
                                                               int64_t lifetimeMs) {
    // A ticket starts with the player's id and a hyphen. CheckToken does not take the id apart
    // again; the player comes from the stored row.
    return IssueToken("session_tickets", playerId, lifetimeMs, true);
}

std::optional<Credential> StoreTransaction::IssueEntityToken(std::string_view playerId, int64_t lifetimeMs) {
    // An entity token has no such prefix and is made of the random digits alone.
    return IssueToken("entity_tokens", playerId, lifetimeMs, false);
}

// The table decides what a token is good for: a session ticket is not found among the entity
// tokens, nor the other way round.
TokenCheck StoreTransaction::CheckToken(std::string_view table, std::string_view token) {
    TokenCheck check;
    // An empty token is answered with the default result, without a query.
    if (!Usable() || token.empty()) return check;
    Statement select(Db(), "SELECT player_id, expires_ms FROM " + std::string(table) + " WHERE token = ?1");
    select.Bind(1, token);
    if (select.Step()) {
        check.state = select.Integer(1) > now_ ? TokenState::Valid : TokenState::Expired;
        // The player is filled in only for a valid token, so a caller that overlooks the state
        // does not get the owner of an expired one.
        if (check.state == TokenState::Valid) check.playerId = select.Text(0);
    } else if (select.Failed()) {
        Fail(select.Error());
    }
    return check;
}

TokenCheck StoreTransaction::CheckSessionTicket(std::string_view ticket) {
    return CheckToken("session_tickets", ticket);
}

TokenCheck StoreTransaction::CheckEntityToken(std::string_view token) {
    return CheckToken("entity_tokens", token);
}

// The first change inserts version 1 and later ones add 1, so the third change gives 3. It has no
// Usable check, because SetUserData and RemoveUserData have made theirs before they call it.
bool StoreTransaction::BumpDataVersion(std::string_view playerId, DataScope scope) {
    Statement bump(Db(),
                   "INSERT INTO data_versions (player_id, scope, version) VALUES (?1, ?2, 1)"
                   " ON CONFLICT (player_id, scope) DO UPDATE SET version = version + 1");
    bump.Bind(1, playerId).Bind(2, ScopeName(scope));
    return bump.Run() || Fail(bump.Error());
}

// Writes the entry and raises the version of its scope. Setting a key to the value it already has
// counts as a change too: the time is renewed and the version rises.
bool StoreTransaction::SetUserData(std::string_view playerId, DataScope scope, std::string_view key,
                                   std::string_view value, std::string_view permission) {
    if (!Usable()) return false;
    Statement upsert(
        Db(),
        "INSERT INTO user_data (player_id, scope, key, value, permission, updated_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (player_id, scope, key) DO UPDATE SET"
        " value = excluded.value, permission = excluded.permission, updated_ms = excluded.updated_ms");
    upsert.Bind(1, playerId)
        .Bind(2, ScopeName(scope))
        .Bind(3, key)
        .Bind(4, value)
        .Bind(5, permission)
        .Bind(6, now_);
    // If the write fails the version is not raised, so it does not announce a change that was not
    // made.
    if (!upsert.Run()) return Fail(upsert.Error());
    return BumpDataVersion(playerId, scope);
}

bool StoreTransaction::RemoveUserData(std::string_view playerId, DataScope scope, std::string_view key) {
    if (!Usable()) return false;
    Statement remove(Db(), "DELETE FROM user_data WHERE player_id = ?1 AND scope = ?2 AND key = ?3");
    remove.Bind(1, playerId).Bind(2, ScopeName(scope)).Bind(3, key);
    if (!remove.Run()) return Fail(remove.Error());
    // Removing a key that does not exist succeeds without raising the version, since the data is
    // the same as before.
    return remove.Changes() == 0 || BumpDataVersion(playerId, scope);
}

// With keys null the whole scope is returned; with an empty list, nothing. Entries come in key
// order and not in the order of the list, a key named twice gives one entry, and one that does not
// exist is simply absent.
std::vector<UserDataEntry> StoreTransaction::UserData(std::string_view playerId, DataScope scope,
                                                      const std::vector<std::string>* keys) {
    std::vector<UserDataEntry> entries;
    if (!Usable()) return entries;
    Statement select(
        Db(),
        "SELECT key, value, permission, updated_ms FROM user_data WHERE player_id = ?1 AND scope = ?2"
        " ORDER BY key");
    select.Bind(1, playerId).Bind(2, ScopeName(scope));
    while (select.Step()) {
        UserDataEntry entry{select.Text(0), select.Text(1), select.Text(2), select.Integer(3)};
        // The filter works on rows already read, so a request for one key still reads the player's
        // whole scope.
        if (keys && std::find(keys->begin(), keys->end(), entry.key) == keys->end()) continue;
        entries.push_back(std::move(entry));
    }
    if (select.Failed()) Fail(select.Error());
    return entries;
}

// 0 means that nothing was ever written in this scope, as BumpDataVersion starts at 1. A failed
// read gives 0 as well.
uint32_t StoreTransaction::DataVersion(std::string_view playerId, DataScope scope) {
    if (!Usable()) return 0;
    Statement select(Db(), "SELECT version FROM data_versions WHERE player_id = ?1 AND scope = ?2");
    select.Bind(1, playerId).Bind(2, ScopeName(scope));
    if (select.Step()) return static_cast<uint32_t>(select.Integer(0));
    if (select.Failed()) Fail(select.Error());
    return 0;
}

std::optional<std::string> StoreTransaction::AddPlayerEvent(std::string_view playerId,
                                                            std::string_view eventName,
                                                            std::string_view bodyJson, int64_t timestampMs) {
    if (!Usable()) return std::nullopt;
    // 16 bytes, so 32 hexadecimal digits. The id is the primary key, and a clash would fail the
    // insert; unlike CreateAccount, nothing is drawn again.
    const std::string eventId = RandomHex(16);
    Statement insert(
        Db(),
        "INSERT INTO player_events (event_id, player_id, event_name, body, timestamp_ms, received_ms)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    // Two times are kept: timestampMs as the caller gives it and now_ as the time of receipt.
    // PlayerEvents sorts by the second, so a wrong time from the caller does not change the order.
    insert.Bind(1, eventId)
        .Bind(2, playerId)
        .Bind(3, eventName)
        .Bind(4, bodyJson)
        .Bind(5, timestampMs)
        .Bind(6, now_);
    if (!insert.Run()) {
        Fail(insert.Error());
        return std::nullopt;
    }
    return eventId;
}

// Events received in the same millisecond are put in the order of their rowid, which is the order
// they were inserted in. A failure part way returns the events read so far, with the error passed
// to Fail.
std::vector<PlayerEvent> StoreTransaction::PlayerEvents(std::string_view playerId) {
    std::vector<PlayerEvent> events;
    if (!Usable()) return events;
    Statement select(
        Db(),
        "SELECT event_id, player_id, event_name, body, timestamp_ms, received_ms FROM player_events"
        " WHERE player_id = ?1 ORDER BY received_ms, rowid");
    select.Bind(1, playerId);
    while (select.Step()) {
        events.push_back({select.Text(0), select.Text(1), select.Text(2), select.Text(3), select.Integer(4),
                          select.Integer(5)});
    }
    if (select.Failed()) Fail(select.Error());
    return events;
}

}  // namespace courtrover::backend
