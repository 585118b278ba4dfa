/*
 * Tests the game's storage from start to quit on real files in a temporary folder: the first-run
 * records, the delayed and immediate saves, the play time per account and the enciphered file
 * itself. Start makes a fresh engine and storage, Stop ends them, and ReadSave reads the file
 * separately to see what reached the disk. A fault layer under the file calls counts the writes
 * and can make a chosen step fail. Later tests damage, kill or block saves and check that the next
 * start still has a usable state.
 */
#include "framework/GameEngineStorage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "GameEngineStorageTestFolders.h"
#include "account/PlayerAccount.h"
#include "engine/core/Time.h"
#include "engine/crypto/Bytes.h"
#include "engine/device/AtomicFileWrite.h"
#include "engine/text/TimeZone.h"
#include "framework/GameEngineCrypt.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using engine::FileSystemStep;
using engine::LogLevel;
using testing_folders::ReadFile;
using testing_folders::ScopedBuildData;
using testing_folders::ScopedStorageFolders;
using testing_folders::TemporaryFolder;
using testing_folders::WriteFile;

// Both keys are 32 characters long, the key size of AES-256, so a save under the wrong one fails
// because of its content and not because of the key's length.
constexpr const char* kKey = "Qx7!mZ2#rT9$wL4%vB6&nH8*pK3(cJ5)";
constexpr const char* kOtherKey = "0123456789abcdef0123456789ABCDEF";
constexpr const char* kVersion = "2.4.0";

class Storage : public testing::Test {
protected:
    Storage() {
        data.WriteSettings("Development", "Test", kVersion, kKey);
        // Clears what the setup above may have counted, so that Writes() starts from zero for the
        // first run.
        faults->ResetCounts();
    }

    // A run of the game, starting that many seconds after the first: a fresh engine whose storage is made
    // at once, as at start-up.
    GameEngineStorage& Start(double secondsAfterFirstRun = 0) {
        // Replaces a previous engine, if there is one. The clock then moves ahead before the
        // storage is made, because the storage takes its dates from it on creation.
        harness.emplace();
        harness->Clock().Advance(secondsAfterFirstRun);
        return *GameEngineStorage::Instance();
    }
    void Stop() { harness.reset(); }

    // A save is written to a temporary file that is then renamed over the old one, so the number
    // of renames is the number of writes that got that far.
    int Writes() const { return faults->Calls(FileSystemStep::Rename); }

    // Whether the log holds a line of exactly this text.
    bool LoggedLine(LogLevel level, const std::string& text) const {
        return std::any_of(log.Lines().begin(), log.Lines().end(),
                           [&](const auto& line) { return line.level == level && line.text == text; });
    }

    // Temporary files of writes to the save, next to it.
    int TemporaryFiles() const {
        // The prefix is the save's own file name plus ".tmp", so files of other kinds in the
        // folder are not counted.
        const std::string prefix = folders.SaveFile().filename().string() + ".tmp";
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folders.SaveFile().parent_path()))
            count += entry.path().filename().string().starts_with(prefix) ? 1 : 0;
        return count;
    }

    // Reads the file through a separate property list, so a test sees the disk and not the
    // storage's memory. Returns nothing when the file is missing or cannot be read with the key.
    std::optional<GameEnginePropertyList> ReadSave(const char* key = kKey) const {
        GameEnginePropertyList save;
        if (!save.LoadFromFile(folders.SaveFile().string(), key)) return std::nullopt;
        return save;
    }

    static void WriteSave(const std::filesystem::path& file, const GameEnginePropertyList& save,
                          const char* key = kKey) {
        std::filesystem::create_directories(file.parent_path());
        // ASSERT_TRUE returns from the function on failure, which is why this helper has to return
        // void.
        ASSERT_TRUE(save.SaveToFile(file.string(), key));
    }

    // The order of these members matters: the folder comes before what lives in it, the fault
    // counter before the seam that uses it, and the engine last. The engine is thus destroyed
    // first, and a save made while it ends still finds its folders.
    TemporaryFolder temp;
    ScopedBuildData data{temp.Path() / "data"};
    ScopedStorageFolders folders{temp.Path()};
    std::shared_ptr<engine::FileSystemFaults> faults = std::make_shared<engine::FileSystemFaults>();
    engine::ScopedFileSystemCalls seam{faults};
    testkit::LogCapture log;
    std::optional<testkit::EngineHarness> harness;
};

