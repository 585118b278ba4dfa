/*
 * Queues analytics events in memory and mirrors the queue on disk, so that it can be rebuilt after
 * the process ends. An event enters loose_, moves into a package held in inFlight_ while it is
 * being sent, and then leaves through Answered or waits in ready_ after PutBack. The journal gets
 * a line for an added event, a formed package and an answer; Load reads the data file and replays
 * those lines over it, matching events by seq. CompactLocked writes the whole queue to a new data
 * file and starts a fresh journal. No line is journalled until a compaction has opened the
 * journal, which Load does last.
 */
#include "analytics/meridian/MeridianEventStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "analytics/meridian/MeridianLogger.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/Json.h"
#include "framework/Json.h"

namespace Tallpine::Meridian {

namespace {

// Past this many lines the journal is folded into the data file when a package is taken.
constexpr size_t kCompactAfterLines = 4096;

MeridianLogger& Log() {
    return MeridianLogger::Instance();
}

// The form shared by the data file and the journal's "add" lines, read back by ReadEvent. brace is
// left out because ReadEvent works it out again from json.
Core::JsonMap EventMembers(const Event& event) {
    Core::JsonMap members;
    members.insert_or_assign("globalParametersJson", event.globalParametersJson);
    members.insert_or_assign("type", event.type);
    members.insert_or_assign("json", event.json);
    members.insert_or_assign("apiKey", event.apiKey);
    members.insert_or_assign("timeCreated", event.timeCreated);
    members.insert_or_assign("seq", event.seq);
    return members;
}

// A member of another kind counts as missing, so callers have one case to test.
std::optional<std::string> TextMember(const engine::Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// Accepts 12, 12.9 (cut to 12) and the text "12". std::stoll throws when a text does not start
// with a number or the number does not fit, and that ends as nullopt.
std::optional<int64_t> IntegerMember(const engine::Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) return std::nullopt;
    if (found->is_number_integer()) return found->get<int64_t>();
    if (found->is_number()) return static_cast<int64_t>(found->get<double>());
    if (found->is_string()) {
        try {
            return std::stoll(found->get<std::string>());
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// An event of the queue file's form; nothing when a required member is missing or of the wrong kind.
std::optional<Event> ReadEvent(const engine::Json& object) {
    if (!object.is_object()) return std::nullopt;
    auto globals = TextMember(object, "globalParametersJson");
    auto type = TextMember(object, "type");
    auto json = TextMember(object, "json");
    auto apiKey = TextMember(object, "apiKey");
    auto time = IntegerMember(object, "timeCreated");
    if (!globals || !type || !json || !apiKey || !time) return std::nullopt;
    // The values follow the order of Event's fields, so reordering the struct means changing this
    // line too. The two zeros are brace and seq, set below.
    Event event{*globals, *type, *json, *apiKey, TextMember(object, "hmacKey").value_or(""), 0, *time, 0};
    const size_t brace = event.json.find('{');
    event.brace = brace == std::string::npos ? -1 : static_cast<int32_t>(brace);
    // A seq that is missing or not positive stays 0. Load then gives the event a fresh number,
    // while Replay skips it.
    if (auto seq = IntegerMember(object, "seq"); seq && *seq > 0) event.seq = static_cast<uint64_t>(*seq);
    return event;
}

// Fills a sibling ".tmp" file and renames it over the target only when complete, so a failure at
// any step leaves the previous file in place. A leftover temporary is truncated by the next call.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than offered, so each pass continues from the count so far:
        // if 4096 of 10000 bytes are taken, the next pass offers 5904.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The flush must precede the rename; otherwise a power loss could leave the final name on
    // contents that never reached the disk.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    std::error_code error;
    if (synced) std::filesystem::rename(temporary, path, error);
    return synced && !error;
}

}  // namespace

MeridianEventStore::MeridianEventStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// No compaction happens here: the next Load rebuilds the queue from the data file and the journal.
MeridianEventStore::~MeridianEventStore() {
    if (journalFd_ >= 0) ::close(journalFd_);
}

void MeridianEventStore::Load(bool firstRun) {
    std::lock_guard lock(mutex_);
    Log().Info("Deserializing events from " + DataPath().string());
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::string journalId;
    if (!std::filesystem::exists(DataPath())) {
        if (!firstRun) Log().Warning("Failed to deserialize: File not found at " + DataPath().string());
    } else {
        std::ifstream in(DataPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<engine::Json> parsed = engine::ParseJson(text.str());
        if (!parsed) Log().Error("Error deserializing events: the file is not JSON");
        if (parsed && parsed->is_array()) {
            for (const engine::Json& element : *parsed) {
                // The closing element written by CompactLocked, told from an event by having
                // "journal" as its single member. An id that is not a text becomes empty, and then
                // no journal is replayed.
                if (element.is_object() && element.size() == 1 && element.contains("journal")) {
                    journalId = element["journal"].is_string() ? element["journal"].get<std::string>() : "";
                    continue;
                }
                std::optional<Event> event = ReadEvent(element);
                // One unreadable element costs only itself. The compaction at the end of Load then
                // writes the file without it.
                if (!event) {
                    Log().Error("Failed to parse event, event dictionary may be corrupted: " +
                                element.dump());
                    continue;
                }
                // Keeps nextSeq_ above every number seen. With nextSeq_ at 1, an unnumbered event
                // gets 1 and the next number is 2; a stored 7 after it moves the next number to 8.
                if (event->seq == 0) event->seq = nextSeq_;
                nextSeq_ = std::max(nextSeq_, event->seq + 1);
                const std::optional<std::string> packageId =
                    element.is_object() ? TextMember(element, "packageId") : std::nullopt;
                // Events of one package are regrouped by comparing with the last package only,
                // which works because CompactLocked writes a package's events next to each other.
                if (!packageId) {
                    loose_.push_back(std::move(*event));
                } else if (!ready_.empty() && ready_.back().id == *packageId) {
                    ready_.back().events.push_back(std::move(*event));
                } else {
                    ready_.push_back({*packageId, {std::move(*event)}});
                }
            }
        }
    }
    // Replay comes after the data file is read, since "pack" and "done" lines may refer to events
    // and packages stored there.
    if (!journalId.empty()) Replay(journalId);
    Log().Info(std::to_string(WaitingLocked()) + " events deserialized");
    // Folds the replayed lines into a new data file and opens the journal that later changes are
    // written to.
    CompactLocked();
}

// Lines of a journal that continues another data file, or cut short by a kill, are left out.
void MeridianEventStore::Replay(const std::string& journalId) {
    std::ifstream in(JournalPath(), std::ios::binary);
    std::string line;
    if (!std::getline(in, line)) return;
    const std::optional<engine::Json> head = engine::ParseJson(line);
    // A kill between the two steps of a compaction leaves the old journal beside a new data file
    // that already holds its changes. The differing id keeps them from being applied twice.
    if (!head || !head->is_object() || head->value("journal", "") != journalId) return;
    while (std::getline(in, line)) {
        const std::optional<engine::Json> entry = engine::ParseJson(line);
        if (!entry || !entry->is_object()) continue;
        const std::string op = entry->value("op", "");
        if (op == "add" && entry->contains("event")) {
            std::optional<Event> event = ReadEvent((*entry)["event"]);
            // An event without a number could not be matched by a later "pack" line.
            if (!event || event->seq == 0) continue;
            nextSeq_ = std::max(nextSeq_, event->seq + 1);
            loose_.push_back(std::move(*event));
        } else if (op == "pack" && entry->contains("seqs") && (*entry)["seqs"].is_array()) {
            std::vector<uint64_t> seqs;
            for (const engine::Json& seq : (*entry)["seqs"])
                if (seq.is_number_unsigned()) seqs.push_back(seq.get<uint64_t>());
            TakeSeqs(entry->value("id", ""), seqs);
        } else if (op == "done") {
            // The answered package may come from the data file or from an earlier "pack" line;
            // both are in ready_ by now.
            const std::string id = entry->value("id", "");
            std::erase_if(ready_, [&id](const Package& p) { return p.id == id; });
        }
    }
}

// A package recorded in the journal: its events leave the loose ones and wait, whole, to be sent again.
void MeridianEventStore::TakeSeqs(const std::string& packageId, const std::vector<uint64_t>& seqs) {
    // With events 3, 4 and 5 loose and seqs 3 and 4, the package gets 3 and 4 and 5 stays loose.
    // Numbers not found are passed over, and a package left empty is not queued.
    Package package{packageId, {}};
    for (uint64_t seq : seqs) {
        const auto found =
            std::find_if(loose_.begin(), loose_.end(), [seq](const Event& e) { return e.seq == seq; });
        if (found == loose_.end()) continue;
        package.events.push_back(std::move(*found));
        loose_.erase(found);
    }
    if (!package.events.empty()) ready_.push_back(std::move(package));
}

// The descriptor has to be opened anew, because the rename in WriteWhole puts a different file
// under the journal's name. journalLines_ counts the lines after the head.
void MeridianEventStore::OpenJournal(const std::string& journalId) {
    if (journalFd_ >= 0) ::close(journalFd_);
    const std::string head = Core::Json::Serialize(Core::JsonMap{{"journal", journalId}}) + "\n";
    // The new journal replaces the old at once: a kill leaves either the old one, which the data file no
    // longer names, or the new one.
    if (!WriteWhole(JournalPath(), head))
        Log().Error("Wasn't able to serialize the events: cannot write the journal");
    journalFd_ = ::open(JournalPath().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    journalLines_ = 0;
}

void MeridianEventStore::Journal(const std::string& line) {
    if (journalFd_ < 0) return;
    const std::string text = line + "\n";
    // One write per line, so a kill leaves whole lines and at most a cut last one.
    if (::write(journalFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        Log().Error("Wasn't able to serialize the events: the journal write failed");
    ++journalLines_;
}

bool MeridianEventStore::Append(Event event) {
    std::lock_guard lock(mutex_);
    // The number is set before the line is built, since it is what a later "pack" line uses to
    // name this event.
    event.seq = nextSeq_++;
    Core::JsonMap line{{"op", "add"}};
    line.insert_or_assign("event", EventMembers(event));
    Journal(Core::Json::Serialize(line));
    loose_.push_back(std::move(event));
    return journalFd_ >= 0;
}

// Writes "add" before "pack" because Replay looks for a package's events among the loose ones. A
// kill between the two lines brings the event back as a loose one. The event itself skips loose_
// and goes straight to inFlight_.
Package MeridianEventStore::AppendAsPackage(Event event, std::string packageId) {
    std::lock_guard lock(mutex_);
    event.seq = nextSeq_++;
    Core::JsonMap add{{"op", "add"}};
    add.insert_or_assign("event", EventMembers(event));
    Journal(Core::Json::Serialize(add));
    Journal(Core::Json::Serialize(
        Core::JsonMap{{"op", "pack"}, {"id", packageId}, {"seqs", Core::JsonValue::List{event.seq}}}));
    Package package{std::move(packageId), {std::move(event)}};
    inFlight_.push_back(package);
    return package;
}

std::optional<Package> MeridianEventStore::Take(size_t most, std::string packageId) {
    std::lock_guard lock(mutex_);
    // 4096 lines are still left alone; the 4097th makes the next call compact.
    if (journalLines_ > kCompactAfterLines) CompactLocked();
    // A waiting package keeps its own id and contents, so most and packageId play no part. It
    // needs no new "pack" line, as its grouping was recorded when it was formed or by a
    // compaction.
    if (!ready_.empty()) {
        Package package = std::move(ready_.front());
        ready_.pop_front();
        inFlight_.push_back(package);
        return package;
    }
    if (loose_.empty() || most == 0) return std::nullopt;
    Package package{std::move(packageId), {}};
    Core::JsonValue::List seqs;
    const size_t n = std::min(most, loose_.size());
    while (package.events.size() < n) {
        const Event& next = loose_.front();
        // A package holds one run of equal globalParametersJson and apiKey. For keys A, A, B and a
        // limit of 10, it gets the two A events and B stays at the front for the next call.
        if (!package.events.empty()) {
            const Event& previous = package.events.back();
            if (next.globalParametersJson != previous.globalParametersJson || next.apiKey != previous.apiKey)
                break;
        }
        // next refers to the front element, so its number is read before pop_front ends that
        // element's life.
        seqs.push_back(next.seq);
        package.events.push_back(std::move(loose_.front()));
        loose_.pop_front();
    }
    Journal(Core::Json::Serialize(Core::JsonMap{{"op", "pack"}, {"id", package.id}, {"seqs", seqs}}));
    inFlight_.push_back(package);
    return package;
}

// No journal line is needed: Replay already treats a package without a "done" line as waiting.
// When several are put back, the last one is taken first.
void MeridianEventStore::PutBack(Package package) {
    std::lock_guard lock(mutex_);
    std::erase_if(inFlight_, [&package](const Package& p) { return p.id == package.id; });
    ready_.push_front(std::move(package));
}

void MeridianEventStore::Answered(const std::string& packageId) {
    std::lock_guard lock(mutex_);
    std::erase_if(inFlight_, [&packageId](const Package& p) { return p.id == packageId; });
    // Without this line a restart would bring the package back and send it again.
    Journal(Core::Json::Serialize(Core::JsonMap{{"op", "done"}, {"id", packageId}}));
}

void MeridianEventStore::Compact() {
    std::lock_guard lock(mutex_);
    CompactLocked();
}

// The caller must hold mutex_. Each compaction makes a new journal id, which ties the data file to
// the one journal that continues it.
void MeridianEventStore::CompactLocked() {
    Log().Info("Serializing events to " + DataPath().string());
    const std::string journalId = engine::NewGuid().ToString();
    std::string text = "[";
    size_t count = 0;
    auto add = [&](const Event& event, const std::string* packageId) {
        Core::JsonMap members = EventMembers(event);
        if (packageId) members.insert_or_assign("packageId", *packageId);
        text += Core::Json::Serialize(members);
        text += ',';
        ++count;
    };
    // Packages in flight are unanswered: they are stored ahead of those put back and of the loose events.
    for (const Package& package : inFlight_)
        for (const Event& event : package.events)
            add(event, &package.id);
    for (const Package& package : ready_)
        for (const Event& event : package.events)
            add(event, &package.id);
    for (const Event& event : loose_)
        add(event, nullptr);
    // Every event is followed by a comma, and this element, always last, keeps the array valid.
    // With no events the file is just an array of this element.
    text += Core::Json::Serialize(Core::JsonMap{{"journal", journalId}});
    text += "]";
    // On failure the old data file and the open journal still belong together, so journalling goes
    // on there. journalLines_ is not reset, so a compaction started by its limit is tried again at
    // the next Take.
    if (!WriteWhole(DataPath(), text)) {
        Log().Error("Wasn't able to serialize the events: cannot write " + DataPath().string());
        return;
    }
    Log().Info(std::to_string(count) + " events serialized");
    // The journal is replaced after the data file. In the other order, a kill in between would
    // lose the old journal's lines before any data file held them.
    OpenJournal(journalId);
}

size_t MeridianEventStore::Waiting() const {
    std::lock_guard lock(mutex_);
    return WaitingLocked();
}

// Split from Waiting because Load calls it with mutex_ held, and std::mutex cannot be locked twice
// by one thread. Two loose events and a waiting package of three give 5.
size_t MeridianEventStore::WaitingLocked() const {
    size_t count = loose_.size();
    for (const Package& package : ready_)
        count += package.events.size();
    return count;
}

// Counts packages, whereas Waiting counts events.
size_t MeridianEventStore::InFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_.size();
}

}  // namespace Tallpine::Meridian
