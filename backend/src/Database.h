#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace courtrover::backend {

class Database;

// One prepared statement. Values are bound by position (1-based), never spliced into the SQL text.
class Statement {
public:
    // Prepared for this use only.
    Statement(sqlite3* db, std::string_view sql);
    // Taken from the connection's statements of the same text, prepared once and kept: a call's statements
    // cost no parsing after the first calls. Given back, reset, when this one is destroyed.
    Statement(Database& db, std::string_view sql);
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
    // The kept statements of this one's text it goes back to; none for one prepared for this use only.
    std::vector<sqlite3_stmt*>* keptWith_ = nullptr;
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
    friend class Statement;
    // Heterogeneous lookup: a statement's text is found without copying it.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    explicit Database(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    // Prepared statements not in use, by their text. A connection serves one transaction at a time, so only
    // one thread at a time reaches these.
    std::unordered_map<std::string, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>> kept_;
};

// When the write-ahead log's pages are copied into the database file.
struct CheckpointPages {
    // Once the log holds this many pages not copied yet.
    int checkpoint = 1000;
    // The log starts again from its beginning only once every page in it has been copied, with no
    // transaction of the writer under way. While calls keep writing, pages arrive faster than a checkpoint
    // beside them can finish, so once the log is this long, the writer copies the short rest itself between
    // two of its transactions (a sync or two with the write lock held, this seldom).
    int restart = 8000;
    // A pass of the checkpointer can take long when the disk is slow to sync, while the writer goes on
    // adding to the log. Once the log is this long, the writer waits for that pass to end and copies the
    // rest itself, so the log's file stays bounded however slow the disk.
    int most = 16000;
};

// Copies the write-ahead log's pages into the database file on a connection and a thread of its own. A
// commit then never waits for the bulk of a checkpoint and the syncs it makes, which would otherwise fall
// on whichever call's commit crossed the log's limit, with the write lock held. Passive: it never holds back
// a reader or the writer.
class Checkpointer {
public:
    // Takes over the writer's checkpoints; the writer must outlive it. Nothing, with the reason, when the
    // file cannot be opened.
    static std::unique_ptr<Checkpointer> Start(const std::string& path, Database& writer,
                                               CheckpointPages pages, std::string* error);
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // With no transaction open on the writer (and the writer's lock held): copies the rest of a long log,
    // so that the writer's next transaction starts it again from its beginning.
    void FinishOnWriter();

private:
    Checkpointer(std::unique_ptr<Database> connection, Database& writer, CheckpointPages pages);
    // SQLite's write-ahead-log hook: called after each commit of the writer with the log's length in pages.
    static int Committed(void* self, sqlite3*, const char*, int pagesInLog);
    void Run();
    void CopyInPasses();

    std::unique_ptr<Database> connection_;
    Database& writer_;
    const CheckpointPages pages_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    // Held by the checkpointer's thread for its passes.
    std::mutex pass_;
    // How far into the log the last checkpoint copied, and the log's length after the last commit.
    std::atomic<int> copiedThrough_{0};
    std::atomic<int> pagesInLog_{0};
    std::atomic<bool> restDue_{false};
    std::thread thread_;
};

// Random bytes from the operating system, written as lower-case hexadecimal (two digits a byte).
std::string RandomHex(size_t bytes);
// Bytes written as lower-case hexadecimal, two digits a byte.
std::string LowerHex(const std::vector<unsigned char>& data);

}  // namespace courtrover::backend