TEST_F(Storage, FirstStartRecordsVersionDatesAndOneSession) {
    GameEngineStorage& storage = Start();
    const engine::DateTime now = engine::Time::Now();
    EXPECT_EQ(storage.storageFileName, "gameData.plist");
    EXPECT_EQ(storage.plist.getString("LastPlayedVersion"), kVersion);
    EXPECT_EQ(storage.plist.getDate("InstallDate"), now);
    EXPECT_EQ(storage.plist.getDate("InstallVersionDate"), now);
    EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 1);
    EXPECT_EQ(storage.installDate, now);
    EXPECT_EQ(storage.installVersionDate, now);
    EXPECT_EQ(storage.startDate, now);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "GameEngineStorage: Version upgrade from 0.0 to 2.4.0"));

    // Exactly one write, although several values are recorded: they are gathered in memory and
    // saved together at the end.
    EXPECT_EQ(Writes(), 1) << "creation ends with an immediate save";
    const auto saved = ReadSave();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->getInt("PlayedSessions"), 1);
    EXPECT_EQ(saved->getString("LastPlayedVersion"), kVersion);
}

TEST_F(Storage, LaterStartsCountSessionsAndNoteAVersionUpgrade) {
    const engine::DateTime installed = Start().installDate;
    Stop();

    log.Clear();
    GameEngineStorage& second = Start();
    EXPECT_EQ(second.plist.getInt("PlayedSessions"), 2);
    // Compares ticks, because the second date was read back from the file, and the instant is what
    // has to survive.
    EXPECT_EQ(second.installDate.Ticks(), installed.Ticks());
    EXPECT_FALSE(log.Contains("Version upgrade"));
    Stop();

    data.WriteSettings("Development", "Test", "2.5.0", kKey);
    // The clock of a run begins at the same instant as that of the first, so 3600 puts this start
    // one hour after the installation. The version date moves to that hour while the install date
    // stays.
    GameEngineStorage& upgraded = Start(3600);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "GameEngineStorage: Version upgrade from 2.4.0 to 2.5.0"));
    EXPECT_EQ(upgraded.plist.getString("LastPlayedVersion"), "2.5.0");
    EXPECT_EQ(upgraded.plist.getInt("PlayedSessions"), 3);
    EXPECT_EQ(upgraded.installDate.Ticks(), installed.Ticks());
    EXPECT_EQ(upgraded.installVersionDate, engine::Time::Now());
    EXPECT_EQ((upgraded.installVersionDate - upgraded.installDate).Ticks(),
              3600 * engine::TimeSpan::TicksPerSecond);
}

TEST_F(Storage, TenRequestsWithinHalfASecondGiveOneWriteOneSecondAfterTheLast) {
    GameEngineStorage& storage = Start();
    faults->ResetCounts();
    for (int request = 0; request < 10; ++request) {
        storage.plist.setInt("Request", request);
        storage.Save();
        // Three frames of a sixtieth of a second are 0.05 s, well under the delay, so the next
        // request starts the wait again. Ten rounds take half a second.
        harness->StepFrames(3);  // 0.05 s between requests
    }
    EXPECT_EQ(Writes(), 0);
    // The last request was already followed by 3 frames. With these 54 it is 57 frames, or 0.95 s,
    // and nothing is written yet; the 4 below make 61 frames, about 1.02 s, which is past the
    // delay.
    harness->StepFrames(54);  // 0.95 s after the last request
    EXPECT_EQ(Writes(), 0);
    harness->StepFrames(4);
    EXPECT_EQ(Writes(), 1);
    // Long enough for a second delayed write to show, if any of the ten requests had left one
    // behind.
    harness->Advance(3);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(ReadSave()->getInt("Request"), 9);

    storage.Save();
    // Follows a delayed request directly. If that were not cancelled, the three seconds below
    // would bring a third write.
    storage.Save(true);
    EXPECT_EQ(Writes(), 2) << "an immediate save writes at once";
    harness->Advance(3);
    EXPECT_EQ(Writes(), 2) << "and cancels the pending one";
}

