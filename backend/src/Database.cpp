#include "Database.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <vector>

namespace courtrover::backend {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        Fail();
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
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
        // Readers never wait for the writer; one file is still the whole state.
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
    std::ifstream source("/dev/urandom", std::ios::binary);
    if (!source.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(bytes))) {
        // SQLite's own generator is seeded from the operating system too.
        sqlite3_randomness(static_cast<int>(bytes), data.data());
    }
    constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string text;
    text.reserve(bytes * 2);
    for (const unsigned char byte : data) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

}  // namespace courtrover::backend
