#pragma once

#include "AchievementFunctions.h"
#include "CardPackFunctions.h"
#include "ChallengeFunctions.h"
#include "EconomyContent.h"
#include "GameDraws.h"
#include "LeagueFunctions.h"
#include "MatchContent.h"
#include "PlayClock.h"
#include "RankUpPacks.h"
#include "SeasonFunctions.h"
#include "TeamContent.h"
#include "TournamentFunctions.h"
#include "WinStreakFunctions.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// The server functions of one-against-one matches: "StartMatch" charges the stadium's fee and sets the match
// up with an opponent of the stadium's tier; "FinishMatch" pays the result of a started match once, when the
// match could have played it by then on `playClock`. Fees, prizes, experience, points, packs and ranks come
// from the content and the stored records, never from the call; so does what a finish counts for the
// player's achievements. The opponent and the ids of matches come from `draws`; a win's victory pack is
// drawn by the card packs. A win-streak match is charged and counted by the win-streak event, a tournament
// match by its tournament; a match's season points go to the season the player plays, and the ranks its
// experience reaches pay their rank-up packs; the missions it counts for advance (as "UpdateMissions") and
// the running community challenge counts what it adds (as "UpdateCommunityChallenges").
void RegisterMatchFunctions(FunctionRegistry& functions, const MatchContent& matches,
                            const TeamContent& teams, const EconomyContent& economy,
                            const AchievementContent& achievements, const StatisticSettings& statistics,
                            const PlayClock& playClock, GameDraws& draws, const CardPackServices& cardPacks,
                            const WinStreakServices& winStreak, const SeasonServices& seasons,
                            const TournamentServices& tournaments, const RankUpServices& rankUps,
                            const LeagueServices& leagues, const ChallengeServices& challenges);

}  // namespace courtrover::backend
