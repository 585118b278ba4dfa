#pragma once

// Replacing a file in one step, so that a crash or a full disk at any moment leaves either the old content
// or the new one, never neither: the bytes go to a temporary file of their own next to `path` (`path` +
// ".tmp-" + the process id, a count and a random number, created new), are flushed to the disk (fsync), and
// the temporary file is then renamed over `path`; the old file is never removed first. Two writers of one
// file, in one process or two, never touch each other's temporary file: the last rename wins, whole.
//
// A write holds an advisory lock (flock) on its temporary file from creating it until it is renamed and
// closed. The kernel lets the lock go whenever the writer ends, killed or not, so a temporary file nobody
// holds is one an interrupted write left behind. That is the only test of "still being written" there is
// here: a process id in the name says nothing once the id has been given to another process, or when the
// writer ran in another pid namespace, and a file's age says nothing about a writer that is merely stopped.
// Leftovers are removed before each write and by RemoveAbandonedTemporaryFiles; they are never read back.
//
// The file-system calls of the write go through FileSystemCalls, which tests replace to fail any one step.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

// The calls an atomic replacement makes, one per step. The default implementation is POSIX's.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    // Removes a file; true also when there was none.
    virtual bool Remove(const std::string& path, std::string& error);
    // Creates a new file for writing, readable by the user only; -1 on failure, also when the name is taken.
    virtual int Create(const std::string& path, std::string& error);
    // Takes the file's exclusive advisory lock, held until the file is closed; waits while a remover of
    // leftovers holds it for a moment. True also where the file system keeps no locks (there no remover can
    // take one either).
    virtual bool Lock(int file, std::string& error);
    // Writes every byte, however many calls that takes.
    virtual bool Write(int file, std::span<const uint8_t> bytes, std::string& error);
    // Flushes the file's content to the disk.
    virtual bool Sync(int file, std::string& error);
    virtual bool Close(int file, std::string& error);
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error);
    // Flushes a folder's entries (a rename inside it) to the disk.
    virtual bool SyncFolder(const std::string& folder, std::string& error);

    // The calls in use: the POSIX ones unless a test put others in place.
    static FileSystemCalls& Current();
    static FileSystemCalls& Posix();
};

enum class FileSystemStep { Remove, Create, Lock, Write, Sync, Rename, Close, SyncFolder };
inline constexpr size_t kFileSystemStepCount = 8;

// The POSIX calls, failing on demand and counting what was asked, for tests of the failure paths.
class FileSystemFaults : public FileSystemCalls {
public:
    // Every call of this step fails (with "injected failure").
    std::optional<FileSystemStep> failAt;
    // A failing write first writes half of the bytes, as a disk that fills up does.
    bool partialWrite = true;

    int Calls(FileSystemStep step) const { return calls_[static_cast<size_t>(step)]; }
    void ResetCounts() { calls_.fill(0); }

    bool Remove(const std::string& path, std::string& error) override;
    int Create(const std::string& path, std::string& error) override;
    bool Lock(int file, std::string& error) override;
    bool Write(int file, std::span<const uint8_t> bytes, std::string& error) override;
    bool Sync(int file, std::string& error) override;
    bool Close(int file, std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;

private:
    // Counts the call; true when it is to fail.
    bool Fails(FileSystemStep step, std::string& error);

    std::array<int, kFileSystemStepCount> calls_{};
};

// Puts other file-system calls in place for the life of the object.
class ScopedFileSystemCalls {
public:
    explicit ScopedFileSystemCalls(std::shared_ptr<FileSystemCalls> calls);
    ~ScopedFileSystemCalls();
    ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
    ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;

private:
    std::shared_ptr<FileSystemCalls> calls_;
    std::shared_ptr<FileSystemCalls> previous_;
};

// True once `path` holds exactly `bytes`. On failure the file at `path` is as it was, the temporary file is
// gone (as far as the file system lets it go), and `error` (when given) says which step failed and why.
// A failed flush of the folder after the rename is no failure: the new content is already in place.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr);

// Removes the temporary files that interrupted writes to `path` left beside it, and returns how many went.
// Only regular files whose names have exactly the form this write gives them (`path`'s own name, then
// ".tmp-<pid>-<count>-<8 hex digits>") are looked at, and only those no writer holds locked are removed: a
// write still going on, in this process or another, keeps its file. Nothing else in the folder is touched,
// nor a directory, a symbolic link or what it points to.
size_t RemoveAbandonedTemporaryFiles(const std::filesystem::path& path);

}  // namespace engine
