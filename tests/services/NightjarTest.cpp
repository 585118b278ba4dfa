// The watchdog's managed half: the boot start from the stored configuration, the late start from the title
// data, the retry counter over consecutive runs, and the reports of earlier runs sent once at the next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/PlayerAccount.h"
#include "engine/device/PreferenceStore.h"
#include "framework/MainThreadDispatcher.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "kit/TestFilesFolder.h"
#include "sdk/firebase/LocalFirebaseSdk.h"
#include "sdk/watchdog/PlatformWatcher.h"
#include "services/GameEngineFirebase.h"
#include "services/GameEngineNightjar.h"
#include "services/watchdog/ANRNightjar.h"

namespace {

namespace fs = std::filesystem;
using courtrover::watchdog::ANRConfig;
using courtrover::watchdog::ANRNightjar;
using watchdog_platform::Argument;
using watchdog_platform::Call;

// What the native half was asked, by fakes in its place.
struct NativeRecord {
    // Strings rather than the const char* the hook receives, so the record stays readable after
    // the call that passed them has returned.
    struct Install {
        std::string path;
        std::string version;
        int32_t mask;
        int32_t variant;
    };
    // The five values of one reporting switch plus the thread it was made on, which the
    // main-thread test compares with its own.
    struct Switch {
        bool reporting;
        int32_t depth;
        int32_t exitValue;
        int32_t retry;
        bool onExit;
        std::thread::id thread;
        // The thread is left out of the comparison, so an expected Switch can be written with {}
        // in its place; a test that cares about the thread must check that field by itself.
        bool operator==(const Switch& other) const {
            return reporting == other.reporting && depth == other.depth && exitValue == other.exitValue &&
                   retry == other.retry && onExit == other.onExit;
        }
    };
    std::vector<Install> installs;
    std::vector<Switch> switches;
};

// The recording lambdas capture nothing, so they reach their record through this function's
// static. It outlives a single test, which is why NewProcess() has to empty it.
NativeRecord& Native() {
    static NativeRecord record;
    return record;
}

// Gives the crash callback a real address to hand out. It does nothing, so a call to it would
// leave no trace in the record.
void NeverRestart() {}

// Builds the table of native hooks handed to SetPlatform(): install and set append to Native(),
// while the two callback getters answer with fixed values.
courtrover::watchdog::NativeInterface RecordingNative() {
    courtrover::watchdog::NativeInterface native;
    // The crash callback is left unnamed and unrecorded; tests look at the path, the mask and the
    // variant of an install.
    native.install = [](const char* path, const char* version, NightjarCrashCallback, int32_t mask,
                        int32_t variant) {
        Native().installs.push_back({path, version, mask, variant});
    };
    // The calling thread is taken inside the hook itself, at the moment of the call; taken later,
    // it would name the thread that reads the record.
    native.set = [](bool reporting, int32_t depth, int32_t exitValue, int32_t retry, bool onExit) {
        Native().switches.push_back({reporting, depth, exitValue, retry, onExit, std::this_thread::get_id()});
    };
    // A null hang callback is enough here, because RecordingWatcher::InitANR ignores the callback
    // it is given.
    native.anrCallback = []() -> NightjarHangCallback { return nullptr; };
    native.uehCallback = []() -> NightjarCrashCallback { return &NeverRestart; };
    return native;
}

// InitANR and the static calls share one list, so a test can check their order relative to each
// other. Main-loop ticks are merely counted; in the list they would swamp the calls being
// compared.
class RecordingWatcher final : public watchdog_platform::PlatformWatcher {
public:
    void CallStatic(const std::string& method, const std::vector<Argument>& arguments) override {
        calls.push_back({method, arguments});
    }
    void InitANR(watchdog_platform::HangCallback) override { calls.push_back({"InitANR", {}}); }
    void MainLoopRan() override { ++frames; }
    // Names without arguments, for tests about which calls happened and in what order; comparing
    // `calls` itself also covers the arguments.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const Call& call : calls)
            methods.push_back(call.method);
        return methods;
    }
    std::vector<Call> calls;
    int frames = 0;
};

