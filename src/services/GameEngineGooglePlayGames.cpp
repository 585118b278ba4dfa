/*
 * Asks the games service once whether the device has the PC edition feature and caches the answer;
 * no service counts as no.
 */
#include "services/GameEngineGooglePlayGames.h"

#include "sdk/social/SocialSignIn.h"
#include "services/GameEngineGameCenter.h"

namespace courtrover {

bool GameEngineGooglePlayGames::IsRunningOnPC() {
    if (didCheckisRunningOnPC) return isRunningOnPC;
    social::GooglePlayGamesService* service = GameEngineGameCenter::Service();
    isRunningOnPC = service && service->HasSystemFeature(kPcEditionFeature);
    didCheckisRunningOnPC = true;
    return isRunningOnPC;
}

}  // namespace courtrover
