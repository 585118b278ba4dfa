#pragma once

#include "engine/core/Component.h"

namespace courtrover {

// The opponent bot's profile: its behaviour values from the match set-up and its skill-win value.
class FakeUser : public engine::Component {
public:
    float behaviourDefending = 0.5f;
    float behaviourRunning = 0.5f;
    float behaviourPassing = 0.5f;
    float behaviourShooting = 0.5f;
    // 0 favours the user, 1 the bot.
    float skillWin = 0;
    // The next AI pass prefers far receivers; the next opponent pass checks its path for defenders.
    bool NextPassOffensive = false;
    bool NextPassCheckPassPath = false;

    // The match is left: the opponent's field players get back the upgrade levels the bot changed. The bot
    // changes none yet.
    void ResetOpponentTeamAttributes() {}
};

}  // namespace courtrover
