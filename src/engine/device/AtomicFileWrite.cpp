#include "engine/device/AtomicFileWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

// The one form of a temporary file's name, `target` + ".tmp-<pid>-<count>-<8 hex digits>": written by
// TemporaryNameFor, recognised by IsTemporaryNameOf.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kRandomDigits = 8;

// A name no other write uses, in this process or another: the process id, a count within the process and,
// for processes that share a folder but not their ids (containers), a random number.
std::string TemporaryNameFor(const std::string& target) {
    static std::atomic<uint64_t> writes{0};
    std::random_device random;
    char unique[64];
    std::snprintf(unique, sizeof unique, "%ld-%llu-%08x", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(++writes), static_cast<unsigned>(random()));
    return target + std::string(kTemporaryMark) + unique;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLowerHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}

// Takes a positive decimal number as printf writes one (no sign, no leading zero) off the front of `text`.
bool TakeNumber(std::string_view& text) {
    const size_t digits =
        static_cast<size_t>(std::find_if_not(text.begin(), text.end(), IsDigit) - text.begin());
    if (digits == 0 || text.front() == '0') return false;
    text.remove_prefix(digits);
    return true;
}

bool TakeDash(std::string_view& text) {
    if (!text.starts_with('-')) return false;
    text.remove_prefix(1);
    return true;
}

// Whether `name` is one that TemporaryNameFor gives a write to a file named `targetName`.
bool IsTemporaryNameOf(std::string_view name, std::string_view targetName) {
    if (!name.starts_with(targetName)) return false;
    name.remove_prefix(targetName.size());
    if (!name.starts_with(kTemporaryMark)) return false;
    name.remove_prefix(kTemporaryMark.size());
    if (!TakeNumber(name) || !TakeDash(name) || !TakeNumber(name) || !TakeDash(name)) return false;
    return name.size() == kRandomDigits && std::all_of(name.begin(), name.end(), IsLowerHexDigit);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the entry `name` of `folder` when it is a regular file that no writer holds locked. The name is
// looked up before the file is opened (so that nothing but a regular file is ever opened) and again once the
// lock is taken: a writer that has just renamed the file over its target has given the name up, and the
// lock then belongs to the target.
bool RemoveIfAbandoned(int folder, const std::string& name) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
        return false;
    const int file =
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat opened {};
    struct stat stillNamed {};
    bool removed = false;
    if (::fstat(file, &opened) == 0 && SameFile(named, opened) && ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, name.c_str(), &stillNamed, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(opened, stillNamed)) {
        // Removed while the lock is held, so that a writer that locks the file now finds it nameless.
        removed = ::unlinkat(folder, name.c_str(), 0) == 0;
    }
    ::close(file);
    return removed;
}

// Whether the file still has a name. In the moment between a file's creation and its lock, a remover of
// leftovers can take it for one.
bool StillNamed(int file) {
    struct stat status {};
    return ::fstat(file, &status) == 0 && status.st_nlink > 0;
}

// Each try takes a new name; a remover takes a name only in the instant before its lock.
constexpr int kNameAttempts = 3;

struct TemporaryFile {
    std::string path;
    int file = -1;
};

// Creates and locks a new temporary file for `target`; a file of -1, with the failed step and why, on
// failure (nothing then left behind).
TemporaryFile CreateLockedTemporaryFile(FileSystemCalls& calls, const std::string& target, const char*& step,
                                        std::string& why) {
    TemporaryFile temporary;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary.path = TemporaryNameFor(target);
        temporary.file = calls.Create(temporary.path, why);
        // Nothing to remove: whatever holds the name is not this write's.
        if (temporary.file < 0) break;
        std::string ignored;
        if (!calls.Lock(temporary.file, why)) {
            step = "cannot lock";
            calls.Remove(temporary.path, ignored);
            calls.Close(temporary.file, ignored);
            temporary.file = -1;
            return temporary;
        }
        if (StillNamed(temporary.file)) return temporary;
        calls.Close(temporary.file, ignored);
        temporary.file = -1;
        why = "taken for a leftover as it was made";
    }
    step = "cannot create";
    return temporary;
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

bool FileSystemCalls::Lock(int file, std::string& error) {
    int result = 0;
    do {
        result = ::flock(file, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result == 0) return true;
    // Where the file system keeps no locks (some network and user-space ones), a remover cannot take one
    // either and leaves every temporary file alone.
    if (errno == EOPNOTSUPP || errno == ENOSYS) return true;
    error = LastSystemError();
    return false;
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

bool FileSystemFaults::Lock(int file, std::string& error) {
    return !Fails(FileSystemStep::Lock, error) && FileSystemCalls::Lock(file, error);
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
    const char* step = "";
    std::string why;

    RemoveAbandonedTemporaryFiles(path);
    const TemporaryFile temporary = CreateLockedTemporaryFile(calls, target, step, why);
    const auto report = [&](const char* failedStep) {
        if (error != nullptr) *error = std::string(failedStep) + " " + temporary.path + ": " + why;
        return false;
    };
    if (temporary.file < 0) return report(step);
    const auto abandon = [&](const char* failedStep) {
        std::string ignored;
        calls.Remove(temporary.path, ignored);
        calls.Close(temporary.file, ignored);
        return report(failedStep);
    };
    if (!calls.Write(temporary.file, bytes, why)) return abandon("cannot write");
    if (!calls.Sync(temporary.file, why)) return abandon("cannot flush");
    // Renamed while still open, and so still locked: closed first, the file would look like a leftover to
    // a remover until the rename.
    if (!calls.Rename(temporary.path, target, why)) return abandon("cannot rename");

    // Past the rename the new content is in place (and on the disk, flushed above): a failed close or
    // flush of the folder is no failure of the write.
    std::string ignored;
    calls.Close(temporary.file, ignored);
    calls.SyncFolder(FolderOf(path).string(), ignored);
    return true;
}

size_t RemoveAbandonedTemporaryFiles(const std::filesystem::path& path) {
    const std::string targetName = path.filename().string();
    if (targetName.empty()) return 0;
    const int handle = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return 0;
    DIR* listing = ::fdopendir(handle);
    if (listing == nullptr) {
        ::close(handle);
        return 0;
    }
    // The names first: the listing is not read on while entries go.
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryNameOf(entry->d_name, targetName)) names.emplace_back(entry->d_name);
    }
    size_t removed = 0;
    for (const std::string& name : names)
        removed += RemoveIfAbandoned(::dirfd(listing), name) ? 1 : 0;
    ::closedir(listing);
    return removed;
}

}  // namespace engine
