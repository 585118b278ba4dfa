#include "GroupCommit.h"

#include <sqlite3.h>

#include "Database.h"

namespace courtrover::backend {

namespace {

// How often a member waiting for its group's end looks whether the group lost the member that was to end it.
constexpr std::chrono::milliseconds kOrphanCheck{20};

}  // namespace

GroupCommit::GroupCommit(Database& db, int mostMembers, std::chrono::microseconds longest)
    : db_(db), mostMembers_(mostMembers), longest_(longest) {}

GroupCommit::~GroupCommit() {
    if (open_) EndGroup();
}

bool GroupCommit::BeginMember(std::string* error) {
    // After some errors (a full disk, say) SQLite rolls the whole transaction back by itself: that group has
    // failed, and a savepoint now would begin a transaction of its own outside any group.
    if (open_ && sqlite3_get_autocommit(db_.Handle())) EndGroup();
    if (!open_) {
        if (!db_.Execute("BEGIN IMMEDIATE", error)) return false;
        open_ = std::make_shared<CommitGroup>();
        open_->began = std::chrono::steady_clock::now();
    }
    if (!db_.Execute("SAVEPOINT member", error)) return false;
    ++open_->members;
    return true;
}

std::shared_ptr<CommitGroup> GroupCommit::FoldIn(std::string* error) {
    if (!open_ || !db_.Execute("RELEASE member", error)) return nullptr;
    return open_;
}

void GroupCommit::UndoMember() {
    db_.Execute("ROLLBACK TO member");
    db_.Execute("RELEASE member");
}

void GroupCommit::MemberEnded(bool othersWaiting) {
    if (!open_) return;
    const bool due = !othersWaiting || open_->members >= mostMembers_ ||
                     std::chrono::steady_clock::now() - open_->began >= longest_ ||
                     sqlite3_get_autocommit(db_.Handle());
    if (due) EndGroup();
}

void GroupCommit::EndGroup() {
    std::string problem = "the transaction was rolled back after an earlier error";
    const bool stillOpen = !sqlite3_get_autocommit(db_.Handle());
    const bool committed = stillOpen && db_.Execute("COMMIT", &problem);
    if (stillOpen && !committed) db_.Execute("ROLLBACK");
    {
        std::lock_guard lock(endedMutex_);
        open_->ended = true;
        open_->committed = committed;
        if (!committed) open_->error = problem;
    }
    open_.reset();
    ended_.notify_all();
}

bool GroupCommit::Outcome(const std::shared_ptr<CommitGroup>& group, std::timed_mutex& writeLock,
                          std::string* error) {
    std::unique_lock lock(endedMutex_);
    while (!ended_.wait_for(lock, kOrphanCheck, [&] { return group->ended; })) {
        lock.unlock();
        if (writeLock.try_lock()) {
            if (open_ == group) EndGroup();
            writeLock.unlock();
        }
        lock.lock();
    }
    if (!group->committed && error) *error = group->error;
    return group->committed;
}

}  // namespace courtrover::backend
