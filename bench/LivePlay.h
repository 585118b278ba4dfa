#pragma once

// A match court in the default arena in live play, built as the match builds it: the arena, the ball, two
// teams of five of the catalogue's players, the referee, two mascots and three cheerleaders, each with its
// model. Every frame one of the players dribbles the ball and now and then every player picks a new spot to
// run to. Benchmarks link the match library and take the build data from the source tree.

#include <memory>
#include <optional>
#include <string>

#include "BenchKit.h"
#include "collection/CollectionTemplates.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchCourt.h"
#include "match/MatchTemplates.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace benchkit {

class LivePlay {
public:
    // False when the court cannot be built.
    bool Build(World& world) {
        engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
        courtrover::GameEngineAnimatedCharacter::RegisterSyntheticRig();
        courtrover::RegisterCollectionTemplates();
        courtrover::RegisterMatchTemplates();
        court_ = courtrover::MatchCourt::Build();
        if (!court_) return false;
        // The play is this scene's own: neither the root's content loading nor the driver's frame runs.
        court_->global->SetEnabled(false);
        court_->game->SetEnabled(false);
        court_->game->intro = 0;
        courtrover::MatchCourt::LoadCharacterModels();
        world.Frame();
        own_ = courtrover::MatchCourt::CatalogueTeam(0, "ClothShirtRed");
        opponent_ = courtrover::MatchCourt::CatalogueTeam(5, "ClothShirtBlue");
        courtrover::Game& game = Game();
        game.CreateStickmen(own_.get(), opponent_.get());
        game.CreateAnimatedCharacters(own_.get(), opponent_.get());
        game.isGameRunningCached = true;
        game.start = 1;
        for (int i = 0; i < game.stickCount; ++i) {
            courtrover::Stick& stick = *game.StickAt(i);
            stick.pos3d = stick.runTo = {static_cast<float>(i - 5) * 4, 0, static_cast<float>(i % 3 - 1) * 5};
        }
        game.hasBall = 0;
        court_->ball->Reset(game.StickAt(0)->pos3d.x, 1.9f, game.StickAt(0)->pos3d.z);
        return true;
    }

    courtrover::Game& Game() { return *court_->game; }

    void Frame(World& world) {
        if (frame_++ % 90 == 0) {
            courtrover::Game& game = Game();
            for (int i = 0; i < game.stickCount; ++i) {
                game.StickAt(i)->runTo = {engine::Random::Range(-20.0f, 20.0f), 0,
                                          engine::Random::Range(-12.0f, 12.0f)};
            }
        }
        world.Frame();
    }

private:
    std::optional<courtrover::MatchCourt> court_;
    std::shared_ptr<courtrover::Team> own_;
    std::shared_ptr<courtrover::Team> opponent_;
    int frame_ = 0;
};

}  // namespace benchkit
