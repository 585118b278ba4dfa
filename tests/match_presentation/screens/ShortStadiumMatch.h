#pragma once

#include <memory>

#include "competition/StadiumManager.h"
#include "engine/core/Scene.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchManager.h"
#include "match_presentation/StadiumSceneFixture.h"
#include "match_presentation/screens/MatchScreens.h"
#include "ui/UiTemplates.h"

namespace courtrover {

// A match in a short stadium with its screens: 10 real seconds of regulation, so a half is 300 frames of
// open play.
class ShortStadiumMatch : public StadiumSceneFixture {
protected:
    void SetUp() override {
        StadiumSceneFixture::SetUp();
        RegisterUiTemplates();
        MatchScenes::SetScreensBuilder(&MatchScreens::Build);
        auto stadium = std::make_shared<StadiumDefinition>();
        stadium->sceneName = "StadiumTheBlock";
        stadium->stadiumConfiguration = StadiumConfiguration{};
        stadium->stadiumConfiguration->Duration = 10;
        stadium->stadiumConfiguration->DurationOvertime = 4;
        StadiumManager::Instance()->selectedStadium = stadium;
        MatchManager::Instance()->CreateMatchWithMatchConfiguration();
        MatchManager::Instance()->GetMatchConfiguration()->MatchID = "M-1";
    }
    void TearDown() override {
        StadiumManager::Instance()->selectedStadium.reset();
        StadiumSceneFixture::TearDown();
    }

    // The stadium loaded and its match driver ready, before the intro.
    Game& LoadMatch() {
        engine::SceneManager::LoadScene("StadiumTheBlock");
        harness.Step();
        Global* root = Global::global();
        EXPECT_NE(root, nullptr);
        EXPECT_TRUE(harness.StepUntil([&] { return root->game->isGameReady; }, 200)) << "the driver starts";
        return *root->game;
    }
};

}  // namespace courtrover
