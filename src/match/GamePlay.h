#pragma once

namespace courtrover {

// The title data's tuning record of the match. Field names are the JSON keys.
struct GamePlay {
    // The skill-win value up to which the user's team gets help, and from which the bot's does; 0 reads as
    // 0.4.
    float UserNeedsHelpToWinSkillWinLimit = 0;
};

}  // namespace courtrover
