#include "engine/device/AtomicFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::string LastSystemError() {
    return std::generic_category().message(errno);
}

struct CallsInUse {
    std::mutex mutex;
    std::shared_ptr<FileSystemCalls> calls;
};

CallsInUse& InUse() {
    static CallsInUse inUse;
    return inUse;
}

constexpr std::string_view kTemporaryMark = ".tmp";
// No write takes anywhere near this long: a temporary file untouched for longer belongs to a write that
// was interrupted.
constexpr auto kStaleAfter = std::chrono::minutes(10);

// A name no other write uses, in this process or another: the process id, a count within the process and,
// for processes that share a folder but not their ids (containers), a random number.
std::string TemporaryNameFor(const std::string& target) {
    static std::atomic<uint64_t> writes{0};
    std::random_device random;
    char unique[64];
    std::snprintf(unique, sizeof unique, "-%ld-%llu-%08x", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(++writes), static_cast<unsigned>(random()));
    return target + std::string(kTemporaryMark) + unique;
}

// Whether `name` is a temporary file of a write to the file `target` (this or an older version's).
bool IsTemporaryOf(std::string_view name, std::string_view target) {
    if (!name.starts_with(target) || !name.substr(target.size()).starts_with(kTemporaryMark)) return false;
    const std::string_view rest = name.substr(target.size() + kTemporaryMark.size());
    return rest.empty() || rest.front() == '-';
}

// Removes what interrupted writes to `target` left; the temporary files of writes still going on stay.
void RemoveStaleTemporaryFiles(FileSystemCalls& calls, const std::filesystem::path& folder,
                               const std::string& targetName) {
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsTemporaryOf(entry->path().filename().string(), targetName)) continue;
        std::error_code unreadable;
        const auto written = entry->last_write_time(unreadable);
        if (unreadable || now - written < kStaleAfter) continue;
        std::string ignored;
        calls.Remove(entry->path().string(), ignored);
    }
}

bool SyncDescriptor(int file) {
    int result = 0;
    do {
        result = ::fsync(file);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

}  // namespace

bool FileSystemCalls::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    error = LastSystemError();
    return false;
}

int FileSystemCalls::Create(const std::string& path, std::string& error) {
    int file = -1;
    do {
        file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (file < 0 && errno == EINTR);
    if (file < 0) error = LastSystemError();
    return file;
}

bool FileSystemCalls::Write(int file, std::span<const uint8_t> bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            error = LastSystemError();
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

bool FileSystemCalls::Sync(int file, std::string& error) {
    if (SyncDescriptor(file)) return true;
    error = LastSystemError();
    return false;
}

bool FileSystemCalls::Close(int file, std::string& error) {
    // Retrying close after EINTR could close a descriptor another thread has just been given.
    if (::close(file) == 0) return true;
    error = LastSystemError();
    return false;
}

bool FileSystemCalls::Rename(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = LastSystemError();
    return false;
}

bool FileSystemCalls::SyncFolder(const std::string& folder, std::string& error) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        error = LastSystemError();
        return false;
    }
    const bool synced = SyncDescriptor(handle);
    if (!synced) error = LastSystemError();
    ::close(handle);
    return synced;
}

FileSystemCalls& FileSystemCalls::Posix() {
    static FileSystemCalls posix;
    return posix;
}

FileSystemCalls& FileSystemCalls::Current() {
    CallsInUse& inUse = InUse();
    const std::lock_guard lock(inUse.mutex);
    return inUse.calls ? *inUse.calls : Posix();
}

ScopedFileSystemCalls::ScopedFileSystemCalls(std::shared_ptr<FileSystemCalls> calls)
    : calls_(std::move(calls)) {
    CallsInUse& inUse = InUse();
    const std::lock_guard lock(inUse.mutex);
    previous_ = std::exchange(inUse.calls, calls_);
}

ScopedFileSystemCalls::~ScopedFileSystemCalls() {
    CallsInUse& inUse = InUse();
    const std::lock_guard lock(inUse.mutex);
    inUse.calls = std::move(previous_);
}

bool FileSystemFaults::Fails(FileSystemStep step, std::string& error) {
    ++calls_[static_cast<size_t>(step)];
    if (failAt != step) return false;
    error = "injected failure";
    return true;
}

bool FileSystemFaults::Remove(const std::string& path, std::string& error) {
    return !Fails(FileSystemStep::Remove, error) && FileSystemCalls::Remove(path, error);
}

int FileSystemFaults::Create(const std::string& path, std::string& error) {
    return Fails(FileSystemStep::Create, error) ? -1 : FileSystemCalls::Create(path, error);
}

bool FileSystemFaults::Write(int file, std::span<const uint8_t> bytes, std::string& error) {
    if (!Fails(FileSystemStep::Write, error)) return FileSystemCalls::Write(file, bytes, error);
    if (partialWrite) {
        std::string ignored;
        FileSystemCalls::Write(file, bytes.first(bytes.size() / 2), ignored);
    }
    return false;
}

bool FileSystemFaults::Sync(int file, std::string& error) {
    return !Fails(FileSystemStep::Sync, error) && FileSystemCalls::Sync(file, error);
}

bool FileSystemFaults::Close(int file, std::string& error) {
    if (!Fails(FileSystemStep::Close, error)) return FileSystemCalls::Close(file, error);
    // The descriptor is released all the same, as close does even when it reports an error.
    std::string ignored;
    FileSystemCalls::Close(file, ignored);
    return false;
}

bool FileSystemFaults::Rename(const std::string& from, const std::string& to, std::string& error) {
    return !Fails(FileSystemStep::Rename, error) && FileSystemCalls::Rename(from, to, error);
}

bool FileSystemFaults::SyncFolder(const std::string& folder, std::string& error) {
    return !Fails(FileSystemStep::SyncFolder, error) && FileSystemCalls::SyncFolder(folder, error);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error) {
    FileSystemCalls& calls = FileSystemCalls::Current();
    const std::string target = path.string();
    const std::string temporary = TemporaryNameFor(target);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string why;
    const auto report = [&](const char* step) {
        if (error != nullptr) *error = std::string(step) + " " + temporary + ": " + why;
        return false;
    };
    const auto fail = [&](const char* step) {
        std::string ignored;
        calls.Remove(temporary, ignored);
        return report(step);
    };

    RemoveStaleTemporaryFiles(calls, folder, path.filename().string());
    const int file = calls.Create(temporary, why);
    // Nothing to remove: whatever holds the name is not this write's.
    if (file < 0) return report("cannot create");
    if (!calls.Write(file, bytes, why)) {
        std::string ignored;
        calls.Close(file, ignored);
        return fail("cannot write");
    }
    if (!calls.Sync(file, why)) {
        std::string ignored;
        calls.Close(file, ignored);
        return fail("cannot flush");
    }
    if (!calls.Close(file, why)) return fail("cannot close");
    if (!calls.Rename(temporary, target, why)) return fail("cannot rename");

    std::string ignored;
    calls.SyncFolder(folder.string(), ignored);
    return true;
}

}  // namespace engine
