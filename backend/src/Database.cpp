#include "Database.h"

#include <sqlite3.h>
#include <sys/random.h>

#include <array>
#include <vector>

namespace courtrover::backend {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        Fail();
}

Statement::Statement(Database& db, std::string_view sql) : db_(db.Handle()) {
    auto kept = db.kept_.find(sql);
    if (kept == db.kept_.end()) kept = db.kept_.emplace(std::string(sql), std::vector<sqlite3_stmt*>()).first;
    keptWith_ = &kept->second;
    if (!keptWith_->empty()) {
        statement_ = keptWith_->back();
        keptWith_->pop_back();
        return;
    }
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        Fail();
    }
}

Statement::~Statement() {
    if (!keptWith_ || !statement_) {
        sqlite3_finalize(statement_);
        return;
    }
    // Reset, it holds no read of the transaction and none of the values bound to it.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    keptWith_->push_back(statement_);
}

void Statement::Fail() {
    failed_ = true;
    error_ = sqlite3_errmsg(db_);
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (!failed_ && sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail();
    }
    return *this;
}

Statement& Statement::Bind(int index, int64_t number) {
    if (!failed_ && sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) Fail();
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (!failed_ && sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail();
    return *this;
}

bool Statement::Step() {
    if (failed_) return false;
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail();
    return false;
}

bool Statement::Run() {
    while (Step()) {
    }
    return !failed_;
}

int Statement::Changes() const {
    return sqlite3_changes(db_);
}

std::string Statement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::unique_ptr<Database> Database::Open(const std::string& path, DatabaseAccess access, int busyTimeoutMs,
                                         std::string* error) {
    sqlite3* db = nullptr;
    const int flags = (access == DatabaseAccess::ReadOnly ? SQLITE_OPEN_READONLY
                                                          : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                      SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        if (error)
            *error = "cannot open the database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Database> database(new Database(db));
    sqlite3_busy_timeout(db, busyTimeoutMs);
    std::string problem;
    bool ready = database->Execute("PRAGMA foreign_keys = ON", &problem);
    if (ready && access == DatabaseAccess::ReadWrite && !InMemory(path)) {
        // Readers never wait for the writer; one file is still the whole state. A commit writes its pages
        // to the log without syncing it: once COMMIT has returned, the change is in the operating system's
        // hands, so the back end's process dying (a crash, kill -9) loses nothing it acknowledged, and the
        // file stays consistent whatever happens. Only the machine losing power could take back the last
        // commits before the next checkpoint syncs the log. Syncing every commit (synchronous = FULL) would
        // cost each call a disk flush with the write lock held, for a loss this local server does not guard
        // against.
        ready = database->Execute("PRAGMA journal_mode = WAL", &problem) &&
                database->Execute("PRAGMA synchronous = NORMAL", &problem);
    }
    if (!ready) {
        if (error) *error = "cannot set up the database " + path + ": " + problem;
        return nullptr;
    }
    return database;
}

Database::~Database() {
    for (auto& [sql, statements] : kept_) {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
}

bool Database::Execute(std::string_view sql, std::string* error) {
    char* message = nullptr;
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : LastError();
    sqlite3_free(message);
    return false;
}

std::string Database::LastError() const {
    return sqlite3_errmsg(db_);
}

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> data(bytes);
    // One system call; small requests are never cut short once the generator is seeded.
    if (::getrandom(data.data(), bytes, 0) != static_cast<ssize_t>(bytes)) {
        // SQLite's own generator is seeded from the operating system too.
        sqlite3_randomness(static_cast<int>(bytes), data.data());
    }
    return LowerHex(data);
}

std::string LowerHex(const std::vector<unsigned char>& data) {
    constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string text;
    text.reserve(data.size() * 2);
    for (const unsigned char byte : data) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

namespace {
constexpr int kMostCheckpointPasses = 3;
// A stretch of the log short enough for the writer to copy between two transactions.
constexpr int kShortRestPages = 64;
}  // namespace

std::unique_ptr<Checkpointer> Checkpointer::Start(const std::string& path, Database& writer,
                                                  CheckpointPages pages, std::string* error) {
    auto connection = Database::Open(path, DatabaseAccess::ReadWrite, 0, error);
    if (!connection) return nullptr;
    return std::unique_ptr<Checkpointer>(new Checkpointer(std::move(connection), writer, pages));
}

Checkpointer::Checkpointer(std::unique_ptr<Database> connection, Database& writer, CheckpointPages pages)
    : connection_(std::move(connection)), writer_(writer), pages_(pages) {
    thread_ = std::thread([this] { Run(); });
    // In place of the writer's own checkpoints at the end of a commit.
    sqlite3_wal_hook(writer_.Handle(), &Checkpointer::Committed, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(writer_.Handle(), nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

int Checkpointer::Committed(void* self, sqlite3*, const char*, int pagesInLog) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    checkpointer.pagesInLog_ = pagesInLog;
    if (pagesInLog >= checkpointer.pages_.most) checkpointer.restDue_ = true;
    // Shorter than what was copied: the log has started again from its beginning.
    if (pagesInLog < checkpointer.copiedThrough_) checkpointer.copiedThrough_ = 0;
    if (pagesInLog - checkpointer.copiedThrough_ < checkpointer.pages_.checkpoint) return SQLITE_OK;
    {
        std::lock_guard lock(checkpointer.mutex_);
        checkpointer.due_ = true;
    }
    checkpointer.wake_.notify_one();
    return SQLITE_OK;
}

void Checkpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // While the writer is to copy the rest, a pass here would only keep it from doing so.
        wake_.wait(lock, [this] { return (due_ && !restDue_) || stopping_; });
        if (stopping_) return;
        due_ = false;
        lock.unlock();
        CopyInPasses();
        lock.lock();
    }
}

void Checkpointer::CopyInPasses() {
    const std::lock_guard passes(pass_);
    // Each pass copies what the writer added during the one before, a shorter stretch each time.
    int inLog = 0;
    int copied = 0;
    for (int pass = 0; pass < kMostCheckpointPasses; ++pass) {
        const int copiedBefore = copied;
        if (sqlite3_wal_checkpoint_v2(connection_->Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &inLog,
                                      &copied) != SQLITE_OK ||
            copied - copiedBefore < kShortRestPages)
            break;
    }
    copiedThrough_ = copied;
    if (inLog >= pages_.restart) restDue_ = true;
}

void Checkpointer::FinishOnWriter() {
    if (!restDue_) return;
    if (pagesInLog_ >= pages_.most) {
        const std::lock_guard passes(pass_);
        if (sqlite3_wal_checkpoint_v2(writer_.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr) == SQLITE_OK)
            restDue_ = false;
        return;
    }
    // Tried again after the next transaction when a pass of the checkpointer's own is still running. A
    // rest that a reader still needs is left to the next checkpoint.
    if (sqlite3_wal_checkpoint_v2(writer_.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
        SQLITE_BUSY)
        restDue_ = false;
}

}  // namespace courtrover::backend
