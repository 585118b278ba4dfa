/*
 * Puts together the objects a match runs on and links them to each other, loads the catalogue's
 * animated characters, and makes teams straight from the catalogue. Build works from the arena
 * outwards: the stadium first, then the root, the driver with its simulated user and controls, and
 * last the ball, which the baskets need. LoadCharacterModels and CatalogueTeam do not use a built
 * court; they read the character and cloth managers instead.
 */
#include "match/MatchCourt.h"

#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "match/ArenaBuilder.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/MatchTemplates.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TrophyAward.h"

namespace courtrover {

std::optional<MatchCourt> MatchCourt::Build(std::string_view arena) {
    MatchCourt court;
    court.stadium = ArenaBuilder::Build(arena);
    const engine::Template* ballTemplate = engine::Templates::Find("Ball");
    // Checked before the root and the driver are created, so a failed build leaves neither of them
    // in the scene.
    if (!court.stadium || !ballTemplate) {
        engine::Log::Error("MatchCourt: cannot build the court");
        return std::nullopt;
    }
    // Lets the ball pass through the character colliders, and those through the floor. The rule is
    // set per pair of layers, so it holds for everything on them and not just for this court's
    // objects.
    engine::Physics::IgnoreLayerCollision(CourtLayers::Ball, CourtLayers::CharacterCollider);
    engine::Physics::IgnoreLayerCollision(CourtLayers::CharacterCollider, CourtLayers::Floor);
    // The name matters: Global::global() finds the root by it when none is cached.
    engine::SceneObject& root = engine::SceneObject::Create("Global");
    court.global = &root.AddComponent<Global>();
    engine::SceneObject& driver = engine::SceneObject::Create("Game");
    court.game = &driver.AddComponent<Game>();
    court.fakeUser = &driver.AddComponent<FakeUser>();
    court.joypad = &driver.AddComponent<Joypad>();
    // Needed before input arrives: the joypad asks the game whether controls are hidden or
    // ignored, and without one it treats them as shown and active.
    court.joypad->game = court.game;
    court.joypad->BuildControls();
    court.global->game = court.game;
    court.game->fakeUser = court.fakeUser;
    court.fakeUser->game = court.game;
    court.game->joypad = court.joypad;
    court.game->stadium = court.stadium;
    // A stadium may come without a trophy award.
    if (court.stadium->tropyhAward) court.stadium->tropyhAward->game = court.game;
    Game& game = *court.game;
    game.audioClipWhistle = SilentClip("Whistle", 0.6f);
    game.audioClipWhistleEnd = SilentClip("WhistleEnd", 1);
    game.audioClipIntervention = SilentClip("WhistleIntervention", 0.8f);
    game.audioClipHorn = SilentClip("Horn", 1.5f);
    game.audioClipShotClockWarning = SilentClip("ShotClockWarning", 0.3f);
    game.audioClipHeartBeat = SilentClip("HeartBeat", 0.5f);
    game.audioClipGameIntro = SilentClip("GameIntro", 8);
    game.audioClipSlowmo = SilentClip("Slowmo", 1);
    GameStadium& crowd = *court.stadium;
    crowd.audioClipCrowdFoul = SilentClip("CrowdFoul", 2);
    crowd.audioClipCrowdGoal = SilentClip("CrowdGoal", 3);
    crowd.audioClipCrowdGoldenGoal = SilentClip("CrowdGoldenGoal", 3);
    crowd.audioClipCrowdPenalty = SilentClip("CrowdPenalty", 2);
    crowd.audioClipCrowdExcite = SilentClip("CrowdExcite", 3);
    crowd.audioClipCrowdStartGame = SilentClip("CrowdStartGame", 3);
    crowd.audioClipCrowdEndGame = SilentClip("CrowdEndGame", 4);
    crowd.audioClipCrowdShotOnTargetBar = SilentClip("CrowdShotOnTargetBar", 2);
    // The crowd's cheer at a basket plays on a source of the stadium's own, which the tip-off fades out.
    crowd.audioSourceCrowdGoal = &crowd.Owner().AddComponent<engine::AudioSource>();
    // The template has to carry a Ball component, as the result is used without a check just
    // below.
    court.ball = engine::Instantiate(*ballTemplate).GetComponent<Ball>();
    court.game->ball = court.ball;
    court.ball->game = court.game;
    court.ball->Reset(0, Game::BALL_R, 0);
    // Runs after the ball exists, since every basket is handed a reference to it. Empty entries in
    // the list are skipped.
    for (const auto& basket : court.stadium->baskets) {
        if (basket) basket->AssignBall(*court.ball);
    }
    return court;
}

void MatchCourt::LoadCharacterModels() {
    // A missing manager merely skips its part here, whereas CatalogueTeam needs both.
    if (CharacterManager* characters = CharacterManager::Instance()) {
        for (const auto* list :
             {&characters->characterDefinitions, &characters->refereeDefinitions,
              &characters->slamDunkerDefinitions, &characters->tutorialPlayerDefinitions}) {
            for (const auto& definition : *list)
                definition->animatedCharacterAddressable.LoadAnimatedCharacter();
        }
    }
    if (ClothManager* cloths = ClothManager::Instance()) {
        for (const auto& cloth : cloths->clothDefinitions) {
            // Of the cloths, only mascots and cheerleaders have an animated character to load
            // here; other kinds are passed over.
            if (auto* mascot = dynamic_cast<ClothMascotDefinition*>(cloth.get())) {
                mascot->animatedCharacterAddressable.LoadAnimatedCharacter();
            } else if (auto* cheerleader = dynamic_cast<ClothCheerleaderDefinition*>(cloth.get())) {
                cheerleader->animatedCharacterAddressable.LoadAnimatedCharacter();
            }
        }
    }
}

std::shared_ptr<Team> MatchCourt::CatalogueTeam(int firstPlayer, std::string_view shirt) {
    auto team = std::make_shared<Team>();
    // Both managers are dereferenced unchecked, so they must exist before a team is made.
    ClothManager& cloths = *ClothManager::Instance();
    // The predicate accepts everything, so each team gets the first mascot and the first
    // cheerleader that FindFirst meets.
    team->clothDefinitionMascot = cloths.FindFirst<ClothMascotDefinition>([](const auto&) { return true; });
    team->clothDefinitionCheerleader =
        cloths.FindFirst<ClothCheerleaderDefinition>([](const auto&) { return true; });
    team->clothDefinitionShirt = cloths.GetClothDefinition(std::string(shirt));
    const auto& definitions = CharacterManager::Instance()->characterDefinitions;
    for (int slot = 0; slot < Team::maxPlayers; ++slot) {
        // The slots take consecutive definitions: firstPlayer 3 gives 3, 4 and so on. When the
        // list runs out, the remaining slots stay empty. A negative start turns into a huge index
        // and gives a team without players.
        const size_t index = static_cast<size_t>(firstPlayer + slot);
        if (index >= definitions.size()) break;
        auto player = std::make_shared<Player>(definitions[index]);
        const CharacterConfiguration& configuration = player->characterDefinition->characterConfiguration;
        // The first upgrade's values are used only if there are exactly six; otherwise the player
        // keeps the attributes he was constructed with.
        if (!configuration.Upgrades.empty() && configuration.Upgrades.front().Attributes.size() == 6) {
            const auto& level = configuration.Upgrades.front().Attributes;
            player->attributes = {static_cast<float>(level[0]), static_cast<float>(level[1]),
                                  static_cast<float>(level[2]), static_cast<float>(level[3]),
                                  static_cast<float>(level[4]), static_cast<float>(level[5])};
        }
        // Copied after the attributes are final, so the player starts without any boost.
        player->attributesBoosted = player->attributes;
        player->roleApplied = configuration.RoleDefault;
        // A plain pointer back, while the team holds its players by shared_ptr: a player must not
        // use it once the team is gone.
        player->team = team.get();
        team->players[static_cast<size_t>(slot)] = std::move(player);
    }
    return team;
}

}  // namespace courtrover
