#pragma once

#include <gtest/gtest.h>

#include "account/AccountFixture.h"
#include "collection/CollectionTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/MatchTemplates.h"
#include "match/TeamManager.h"
#include "match_presentation/MatchScenes.h"

namespace courtrover {

// The build's match scenes registered with every template they use, a least "Menu" scene to go back to, and
// a signed-in player: a match without one ends at once under the connection dialog.
class StadiumSceneFixture : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        RegisterFrameworkTemplates();
        RegisterCollectionTemplates();
        RegisterMatchTemplates();
        GameEngineAnimatedCharacter::RegisterSyntheticRig();
        MatchScenes::Register();
        engine::SceneManager::Register("Menu",
                                       [](engine::Scene&) { engine::SceneObject::Create("MenuRoot"); });
    }
    void TearDown() override {
        TeamManager::Instance()->teamOwn.reset();
        TeamManager::Instance()->teamOpponent.reset();
        AccountFixture::TearDown();
    }
};

}  // namespace courtrover
