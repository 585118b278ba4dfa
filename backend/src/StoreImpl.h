#pragma once

// What a store holds, shared by the store's and its transactions' code.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Database.h"
#include "GroupCommit.h"
#include "backend/Store.h"

namespace courtrover::backend {

struct Store::Impl {
    std::string path;
    int busyTimeoutMs = 0;
    std::function<std::string(size_t)> idDigits;
    // The one connection that writes (and, in memory, also reads), and the lock its transactions take.
    std::unique_ptr<Database> db;
    // A file store's checkpoints, off the writer's commits; stops before the writer closes.
    std::unique_ptr<Checkpointer> checkpointer;
    // A file store's write transactions commit in groups; a store in memory commits each alone (a commit
    // there costs nothing to share, and its reads run on the writer's connection between transactions).
    std::unique_ptr<GroupCommit> commits;
    std::timed_mutex writeLock;
    // Write transactions waiting for the lock: while there are any, a group stays open for them.
    std::atomic<int> waitingWriters{0};
    // Connections of finished read transactions, kept for the next ones.
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Database>> idleReaders;

    std::unique_ptr<Database> TakeReader(std::string* error) {
        {
            std::lock_guard lock(readersMutex);
            if (!idleReaders.empty()) {
                auto reader = std::move(idleReaders.back());
                idleReaders.pop_back();
                return reader;
            }
        }
        return Database::Open(path, DatabaseAccess::ReadOnly, busyTimeoutMs, error);
    }
    void GiveBack(std::unique_ptr<Database> reader) {
        std::lock_guard lock(readersMutex);
        idleReaders.push_back(std::move(reader));
    }
};

}  // namespace courtrover::backend
