#include "engine/device/AtomicFileWrite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "DeviceTestFolder.h"

namespace {

using engine::FileSystemStep;

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class AtomicFileWriteTest : public testing::Test {
protected:
    DeviceTestFolder temp;
    std::filesystem::path file = temp.Path() / "save.bin";
    std::shared_ptr<engine::FileSystemFaults> faults = std::make_shared<engine::FileSystemFaults>();
    engine::ScopedFileSystemCalls seam{faults};

    std::set<std::string> FolderNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(AtomicFileWriteTest, ReplacesTheFileAndLeavesNoTemporaryFile) {
    DeviceTestFolder::Write(file, "old content that is longer");
    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("new")));
    EXPECT_EQ(DeviceTestFolder::Read(file), "new");
    EXPECT_EQ(FolderNames(), std::set<std::string>{"save.bin"});
    EXPECT_EQ(faults->Calls(FileSystemStep::Lock), 1) << "the write holds its temporary file";
    EXPECT_EQ(faults->Calls(FileSystemStep::Sync), 1) << "the content reaches the disk before the rename";
    EXPECT_EQ(faults->Calls(FileSystemStep::Rename), 1);
    EXPECT_EQ(faults->Calls(FileSystemStep::Remove), 0) << "a temporary file of its own needs no clearing";
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Only regular files of exactly the temporary files' form, beside the file and of its name, are leftovers;
// whatever merely looks like one stays, and so does what a symbolic link points to.
TEST_F(AtomicFileWriteTest, OnlyLeftoversOfTheFilesOwnWritesAreRemoved) {
    const std::string ownPid = std::to_string(::getpid());
    const struct Case {
        std::string name;
        bool removed;
    } files[] = {
        {"save.bin.tmp-4242-7-0badf00d", true},
        {"save.bin.tmp-" + ownPid + "-1-12345678", true},  // a living process's id, but nobody writes it
        {"save.bin.tmp-1-18446744073709551615-ffffffff", true},
        {"other.bin.tmp-4242-7-0badf00d", false},
        {"xsave.bin.tmp-4242-7-0badf00d", false},
        {"save.bin.tmp", false},
        {"save.bin.tmpfile", false},
        {"save.bin.tmp-4242-7", false},
        {"save.bin.tmp-4242-0badf00d", false},
        {"save.bin.tmp-4242-7-0badf00", false},
        {"save.bin.tmp-4242-7-0badf00d0", false},
        {"save.bin.tmp-4242-7-0BADF00D", false},
        {"save.bin.tmp-4242-7-0badf00d.bak", false},
        {"save.bin.tmp--7-0badf00d", false},
        {"save.bin.tmp-42a-7-0badf00d", false},
        {"save.bin.tmp-0042-7-0badf00d", false},
        {"save.bin.tmp-4242--7-0badf00d", false},
    };
    std::set<std::string> kept{"save.bin", "outside"};
    DeviceTestFolder::Write(file, "the save");
    for (const Case& c : files) {
        DeviceTestFolder::Write(temp.Path() / c.name, "left by a write");
        if (!c.removed) kept.insert(c.name);
    }
    // Of the right form, but nothing a write makes.
    const std::string directory = "save.bin.tmp-4243-1-0badf00d";
    std::filesystem::create_directory(temp.Path() / directory);
    DeviceTestFolder::Write(temp.Path() / directory / "inside", "kept");
    const std::string link = "save.bin.tmp-4244-1-0badf00d";
    DeviceTestFolder::Write(temp.Path() / "outside", "what the link points to");
    std::filesystem::create_symlink(temp.Path() / "outside", temp.Path() / link);
    const std::string pipe = "save.bin.tmp-4245-1-0badf00d";  // opening one to read could wait for ever
    ASSERT_EQ(::mkfifo((temp.Path() / pipe).c_str(), 0600), 0);
    kept.insert({directory, link, pipe});

    EXPECT_EQ(engine::RemoveAbandonedTemporaryFiles(file), 3u);
    EXPECT_EQ(FolderNames(), kept);
    EXPECT_EQ(DeviceTestFolder::Read(temp.Path() / "outside"), "what the link points to");
    EXPECT_EQ(DeviceTestFolder::Read(temp.Path() / directory / "inside"), "kept");
    EXPECT_EQ(DeviceTestFolder::Read(file), "the save");
}

// A writer in a process of its own, stopped inside its write with its temporary file made, until released.
class StoppedWriter {
public:
    StoppedWriter(const std::filesystem::path& file, const std::string& content) {
        int toParent[2];
        int toChild[2];
        if (::pipe(toParent) != 0 || ::pipe(toChild) != 0) {
            ADD_FAILURE() << "cannot make a pipe";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            engine::ScopedFileSystemCalls stopped{std::make_shared<StopInWrite>(toParent[1], toChild[0])};
            ::_exit(engine::WriteFileAtomically(file, Bytes(content)) ? 0 : 1);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        fromChild_ = toParent[0];
        release_ = toChild[1];
        if (pid_ < 0) ADD_FAILURE() << "cannot start a writer";
    }
    ~StoppedWriter() {
        if (release_ >= 0) ::close(release_);
        if (fromChild_ >= 0) ::close(fromChild_);
        if (pid_ > 0) Kill();
    }
    StoppedWriter(const StoppedWriter&) = delete;
    StoppedWriter& operator=(const StoppedWriter&) = delete;

    pid_t Pid() const { return pid_; }
    // True once the writer has its temporary file and is about to write into it.
    bool WaitUntilWriting() const {
        char ready = 0;
        return ::read(fromChild_, &ready, 1) == 1;
    }
    // Lets the write go on; its exit status once it ended (0 when the write succeeded).
    int ReleaseAndWait() {
        ::close(release_);
        release_ = -1;
        return Reap();
    }
    void Kill() {
        ::kill(pid_, SIGKILL);
        Reap();
    }

private:
    class StopInWrite : public engine::FileSystemCalls {
    public:
        StopInWrite(int ready, int release) : ready_(ready), release_(release) {}
        bool Write(int file, std::span<const uint8_t> bytes, std::string& error) override {
            const char ready = 'w';
            char ignored = 0;
            if (::write(ready_, &ready, 1) != 1 || ::read(release_, &ignored, 1) < 0) return false;
            return FileSystemCalls::Write(file, bytes, error);
        }

    private:
        int ready_;
        int release_;
    };

    int Reap() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t pid_ = -1;
    int fromChild_ = -1;
    int release_ = -1;
};

// A writer killed in the middle of its write leaves its temporary file, which then goes; the temporary file
// of a writer still at work stays, through the removal and through another write, and its write completes.
TEST_F(AtomicFileWriteTest, AKilledWritersTemporaryFileGoesALivingWritersStays) {
    DeviceTestFolder::Write(file, "old");
    StoppedWriter killed(file, "from the killed writer");
    StoppedWriter living(file, "from the living writer");
    ASSERT_TRUE(killed.WaitUntilWriting());
    ASSERT_TRUE(living.WaitUntilWriting());
    const std::string livingPrefix = "save.bin.tmp-" + std::to_string(living.Pid()) + "-";
    ASSERT_EQ(FolderNames().size(), 3u);
    killed.Kill();

    EXPECT_EQ(engine::RemoveAbandonedTemporaryFiles(file), 1u);
    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("from this process")));
    const std::set<std::string> names = FolderNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(names.rbegin()->starts_with(livingPrefix)) << *names.rbegin();
    EXPECT_EQ(DeviceTestFolder::Read(file), "from this process");