TEST_F(Storage, PauseAndQuitSaveWithPlayTime) {
    GameEngineStorage& storage = Start();
    faults->ResetCounts();
    // The clock is moved without running frames, so the play time must come from the clock and not
    // from counted frames.
    harness->Clock().Advance(42);
    harness->Engine().NotifyPause(true);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(ReadSave()->getInt("PlayTimeSeconds"), 42);
    harness->Engine().NotifyPause(false);
    EXPECT_EQ(Writes(), 1) << "resuming does nothing";

    harness->Clock().Advance(8);
    storage.plist.setBool("SetBeforeQuit", true);
    harness->Engine().NotifyQuit();
    EXPECT_EQ(Writes(), 2);
    const auto saved = ReadSave();
    // 42 s before the pause and 8 s after it make 50: the total is worked out for the whole run
    // and not added on top of the 42 already stored.
    EXPECT_EQ(saved->getInt("PlayTimeSeconds"), 50);
    EXPECT_TRUE(saved->getBool("SetBeforeQuit"));
}

TEST_F(Storage, PlayTimeFollowsTheAccountThatLogsIn) {
    GameEngineStorage& storage = Start();
    storage.plist.setInt("PlayTimeSeconds_B", 100);
    PlayerAccount& account = *PlayerAccount::Instance();
    // Does what a login does to the storage: it sets the account's id and then raises the reset
    // that the storage listens to.
    const auto login = [&](const char* id) {
        account.userProfile.userPlayerAccountID = id;
        account.OnResetPlayerAccount();
    };

    harness->Clock().Advance(10);
    faults->ResetCounts();
    login("A");
    EXPECT_EQ(storage.storageAccount, "A");
    EXPECT_EQ(storage.playedSeconds(), 10) << "the time before the first login counts for the first account";
    // A first login has no previous account to close, so it writes nothing; the switch to B
    // further down does.
    EXPECT_EQ(Writes(), 0);

    harness->Clock().Advance(20);
    login("B");
    EXPECT_EQ(Writes(), 1) << "the switch saves the previous account's total";
    // 10 s before the login and 20 s after it. The switch stores them for A before the counting
    // starts again for B.
    EXPECT_EQ(ReadSave()->getInt("PlayTimeSeconds_A"), 30);
    EXPECT_EQ(storage.storageAccount, "B");
    EXPECT_EQ(storage.playedSecondsSession(), 0);
    EXPECT_EQ(storage.playedSeconds(), 100) << "B continues from its stored total";
    EXPECT_EQ(storage.GetPlayedTimeSecondsKey(), "PlayTimeSeconds_B");
    EXPECT_EQ(storage.GetPlayedTimeSecondsLastSessionKey(), "PlayTimeSecondsLastSession_B");

    harness->Clock().Advance(5);
    harness->Engine().NotifyPause(true);
    EXPECT_EQ(ReadSave()->getInt("PlayTimeSeconds_B"), 105);
    // B's stored total is now 105 and holds the 5 s of the running period. Reading it again as a
    // fresh base would give 110.
    login("B");
    EXPECT_EQ(storage.playedSeconds(), 105)
        << "a new login of the same account does not count the period twice";

    // Put in while B is counted, so that the next login of A reads it as its base.
    storage.plist.setInt("PlayTimeSeconds_A", -3);
    login("A");
    EXPECT_EQ(storage.playedSeconds(), 0) << "a negative stored total counts as none";
    EXPECT_EQ(ReadSave()->getInt("PlayTimeSeconds_B"), 105);
}

