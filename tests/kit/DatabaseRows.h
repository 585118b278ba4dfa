#pragma once

// The rows a local back end's database file holds, read as a test checks them: opened read-only beside the
// running server (the file is in write-ahead-log mode, so the server's writes are not held up).

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace testkit {

// The rows the query selects, its first parameter bound to `parameter`, each row's first `columns` values as
// text.
inline std::vector<std::vector<std::string>> DatabaseRows(const std::string& path, const std::string& sql,
                                                          const std::string& parameter, int columns) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr), SQLITE_OK) << sql;
    sqlite3_bind_text(select, 1, parameter.c_str(), -1, SQLITE_TRANSIENT);
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const unsigned char* text = sqlite3_column_text(select, column);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// Removes a database file and the files of its write-ahead log.
inline void RemoveDatabaseFiles(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix, ignored);
}

}  // namespace testkit
