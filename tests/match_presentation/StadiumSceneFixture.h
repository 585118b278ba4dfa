#pragma once

#include <gtest/gtest.h>

#include "collection/CollectionTemplates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "kit/EngineHarness.h"
#include "match/MatchTemplates.h"
#include "match/TeamManager.h"
#include "match_presentation/MatchScenes.h"

namespace courtrover {

// The build's match scenes registered with every template they use, and a least "Menu" scene to go back to.
class StadiumSceneFixture : public testing::Test {
protected:
    void SetUp() override {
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
    }

    testkit::EngineHarness harness;
};

}  // namespace courtrover
