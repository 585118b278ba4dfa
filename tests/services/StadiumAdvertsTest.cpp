// In-stadium adverts and the ad canvases: the session the advert service opens for what the title data and
// the device say, the cameras it is told of, the boards' cells over time and the simulated videos' ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match_presentation/AdCanvases.h"
#include "sdk/ads/LocalFrameplay.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineAdsFrameplay.h"

namespace {

using courtrover::GameEngineAdsFrameplay;
using Lines = std::vector<std::string>;

class StadiumAdverts : public testing::Test {
protected:
    void SetUp() override {
        GameEngineAdsFrameplay::SetFrameplay(frameplay);
        account = courtrover::PlayerAccount::Instance();
        account->userProfile.userPlayerAccountID = "ACC1";
        auto& camera = engine::SceneObject::Create("MatchCamera");
        // StartSession() takes no camera, yet the recorded line names MatchCamera: the session
        // finds the camera through this tag.
        camera.SetTag(engine::Camera::kMainCameraTag);
        mainCamera = &camera.AddComponent<engine::Camera>();
        adverts = GameEngineAdsFrameplay::Instance();
    }
    void TitleData(const char* frameplayJson) {
        // Replaces the title data as a whole, so nothing from an earlier row of a table survives
        // into the next.
        account->titleData.emplace();
        account->titleData->Frameplay = engine::Json::parse(frameplayJson);
    }