// ANRNightjar keeps its state in statics, so a process restart is imitated by resetting them.
// Files and stored preferences survive NewProcess(), which is what lets one run leave a report or
// a counter for the next.
class Nightjar : public testing::Test {
protected:
    // The platform goes in before the boot start that a test makes, so that start already talks to
    // the fakes. The lambda captures this fixture, so TearDown() has to take the platform out
    // again.
    void SetUp() override {
        ANRNightjar::SetPlatform(watcher, RecordingNative(), [this] { ++appTerminated; });
        courtrover::GameEngineFirebase::SetSdk(crashReporting);
        NewProcess();
    }
    // Waits for the crash reporting's worker first, so that no answer is still under way when the
    // service and the platform are taken out.
    void TearDown() override {
        crashReporting->WaitIdle();
        courtrover::GameEngineFirebase::SetSdk(nullptr);
        ANRNightjar::SetPlatform(nullptr);
        ANRNightjar::ResetProcessState();
    }

    // Forgets what a process holds in memory and what the fakes recorded. Events, logs and
    // exceptions in crashReporting, and appTerminated, keep adding up across runs, so a test with
    // several runs has to count them in total.
    void NewProcess() {
        ANRNightjar::ResetProcessState();
        watcher->calls.clear();
        Native() = {};
    }
    // One run: the boot start, then the late start with the title data's configuration.
    void Run(const std::string& titleConfig) {
        // PostFBInit() comes last: the first-run test shows that the late native install and the
        // reporting switch wait for it, even when LateInit() already has its configuration.
        NewProcess();
        ANRNightjar::Init();
        ANRNightjar::LateInit(titleConfig);
        ANRNightjar::PostFBInit();
    }
    // Creates missing parent folders, so a path such as saves/nr_300.dat works too. Binary mode
    // keeps the text byte for byte, as it is later compared with what was logged.
    void Place(const fs::path& relative, const std::string& text) {
        fs::create_directories((files.Path() / relative).parent_path());
        std::ofstream(files.Path() / relative, std::ios::binary) << text;
    }
    static engine::PreferenceStore& Preferences() { return engine::PreferenceStore::Current(); }
    // Closes a JSON object left open by the caller: R"({"a":0,"u":0)" plus this tag gives
    // {"a":0,"u":0,"v":N}, N being the id of the running build. Text that already has its closing
    // brace would become invalid JSON.
    static std::string ThisBuildsTag() {
        return ",\"v\":" + std::to_string(ANRNightjar::BuildID(ANRNightjar::BuildUniqueIdentifier())) + "}";
    }
    std::vector<std::string> ReportPathsOf(const std::vector<Call>& calls, const std::string& method,
                                           size_t at) {
        std::vector<std::string> paths;
        for (const Call& call : calls)
            if (call.method == method) paths.push_back(std::get<std::string>(call.arguments.at(at)));
        return paths;
    }

    // Declared first and therefore destroyed last, so the engine's services outlast the files
    // folder and the fakes below.
    testkit::EngineHarness harness;
    testkit::TestFilesFolder files{"nightjar"};
    std::shared_ptr<RecordingWatcher> watcher = std::make_shared<RecordingWatcher>();
    std::shared_ptr<firebase::LocalFirebaseSdk> crashReporting =
        std::make_shared<firebase::LocalFirebaseSdk>();
    // Raised by the third argument of SetPlatform(); the report tests expect one step for each
    // report handled, whether or not crash reporting is a target.
    int appTerminated = 0;
};