    EXPECT_EQ(living.ReleaseAndWait(), 0) << "the living writer's save succeeds";
    EXPECT_EQ(DeviceTestFolder::Read(file), "from the living writer");
    EXPECT_EQ(FolderNames(), std::set<std::string>{"save.bin"});
}

// The POSIX calls, with a removal of leftovers run just before one step of the write: right after the
// temporary file is made (before its lock), or before the write, the flush or the rename.
class RemovalDuring : public engine::FileSystemCalls {
public:
    RemovalDuring(FileSystemStep step, std::filesystem::path file) : step_(step), file_(std::move(file)) {}
    size_t Removed() const { return removed_; }

    int Create(const std::string& path, std::string& error) override {
        const int created = FileSystemCalls::Create(path, error);
        RemoveAt(FileSystemStep::Create);
        return created;
    }
    bool Write(int file, std::span<const uint8_t> bytes, std::string& error) override {
        RemoveAt(FileSystemStep::Write);
        return FileSystemCalls::Write(file, bytes, error);
    }
    bool Sync(int file, std::string& error) override {
        RemoveAt(FileSystemStep::Sync);
        return FileSystemCalls::Sync(file, error);
    }
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        RemoveAt(FileSystemStep::Rename);
        return FileSystemCalls::Rename(from, to, error);
    }

