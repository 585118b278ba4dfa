/*
 * Drives the account and player data store through its public interface and checks what each
 * transaction leaves behind for the next one. Most tests follow one path: open a store, begin a
 * transaction, make changes, commit or drop it, then look through a fresh transaction. A write
 * transaction holds the write lock until it ends, so tests close a scope or commit before they
 * begin the next writer, except where waiting for the lock is the point. Tests of migration, logs
 * and locks use a temporary file, and a few reach past the store to SQLite or the file system to
 * alter or measure it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "TemporaryFile.h"
#include "backend/Store.h"

namespace backend = courtrover::backend;
using backend::DataScope;
using backend::IdentityKind;
using backend::TokenState;
using backendtest::TemporaryFile;

namespace {

// GoogleTest builds a new fixture object for each test, so no test inherits a clock setting or a
// store from another.
class StoreFixture : public testing::Test {
protected:
    // Shared with every store a test opens through the fixture, so setting it moves the time by
    // which they judge expiry. Time stands still unless a test sets it, which is why times can be
    // compared exactly.
    std::shared_ptr<backend::ManualClock> clock = std::make_shared<backend::ManualClock>();

    // The default version of -1 asks for the latest schema; a positive number stops the migration
    // there, which is how tests get an older database. On failure this records the error but still
    // returns the null pointer, so a test that goes on to use the store guards it with an ASSERT.
    std::unique_ptr<backend::Store> Open(const std::string& path = ":memory:", int version = -1,
                                         int busyTimeoutMs = 5000) {
        std::string error;
        auto store = backend::Store::Open({path, clock, version, busyTimeoutMs}, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    // The player id of a new account of that custom id, committed.
    static std::string CommittedAccount(backend::Store& store, const std::string& customId) {
        // If the account can't be created, the && skips the commit and the result is an empty
        // string. If only the commit fails, the id still comes back and the failed expectation is
        // the sole sign of it.
        auto transaction = store.Begin();
        const auto account = transaction.CreateAccount(IdentityKind::CustomId, customId, "CustomId");
        EXPECT_TRUE(account && transaction.Commit()) << transaction.Error();
        return account ? account->playerId : std::string();
    }
};

TEST_F(StoreFixture, ChangesBecomeVisibleAtCommitOnly) {
    auto store = Open();
    std::string kept;
    {
        auto transaction = store->Begin();
        kept = transaction.CreateAccount(IdentityKind::CustomId, "kept", "CustomId")->playerId;
        EXPECT_TRUE(transaction.Commit());
    }
    {
        // Leaves its scope without a commit, which rolls back both steps although each reported
        // success. The scope also has to end before the next Begin, because an open write
        // transaction keeps the lock.
        auto abandoned = store->Begin();
        ASSERT_TRUE(abandoned.CreateAccount(IdentityKind::CustomId, "abandoned", "CustomId"));
        EXPECT_TRUE(abandoned.SetUserData(kept, DataScope::User, "Options", "{}"));
    }
    auto reader = store->Begin();
    EXPECT_TRUE(reader.FindAccountByIdentity(IdentityKind::CustomId, "kept"));
    EXPECT_FALSE(reader.FindAccountByIdentity(IdentityKind::CustomId, "abandoned"));
    EXPECT_TRUE(reader.UserData(kept, DataScope::User).empty());
    // Version 0 means the scope was never written. The rollback must undo the version count
    // together with the entry, or a caller comparing versions would look for a change that does
    // not exist.
    EXPECT_EQ(reader.DataVersion(kept, DataScope::User), 0u);
}

TEST_F(StoreFixture, AFailedStepUndoesTheWholeTransaction) {
    auto store = Open();
    auto transaction = store->Begin();
    const auto account = transaction.CreateAccount(IdentityKind::AndroidDevice, "device", "Android");
    ASSERT_TRUE(account);
    // Data for an account that does not exist breaks a foreign key.
    EXPECT_FALSE(transaction.SetUserData("NOBODY", DataScope::User, "Key", "1"));
    EXPECT_TRUE(transaction.Failed());
    EXPECT_FALSE(transaction.Error().empty());
    // The account does exist inside this transaction, so the same call would succeed on its own;
    // it is refused purely because an earlier step failed. A caller may therefore run several
    // steps and check the outcome once, at Commit.
    EXPECT_FALSE(transaction.SetUserData(account->playerId, DataScope::User, "Key", "1"))
        << "later steps do nothing";
    EXPECT_FALSE(transaction.Commit());

    auto reader = store->Begin();
    EXPECT_FALSE(reader.FindAccount(account->playerId));
}

TEST_F(StoreFixture, AccountsGetDistinctIdsAndMayMoveIdentities) {
    auto store = Open();
    auto transaction = store->Begin();
    const auto first = transaction.CreateAccount(IdentityKind::AndroidDevice, "device-1", "Android");
    const auto second = transaction.CreateAccount(IdentityKind::CustomId, "custom-1", "CustomId");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->playerId, second->playerId);
    EXPECT_EQ(first->playerId.size(), 16u);
    EXPECT_NE(first->entityId, first->playerId);

    // Linking an identity that another account already holds moves it instead of failing.
    // Afterwards the second account has two identities and the first has none, yet the first still
    // exists, as the logins recorded below show.
    EXPECT_TRUE(transaction.LinkIdentity(second->playerId, IdentityKind::AndroidDevice, "device-1"));
    EXPECT_EQ(transaction.FindAccountByIdentity(IdentityKind::AndroidDevice, "device-1")->playerId,
              second->playerId);
    EXPECT_TRUE(transaction.Identities(first->playerId).empty());
    EXPECT_EQ(transaction.Identities(second->playerId).size(), 2u);
    EXPECT_FALSE(transaction.FindAccountByIdentity(IdentityKind::IosDevice, "device-1")) << "kinds are apart";

    // The result is the time of the previous login, not of this one: empty on the first call, and
    // on the second the time the first call stored. That equals the present time here because the
    // clock has not moved in between.
    EXPECT_FALSE(transaction.RecordLogin(first->playerId)) << "no login before the first";
    EXPECT_EQ(transaction.RecordLogin(first->playerId), clock->NowMilliseconds());
}

TEST_F(StoreFixture, CredentialsExpireByTheStoreClock) {
    auto store = Open();
    std::string playerId, ticket, token;
    {
        auto transaction = store->Begin();
        playerId = transaction.CreateAccount(IdentityKind::CustomId, "player", "CustomId")->playerId;
        // Lifetimes are in milliseconds: the ticket lasts 1 second and the entity token 5, so
        // there is a span in which one has expired and the other has not.
        ticket = transaction.IssueSessionTicket(playerId, 1000)->token;
        token = transaction.IssueEntityToken(playerId, 5000)->token;
        ASSERT_TRUE(transaction.Commit());
    }
    // A session ticket carries its player's id in front: 16 characters of id, a dash and 64 more
    // make 81. An entity token has the 64 characters alone and does not show whose it is.
    EXPECT_TRUE(ticket.starts_with(playerId + "-"));
    EXPECT_EQ(ticket.size(), playerId.size() + 1 + 64);
    EXPECT_EQ(token.size(), 64u);

    // Takes an offset in seconds from the time at which the credentials were issued, so the base
    // number must equal the fixture clock's starting time. The clock is set absolutely, so calls
    // do not add up: check(4.0) after check(1.0) means second 4, not 5. The transaction ends on
    // return, leaving the lock free for the next call.
    const auto check = [&](double atSeconds) {
        clock->Set(1767225600000LL + static_cast<int64_t>(atSeconds * 1000));
        auto transaction = store->Begin();
        return std::pair(transaction.CheckSessionTicket(ticket), transaction.CheckEntityToken(token));
    };
    // The end of the lifetime is exclusive. With 1000 ms, the ticket is valid 999 ms after issue
    // and expired at exactly 1000 ms; the token likewise turns at exactly 5000 ms.
    auto [ticketSoon, tokenSoon] = check(0.999);
    EXPECT_EQ(ticketSoon.state, TokenState::Valid);
    EXPECT_EQ(ticketSoon.playerId, playerId);
    EXPECT_EQ(check(1.0).first.state, TokenState::Expired);
    EXPECT_EQ(check(4.0).second.state, TokenState::Valid);
    EXPECT_EQ(check(5.0).second.state, TokenState::Expired);

    // The clock still stands at second 5 from the last check, so both earlier credentials have
    // expired when the new ticket is issued below.
    auto transaction = store->Begin();
    EXPECT_EQ(transaction.CheckSessionTicket("made-up").state, TokenState::Unknown);
    EXPECT_EQ(transaction.CheckSessionTicket("").state, TokenState::Unknown);
    // Issuing clears out what has expired.
    ASSERT_TRUE(transaction.IssueSessionTicket(playerId, 1000));
    // The same ticket was reported Expired before. Once its record is cleared it can't be told
    // from one that was never issued, so callers can't rely on Expired lasting.
    EXPECT_EQ(transaction.CheckSessionTicket(ticket).state, TokenState::Unknown);
}

TEST_F(StoreFixture, UserDataKeepsAVersionPerScope) {
    auto store = Open();
    auto transaction = store->Begin();
    const std::string id = transaction.CreateAccount(IdentityKind::CustomId, "player", "CustomId")->playerId;
    // Each write raises the version of its scope by one, whether it adds a key or replaces a
    // value: Team makes 1, Season 2, Team again 3. Removing an absent key succeeds and leaves it
    // at 3, and the User scope stays at 0 throughout.
    EXPECT_TRUE(transaction.SetUserData(id, DataScope::ReadOnly, "Team", R"({"Players":[]})"));
    EXPECT_TRUE(transaction.SetUserData(id, DataScope::ReadOnly, "Season", "{}", "Public"));
    EXPECT_TRUE(transaction.SetUserData(id, DataScope::ReadOnly, "Team", R"({"Players":[1]})"));
    EXPECT_TRUE(transaction.RemoveUserData(id, DataScope::ReadOnly, "Absent"));
    EXPECT_EQ(transaction.DataVersion(id, DataScope::ReadOnly), 3u) << "removing nothing changes nothing";
    EXPECT_EQ(transaction.DataVersion(id, DataScope::User), 0u);

    // The optional pointer limits the result to the listed keys; without it every key of the scope
    // is returned.
    const std::vector<std::string> onlyTeam = {"Team"};
    const auto team = transaction.UserData(id, DataScope::ReadOnly, &onlyTeam);
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0].value, R"({"Players":[1]})");
    // Private is what an entry gets when no permission is passed. The Public given to Season
    // belongs to that entry alone and does not spread over the scope.
    EXPECT_EQ(team[0].permission, "Private");
    EXPECT_EQ(transaction.UserData(id, DataScope::ReadOnly).size(), 2u);
    EXPECT_TRUE(transaction.UserData(id, DataScope::User).empty());
}

TEST_F(StoreFixture, AnEmptyFileGetsTheWholeSchema) {
    // Declared before the store and so destroyed after it, since locals go in reverse order. The
    // other file tests keep the same order.
    TemporaryFile file("empty.db");
    // Creates the file with zero bytes, which SQLite accepts as an empty database. The store thus
    // meets a file that exists but holds no tables, and has to run every migration step.
    std::ofstream(file.Path()).close();
    auto store = Open(file.Path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->SchemaVersion(), backend::Store::LatestSchemaVersion());
    auto transaction = store->Begin();
    const auto account = transaction.CreateAccount(IdentityKind::CustomId, "player", "CustomId");
    ASSERT_TRUE(account);
    EXPECT_TRUE(transaction.AddPlayerEvent(account->playerId, "player_test", "{}", 0));
    EXPECT_TRUE(transaction.Commit());
}

TEST_F(StoreFixture, AnOlderSchemaIsMigratedWithItsData) {
    TemporaryFile file("old.db");
    std::string playerId;
    {
        // The inner scope closes this store before the file is opened again, so the migration
        // starts from what was really written to the file.
        auto old = Open(file.Path(), 1);
        ASSERT_TRUE(old);
        EXPECT_EQ(old->SchemaVersion(), 1);
        auto transaction = old->Begin();
        playerId = transaction.CreateAccount(IdentityKind::AndroidDevice, "device", "Android")->playerId;
        ASSERT_TRUE(transaction.Commit());
        // The player data tables come with the next version.
        EXPECT_FALSE(old->Begin().SetUserData(playerId, DataScope::User, "Key", "1"));
    }
    auto migrated = Open(file.Path());
    ASSERT_TRUE(migrated);
    EXPECT_EQ(migrated->SchemaVersion(), backend::Store::LatestSchemaVersion());
    auto transaction = migrated->Begin();
    EXPECT_EQ(transaction.FindAccountByIdentity(IdentityKind::AndroidDevice, "device")->playerId, playerId);
    EXPECT_TRUE(transaction.SetUserData(playerId, DataScope::User, "Key", "1"));
    EXPECT_TRUE(transaction.Commit());

    // Opening again finds nothing left to do and keeps everything.
    migrated.reset();
    auto reopened = Open(file.Path());
    EXPECT_EQ(reopened->Begin().UserData(playerId, DataScope::User).size(), 1u);
}

// A database at a version no step of the list moves to was not made by this back end: migrating it would
// run steps against a schema they were not written for.
TEST_F(StoreFixture, ADatabaseOnlyEverIsAtAVersionTheListMovesTo) {
    // Each case writes a version into a real database of this store, one below and one above the
    // range the migration list covers, and names a part of the message expected for it.
    const struct {
        int recorded;
        const char* problem;
    } cases[] = {
        {-1, "has schema version -1, which this back end never made"},
        {backend::Store::LatestSchemaVersion() + 1, "newer than this back end knows"},
    };
    for (const auto& c : cases) {
        TemporaryFile file("foreign.db");
        // The store returned here is a temporary, destroyed at the end of this statement, so the
        // direct connection opened next has the file to itself.
        ASSERT_TRUE(Open(file.Path(), 1));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.Path().c_str(), &db), SQLITE_OK);
        const std::string update = "UPDATE schema_version SET version = " + std::to_string(c.recorded);
        EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        std::string error;
        // The -1 passed here requests the latest schema, whereas the -1 in the first case is a
        // version recorded inside the database; only the latter is refused. Store::Open is called
        // directly because the fixture's Open would count the expected null as a test failure.
        EXPECT_FALSE(backend::Store::Open({file.Path(), clock, -1, 5000}, &error)) << c.recorded;
        EXPECT_THAT(error, testing::HasSubstr(c.problem));
    }
    // The database itself is fine here; it is the requested version that lies one past the end of
    // the list.
    const int beyond = backend::Store::LatestSchemaVersion() + 1;
    std::string error;
    EXPECT_FALSE(backend::Store::Open({":memory:", clock, beyond, 5000}, &error));
    EXPECT_EQ(error, "no schema version " + std::to_string(beyond) + " exists");
}

// How many of the economy's tables the database file holds, as another program reading it sees them.
int EconomyTablesIn(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    // Stays -1 if opening, preparing or stepping fails, so an error can't pass for "no tables" (0)
    // or for the full set.
    int found = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('balances', "
                           "'inventory', 'used_receipts', 'purchases', 'purchase_results', "
                           "'pending_purchase_failures', 'offers', 'function_replies')",
                           -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW)
        found = sqlite3_column_int(count, 0);
    // Both calls run on every path. SQLite ignores a null statement or handle, and a failed open
    // may still hand out a connection that has to be closed.
    sqlite3_finalize(count);
    sqlite3_close(db);
    return found;
}
// Must equal the number of names listed in the query above; a new economy table has to be added in
// both places.
constexpr int kEconomyTables = 8;

// A store of the schema before the statistics (credentials indexed by expiry) gets the statistics and
// avatar tables, and the economy's.
TEST_F(StoreFixture, TheStatisticsTablesJoinAStoreOfTheCredentialsSchema) {
    TemporaryFile file("schema3.db");
    std::string playerId;
    std::string ticket;
    {
        // Opened at version 3, the store accepts accounts and tickets but refuses a statistic,
        // since that table does not exist yet. The refusal comes from a separate transaction, so
        // it can't spoil the data already committed.
        auto old = Open(file.Path(), 3);
        ASSERT_TRUE(old);
        auto transaction = old->Begin();
        playerId = transaction.CreateAccount(IdentityKind::CustomId, "player", "CustomId")->playerId;
        ticket = transaction.IssueSessionTicket(playerId, 60'000)->token;
        ASSERT_TRUE(transaction.Commit());
        EXPECT_FALSE(old->Begin().SetStatistic(playerId, "XP", 0, 10));
    }
    EXPECT_EQ(EconomyTablesIn(file.Path()), 0);
    auto migrated = Open(file.Path());
    ASSERT_TRUE(migrated);
    EXPECT_EQ(migrated->SchemaVersion(), backend::Store::LatestSchemaVersion());
    EXPECT_EQ(EconomyTablesIn(file.Path()), kEconomyTables);
    auto transaction = migrated->Begin();
    EXPECT_EQ(transaction.CheckSessionTicket(ticket).state, TokenState::Valid);
    EXPECT_TRUE(transaction.SetStatistic(playerId, "XP", 0, 10));
    EXPECT_TRUE(transaction.SetAvatarUrl(playerId, "https://avatars.test/a.png"));
    EXPECT_TRUE(transaction.Commit());
    EXPECT_EQ(migrated->BeginRead().Statistic(playerId, "XP", 0), 10);
}

// A store of the statistics schema keeps its statistics and avatars and gets the economy's tables.
TEST_F(StoreFixture, TheEconomyTablesJoinAStoreOfTheStatisticsSchema) {
    TemporaryFile file("schema4.db");
    std::string playerId;
    std::string ticket;
    {
        // One schema version later than in the test before: statistics and avatars are already
        // accepted, while the count of economy tables is still 0.
        auto old = Open(file.Path(), 4);
        ASSERT_TRUE(old);
        EXPECT_EQ(old->SchemaVersion(), 4);
        auto transaction = old->Begin();
        playerId = transaction.CreateAccount(IdentityKind::CustomId, "player", "CustomId")->playerId;
        ticket = transaction.IssueSessionTicket(playerId, 60'000)->token;
        ASSERT_TRUE(transaction.SetStatistic(playerId, "XP", 0, 10));
        ASSERT_TRUE(transaction.SetAvatarUrl(playerId, "https://avatars.test/a.png"));
        ASSERT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(EconomyTablesIn(file.Path()), 0);
    auto migrated = Open(file.Path());
    ASSERT_TRUE(migrated);
    EXPECT_EQ(migrated->SchemaVersion(), backend::Store::LatestSchemaVersion());
    EXPECT_EQ(EconomyTablesIn(file.Path()), kEconomyTables);
    // Nothing is written after the migration, so these values can only be the ones stored under
    // the old schema. The ticket is still valid because the clock has not moved.
    auto reader = migrated->BeginRead();
    EXPECT_EQ(reader.CheckSessionTicket(ticket).state, TokenState::Valid);
    EXPECT_EQ(reader.Statistic(playerId, "XP", 0), 10);
    EXPECT_EQ(reader.AvatarUrl(playerId), "https://avatars.test/a.png");
}

TEST_F(StoreFixture, TransactionsFromManyThreadsTakeTurns) {
    TemporaryFile file("threads.db");
    auto store = Open(file.Path());
    constexpr int kThreads = 8;
    constexpr int kAccountsEach = 10;
    std::vector<std::thread> threads;
    // One list per thread, sized before any thread starts. Each thread appends to its own list
    // only and the outer vector never grows, so no mutex is needed.
    std::vector<std::vector<std::string>> created(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop changes it while threads run. The rest
        // is captured by reference and stays alive, as the threads are joined before the function
        // ends.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kAccountsEach; ++i) {
                auto transaction = store->Begin();
                const std::string id = "device-" + std::to_string(t) + "-" + std::to_string(i);
                // An id is recorded only after its commit succeeded, so any failed step shows up
                // as a missing id in the count below.
                if (auto account = transaction.CreateAccount(IdentityKind::AndroidDevice, id, "Android");
                    account &&
                    transaction.SetUserData(account->playerId, DataScope::User, "N", std::to_string(i)) &&
                    transaction.Commit()) {
                    created[t].push_back(account->playerId);
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();

    std::set<std::string> distinct;
    for (const auto& ids : created)
        distinct.insert(ids.begin(), ids.end());
    // 8 threads with 10 accounts each must give 80 ids; a failed transaction or an id handed out
    // twice would lower the number.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kAccountsEach));
    auto transaction = store->Begin();
    // Each account had a single write in this scope, so a version other than 1 would mean a lost
    // or doubled update.
    for (const std::string& id : distinct)
        EXPECT_EQ(transaction.DataVersion(id, DataScope::User), 1u);
}

// The store in memory, as tests keep it, and in a file (write-ahead log), as a database file is kept.
enum class Kept { InMemory, InAFile };

// Supplies the last part of the test's name, so a failure tells which kind of store it happened
// in. GoogleTest requires these names to be unique and free of spaces and punctuation.
std::string KeptName(const testing::TestParamInfo<Kept>& info) {
    return info.param == Kept::InAFile ? "InAFile" : "InMemory";
}

// Runs each of its tests once per kind of store, for behaviour that must be the same in memory and
// in a file.
class StoreKept : public StoreFixture, public testing::WithParamInterface<Kept> {
protected:
    std::unique_ptr<backend::Store> OpenKept(int busyTimeoutMs = 5000) {
        return Open(GetParam() == Kept::InAFile ? file.Path() : ":memory:", -1, busyTimeoutMs);
    }
    // A member rather than a local, so it outlives every store and transaction a test body
    // creates. It is constructed for the in-memory runs too, where its path goes unused.
    TemporaryFile file{"kept.db"};
};

TEST_P(StoreKept, AReadTransactionSeesCommittedStateAndChangesNothing) {
    auto store = OpenKept();
    std::string playerId;
    {
        auto writer = store->Begin();
        playerId = writer.CreateAccount(IdentityKind::CustomId, "player", "CustomId")->playerId;
        ASSERT_TRUE(writer.SetUserData(playerId, DataScope::User, "Key", "committed"));
        ASSERT_TRUE(writer.Commit());
    }
    {
        auto reader = store->BeginRead();
        EXPECT_TRUE(reader.ReadOnly());
        ASSERT_EQ(reader.UserData(playerId, DataScope::User).size(), 1u);
        // The refused write also marks the read transaction as failed, so its commit reports
        // false. A read transaction without such an attempt commits successfully, as a later test
        // shows.
        EXPECT_FALSE(reader.SetUserData(playerId, DataScope::User, "Key", "changed"));
        EXPECT_TRUE(reader.Failed());
        EXPECT_FALSE(reader.Commit());
    }
    auto writer = store->Begin();
    EXPECT_EQ(writer.UserData(playerId, DataScope::User).at(0).value, "committed");
    EXPECT_TRUE(writer.SetUserData(playerId, DataScope::User, "Key", "changed"))
        << "the connection a read used writes again";
}

// A write transaction holds the write lock; whoever else wants it waits out the busy timeout and fails.
TEST_P(StoreKept, AWriterWaitsForTheWriteLockOnlyUntilTheBusyTimeout) {
    auto store = OpenKept(200);
    // The lock is taken by Begin itself, before any change is made, so a transaction that only
    // looks at data blocks other writers as well. BeginRead exists for that use.
    auto holder = store->Begin();
    ASSERT_FALSE(holder.Failed());
    const auto started = std::chrono::steady_clock::now();
    // Runs on the thread that owns the holder, which therefore can't commit in the meantime: the
    // wait has to run its full 200 ms. The check asks for only 150 to leave room for timer
    // inaccuracy.
    auto second = store->Begin();
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
    EXPECT_TRUE(second.Failed());
    EXPECT_THAT(second.Error(), testing::HasSubstr("busy"));
    // Steps on a transaction that never got the lock return their empty results, and a ticket
    // check answers Unknown. That answer alone doesn't prove a ticket bad; Failed tells the two
    // apart.
    EXPECT_FALSE(second.CreateAccount(IdentityKind::CustomId, "late", "CustomId"));
    EXPECT_EQ(second.CheckSessionTicket("any").state, TokenState::Unknown);
    EXPECT_FALSE(second.Commit());
    ASSERT_TRUE(holder.CreateAccount(IdentityKind::CustomId, "first", "CustomId"));
    EXPECT_TRUE(holder.Commit());
}

// Two tests with two kinds of store make four runs.
INSTANTIATE_TEST_SUITE_P(Stores, StoreKept, testing::Values(Kept::InMemory, Kept::InAFile), KeptName);

// With a write-ahead log, a reader never waits for the writer, not even on the writer's own thread, and
// sees only what was committed.
TEST_F(StoreFixture, ReadsOfAFileStoreDoNotWaitForTheWriteLock) {
    TemporaryFile file("readers.db");
    auto store = Open(file.Path(), -1, 200);
    std::string playerId;
    {
        auto writer = store->Begin();
        playerId = writer.CreateAccount(IdentityKind::CustomId, "player", "CustomId")->playerId;
        ASSERT_TRUE(writer.Commit());
    }
    auto writer = store->Begin();
    ASSERT_TRUE(writer.SetUserData(playerId, DataScope::User, "Key", "not yet committed"));
    {
        auto reader = store->BeginRead();
        EXPECT_TRUE(reader.FindAccount(playerId));
        // An empty result could also come from a failed read, so the Failed check below is what
        // proves that the reader looked and found nothing committed.
        EXPECT_TRUE(reader.UserData(playerId, DataScope::User).empty());
        EXPECT_FALSE(reader.Failed()) << reader.Error();
        EXPECT_TRUE(reader.Commit());
    }
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(store->BeginRead().UserData(playerId, DataScope::User).size(), 1u);
}

// Write transactions that wait for the lock while one commits join its commit. Each still stands alone: a
// commit returns only once its change is there for every other connection, also while a later member holds
// the group open; one rolled back and one with a failed step leave nothing of theirs; the rest commit.
TEST_F(StoreFixture, TransactionsCommittedTogetherEachCommitOrFailAlone) {
    TemporaryFile file("grouped.db");
    auto store = Open(file.Path());
    const std::string playerId = CommittedAccount(*store, "player");
    const auto set = [&](backend::StoreTransaction& transaction, const std::string& key) {
        return transaction.SetUserData(playerId, DataScope::User, key, "1");
    };
    // Each flag starts at the opposite of its expected value, so a member that never ran fails the
    // test. The threads write them without a lock, and they are read only after the joins.
    bool firstCommitted = false;
    bool firstSeen = false;
    bool failedCommitted = true;
    bool lastCommitted = false;
    const std::vector<std::function<void()>> members = {
        [&] {
            auto first = store->Begin();
            set(first, "First");
            firstCommitted = first.Commit();
            const std::vector<std::string> keys{"First"};
            // Reads through a separate transaction right after Commit returns, while the next
            // member may still be sleeping with the group open. If Commit answered early, this
            // would find no entry.
            firstSeen = store->BeginRead().UserData(playerId, DataScope::User, &keys).size() == 1;
        },
        [&] {
            auto last = store->Begin();
            set(last, "Last");
            // Holds the group open a while: the first member's commit must wait for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            lastCommitted = last.Commit();
        },
        [&] {
            // Ends without a commit, so its change must be rolled back without taking the other
            // members' changes along.
            auto undone = store->Begin();
            set(undone, "Undone");
        },
        [&] {
            // Its first write succeeds and the second breaks the transaction, so BeforeTheFailure
            // has to vanish too.
            auto failed = store->Begin();
            set(failed, "BeforeTheFailure");
            failed.SetUserData("no such player", DataScope::User, "Broken", "1");
            failedCommitted = failed.Commit();
        },
    };
    std::vector<std::thread> waiting;
    {
        // They wait for the lock in this order while it is held.
        auto holder = store->Begin();
        // The 20 ms pauses let each thread reach the lock before the next one starts. The first
        // waits about 80 ms in all, far below the 5000 ms busy timeout. The holder then leaves its
        // scope uncommitted, which frees the lock and changes nothing.
        for (const auto& member : members) {
            waiting.emplace_back(member);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    for (auto& thread : waiting)
        thread.join();

    EXPECT_TRUE(firstCommitted);
    EXPECT_TRUE(firstSeen) << "answered committed before it was";
    EXPECT_FALSE(failedCommitted);
    EXPECT_TRUE(lastCommitted);
    std::vector<std::string> stored;
    for (const auto& entry : store->BeginRead().UserData(playerId, DataScope::User))
        stored.push_back(entry.key);
    // Undone and BeforeTheFailure must both be missing: being in a group with successful members
    // does not commit them.
    EXPECT_THAT(stored, testing::ElementsAre("First", "Last"));
}

// Steady writing never lets a checkpoint beside it copy the whole log; the log must start again from its
// beginning all the same, or its file grows with every commit.
TEST_F(StoreFixture, TheLogOfAFileStoreStaysBoundedUnderSteadyWriting) {
    TemporaryFile file("bounded.db");
    auto store = Open(file.Path());
    const std::string playerId = CommittedAccount(*store, "writer");
    // Some 100 MB of events, three times the log's length at which it starts again.
    constexpr int kEvents = 6000;
    // The quotes make the body a JSON string of 16,386 bytes; 6000 of them come to 98,316,000
    // bytes, the limit the log is held to below.
    const std::string body = "\"" + std::string(16 * 1024, 'x') + "\"";
    // One commit per event, because it is the run of many commits that would make the log grow.
    for (int i = 0; i < kEvents; ++i) {
        auto transaction = store->Begin();
        ASSERT_TRUE(transaction.AddPlayerEvent(playerId, "filler", body, 0));
        ASSERT_TRUE(transaction.Commit()) << transaction.Error();
    }
    // Written on without starting again, the log would hold every event (twice that, with the index).
    EXPECT_LT(std::filesystem::file_size(file.Path() + "-wal"),
              static_cast<uintmax_t>(kEvents) * body.size());
}

// Another process holding the file's write lock: a write transaction fails after the busy timeout, reads
// go on.
TEST_F(StoreFixture, AnotherConnectionsWriteLockFailsWritesAfterTheBusyTimeout) {
    TemporaryFile file("locked.db");
    auto store = Open(file.Path(), -1, 200);
    // A second store on the same path stands in for the other process, as it shares no
    // transactions with the first. It is opened before the lock is taken, so opening does not have
    // to wait.
    auto other = Open(file.Path());
    auto holder = other->Begin();
    ASSERT_TRUE(holder.CreateAccount(IdentityKind::CustomId, "other", "CustomId"));

    auto writer = store->Begin();
    EXPECT_TRUE(writer.Failed());
    EXPECT_FALSE(writer.Commit());
    auto reader = store->BeginRead();
    // The other store's account is not committed, so it must not be visible; the check after it
    // confirms that the read itself worked despite the foreign lock.
    EXPECT_FALSE(reader.FindAccountByIdentity(IdentityKind::CustomId, "other"));
    EXPECT_FALSE(reader.Failed()) << reader.Error();
}

}  // namespace