TEST_F(Nightjar, AFirstRunWatchesFromBootAndSwitchesNativeReportsOnAtTheLateStart) {
    ANRNightjar::Init();
    EXPECT_EQ(watcher->Methods(), (std::vector<std::string>{"InitANR", "initUE", "initAnr", "enable"}));
    // Index 2 is initAnr, as the order just checked shows; should that check fail, the ones that
    // follow describe another call.
    const Call& initAnr = watcher->calls[2];
    ASSERT_EQ(initAnr.arguments.size(), 8u);
    // t, i, r, d, the exit value and the retry count of the built-in configuration.
    EXPECT_EQ(std::vector<Argument>(initAnr.arguments.begin(), initAnr.arguments.begin() + 6),
              (std::vector<Argument>{4, 2, 0, 10, 2, 0}));
    // Argument 6 is the file for a hang report. Its nr_ prefix and .dat ending are what the next
    // start looks for, so name and search have to change together.
    const std::string hangPath = std::get<std::string>(initAnr.arguments[6]);
    EXPECT_TRUE(hangPath.starts_with(files.Path().string() + "/nr_") && hangPath.ends_with(".dat"))
        << hangPath;
    EXPECT_EQ(watcher->calls[3].arguments, std::vector<Argument>{15});
    ASSERT_EQ(Native().installs.size(), 1u);
    // Variant 0 marks the install at boot; the one made by PostFBInit() further down carries
    // variant 1.
    EXPECT_EQ(Native().installs[0].variant, 0);
    EXPECT_EQ(Native().installs[0].mask, 63);
    EXPECT_TRUE(Native().installs[0].path.starts_with(files.Path().string() + "/ue_"));
    // Native reports wait for the late start in the built-in configuration.
    EXPECT_TRUE(Native().switches.empty());

    // The configuration alone switches nothing yet: the list is still empty after this call and
    // gets its entry from PostFBInit().
    ANRNightjar::LateInit(R"({"a":2,"u":2,"d":7,"s":100,"e":2})");
    EXPECT_TRUE(Native().switches.empty());
    ANRNightjar::PostFBInit();
    ASSERT_EQ(Native().installs.size(), 2u);
    EXPECT_EQ(Native().installs[1].variant, 1);
    // Depth 7 comes from "d":7 and the exit value 2 from "e":2; the retry count is 0 because no
    // report was found. The last {} is the thread, which the comparison ignores.
    EXPECT_EQ(Native().switches, (std::vector<NativeRecord::Switch>{{true, 7, 2, 0, false, {}}}));
    // Watched from boot already: the late start neither prepares it again nor stops it.
    EXPECT_EQ(watcher->Methods().size(), 4u);
    // This configuration came without a "v", so the stored text is the same JSON with this build's
    // tag put in before the closing brace.
    EXPECT_EQ(Preferences().GetString(ANRNightjar::kConfigKey),
              R"({"a":2,"u":2,"d":7,"s":100,"e":2)" + ThisBuildsTag());
}

// One process after another shares the stored counter. With e = 2 it goes 0 to 1, then to -1 with
// exit value 0 in place of 2, then back to 0 on the next faulty run.
TEST_F(Nightjar, TheRetryCounterCountsFaultyRunsInARowAndGivesNoRestartOnceTheBudgetIsUsed) {
    struct RunCase {
        bool faulty;
        int32_t count;
        int32_t exitValue;
    };
    // e = 2: restart, restart, none; then from the start again; a clean run starts over too.
    const RunCase runs[] = {{true, 1, 2}, {true, -1, 0}, {true, 0, 2}, {false, 0, 2}, {true, 1, 2}};
    int number = 0;
    for (const RunCase& run : runs) {
        SCOPED_TRACE("run " + std::to_string(++number));
        // The report has to lie there before Run(), because the boot start is what finds it and
        // moves the counter.
        if (run.faulty) Place("ue_" + std::to_string(number) + ".dat", "crash");
        Run(R"({"a":0,"u":2,"e":2,"s":100})");
        // The fallback 99 differs from every count in the table, so a counter that was never
        // stored cannot pass for a right one.
        EXPECT_EQ(Preferences().GetInt(ANRNightjar::kCountKey, 99), run.count);
        // An assertion rather than an expectation, since back() on an empty vector is undefined
        // behaviour.
        ASSERT_FALSE(Native().switches.empty());
        // The last switch is the state the run ends with, whatever earlier ones it made.
        EXPECT_EQ(Native().switches.back().exitValue, run.exitValue);
        // A report left behind would be counted again by the next run and spoil the sequence. Run
        // 4 is the clean one and never had a file, so this holds there by itself.
        EXPECT_FALSE(fs::exists(files.Path() / ("ue_" + std::to_string(number) + ".dat")));
    }
}

