/*
 * Copies the gathered state into the request and picks its stadium: an active win streak outranks
 * a running tournament, which outranks the selection.
 */
#include "account/StartMatchRequest.h"

namespace courtrover {

StartMatchRequest::StartMatchRequest(const std::string& debugMenuUID, const State& state)
    : TournamentInfo(state.tournamentInfo),
      DoRematch(state.doRematch),
      IsWinStreak(state.isWinStreakActive),
      Segment(state.segment),
      Meta(state.meta),
      UserPics(state.userPics),
      Debug{debugMenuUID} {
    if (state.isWinStreakActive) {
        // May be none even with a stadium selected; IsValid() is then false.
        TierID = state.winStreakNextStadiumID;
    } else if (state.isTournamentRunning) {
        TierID = state.tournamentTierStadiumID;
    } else {
        TierID = state.selectedStadiumID;
    }
}

}  // namespace courtrover
