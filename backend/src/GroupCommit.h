#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace courtrover::backend {

class Database;

// The write transactions that one SQLite transaction commits together.
struct CommitGroup {
    std::chrono::steady_clock::time_point began;
    int members = 0;
    // Set once, when the group's transaction has ended; `error` says why it did not commit.
    bool ended = false;
    bool committed = false;
    std::string error;
};

// Group commit on the writing connection: while other write transactions wait for the write lock, the one
// that ends leaves SQLite's transaction open for them, so that one commit (one write of the pages they share
// to the log) serves several calls. Each call's transaction is a savepoint inside the group's: its changes
// are folded in whole or undone alone, and its caller hears "committed" only once the group's commit has
// returned. A group that fails to commit fails every member, so nothing acknowledged is ever lost, and
// what a member read of an earlier member's changes commits with them or not at all. A member's commit
// therefore waits for the members after it, within the group's limits (of members, and of time once a
// member ends), so a transaction kept open long delays the commits before it in its group too.
//
// Everything but Outcome runs with the store's write lock held.
class GroupCommit {
public:
    GroupCommit(Database& db, int mostMembers, std::chrono::microseconds longest);
    // Ends a group still open (one whose last members all rolled back).
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // The start of one transaction: the group's, when none is open (BEGIN IMMEDIATE), then its own savepoint.
    bool BeginMember(std::string* error);
    // Folds the member's changes into the group; the group whose commit decides the member's, or nothing
    // (with the reason) when they could not be folded in.
    std::shared_ptr<CommitGroup> FoldIn(std::string* error);
    // Undoes the member's changes alone.
    void UndoMember();
    // As a member's turn ends: commits the group unless another transaction waits to join it and the group
    // is neither full nor old.
    void MemberEnded(bool othersWaiting);

    // Whether a group's transaction is open on the connection.
    bool GroupOpen() const { return open_ != nullptr; }

    // Without the write lock: waits until the group has ended, and whether it committed. When the member
    // that was to end it never came (it gave up waiting for the lock), takes the lock and ends it itself.
    bool Outcome(const std::shared_ptr<CommitGroup>& group, std::timed_mutex& writeLock, std::string* error);

private:
    void EndGroup();

    Database& db_;
    const int mostMembers_;
    const std::chrono::microseconds longest_;
    // The group whose transaction is open on the connection; only the write lock's holder touches it.
    std::shared_ptr<CommitGroup> open_;
    // The members waiting for their group's end.
    std::mutex endedMutex_;
    std::condition_variable ended_;
};

}  // namespace courtrover::backend
