#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class Sprite;
}

namespace courtrover {

// One simulated opponent: the name, country, team and picture the device shows for an opponent the back end
// picked by gender and number.
struct UserPic {
    std::string pictureID;
    std::string playerName;
    std::string countryCode;
    std::string teamName;
    std::string teamAbbr;
    engine::AssetReference assetReference;
    // The loaded picture, held here by the screens that show it.
    std::shared_ptr<engine::Sprite> sprite;
};

// The simulated opponents' pictures that ship with the game. Its template reads the build data "UserPics".
class UserPics : public GameEngineSingleton<UserPics> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kResourceName = "UserPics";

    // The picture of every guest opponent.
    std::shared_ptr<engine::Sprite> spriteGuestAvatar;
    std::vector<std::shared_ptr<UserPic>> userPics;
    std::vector<std::shared_ptr<UserPic>> userPicsMale;
    std::vector<std::shared_ptr<UserPic>> userPicsFemale;

    // The size of the male list for "Male", of the female list for "Female"; 0 for any other text. The back
    // end picks opponents' numbers below it.
    int32_t GetUserPicsCount(const std::string& gender) const;
    // Forgets the loaded picture of every entry of the general list.
    void FreeResources();

    // The entry itself (not a copy) at the number modulo the list's size: of the male list for "Male", the
    // female list for "Female" (the general list while that one is empty), the general list for any other
    // text. Nothing from an empty list or for a negative number.
    std::shared_ptr<UserPic> GetUserPicForModulo(int32_t modulo, const std::string& gender) const;

    // The picture of a match set-up's opponent (its Opponent and OpponentTeamConfiguration records): the
    // entry for its number and gender; for a guest with a team, a copy with the guest picture that shows
    // the opponent's own name and team names.
    template <class MatchConfiguration>
    std::shared_ptr<UserPic> GetUserPicForMatchConfiguration(const MatchConfiguration& configuration) const {
        const auto& opponent = configuration.Opponent;
        const auto& team = configuration.OpponentTeamConfiguration;
        return GetUserPicForOpponent(opponent.IsGuest, opponent.Name, opponent.AvatarModulo, opponent.Gender,
                                     team ? &team->TeamName : nullptr, team ? &team->TeamNameShort : nullptr);
    }

    // The picture of a tournament's bracket slot; a guest always gets the copy with his own names.
    template <class TournamentPlayer>
    std::shared_ptr<UserPic> GetUserPicForTournamentPlayer(const TournamentPlayer& player) const {
        return GetUserPicForOpponent(player.IsGuest, player.Name, player.AvatarModulo, player.Gender,
                                     &player.TeamName, &player.TeamNameShort);
    }

    // The same from the opponent's values; the team names are absent without a team.
    std::shared_ptr<UserPic> GetUserPicForOpponent(bool isGuest, const std::string& name,
                                                   int32_t avatarModulo, const std::string& gender,
                                                   const std::optional<std::string>* teamName,
                                                   const std::optional<std::string>* teamNameShort) const;

    // Registers the "UserPics" template, whose lists come from the build data.
    static void RegisterTemplate();
};

}  // namespace courtrover
