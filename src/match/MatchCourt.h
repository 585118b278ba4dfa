#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace courtrover {

class Ball;
class FakeUser;
class Game;
class GameStadium;
class Global;
class Joypad;
class Team;

// The court of a match scene: the root "Global" with the match driver, the opponent bot and the input pad,
// the arena with its baskets, and the ball, wired to each other. The "Ball" template and the character
// templates must be registered (RegisterMatchTemplates).
struct MatchCourt {
    Global* global = nullptr;
    Game* game = nullptr;
    FakeUser* fakeUser = nullptr;
    Joypad* joypad = nullptr;
    GameStadium* stadium = nullptr;
    Ball* ball = nullptr;

    // Nothing (and an error line) when the arena cannot be built.
    static std::optional<MatchCourt> Build(std::string_view arena = "default");
    // Starts loading the models of every character and cosmetic character of the catalogues; they are
    // there a frame later.
    static void LoadCharacterModels();
    // A team of five of the catalogue's players from the given one on, at their first level and in their own
    // roles, with the catalogue's first mascot and cheerleaders and the given shirt.
    static std::shared_ptr<Team> CatalogueTeam(int firstPlayer, std::string_view shirt);
};

}  // namespace courtrover
