#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "collection/CharacterManager.h"
#include "collection/ClothManager.h"
#include "collection/CollectionTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "kit/EngineHarness.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchCourt.h"
#include "match/MatchTemplates.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover::testing {

// A match court in the default arena with its ball, its driver idle, and on demand the two teams of five from
// the catalogue's players, the referee, two mascots and three cheerleaders, each with its model.
class CourtFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameEngineAnimatedCharacter::RegisterSyntheticRig();
        RegisterCollectionTemplates();
        RegisterMatchTemplates();
        auto built = MatchCourt::Build();
        ASSERT_TRUE(built);
        court = *built;
        // The court's parts are tried one by one: neither the root's content loading nor the driver's own
        // frame runs, and the match is out of its intro.
        court.global->SetEnabled(false);
        court.game->SetEnabled(false);
        court.game->intro = 0;
        MatchCourt::LoadCharacterModels();
        harness.Step();
    }

    Game& game() { return *court.game; }
    Ball& ball() { return *court.ball; }

    // A team of five of the catalogue's players from the given one on, at their first level, in red.
    static std::shared_ptr<Team> MakeTeam(int first) {
        return MatchCourt::CatalogueTeam(first, "ClothShirtRed");
    }

    // Every court character with its model: the players standing at the centre spot until placed.
    void CreateCharacters() {
        own = MakeTeam(0);
        opponent = MakeTeam(5);
        game().CreateStickmen(own.get(), opponent.get());
        game().CreateAnimatedCharacters(own.get(), opponent.get());
        // The referee, the mascots and the cheerleaders wait beyond the far sideline, out of play.
        std::vector<Stick*> extras{game().referee.Get()};
        for (const auto* group : {&game().mascots, &game().cheerleaders}) {
            for (const auto& extra : *group)
                extras.push_back(extra.Get());
        }
        for (size_t i = 0; i < extras.size(); ++i) {
            if (extras[i]) Place(*extras[i], {-9.0f + 3.0f * static_cast<float>(i), 0, Game::HALFZ + 2});
        }
        harness.Step();
    }

    Stick& At(int index) { return *game().StickAt(index); }

    // Puts a character at a floor point, facing along +x, standing still.
    void Place(Stick& stick, engine::Vector3 at) {
        stick.pos3d = stick.runTo = at;
        stick.GetTransform().SetPosition(at);
        stick.rot3d = stick.rot3dnow = 0;
    }

    // Gives the ball to a character.
    void GiveBall(Stick& stick) {
        game().hasBall = stick.KI;
        ball().Reset(stick.pos3d.x, 1.9f, stick.pos3d.z);
    }

    // Every character on court in live play after the tip-off, one of them with the ball at a spot.
    Stick& LivePlayWithTheBall(int holder, engine::Vector3 at) {
        CreateCharacters();
        game().isGameRunningCached = true;
        game().period = 1;
        game().start = 1;
        Stick& stick = At(holder);
        Place(stick, at);
        GiveBall(stick);
        harness.StepFrames(5);
        return stick;
    }

    // Draws from the engine generator until its next draw falls in [low, high).
    static void NextDrawIn(float low, float high) {
        for (int i = 0; i < 100000; ++i) {
            engine::RandomGenerator probe = engine::Random::Generator();
            const float next = probe.Value();
            if (next >= low && next < high) return;
            engine::Random::Value();
        }
        FAIL() << "no draw in range";
    }

    // How often a clip has played as a one-shot so far.
    static int Played(std::string_view clip) {
        int count = 0;
        for (const auto& record : engine::AudioSystem::Current().PlayLog().Records())
            if (record.clip == clip && record.event == engine::AudioPlayEvent::ClipAtPoint) ++count;
        return count;
    }

    testkit::EngineHarness harness;
    MatchCourt court;
    std::shared_ptr<Team> own;
    std::shared_ptr<Team> opponent;
};

}  // namespace courtrover::testing