// Every login reads the account's stored total again, also one that leaves the counted account as it was
// (no id, or the same one). What this run already stored of the running period is not counted twice.
TEST_F(Storage, EveryLoginReadsTheStoredPlayTimeAgain) {
    GameEngineStorage& storage = Start();
    PlayerAccount& account = *PlayerAccount::Instance();
    const auto login = [&](const char* id) {
        account.userProfile.userPlayerAccountID = id;
        account.OnResetPlayerAccount();
    };

    storage.plist.setInt("PlayTimeSeconds", 100);
    harness->Clock().Advance(10);
    login("");
    EXPECT_EQ(storage.storageAccount, "");
    // The base of 100 plus the 10 s since the start.
    EXPECT_EQ(storage.playedSeconds(), 110) << "a login without an id reads the plain key";

    harness->Clock().Advance(5);
    harness->Engine().NotifyPause(true);
    ASSERT_EQ(ReadSave()->getInt("PlayTimeSeconds"), 115);
    harness->Clock().Advance(5);
    login("");
    // The stored 115 contains 15 s of this run, so the base is 100 again; with the 20 s played so
    // far the total is 120. Adding 20 to 115 would give 135.
    EXPECT_EQ(storage.playedSeconds(), 120) << "the 15 s already stored count once";
    EXPECT_EQ(storage.playedSecondsSession(), 20);

    storage.plist.setInt("PlayTimeSeconds_A", 50);
    login("A");
    // A's own 50 plus the 20 s since start-up. The 15 s written under the plain key are not taken
    // off, because A's total never held them.
    EXPECT_EQ(storage.playedSeconds(), 70)
        << "the first account takes the time since start-up on top of its own total, whatever the plain key "
           "holds of it";
    harness->Clock().Advance(10);
    harness->Engine().NotifyPause(true);
    ASSERT_EQ(ReadSave()->getInt("PlayTimeSeconds_A"), 80);
    // Changed behind the storage's back after the pause stored 80, of which 30 s belong to this
    // run. The same 30 s are taken to be in the 200: 170 as base plus 30 running gives 200 and not
    // 230.
    storage.plist.setInt("PlayTimeSeconds_A", 200);
    login("");
    EXPECT_EQ(storage.storageAccount, "A");
    EXPECT_EQ(storage.playedSeconds(), 200) << "a changed total is taken up, the stored period once";
}

TEST_F(Storage, AnUnreadableSaveStartsAsAFirstInstallAndIsReplaced) {
    GameEnginePropertyList old;
    old.setString("LastPlayedVersion", "1.0.0");
    old.setInt("PlayedSessions", 7);
    const std::string plain = *old.ToXml();
    const auto cipher = *GameEngineCrypt::encrypt(plain, kKey);
    // The damage reaches different checks. Cutting 5 bytes leaves a length that is no multiple of
    // 16, while cutting 16 keeps whole blocks and spoils the end of the text. The noise of 4096
    // bytes is 256 whole blocks, so its length passes as well.
    const struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", engine::BytesToString(cipher).substr(0, cipher.size() - 5)},
        {"one block short", engine::BytesToString(cipher).substr(0, cipher.size() - 16)},
        {"plain text", plain},
        {"noise", std::string(4096, '\x5a')},
        {"another key", engine::BytesToString(*GameEngineCrypt::encrypt(plain, kOtherKey))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folders.SaveFile(), c.bytes);
        log.Clear();
        GameEngineStorage& storage = Start();
        // The damaged file had held 7 sessions; 1 shows that nothing of it was taken over.
        EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Version upgrade from 0.0 to 2.4.0"));
        EXPECT_GE(log.Count(LogLevel::Error), 1u) << "the unreadable file is reported";
        const auto replaced = ReadSave();
        ASSERT_TRUE(replaced.has_value()) << "the save at the end of creation replaces it";
        EXPECT_EQ(replaced->getInt("PlayedSessions"), 1);
        // Ends the run before the next case overwrites the file, so that no later save of this run
        // can replace it.
        Stop();
    }
}

TEST_F(Storage, APartlyReadableSaveKeepsWhatWasRead) {
    // The integer 99999999999 does not fit into 32 bits, and reading stops there. The two entries
    // before it are kept; the Lost entry after it is not.
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>LastPlayedVersion</key><string>2.4.0</string><key>PlayedSessions</key><integer>4</integer>"
        "<key>Broken</key><integer>99999999999</integer><key>Lost</key><true/></dict></plist>";
    WriteFile(folders.SaveFile(), engine::BytesToString(*GameEngineCrypt::encrypt(document, kKey)));
    GameEngineStorage& storage = Start();
    // The 4 that was read plus this start. The version was read too, so no upgrade is logged.
    EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 5);
    EXPECT_FALSE(storage.plist.ContainsKey("Lost"));
    EXPECT_FALSE(log.Contains("Version upgrade"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "integer '99999999999'"));
}