TEST_F(Nightjar, AStoredConfigurationCountsOnlyForTheBuildThatStoredIt) {
    struct StoredCase {
        const char* name;
        std::string stored;
        // Whether "enable" is expected at boot. The two rows without a matching build say true
        // although their text has "a":0, because the built-in configuration, which watches from
        // boot, takes over.
        bool watchedFromBoot;
    };
    const StoredCase cases[] = {
        {"this build's, watch off", R"({"a":0,"u":0)" + ThisBuildsTag(), false},
        {"another build's", R"({"a":0,"u":0,"v":12345})", true},
        {"without a build", R"({"a":0,"u":0})", true},
    };
    for (const StoredCase& stored : cases) {
        SCOPED_TRACE(stored.name);
        NewProcess();
        // Stored between the process reset and Init(), since the boot start is the reader of this
        // key.
        Preferences().SetString(ANRNightjar::kConfigKey, stored.stored);
        ANRNightjar::Init();
        const std::vector<std::string> methods = watcher->Methods();
        EXPECT_EQ(std::find(methods.begin(), methods.end(), "enable") != methods.end(),
                  stored.watchedFromBoot);
    }
    // The title data's own v is stored as it is.
    Run(R"({"a":0,"v":777})");
    // No second "v" is added and 777 is not replaced, unlike a configuration that arrives without
    // one.
    EXPECT_EQ(Preferences().GetString(ANRNightjar::kConfigKey), R"({"a":0,"v":777})");
}

// Two kinds of broken text: at boot valid JSON with a string where a number belongs, and late a
// text that is no JSON at all.
TEST_F(Nightjar, ABrokenConfigurationInstallsNothingAtBootAndStoresNothingLate) {
    testkit::LogCapture log;
    Place("nr_1.dat", "hang");
    // Tagged for this build on purpose; otherwise the text would be passed over for the built-in
    // configuration and never reach the bad value.
    Preferences().SetString(ANRNightjar::kConfigKey, R"({"a":"one")" + ThisBuildsTag());
    ANRNightjar::Init();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ANR] "));
    EXPECT_TRUE(watcher->calls.empty());
    EXPECT_TRUE(Native().installs.empty());
    // The counter was read before the text broke.
    EXPECT_EQ(Preferences().GetInt(ANRNightjar::kCountKey), 1);

    // Read after the failed boot start, so the comparison below isolates what the late start does
    // to the stored text.
    const std::string before = Preferences().GetString(ANRNightjar::kConfigKey);
    ANRNightjar::LateInit("{not json");
    ANRNightjar::PostFBInit();
    EXPECT_EQ(Preferences().GetString(ANRNightjar::kConfigKey), before);
    EXPECT_FALSE(ANRNightjar::Current().doLateInitComplete);
    // The report waits for a run that can read its configuration.
    EXPECT_TRUE(fs::exists(files.Path() / "nr_1.dat"));
}

