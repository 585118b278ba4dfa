/*
 * Checks that preferences keep their values and kinds in a JSON file, and that damaged files and
 * failed saves do no further harm. A store starts from its file, changes stay in memory, and
 * Save() writes them out; what was not saved is gone in the next run. Some tests go through
 * Current() inside a harness, the others build a store directly on the fixture's file.
 */
#include "engine/device/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>

#include "DeviceTestFolder.h"
#include "engine/device/AtomicFileWrite.h"
#include "engine/device/FilesFolder.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace {

using engine::PreferenceStore;

class PreferenceStoreTest : public testing::Test {
protected:
    // The order of these members matters: the two below use temp.Path() when they are initialised.
    // On the way out the folder setting is restored first, and the directory is deleted last.
    DeviceTestFolder temp;
    engine::ScopedFilesFolder folder{temp.Path()};
    std::filesystem::path file = temp.Path() / PreferenceStore::kFileName;
};

TEST_F(PreferenceStoreTest, KeepsIntsFloatsAndTextsAcrossRuns) {
    {
        testkit::EngineHarness run;
        PreferenceStore& store = PreferenceStore::Current();
        EXPECT_FALSE(store.HasKey("Runs"));
        store.SetInt("Runs", -7);
        // 0.1f has no exact binary form, so the exact comparison after reloading shows that the
        // file holds enough digits to give back the same float.
        store.SetFloat("Volume", 0.1f);
        store.SetFloat("Whole", 2.0f);
        store.SetString("Name", "Zoë \"Z\"");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Save());
    }
    testkit::EngineHarness next;
    const PreferenceStore& store = PreferenceStore::Current();
    EXPECT_EQ(store.GetInt("Runs"), -7);
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("Whole"), 2.0f) << "a whole float stays a float";
    // The stored 2.0 is not converted: asking for another kind returns the caller's fallback, here
    // 5.
    EXPECT_EQ(store.GetInt("Whole", 5), 5);
    EXPECT_EQ(store.GetString("Name"), "Zoë \"Z\"");
    EXPECT_FALSE(store.HasKey("Gone"));
}

TEST_F(PreferenceStoreTest, EachRunStartsFromTheFileNotFromTheLastRunsMemory) {
    {
        testkit::EngineHarness run;
        PreferenceStore::Current().SetInt("Unsaved", 1);
    }
    testkit::EngineHarness next;
    EXPECT_FALSE(PreferenceStore::Current().HasKey("Unsaved"));
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneKind) {
    PreferenceStore store(file);
    store.SetInt("Key", 3);
    // Replaces the int instead of standing beside it, so afterwards both number getters give their
    // fallbacks.
    store.SetString("Key", "three");
    EXPECT_EQ(store.GetInt("Key", -1), -1);
    EXPECT_EQ(store.GetFloat("Key", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("Key"), "three");
    EXPECT_EQ(store.GetString("Missing", "default"), "default");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Key"));
}

TEST_F(PreferenceStoreTest, UnreadableFilesStartEmptyWithAWarning) {
    // The long run of brackets must end in a warning and not exhaust the stack through nesting.
    // 99999999999 is beyond a 32-bit int (at most 2147483647), and an entry with two kinds at once
    // is refused because neither can be preferred.
    const std::string documents[] = {
        "",
        "{",
        "[1,2]",
        "{\"a\":",
        std::string(100000, '['),
        "{\"a\":{\"int\":99999999999}}",
        "{\"a\":{\"float\":\"x\"}}",
        "{\"a\":{\"int\":1,\"float\":2}}",
        "\xff\xfe{}",
    };
    for (const std::string& document : documents) {
        SCOPED_TRACE(document.substr(0, 40));
        testkit::LogCapture log;
        DeviceTestFolder::Write(file, document);
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    }
}

TEST_F(PreferenceStoreTest, AFileWithSomeBadEntriesKeepsTheGoodOnes) {
    testkit::LogCapture log;
    // "colour" is not a kind the store knows, so "bad" is the single entry skipped.
    DeviceTestFolder::Write(file, R"({"good":{"int":4},"bad":{"colour":1},"text":{"string":"t"}})");
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_EQ(store.GetString("text"), "t");
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "skipped 1 unreadable entries"));
}

TEST_F(PreferenceStoreTest, ASaveThatCannotBeWrittenIsReportedAndKeepsTheOldFile) {
    PreferenceStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    auto faults = std::make_shared<engine::FileSystemFaults>();
    // Rename is the step that puts the new content in the old file's place, so a failure here must
    // leave the old file whole.
    faults->failAt = engine::FileSystemStep::Rename;
    engine::ScopedFileSystemCalls seam(faults);
    testkit::LogCapture log;
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PreferenceStore: cannot save"));
    // Reads the disk through a second store, as the first one still holds 2 in memory.
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);
}

}  // namespace