// The save file is the document's text enciphered with AES-256-ECB and ISO 10126 padding, nothing else: an
// independent implementation deciphers it.
TEST_F(Storage, TheOpensslToolDeciphersTheSaveToTheDocumentAndItsPadding) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the openssl command-line tool is not installed";
    GameEngineStorage& storage = Start();
    const std::string document = *storage.plist.ToXml();
    const auto out = temp.Path() / "deciphered.bin";
    // The -nopad option hands out the padding bytes as they are. Otherwise the tool would expect
    // its own scheme, where all padding bytes are equal, and refuse the random ones used here.
    const std::string command = "openssl enc -d -aes-256-ecb -nopad -K " +
                                engine::ToHexLower(engine::AsBytes(kKey)) + " -in '" +
                                folders.SaveFile().string() + "' -out '" + out.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string padded = ReadFile(out);
    ASSERT_EQ(padded.size() % 16, 0u);
    // The last byte tells how many bytes were added, from 1 to 16. A document of 35 bytes, for
    // example, is filled up to 48 and ends in the byte 13. A length that is already a multiple of
    // 16 gets a full extra block.
    const size_t padding = static_cast<unsigned char>(padded.back());
    ASSERT_GE(padding, 1u);
    ASSERT_LE(padding, 16u);
    EXPECT_EQ(padded.size() - padding, document.size());
    EXPECT_EQ(padded.substr(0, document.size()), document);
    EXPECT_EQ(padded.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
}

// Whatever step of the write fails, the file on disk is the previous save or the new one, never neither.
TEST_F(Storage, AFailureAtAnyStepOfTheWriteLeavesAReadableSave) {
    GameEngineStorage& storage = Start();
    const std::string path = folders.SaveFile().string();
    // The rename is what swaps the files. A failure from Create up to Rename leaves the old save,
    // while one in Remove, Close or SyncFolder does not keep the new save from taking its place.
    const struct Case {
        FileSystemStep step;
        bool replaced;
    } cases[] = {
        {FileSystemStep::Remove, true}, {FileSystemStep::Create, false},    {FileSystemStep::Lock, false},
        {FileSystemStep::Write, false}, {FileSystemStep::Sync, false},      {FileSystemStep::Rename, false},
        {FileSystemStep::Close, true},  {FileSystemStep::SyncFolder, true},
    };
    int generation = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        storage.plist.setInt("Generation", ++generation);
        faults->failAt.reset();
        // A save without faults sets the state to fall back to. In the first case generation 1 is
        // on disk, and the failing save then tries to write 2.
        storage.SaveNow();
        const int old = generation;
        storage.plist.setInt("Generation", ++generation);
        faults->failAt = c.step;
        log.Clear();
        storage.SaveNow();
        // Switched off before the file is read, so that the checks and the next case run without
        // faults.
        faults->failAt.reset();

        const auto saved = ReadSave();
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->getInt("Generation"), c.replaced ? generation : old);
        EXPECT_EQ(TemporaryFiles(), 0) << "no temporary file is left";
        if (!c.replaced) {
            EXPECT_TRUE(LoggedLine(LogLevel::Warning, "GameEngineStorage: failed to save " + path));
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "injected failure"))
                << "the cause, on a line of its own";
            EXPECT_TRUE(LoggedLine(LogLevel::Warning, "GameEngineStorage: Failed to save storage"));
            EXPECT_EQ(storage.plist.getInt("Generation"), generation) << "the document in memory stays";
        }
    }
}

TEST_F(Storage, ALeftoverTemporaryFileIsNeverRead) {
    Start();
    Stop();
    // Has the form of a temporary name next to the save, so the clean-up at start has to recognise
    // it.
    const std::string leftover = folders.SaveFile().string() + ".tmp-1-1-00000000";
    WriteFile(leftover, "half a save");
    GameEngineStorage& storage = Start();
    // The count goes from 1 to 2, so the real save was read and not the leftover.
    EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 2);
    EXPECT_EQ(TemporaryFiles(), 0) << "an interrupted write's file goes, however new";
    EXPECT_TRUE(
        LoggedLine(LogLevel::Info, "GameEngineStorage: removed 1 temporary file(s) of interrupted saves"));
}