// Newest goes by the number in the name: nr_200 is sent, and nr_100 is deleted without being sent.
// The file in a subfolder and the folder named nr_400.dat match the pattern in name, yet both must
// stay.
TEST_F(Nightjar, TheNextStartSendsTheNewestReportOfEachKindOnceAndDeletesOnlyItsOwnFiles) {
    Place("nr_100.dat", "older hang");
    Place("nr_200.dat", "newer hang");
    Place("ue_150.dat", "crash");
    Place("saves/nr_300.dat", "someone else's");
    fs::create_directories(files.Path() / "nr_400.dat");
    Run(R"({"r":1,"s":100})");

    // Type 1 stands for the hang and type 2 for the crash, with the hang first; the logs below
    // follow the same order.
    const std::vector<firebase::LocalFirebaseSdk::Event> events = {{"anrnightjar_event", {{"type", 1}}},
                                                                   {"anrnightjar_event", {{"type", 2}}}};
    EXPECT_EQ(crashReporting->Events(), events);
    EXPECT_EQ(crashReporting->Logs(), (std::vector<std::string>{"newer hang", "crash"}));
    // Two equal exceptions, one for each report; what sets the reports apart is the event type and
    // the log text.
    EXPECT_EQ(crashReporting->Exceptions(), (std::vector<firebase::LocalFirebaseSdk::Exception>(
                                                2, {"ANRNightjar", ANRNightjar::kWatcherClassName})));
    // Two reports went out although three files were found, so the count follows kinds of report
    // and not files.
    EXPECT_EQ(appTerminated, 2);
    for (const char* gone : {"nr_100.dat", "nr_200.dat", "ue_150.dat"})
        EXPECT_FALSE(fs::exists(files.Path() / gone)) << gone;
    EXPECT_TRUE(fs::exists(files.Path() / "saves/nr_300.dat"));
    EXPECT_TRUE(fs::is_directory(files.Path() / "nr_400.dat"));
}

// The first half uses "r":0, where crash reporting gets no event and only the termination callback
// runs; the second uses "r":1. Both remove the file after the boot start has seen it.
TEST_F(Nightjar, WithoutCrashReportingAsATargetOnlyTheHubHearsAndAVanishedReportStillCounts) {
    Place("nr_1.dat", "hang");
    NewProcess();
    ANRNightjar::Init();
    // Init() has already noted the report, so deleting it now tests the late start against a path
    // that no longer opens.
    fs::remove(files.Path() / "nr_1.dat");
    ANRNightjar::LateInit(R"({"r":0})");
    EXPECT_TRUE(crashReporting->Events().empty());
    EXPECT_EQ(appTerminated, 1);

    Place("ue_1.dat", "crash");
    NewProcess();
    ANRNightjar::Init();
    fs::remove(files.Path() / "ue_1.dat");
    ANRNightjar::LateInit(R"({"r":1})");
    // crashReporting is not cleared between the halves, so one event in total also confirms that
    // the first half sent none.
    EXPECT_EQ(crashReporting->Events().size(), 1u);
    // The text could not be read any more, so an empty line is logged in its place while the event
    // still goes out.
    EXPECT_EQ(crashReporting->Logs(), std::vector<std::string>{""});
}

TEST_F(Nightjar, ReportsAtBootHoldTheirWatchesBackUntilTheLateStart) {
    Place("nr_1.dat", "hang");
    Place("ue_1.dat", "crash");
    Preferences().SetString(ANRNightjar::kConfigKey, R"({"a":1,"u":1,"b":100,"s":100)" + ThisBuildsTag());
    ANRNightjar::Init();
    // InitANR and initUE are made in any case, but initAnr and enable are missing even though
    // "a":1 asks for the watch.
    EXPECT_EQ(watcher->Methods(), (std::vector<std::string>{"InitANR", "initUE"}));
    EXPECT_TRUE(Native().switches.empty());
    ANRNightjar::LateInit(R"({"a":1,"u":1,"s":100})");
    ANRNightjar::PostFBInit();
    // No NewProcess() in between, so this is one growing list: the late start added just the two
    // calls that boot held back.
    EXPECT_EQ(watcher->Methods(), (std::vector<std::string>{"InitANR", "initUE", "initAnr", "enable"}));
    ASSERT_EQ(Native().switches.size(), 1u);
    EXPECT_TRUE(Native().switches[0].reporting);
}

