/*
 * Builds the arguments of one "FinishMatch" call from the caller's flags and a copy of the state
 * gathered when the match ended.
 */
#include "account/FinishMatchRequest.h"

#include "engine/crypto/NewGuid.h"

namespace courtrover {

// Meta and Debug are filled by position, so their braces must follow the order in which the
// structs declare their fields.
FinishMatchRequest::FinishMatchRequest(const std::string& tutorialStepCompleted, int32_t executes,
                                       const std::string& menuUID, bool allowRematch, bool simulateError,
                                       const State& state)
    : MatchID(state.matchID),
      TournamentInfo(state.tournamentInfo),
      TeamResult(state.teamResult),
      ScoreOpponent(state.scoreOpponent),
      ScoreOpponentShootout(state.scoreOpponentShootout),
      AllowRematch(allowRematch && !state.hasStaminaDepletedPlayer),
      Meta{tutorialStepCompleted},
      UserPics(state.userPics),
      Debug{executes, menuUID, engine::NewGuid().ToString(), simulateError} {}

}  // namespace courtrover
