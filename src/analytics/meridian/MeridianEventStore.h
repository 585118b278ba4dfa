#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tallpine::Meridian {

// One queued event.
struct Event {
    std::string globalParametersJson;
    std::string type;
    std::string json;
    std::string apiKey;
    // Never written to a file: an event read back is signed with the key in use.
    std::string hmacKey;
    int32_t brace = 0;
    // UTC, 100 ns ticks since 0001-01-01.
    int64_t timeCreated = 0;
    // The store's own number of the event.
    uint64_t seq = 0;
};

// Events sent together, under one id, until an answer comes.
struct Package {
    std::string id;
    std::vector<Event> events;
};

// The queue and its storage. Every event is in the journal ("Meridian.journal") before Append returns, so a
// killed process loses nothing it accepted. A package taken for sending is recorded with its id and events;
// until it is answered it stays stored and comes back whole (same id) after a failure or a restart; once
// answered its events leave storage. "Meridian.data" holds the compacted state: the queue file's array of
// events, each with its number and, while it is in a package, the package's id, then a last element naming
// the journal that continues it. A file of an earlier build (plain events, no journal) loads as loose
// events. Everything is under one lock; the files are touched under it as well.
class MeridianEventStore {
public:
    explicit MeridianEventStore(std::filesystem::path folder);
    ~MeridianEventStore();
    MeridianEventStore(const MeridianEventStore&) = delete;
    MeridianEventStore& operator=(const MeridianEventStore&) = delete;

    // Reads the stored state behind what is in memory, then compacts. Messages go to the client's logger.
    void Load(bool firstRun);
    // False when the journal could not be written (the event is still kept in memory).
    bool Append(Event event);
    // The event made a package of its own at once, as the events sent without waiting are.
    Package AppendAsPackage(Event event, std::string packageId);
    // A package put back first; else the oldest run of at most `most` events of one user, session and key.
    std::optional<Package> Take(size_t most, std::string packageId);
    // A package that got no usable answer goes back in front of everything.
    void PutBack(Package package);
    void Answered(const std::string& packageId);
    // Rewrites "Meridian.data" from memory and starts an empty journal.
    void Compact();

    // Events waiting (loose or in put-back packages), not those in flight.
    size_t Waiting() const;
    size_t InFlight() const;
    std::filesystem::path DataPath() const { return folder_ / "Meridian.data"; }
    std::filesystem::path JournalPath() const { return folder_ / "Meridian.journal"; }

private:
    size_t WaitingLocked() const;
    void Journal(const std::string& line);
    void CompactLocked();
    void Replay(const std::string& journalId);
    void TakeSeqs(const std::string& packageId, const std::vector<uint64_t>& seqs);
    void OpenJournal(const std::string& journalId);

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::deque<Package> ready_;
    std::deque<Event> loose_;
    std::vector<Package> inFlight_;
    uint64_t nextSeq_ = 1;
    int journalFd_ = -1;
    size_t journalLines_ = 0;
};

}  // namespace Tallpine::Meridian
