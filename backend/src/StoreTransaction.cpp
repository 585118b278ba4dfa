// A store transaction's life: its start on a connection (the writer's, under the write lock, or a reader's
// own), its commit (alone, or in a group with other calls' transactions) and its end.

#include <chrono>
#include <utility>

#include "StoreImpl.h"

namespace courtrover::backend {

StoreTransaction::StoreTransaction(Store& store, bool readOnly) : store_(&store), readOnly_(readOnly) {
    now_ = store.clock_->NowMilliseconds();
    Store::Impl& impl = *store.impl_;
    std::string problem;
    if (readOnly && !Database::InMemory(impl.path)) {
        reader_ = impl.TakeReader(&problem);
        if (!reader_) {
            Fail("cannot open a reader: " + problem);
            return;
        }
        db_ = reader_.get();
        open_ = db_->Execute("BEGIN", &problem);
        if (!open_) Fail("cannot begin a read transaction: " + problem);
        return;
    }
    ++impl.waitingWriters;
    lock_ = std::unique_lock(impl.writeLock, std::chrono::milliseconds(impl.busyTimeoutMs));
    --impl.waitingWriters;
    if (!lock_.owns_lock()) {
        Fail("the store is busy: another transaction kept the write lock past " +
             std::to_string(impl.busyTimeoutMs) + " ms");
        return;
    }
    db_ = impl.db.get();
    if (readOnly) {
        // The one connection of a store in memory serves reads too; while a read transaction is on it,
        // it refuses changes as a reader's own connection would.
        open_ = db_->Execute("PRAGMA query_only = ON", &problem) && db_->Execute("BEGIN", &problem);
    } else if (impl.commits) {
        open_ = impl.commits->BeginMember(&problem);
    } else {
        open_ = db_->Execute("BEGIN IMMEDIATE", &problem);
    }
    if (!open_) Fail("cannot begin a transaction: " + problem);
}

StoreTransaction::StoreTransaction(StoreTransaction&& other) noexcept
    : store_(other.store_),
      readOnly_(other.readOnly_),
      lock_(std::move(other.lock_)),
      reader_(std::move(other.reader_)),
      db_(std::exchange(other.db_, nullptr)),
      now_(other.now_),
      open_(std::exchange(other.open_, false)),
      failed_(other.failed_),
      error_(std::move(other.error_)) {}

StoreTransaction::~StoreTransaction() {
    Rollback();
}

bool StoreTransaction::Commit() {
    if (!open_) return false;
    if (failed_) {
        Rollback();
        return false;
    }
    std::string problem;
    GroupCommit* commits = readOnly_ ? nullptr : store_->impl_->commits.get();
    if (!commits) {
        if (!Db().Execute("COMMIT", &problem)) {
            Fail("cannot commit: " + problem);
            Rollback();
            return false;
        }
        End();
        return true;
    }
    const auto group = commits->FoldIn(&problem);
    if (!group) {
        Fail("cannot commit: " + problem);
        Rollback();
        return false;
    }
    // Folded into the group: from here on only the group's commit or failure decides it.
    open_ = false;
    End();
    if (!commits->Outcome(group, store_->impl_->writeLock, &problem))
        return Fail("cannot commit: " + problem);
    return true;
}

void StoreTransaction::Rollback() {
    if (open_) {
        GroupCommit* commits = readOnly_ ? nullptr : store_->impl_->commits.get();
        if (commits)
            commits->UndoMember();
        else
            Db().Execute("ROLLBACK");
    }
    End();
}

void StoreTransaction::End() {
    open_ = false;
    if (db_ && readOnly_ && !reader_) db_->Execute("PRAGMA query_only = OFF");
    db_ = nullptr;
    // The connection and the lock are free for the next transaction as soon as this one is over.
    if (reader_) store_->impl_->GiveBack(std::move(reader_));
    if (!lock_.owns_lock()) return;
    Store::Impl& impl = *store_->impl_;
    if (impl.commits && !readOnly_) {
        impl.commits->MemberEnded(impl.waitingWriters.load() > 0);
        // Between two groups, no transaction is open on the writer.
        if (!impl.commits->GroupOpen() && impl.checkpointer) impl.checkpointer->FinishOnWriter();
    }
    lock_.unlock();
}

bool StoreTransaction::Fail(std::string error) {
    if (!failed_) {
        failed_ = true;
        error_ = std::move(error);
    }
    return false;
}

}  // namespace courtrover::backend
