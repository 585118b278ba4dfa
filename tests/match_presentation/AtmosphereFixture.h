#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "framework/FrameworkTemplates.h"
#include "match/ArenaBuilder.h"
#include "match/CourtFixture.h"
#include "match/Global.h"
#include "match_presentation/AtmosphereManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/StadiumAtmosphere.h"

namespace courtrover::testing {

// A court with its HUD and the teams in the team holder, and a stadium's atmosphere built from the default
// arena's data, or from a variant of it.
class AtmosphereFixture : public CourtFixture {
protected:
    void SetUp() override {
        RegisterFrameworkTemplates();
        CourtFixture::SetUp();
        hud.BuildLayout();
        court.global->hud = &hud;
        game().hud = &hud;
        own = MakeTeam(0);
        opponent = MakeTeam(5);
        TeamManager::Instance()->teamOwn = own;
        TeamManager::Instance()->teamOpponent = opponent;
    }
    void TearDown() override {
        TeamManager::Instance()->teamOwn.reset();
        TeamManager::Instance()->teamOpponent.reset();
    }
    static engine::Json DefaultAtmosphere() {
        const std::optional<engine::Json> arena = ArenaBuilder::ReadArena("default");
        return arena ? (*arena)["atmosphere"] : engine::Json::object();
    }
    AtmosphereManager& Build(const engine::Json& atmosphere = DefaultAtmosphere()) {
        AtmosphereManager& built = StadiumAtmosphere::Build(atmosphere, *court.global);
        harness.Step();
        return built;
    }

    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
};

}  // namespace courtrover::testing