private:
    void RemoveAt(FileSystemStep step) {
        if (step != step_ || ran_) return;
        ran_ = true;
        removed_ = engine::RemoveAbandonedTemporaryFiles(file_);
    }

    FileSystemStep step_;
    std::filesystem::path file_;
    bool ran_ = false;
    size_t removed_ = 0;
};

// A removal of leftovers that runs at any moment of a write (another process starting) never makes the write
// fail: from its lock to its rename the temporary file is held, and a file taken in the instant before the
// lock is made again under another name.
TEST_F(AtomicFileWriteTest, ARemovalAtAnyMomentOfAWriteLetsTheWriteSucceed) {
    const struct Case {
        FileSystemStep step;
        size_t removed;
    } cases[] = {
        {FileSystemStep::Create, 1},
        {FileSystemStep::Write, 0},
        {FileSystemStep::Sync, 0},
        {FileSystemStep::Rename, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        DeviceTestFolder::Write(file, "old");
        const auto removal = std::make_shared<RemovalDuring>(c.step, file);
        engine::ScopedFileSystemCalls during(removal);
        std::string error;
        EXPECT_TRUE(engine::WriteFileAtomically(file, Bytes("new"), &error)) << error;
        EXPECT_EQ(removal->Removed(), c.removed);
        EXPECT_EQ(DeviceTestFolder::Read(file), "new");
        EXPECT_EQ(FolderNames(), std::set<std::string>{"save.bin"});
    }
}

// Two processes saving one file at once, as two copies of the game on one save folder may: every save
// succeeds, and whenever the file is read it holds one whole save.
TEST_F(AtomicFileWriteTest, TwoProcessesSavingOneFileAtOnceEachSucceedAndTheFileStaysWhole) {
    constexpr int kSaves = 500;
    const auto content = [](int writer, int save) {
        const std::string head = std::to_string(writer) + ":" + std::to_string(save) + ":";
        return head + std::string(8192 - head.size() - 4, static_cast<char>('a' + writer)) + ":end";
    };
    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes(content(0, 0))));
    std::vector<pid_t> writers;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int failed = 0;
            for (int save = 0; save < kSaves; ++save)
                failed += engine::WriteFileAtomically(file, Bytes(content(writer, save))) ? 0 : 1;
            ::_exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(child);
    }

    int reads = 0;
    int torn = 0;
    const auto whole = [&](const std::string& text) {
        const size_t first = text.find(':');
        const size_t second = text.find(':', first + 1);
        if (text.size() != 8192 || first == std::string::npos || second == std::string::npos) return false;
        return text == content(std::stoi(text.substr(0, first)), std::stoi(text.substr(first + 1, second)));
    };
    for (int running = 2; running > 0;) {
        ++reads;
        if (!whole(DeviceTestFolder::Read(file))) ++torn;
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
                writer = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(whole(DeviceTestFolder::Read(file)));
    EXPECT_EQ(FolderNames(), std::set<std::string>{"save.bin"});
}

// A failure at any step leaves the old file whole (or, past the rename, the new one) and no temporary file.
TEST_F(AtomicFileWriteTest, AFailureAtAnyStepLeavesOldOrNewContent) {
    struct Case {
        FileSystemStep step;
        bool succeeds;
        const char* content;
        const char* errorStart;
    };
    const Case cases[] = {
        {FileSystemStep::Remove, true, "new", nullptr},  // a stale file that cannot go only matters to Create
        {FileSystemStep::Create, false, "old", "cannot create"},
        {FileSystemStep::Lock, false, "old", "cannot lock"},
        {FileSystemStep::Write, false, "old", "cannot write"},
        {FileSystemStep::Sync, false, "old", "cannot flush"},
        {FileSystemStep::Rename, false, "old", "cannot rename"},
        {FileSystemStep::Close, true, "new", nullptr},  // after the rename, of content already flushed
        {FileSystemStep::SyncFolder, true, "new", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        DeviceTestFolder::Write(file, "old");
        faults->failAt = c.step;
        std::string error;
        EXPECT_EQ(engine::WriteFileAtomically(file, Bytes("new"), &error), c.succeeds);
        EXPECT_EQ(DeviceTestFolder::Read(file), c.content);
        EXPECT_EQ(FolderNames(), std::set<std::string>{"save.bin"}) << "no temporary file is left";
        if (c.errorStart != nullptr) {
            EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
            EXPECT_NE(error.find("injected failure"), std::string::npos) << error;
        }
    }
}

TEST_F(AtomicFileWriteTest, AMissingFolderFailsWithoutCreatingAnything) {
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(temp.Path() / "missing" / "file", Bytes("x"), &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "missing"));
}

}  // namespace