// Saves that go on until the process is killed, each reporting its generation through `reports` once written.
[[noreturn]] void SaveUntilKilled(GameEngineStorage& storage, int reports) {
    // Some 50 kB, as a played save is, so that a kill falls inside a write as often as between two.
    for (int filler = 0; filler < 400; ++filler)
        storage.plist.setString("Filler" + std::to_string(filler), std::string(100, 'f'));
    // Starts at 1, so that 0 can stand for no report in LastReported.
    for (int32_t generation = 1;; ++generation) {
        storage.plist.setInt("Generation", generation);
        storage.SaveNow();
        // Reports after the save has returned, so a reported generation is surely on disk, and at
        // most one more can be there unreported. _exit leaves without running the cleanup that the
        // forked child shares with the test process.
        if (::write(reports, &generation, sizeof generation) != sizeof generation) ::_exit(1);
    }
}

// The last generation a killed saver reported, or 0 when it reported none.
int32_t LastReported(int reports) {
    int32_t last = 0;
    int32_t generation = 0;
    // Read returns 0 once all write ends of the pipe are closed. The caller has to close its own
    // and end the saver first, or this loop would wait for ever.
    while (::read(reports, &generation, sizeof generation) == sizeof generation)
        last = generation;
    return last;
}

// A run of the game killed (SIGKILL) at a random moment while it saves, a hundred times over: whatever the
// kill left beside the save is gone after the next start, which reads the last save written whole.
TEST_F(Storage, ASaveKilledWhileItWritesLeavesNoTemporaryFileAfterTheNextStart) {
    constexpr int kKills = 100;
    // A fixed seed gives the same delays in each run of the test, though where a kill falls still
    // depends on the machine.
    std::mt19937 random(20261230);
    // Up to a few writes of the save in a build with sanitizers.
    std::uniform_int_distribution<int> microseconds(0, 6000);
    int killedInAWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        // No engine is alive in the parent here, since Stop ends the one of the previous round.
        // The child makes its own and does not share one across the fork.
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(reports[0]);
            // Does not return, so the child never goes on into the parent's code below.
            SaveUntilKilled(Start(), reports[1]);
        }
        ::close(reports[1]);
        // Waits for the first report. The saver has then started and written at least one save, so
        // the random delay runs from inside the saving loop and not from the start of the process.
        int32_t first = 0;
        const bool saving = ::read(reports[0], &first, sizeof first) == sizeof first;
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        // LastReported gives 0 when nothing came after the first report; the maximum then keeps
        // the first one.
        const int32_t last = std::max(first, LastReported(reports[0]));
        ::close(reports[0]);
        // Checked after the child has been killed and waited for, so a failure here leaves no
        // process behind.
        ASSERT_TRUE(saving) << "the saver ended before its first save";
        // Has to be counted before Start, which removes these files.
        killedInAWrite += TemporaryFiles() > 0 ? 1 : 0;

        GameEngineStorage& storage = Start();
        EXPECT_EQ(TemporaryFiles(), 0);
        const int32_t generation = storage.plist.getInt("Generation");
        // One more than the last report is right as well: the kill can fall after the rename but
        // before the report.
        EXPECT_TRUE(generation == last || generation == last + 1)
            << "read generation " << generation << ", last reported " << last;
        // Each round adds two starts: the first gives 1 for the saver and 2 here, the second 3 and
        // 4.
        EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 2 * kill + 2) << "the saver's start and this one";
        Stop();
    }
    // About one kill in five falls inside a write; with none, the test would show nothing.
    EXPECT_GE(killedInAWrite, kKills / 20) << "kills that left a temporary file";
}

