#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "Facebook". It carries no app secret: the title data reaches every player.
struct PlayerAccountTitleDataFacebook {
    // The lowest rank and the games won at which the main menu offers the rewarded Facebook sign-in.
    int32_t IncentivizedMinRankRequiredForPopup = 0;
    int32_t IncentivizedMinRequiredGamesWon = 0;
    // The template of the offer's state, a FacebookLogin of the Facebook service, which reads it.
    engine::Json FacebookLogin = engine::Json::object();
    bool FriendsEnabled = false;
    // A profile picture's URL is GraphBaseURL + Facebook id + GraphProfilePictureSuffix.
    std::string GraphBaseURL;
    std::string GraphProfilePictureSuffix;
    // Appended to a Facebook avatar URL before it is downloaded.
    std::string GraphProfilePictureArguments;

    // A non-empty URL that begins with GraphBaseURL and ends with GraphProfilePictureSuffix.
    bool IsFacebookAvatarURL(std::string_view url) const {
        return !url.empty() && url.starts_with(GraphBaseURL) && url.ends_with(GraphProfilePictureSuffix);
    }
    std::string GetProfileImageURL(std::string_view facebookID) const {
        return GraphBaseURL + std::string(facebookID) + GraphProfilePictureSuffix;
    }
};
ENGINE_RECORD(PlayerAccountTitleDataFacebook, IncentivizedMinRankRequiredForPopup,
              IncentivizedMinRequiredGamesWon, FacebookLogin, FriendsEnabled, GraphBaseURL,
              GraphProfilePictureSuffix, GraphProfilePictureArguments);

}  // namespace courtrover