    testkit::EngineHarness harness;
    std::shared_ptr<adnetwork::LocalFrameplay> frameplay = std::make_shared<adnetwork::LocalFrameplay>();
    courtrover::PlayerAccount* account = nullptr;
    engine::Camera* mainCamera = nullptr;
    GameEngineAdsFrameplay* adverts = nullptr;
};

// The rows share one service and each runs a full start and stop. In the fourth row the iPhone
// entry does not apply here and is passed over, the next entry applies and is off, and that
// settles it: the "High" entry behind it is not reached.
TEST_F(StadiumAdverts, TheTitleDataAndTheFirstEligibleEntryDecideTheSessionAndItsQuality) {
    struct Case {
        const char* name;
        const char* frameplay;  // null: no title data
        std::string started;    // empty: no session
    };
    // The part the started sessions have in common; a row adds the quality and, in test mode, "
    // test". ACC1 is the account id from SetUp.
    const std::string session = "StartSession age -1 language English user ACC1 camera MatchCamera quality ";
    const Case cases[] = {
        {"no title data", nullptr, session + "Low"},
        {"no eligible entry", R"({"Configurations":[{"Platform":"IPhonePlayer","Quality":"High"}]})",
         session + "Low"},
        {"switched off", R"({"Disable":true,"Configurations":[{"Quality":"High"}]})", ""},
        {"the first eligible entry is off, a later one would allow",
         R"({"Configurations":[{"Platform":"IPhonePlayer"},{"Disable":true},{"Quality":"High"}]})", ""},
        {"high", R"({"Configurations":[{"Quality":"High"},{"Quality":"Medium"}]})", session + "High"},
        {"medium, in test mode", R"({"TestMode":true,"Configurations":[{"Quality":"Medium"}]})",
         session + "Medium test"},
        {"another spelling is low", R"({"Configurations":[{"Quality":"medium"}]})", session + "Low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.frameplay)
            TitleData(c.frameplay);
        else
            account->titleData.reset();
        // Drops the start and the "Shutdown" of the row before, so the exact comparison below sees
        // this row's calls alone.
        frameplay->ClearCalls();
        adverts->StartSession();
        EXPECT_EQ(frameplay->Calls(), c.started.empty() ? Lines() : Lines({c.started}));
        EXPECT_EQ(adverts->sessionActive, !c.started.empty());
        // The list is not cleared between start and stop, so a session leaves two lines. Where
        // none was opened, stopping must not send a "Shutdown" either.
        adverts->StopSession();
        Lines stopped = frameplay->Calls();
        EXPECT_EQ(stopped, c.started.empty() ? Lines() : Lines({c.started, "Shutdown"}));
    }
}

// Of the three starts the first is refused, the second opens the session and the third finds it
// open. The single recorded call at the end therefore also proves that the refused start did not
// reach the network.
TEST_F(StadiumAdverts, TheDebugValueStopsTheSessionAndASecondStartOnlyLogs) {
    courtrover::GameProfile::Instance()->debugDisableFrameplay.setValue(true);
    adverts->StartSession();
    EXPECT_FALSE(adverts->sessionActive);
    courtrover::GameProfile::Instance()->debugDisableFrameplay.setValue(false);
    adverts->StartSession();
    // Captured only from here, so the message can come from the third start alone.
    testkit::LogCapture log;
    adverts->StartSession();
    EXPECT_TRUE(log.Contains("GameEngineAdsFrameplay: Session already started"));
    EXPECT_EQ(frameplay->Calls().size(), 1u);
}

// Two refusals follow each other for different reasons, a null camera and a disabled one. They
// share one log message per run, so the second reason must stay silent although it is refused just
// the same.
TEST_F(StadiumAdverts, OnlyAUsableNewCameraIsRegisteredAndTheFirstRefusalIsLoggedOnce) {
    adverts->StartSession();
    frameplay->ClearCalls();
    auto& replayObject = engine::SceneObject::Create("ReplayCamera");
    engine::Camera& replay = replayObject.AddComponent<engine::Camera>();
    {
        testkit::LogCapture log;
        adverts->SetActiveCamera(nullptr);
        replayObject.SetActive(false);
        adverts->SetActiveCamera(&replay);
        EXPECT_TRUE(log.Contains("GameEngineAdsFrameplay: Camera is null"));
        EXPECT_FALSE(log.Contains("Camera game object is disabled")) << "once in the run";
    }
    EXPECT_EQ(adverts->activeCamera.Get(), mainCamera) << "a refused camera is not taken";
    replayObject.SetActive(true);
    adverts->SetActiveCamera(&replay);
    // Handing over the same camera again must add no calls; the list below still holds one pair.
    adverts->SetActiveCamera(&replay);
    // The order counts: the old camera is deregistered before the new one is registered.
    EXPECT_EQ(frameplay->Calls(), (Lines{"DeregisterCamera MatchCamera", "RegisterCamera ReplayCamera"}));
    EXPECT_EQ(adverts->activeCamera.Get(), &replay);
}

// Cells run along a row first and then down: the offset is column / columns and row / rows. On a
// 2x2 board the third cell is column 0 of row 1, so (0, 0.5), and after four changes, 12 seconds,
// the first cell is back.
TEST_F(StadiumAdverts, ABoardShowsItsCellsInTurnAndOneCellAlways) {
    struct Case {
        int rows, columns;
        std::vector<engine::Vector2> offsets;  // at start, then after each three seconds
    };
    const Case cases[] = {
        {2, 2, {{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}}},
        {1, 3, {{0, 0}, {1.0f / 3, 0}, {2.0f / 3, 0}, {0, 0}}},
        {1, 1, {{0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.columns));
        auto& board = engine::SceneObject::Create("Board");
        auto material = std::make_shared<engine::Material>();
        // An offset that belongs to no cell, so that even the 1x1 board, expected at (0, 0), shows
        // that the banner sets its first cell itself.
        material->SetMainTextureOffset({0.7f, 0.7f});
        board.AddComponent<engine::Renderer>().SetSharedMaterials(
            {std::make_shared<engine::Material>(), material});
        auto& banner = board.AddComponent<courtrover::AdvertBanner>();
        // Slot 0 holds a filler material; the banner has to move the one at index 1, which is the
        // one checked.
        banner.materialIndex = 1;
        banner.rows = c.rows;
        banner.columns = c.columns;
        // The banner's fields are filled in before this first step, in which it takes up its first
        // cell.
        harness.Step();
        for (const engine::Vector2& offset : c.offsets) {
            EXPECT_NEAR(material->MainTextureOffset().x, offset.x, 1e-5);
            EXPECT_NEAR(material->MainTextureOffset().y, offset.y, 1e-5);
            harness.Advance(3.0f);
        }
        engine::Destroy(board);
    }
}

// The expected order fixes when the volume changes: it is already 0 when the cover hook runs, and
// already back at 0.8 when the uncover hook runs, with the video's outcome reported in between.
TEST_F(StadiumAdverts, ASimulatedVideoMutesWhileItCoversAndEndsThePendingVideo) {
    auto* ads = courtrover::GameEngineAds::Instance();
    auto* audio = courtrover::GameEngineAudio::Instance();
    audio->setVolumeOverall(0.8);
    // Both ends run on the same audio object, so the second pass would also fail if the first had
    // not given the volume back.
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "abort");
        Lines heard;
        courtrover::GameEngineAds::OnShowInterstitial = [&] {
            heard.push_back("covers " + std::to_string(audio->volumeOverall()));
        };
        courtrover::GameEngineAds::OnHideInterstitial = [&] {
            heard.push_back("uncovers " + std::to_string(audio->volumeOverall()));
        };
        // Set anew in each pass because it refers to that pass's own list.
        ads->OnRewardedComplete = [&](bool completed) {
            heard.push_back(completed ? "rewarded" : "aborted");
        };
        auto& canvas = engine::SceneObject::Create("RewardedCanvas")
                           .AddComponent<courtrover::GameEngineRewardedCanvas>();
        // The canvas gets a frame to cover the game before a button is pressed, and another
        // afterwards to go away.
        harness.Step();
        if (complete)
            canvas.OnClickComplete();
        else
            canvas.OnClickAbort();
        harness.Step();
        EXPECT_EQ(heard, (Lines{"covers 0.000000", complete ? "rewarded" : "aborted", "uncovers 0.800000"}));
    }
    // These hooks are static and outlive the test, while their lambdas refer to its local
    // variables. Left in place, a later call would reach variables that no longer exist.
    courtrover::GameEngineAds::OnShowInterstitial = nullptr;
    courtrover::GameEngineAds::OnHideInterstitial = nullptr;
}

// The last child counts as the topmost. The banner is raised in the first step, then "Later" is
// added behind it. After 0.05 s the banner must still wait; after 0.05 + 0.06 = 0.11 s the tenth
// of a second is over and it moves to the end again.
TEST_F(StadiumAdverts, ABannerCanvasRisesAboveItsSiblingsAtMostEveryTenthOfASecond) {
    auto& parent = engine::SceneObject::Create("Canvas");
    auto& banner = engine::SceneObject::Create("Banner");
    banner.GetTransform().SetParent(&parent.GetTransform());
    banner.AddComponent<courtrover::GameEngineBannerCanvas>();
    harness.Step();
    auto& later = engine::SceneObject::Create("Later");
    later.GetTransform().SetParent(&parent.GetTransform());
    harness.Step(0.05f);
    EXPECT_EQ(parent.GetTransform().Children().back(), &later.GetTransform()) << "raised 0.05 s ago";
    harness.Step(0.06f);
    EXPECT_EQ(parent.GetTransform().Children().back(), &banner.GetTransform());
}

}  // namespace