TEST_F(Storage, TheReadPathFallsBackToThePlatformsOlderPlaces) {
    const auto application = folders.Platform() / "com.example.test";
    GameEnginePropertyList older;
    older.setString("LastPlayedVersion", kVersion);
    older.setInt("PlayedSessions", 10);
    // The two older places get different counts, 10 and 20, so the number read later tells which
    // file was used.
    WriteSave(application / "gameData.plist", older);
    older.setInt("PlayedSessions", 20);
    WriteSave(application / "files" / "gameData.plist", older);

    // The engine is started without the storage, because creating the storage writes a new save,
    // and the path has to be checked before that.
    harness.emplace();
    EXPECT_EQ(GameEngineStorage::GetAbsoluteExistingStoragePath("gameData.plist"),
              (application / "files" / "gameData.plist").string());
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    // 20 plus this start: the file in the "files" folder goes before the one directly in the
    // application folder.
    EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 21);
    EXPECT_EQ(GameEngineStorage::GetInternalStoragePath("gameData.plist"), folders.SaveFile().string());
    EXPECT_EQ(GameEngineStorage::GetAbsoluteExistingStoragePath("gameData.plist"),
              folders.SaveFile().string())
        << "once written, the files folder's save is the one read";
    std::filesystem::remove(application / "files" / "gameData.plist");
    std::filesystem::remove(folders.SaveFile());
    EXPECT_EQ(GameEngineStorage::GetAbsoluteExistingStoragePath("gameData.plist"),
              (application / "gameData.plist").string());
    std::filesystem::remove(application / "gameData.plist");
    // With no save anywhere, the answer is the path where the next one would be written.
    EXPECT_EQ(GameEngineStorage::GetAbsoluteExistingStoragePath("gameData.plist"),
              folders.SaveFile().string());
}

TEST_F(Storage, TimeSinceInstallIsTheSameInstantInEveryTimeZone) {
    {
        // The install date is stored in this zone and read back in the one below, 25 hours apart.
        // Comparing the local times without their zones would put the time since installation 25
        // hours off.
        const engine::ScopedTimeZone farEast(engine::TimeSpan(14, 0, 0));
        GameEngineStorage& storage = Start();
        EXPECT_EQ(storage.GetTimeSinceInstall()->Ticks(), 0);
        harness->Clock().Advance(90);
        EXPECT_EQ(storage.GetTimeSinceInstall()->Ticks(), 90 * engine::TimeSpan::TicksPerSecond);
        Stop();
    }
    const engine::ScopedTimeZone farWest(engine::TimeSpan(-11, 0, 0));
    GameEngineStorage& storage = Start();
    EXPECT_EQ(storage.GetTimeSinceInstall()->Ticks(), 0) << "a new run's clock starts at the same instant";
    // The date that was read back is local again, so it can be shown as it is.
    EXPECT_EQ(storage.installDate.Kind(), engine::DateTimeKind::Local);
}

TEST_F(Storage, WithoutAUsableKeyTheSaveIsLeftAlone) {
    WriteFile(folders.SaveFile(), "an earlier save");
    for (const char* key : {"", "too short"}) {
        // The trace names the key in use, since both rounds run the same checks.
        SCOPED_TRACE(key);
        data.WriteSettings("Development", "Test", kVersion, key);
        GameEngineStorage& storage = Start();
        // The old content cannot be read without a key, so the game starts as newly installed, in
        // memory alone.
        EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "GameEngineStorage: the build has no save-file key"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameEngineStorage: Failed to save storage"));
        Stop();
        // Read after Stop, so whatever the end of the run does to the file is covered too.
        EXPECT_EQ(ReadFile(folders.SaveFile()), "an earlier save") << "never replaced by a plain-text save";
    }
}

TEST_F(Storage, WithoutAFilesFolderSavesFailWithALogLine) {
    // A regular file stands where the parent folder is needed, so the files folder inside it
    // cannot be made, whatever rights the test runs with.
    WriteFile(temp.Path() / "blocked", "a file where the folder should be");
    engine::ScopedFilesFolder blocked(temp.Path() / "blocked" / "files");
    GameEngineStorage& storage = Start();
    // The game still starts and counts its session in memory; just the saving fails.
    EXPECT_EQ(storage.plist.getInt("PlayedSessions"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameEngineStorage: cannot make the files folder"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameEngineStorage: Failed to save storage"));
}

}  // namespace
}  // namespace courtrover