TEST_F(Nightjar, AdvertsSwitchTheWatchOnlyInAdvertModeAndDebugTriggersNeedTheWatcherClass) {
    // Before any boot start there is no class handle: the hang trigger waits for it, the others do not.
    ANRNightjar::CreateANR();
    // The single recorded call shows that CreateANR() above was dropped for good and not queued
    // for later.
    ANRNightjar::ThrowNativeException();
    EXPECT_EQ(watcher->Methods(), std::vector<std::string>{"throwNativeException"});

    // Mode 1 expects nothing from the advert calls; mode 3 expects the watch to go on with 9, the
    // value of "w", and off again.
    for (const int32_t mode : {1, 3}) {
        SCOPED_TRACE(mode);
        Run(R"({"a":)" + std::to_string(mode) + R"(,"w":9,"s":100})");
        // Drops the calls of the boot and late starts, so the comparison covers the adverts and
        // the trigger alone.
        watcher->calls.clear();
        ANRNightjar::ShowAd();
        ANRNightjar::FinalizeAd();
        ANRNightjar::CreateANR();
        const std::vector<Call> advertCalls = {{"enable", {9}}, {"disable", {}}};
        // Typed as a vector in both branches, since the conditional needs one common type. The
        // createANR call added next is expected in either mode.
        std::vector<Call> expected = mode == 3 ? advertCalls : std::vector<Call>{};
        expected.push_back({"createANR", {}});
        EXPECT_EQ(watcher->calls, expected);
    }
}

TEST_F(Nightjar, EveryFrameOfTheGameTellsTheWatcherTheMainLoopRan) {
    // The returned pointer is not needed; the call brings the object into being, so that it takes
    // part in the frames stepped next.
    courtrover::GameEngineNightjar::Instance();
    harness.StepFrames(5);
    EXPECT_EQ(watcher->frames, 5);
}

TEST_F(Nightjar, AReportForTheLogFillsItsPlaceholdersAndNotesTheOnExitMark) {
    testkit::LogCapture log;
    ANRNightjar::LogMsg(R"({"title":"UException Report","ver":"1","device":"X","retry":0,"cpu":"X"})");
    // Checked before the second message, because that message sets the mark and it stays on the
    // current state.
    EXPECT_FALSE(ANRNightjar::Current().onExitReport);
    ANRNightjar::LogMsg(
        R"({"title":"UException Report","ver":"1","device":"X","onexit":true,"retry":0,"cpu":"X"})");
    EXPECT_TRUE(ANRNightjar::Current().onExitReport);
    // A desktop has neither a phone's fingerprint nor its model; the processor is a 64-bit one.
    EXPECT_TRUE(log.Contains(
        R"([ANR] {"title":"UException Report","ver":"1","device":":","onexit":true,"retry":0,"cpu":"arm64"})"));
}

TEST_F(Nightjar, HashesAreTheSameOnEveryRunAndTheBuildIdIsPositiveAndOdd) {
    // Fixed results rather than two equal calls, since a hash that changed as a whole would still
    // agree with itself. std::hash would not do here: the standard does not promise equal values
    // from one program run to the next.
    EXPECT_EQ(ANRNightjar::StableHash(""), 2166136261u);
    EXPECT_EQ(ANRNightjar::StableHash("a"), 0xe40c292cu);
    // The second call in each pair gets a fresh copy of the string, so the result must come from
    // the characters and not from the object. Samples stay within 0 to 99, and build ids are odd
    // and above 0.
    for (const std::string id : {"", "device-1", "3f2a9c0e-77", "a much longer identifier of a device"}) {
        EXPECT_EQ(ANRNightjar::SampleValue(id), ANRNightjar::SampleValue(std::string(id)));
        EXPECT_GE(ANRNightjar::SampleValue(id), 0);
        EXPECT_LT(ANRNightjar::SampleValue(id), 100);
        const int32_t build = ANRNightjar::BuildID(id);
        EXPECT_GT(build, 0);
        EXPECT_EQ(build % 2, 1);
        EXPECT_EQ(build, ANRNightjar::BuildID(std::string(id)));
    }
}

