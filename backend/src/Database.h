#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace courtrover::backend {

// One prepared statement. Values are bound by position (1-based), never spliced into the SQL text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, int64_t number);
    Statement& BindNull(int index);
    Statement& Bind(int index, const std::optional<int64_t>& number) {
        return number ? Bind(index, *number) : BindNull(index);
    }

    // The next row: true while there is one. Check Failed() after it answers false.
    bool Step();
    // Steps to the end; false on an error.
    bool Run();
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // Rows the last Run changed.
    int Changes() const;

    std::string Text(int column) const;
    int64_t Integer(int column) const;
    bool IsNull(int column) const;

private:
    void Fail();

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
    std::string error_;
};

// Whether a connection may change the database. A read-only connection refuses every change, so a read
// transaction cannot write by mistake.
enum class DatabaseAccess { ReadWrite, ReadOnly };

class Database {
public:
    // Serialized threading mode and foreign keys on. A read-write connection to a file also puts the file
    // in write-ahead-log mode (kept in the file), where readers never wait for the writer. A statement that
    // finds the database locked by another connection retries for up to `busyTimeoutMs`, then fails.
    static std::unique_ptr<Database> Open(const std::string& path, DatabaseAccess access, int busyTimeoutMs,
                                          std::string* error);
    // The database lives in this connection only (":memory:"): no second connection can see it.
    static bool InMemory(const std::string& path) { return path.empty() || path == ":memory:"; }
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // SQL without parameters (the schema, transaction control).
    bool Execute(std::string_view sql, std::string* error = nullptr);
    sqlite3* Handle() const { return db_; }
    std::string LastError() const;

private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

// Random bytes from the operating system, written as lower-case hexadecimal (two digits a byte).
std::string RandomHex(size_t bytes);

}  // namespace courtrover::backend
