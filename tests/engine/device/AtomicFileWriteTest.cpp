#include "engine/device/AtomicFileWrite.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
    EXPECT_EQ(faults->Calls(FileSystemStep::Sync), 1) << "the content reaches the disk before the rename";
    EXPECT_EQ(faults->Calls(FileSystemStep::Rename), 1);
    EXPECT_EQ(faults->Calls(FileSystemStep::Remove), 0) << "a temporary file of its own needs no clearing";
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// What interrupted writes left goes; the temporary file of a write still going on (another process's)
// stays, and so do those of other files.
TEST_F(AtomicFileWriteTest, OnlyTemporaryFilesOfInterruptedWritesAreRemoved) {
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* left : {"save.bin.tmp", "save.bin.tmp-4242-7-0badf00d", "other.bin.tmp-1-1-00000000"}) {
        DeviceTestFolder::Write(temp.Path() / left, "left by an interrupted write");
        std::filesystem::last_write_time(temp.Path() / left, anHourAgo);
    }
    DeviceTestFolder::Write(temp.Path() / "save.bin.tmp-4343-1-12345678", "being written right now");
    DeviceTestFolder::Write(temp.Path() / "save.bin.tmpfile", "not a temporary file of ours");
    std::filesystem::last_write_time(temp.Path() / "save.bin.tmpfile", anHourAgo);

    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("fresh")));
    EXPECT_EQ(DeviceTestFolder::Read(file), "fresh");
    EXPECT_EQ(FolderNames(), (std::set<std::string>{"other.bin.tmp-1-1-00000000", "save.bin",
                                                    "save.bin.tmp-4343-1-12345678", "save.bin.tmpfile"}));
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
        {FileSystemStep::Write, false, "old", "cannot write"},
        {FileSystemStep::Sync, false, "old", "cannot flush"},
        {FileSystemStep::Close, false, "old", "cannot close"},
        {FileSystemStep::Rename, false, "old", "cannot rename"},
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