TEST_F(Nightjar, JsonEscapeWritesTheShortEscapesAndCodesForTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"a\"b\\c", "a\\\"b\\\\c"},
        {"\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
        {std::string("\x01\x1f\x7f", 3), "\\u0001\\u001f\\u007f"},
        {"\xc3\xa9", "\\u00c3\\u00a9"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(ANRNightjar::JsonEscape(text), escaped);
}

// The account holds no title data here, so there is no configuration for a late start and the
// watchdog is shut down instead.
TEST_F(Nightjar, WithoutTitleDataSettingsTheLateStartShutsTheWatchdogDownOnTheMainThread) {
    auto* watchdog = courtrover::GameEngineNightjar::Instance();
    watchdog->Init();
    ASSERT_TRUE(watchdog->initialized);
    courtrover::GameEngineFirebase::Instance()->Init();
    // Once the worker is idle its answer lies in the dispatcher's queue, so the check that follows
    // shows it was queued and not acted on.
    crashReporting->WaitIdle();
    // Readiness came from a worker; the late start waits for the main thread's frame.
    EXPECT_FALSE(ANRNightjar::Current().isOnExit);
    // Runs the queued work on the calling thread, which is why the recorded switch can be compared
    // with this test's own thread id.
    Tallpine::Core::MainThreadDispatcher::Instance().Update();
    EXPECT_TRUE(ANRNightjar::Current().isOnExit);
    // A shutdown leaves -1 in the counter, the same value the retry test sees once its budget is
    // used up.
    EXPECT_EQ(Preferences().GetInt(ANRNightjar::kCountKey), -1);
    EXPECT_EQ(watcher->Methods().back(), "exit");
    ASSERT_FALSE(Native().switches.empty());
    EXPECT_TRUE(Native().switches.back().onExit);
    EXPECT_EQ(Native().switches.back().thread, std::this_thread::get_id());
}

TEST_F(Nightjar, TitleDataSettingsRunTheLateStartOnceAndUnavailableCrashReportingNever) {
    Place("nr_1.dat", "hang");
    // Each optional level has to be filled before the next can be reached; any of them left empty
    // means there are no settings.
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    account->titleData.emplace();
    account->titleData->GameSettings_.emplace();
    account->titleData->GameSettings_->Nightjar =
        courtrover::GameSettingsNightjar{true, engine::Json::parse(R"({"a":0,"r":1,"s":100})")};
    // The settings travel as JSON and come out as text with keys and numbers unchanged, the form
    // LateInit() takes.
    EXPECT_EQ(courtrover::GameEngineNightjar::settings(), R"({"a":0,"r":1,"s":100})");

    crashReporting->status = firebase::DependencyStatus::UnavailableDisabled;
    courtrover::GameEngineNightjar::Instance()->Init();
    courtrover::GameEngineFirebase::Instance()->Init();
    crashReporting->WaitIdle();
    // Running the queue here matters: without it the late start would be absent merely because
    // nothing had been dispatched.
    Tallpine::Core::MainThreadDispatcher::Instance().Update();
    EXPECT_FALSE(ANRNightjar::Current().hasFBInitCalled);
    EXPECT_TRUE(fs::exists(files.Path() / "nr_1.dat"));

    // The same objects try again with a good status, so an earlier failure must not block a later
    // start.
    crashReporting->status = firebase::DependencyStatus::Available;
    courtrover::GameEngineFirebase::Instance()->Init();
    crashReporting->WaitIdle();
    Tallpine::Core::MainThreadDispatcher::Instance().Update();
    EXPECT_TRUE(ANRNightjar::Current().doLateInitComplete);
    EXPECT_FALSE(fs::exists(files.Path() / "nr_1.dat"));
    EXPECT_EQ(crashReporting->Events().size(), 1u);
    // The watchdog's own subscription is held once, however often the boot start ran.
    courtrover::GameEngineNightjar::Instance()->Init();
    // A second subscription would have run the late start again; the count staying at 1 rules out
    // a second event.
    EXPECT_EQ(crashReporting->Events().size(), 1u);

    // Switching off Enabled yields no settings at all although the JSON is still there, which
    // leads to the shutdown path tested above.
    account->titleData->GameSettings_->Nightjar->Enabled = false;
    EXPECT_EQ(courtrover::GameEngineNightjar::settings(), std::nullopt);
}

}  // namespace
