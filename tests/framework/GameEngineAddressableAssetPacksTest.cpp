/*
 * Drives the asset pack downloads frame by frame through the fixture's harness and a platform
 * whose failures and speed the tests set. A pack's record is fetched or its download started, the
 * harness steps, and the tests then read the record's status, the callbacks heard and the failure
 * events. Further tests cover the check of required content, which chains two packs, and the load
 * hook that logs packs asked for before their stage is allowed. Several expectations deliberately
 * come before the first step, because they separate what happens within the call from what needs
 * later frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AssetPacksFixture.h"
#include "framework/Osprey.h"
#include "kit/LogCapture.h"

namespace assetpacktest {
namespace {

using courtrover::GameEngineAddressableAssetPacks;
using courtrover::Osprey;
using testing::ElementsAre;

using AssetPacks = AssetPacksFixture;

// Returns the keys in iteration order, so ElementsAre can check the order of an event's fields as
// well as their names.
std::vector<std::string> Keys(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST_F(AssetPacks, AnInstalledPackIsDownloadedAtTheFirstReadAndAnswersAtOnce) {
    auto menu = packs->GetAssetPack("Menu");
    // The status has to be read before isDownloaded(), because that question is itself what moves
    // the record from None to Success.
    EXPECT_EQ(menu->downloadStatus, Status::None);
    EXPECT_TRUE(menu->isDownloaded()) << "nothing to ask of the store: the answer 0 is there at once";
    EXPECT_EQ(menu->downloadStatus, Status::Success);
    EXPECT_EQ(menu->downloadProgress, 1);

    std::vector<Status> heard;
    packs->DownloadAssetPack("Menu", {}, [&](Status status) { heard.push_back(status); });
    EXPECT_THAT(heard, ElementsAre(Status::Success)) << "told in the same call";
    EXPECT_EQ(packs->GetAssetPack("Menu"), menu) << "one record per name";

    EXPECT_FALSE(packs->GetAssetPack("DownloadOnInstall")->isDownloaded()) << "the store answers later";
}

TEST_F(AssetPacks, CallersOfARunningDownloadShareItsRoutineAndHearTheEndOnce) {
    std::vector<std::string> requested;
    assets().packRequested.Subscribe([&](const std::string& pack) { requested.push_back(pack); });
    std::vector<std::string> heard;
    auto pack = packs->DownloadAssetPack("DownloadOnInstall", {}, [&](Status) { heard.push_back("first"); });
    EXPECT_EQ(pack->downloadStatus, Status::Downloading);
    harness.Step();
    // This caller joins one step after the download began. It gets no download of its own, yet its
    // callback still hears the final status.
    packs->DownloadAssetPack("DownloadOnInstall", {}, [&](Status status) {
        heard.push_back(status == Status::Success ? "second: success" : "second: other");
    });
    std::vector<float> progress;
    // The limit of 20 ends the loop if the download never finishes, so the test fails on the
    // expectations below and does not hang.
    while (pack->downloadStatus == Status::Downloading && progress.size() < 20) {
        harness.Step();
        progress.push_back(pack->downloadProgress);
    }
    EXPECT_THAT(requested, ElementsAre("DownloadOnInstall")) << "one download for both callers";
    EXPECT_THAT(heard, ElementsAre("first", "second: success"));
    // The pack has 1000 bytes and gains 250 in each step, giving four quarters. The last entry is
    // 1.0 because progress is recorded after the step that ends the download. Quarters are exact
    // in a float, so plain equality works.
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(pack->downloadSize, 1000);
    EXPECT_TRUE(pack->isDownloaded());
    harness.StepFrames(3);
    EXPECT_EQ(heard.size(), 2u) << "subscribers are forgotten once told";
}

TEST_F(AssetPacks, EveryFailedAttemptReportsItsStepAndARetryStartsAgain) {
    // The failure is injected at the size query, so this attempt ends before any byte is fetched.
    // The code -6 comes back in the exception text.
    assets().InjectPackSizeFailure("DownloadOnInstall", -6);
    std::vector<Status> heard;
    auto pack =
        packs->DownloadAssetPack("DownloadOnInstall", {}, [&](Status status) { heard.push_back(status); });
    harness.StepFrames(3);
    EXPECT_THAT(heard, ElementsAre(Status::Failed));
    EXPECT_EQ(pack->downloadStatus, Status::Failed);
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(FailureEvents().size(), 1u);
    const engine::Json first = FailureEvents()[0];
    EXPECT_THAT(Keys(first), ElementsAre("Pack", "Size", "Progress", "Connectivity", "Reachability",
                                         "Exception", "ExceptionMessage"));
    EXPECT_EQ(first["Pack"], "GetSize") << "the label of the failed step";
    // The size query failed, so no size was learned and both size and progress are still zero.
    EXPECT_EQ(first["Size"], 0);
    EXPECT_EQ(first["Progress"], 0.0);
    EXPECT_EQ(first["Connectivity"], true);
    EXPECT_EQ(first["Reachability"], true);
    EXPECT_EQ(first["Exception"], "Exception: Failed to retrieve pending assetPack size -6");
    EXPECT_EQ(first["ExceptionMessage"], "Failed to retrieve pending assetPack size -6");

    // The size failure has to go first, or the retry would stop at the same step and never reach
    // the download failure injected next.
    assets().ClearInjectedFailures();
    assets().InjectDownloadFailure("DownloadOnInstall", "connection reset", 500);
    // Both network flags are lowered before the retry, so the second event shows that they are
    // read for each failure: true in the first event, false in this one.
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = false;
    engine::Net::SetInternetReachability(engine::NetworkReachability::NotReachable);
    packs->DownloadAssetPack("DownloadOnInstall", {}, [&](Status status) { heard.push_back(status); });
    EXPECT_EQ(pack->downloadStatus, Status::Downloading) << "a failed pack downloads again when asked";
    ASSERT_TRUE(harness.StepUntil([&] { return pack->downloadStatus != Status::Downloading; }, 30));
    EXPECT_THAT(heard, ElementsAre(Status::Failed, Status::Failed));
    ASSERT_EQ(FailureEvents().size(), 2u) << "the retry's failure is a second event";
    const engine::Json second = FailureEvents()[1];
    EXPECT_EQ(second["Pack"], "DownloadDependencies");
    EXPECT_EQ(second["Size"], 1000);
    // The download breaks at 500 of 1000 bytes, hence 0.5.
    EXPECT_EQ(second["Progress"], 0.5);
    EXPECT_EQ(second["Connectivity"], false);
    EXPECT_EQ(second["Reachability"], false);
    EXPECT_EQ(second["Exception"], "OperationException: connection reset");
    EXPECT_FALSE(pack->isDownloaded());
}

TEST_F(AssetPacks, RequiredContentOnTheDeviceCompletesAtOnce) {
    testkit::LogCapture log;  // the after-tutorial pack is fetched before its stage here
    // At 5000 bytes a frame the 1000 bytes of DownloadOnInstall fit into a single frame, which
    // keeps the preparation short.
    assets().SetDownloadBytesPerFrame(5000);
    auto onInstall = packs->DownloadAssetPack("DownloadOnInstall");
    auto afterTutorial = packs->DownloadAssetPack("DownloadAfterTutorial");
    ASSERT_TRUE(
        harness.StepUntil([&] { return onInstall->isDownloaded() && afterTutorial->isDownloaded(); }, 10));
    int completions = 0;
    packs->CheckAndDownloadRequiredGameContent([&] { ++completions; }, nullptr, nullptr, nullptr, true);
    // No step lies between the call and this line, so the completion came from inside the call.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(packs->downloadedAfterTutorialContent);
    EXPECT_TRUE(packs->canRequestAfterTutorialContent);
}

TEST_F(AssetPacks, WithoutAMenuPacksDownloadInTurnAndAFailureEndsTheCheck) {
    // Only the second pack is made to fail, so the check gets through the first one and has to
    // stop halfway.
    assets().InjectDownloadFailure("DownloadAfterTutorial", "disk full", 1000);
    int completions = 0;
    packs->CheckAndDownloadRequiredGameContent([&] { ++completions; }, nullptr, nullptr, nullptr, true);
    auto onInstall = packs->GetAssetPack("DownloadOnInstall");
    auto afterTutorial = packs->GetAssetPack("DownloadAfterTutorial");
    EXPECT_EQ(onInstall->downloadStatus, Status::Downloading);
    EXPECT_EQ(afterTutorial->downloadStatus, Status::None) << "the second waits for the first";
    harness.StepFrames(60);
    EXPECT_EQ(onInstall->downloadStatus, Status::Success);
    EXPECT_EQ(afterTutorial->downloadStatus, Status::Failed);
    // A failed check does not call the completion callback. A caller that waits only for that
    // callback does not learn of the failure and has to look at the pack's status.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(packs->downloadedAfterTutorialContent) << "the main menu opens the download screen later";

    assets().ClearInjectedFailures();
    // The first pack is already at Success, so what remains is to fetch the failed one again. That
    // takes frames, hence the flag is still false directly after the call.
    packs->CheckAndDownloadDownloadableGameContent();
    EXPECT_FALSE(packs->downloadedAfterTutorialContent);
    ASSERT_TRUE(harness.StepUntil([&] { return packs->downloadedAfterTutorialContent; }, 60));
    EXPECT_TRUE(afterTutorial->isDownloaded());
}

TEST_F(AssetPacks, TheLoadHookNamesPacksRequestedBeforeTheirStage) {
    testkit::LogCapture log;
    packs->DownloadAssetPack("StadiumTheBlock");
    packs->DownloadAssetPack("DownloadAfterTutorial");
    harness.StepFrames(2);
    // The names appear in the order of the requests. Being early causes an error entry in the log
    // but does not keep a pack off this list.
    EXPECT_THAT(packs->nativeAssetPacksDownloaded, ElementsAre("StadiumTheBlock", "DownloadAfterTutorial"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Requesting 'StadiumTheBlock' when OnDemand is not yet allowed"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Requesting 'DownloadAfterTutorial' when AfterTutorialContent is not yet allowed"));

    // Emptied so that the error count below covers just the two direct calls of the hook.
    log.Clear();
    packs->canRequestOnDemandContent = true;
    packs->canRequestAfterTutorialContent = true;
    // The hook is called directly with names it has already recorded. With both stages now allowed
    // it logs no error, and the list keeps its two entries.
    packs->OnLoadAssetPack("StadiumTheBlock");
    packs->OnLoadAssetPack("DownloadAfterTutorial");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(packs->nativeAssetPacksDownloaded.size(), 2u) << "each name once";
}

TEST_F(AssetPacks, AKeyThatNamesNothingIsLoggedAndHasNothingToFetch) {
    testkit::LogCapture log;
    auto size = Osprey::Instance()->GetDownloadSizeAsync("NoSuchPack");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Invalid key: NoSuchPack"));
    // The operation is finished without a step and reports success with size 0, the same answer as
    // for a pack with nothing left to fetch. The warning is what tells the two apart.
    ASSERT_TRUE(size->IsDone());
    EXPECT_EQ(size->Status(), courtrover::OspreyDownloadSizeOperation::OperationStatus::Succeeded);
    EXPECT_EQ(size->Result(), 0);
}

}  // namespace
}  // namespace assetpacktest
