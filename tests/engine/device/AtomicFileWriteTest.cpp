#include "engine/device/AtomicFileWrite.h"

#include <gtest/gtest.h>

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
};

TEST_F(AtomicFileWriteTest, ReplacesTheFileAndLeavesNoTemporaryFile) {
    DeviceTestFolder::Write(file, "old content that is longer");
    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("new")));
    EXPECT_EQ(DeviceTestFolder::Read(file), "new");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    EXPECT_EQ(faults->Calls(FileSystemStep::Sync), 1) << "the content reaches the disk before the rename";
    EXPECT_EQ(faults->Calls(FileSystemStep::Rename), 1);
    EXPECT_EQ(faults->Calls(FileSystemStep::Remove), 1) << "only the stale temporary file is removed";
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(AtomicFileWriteTest, AStaleTemporaryFileIsReplaced) {
    DeviceTestFolder::Write(file.string() + ".tmp", "left by an interrupted write");
    ASSERT_TRUE(engine::WriteFileAtomically(file, Bytes("fresh")));
    EXPECT_EQ(DeviceTestFolder::Read(file), "fresh");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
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
        if (c.step != FileSystemStep::Remove) {
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
        }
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
