#include "game/GameLogin.h"

#include <optional>
#include <string>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "collection/UserPics.h"
#include "engine/data/Json.h"
#include "framework/SegmentsManager.h"
#include "match/GameOpponentsManager.h"
#include "match/MatchManager.h"
#include "match/TeamManager.h"
#include "match_presentation/TutorialManager.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover::game {

namespace {

using Texts = PlayerAccountLoginHooks::UserDataTexts;

// A manager that reads both maps.
template <class Manager>
void HandBoth(const std::optional<Texts>& userData, const std::optional<Texts>& userReadOnlyData) {
    if (Manager* manager = Manager::Instance()) manager->OnUserDataReceived(userData, userReadOnlyData);
}

std::optional<engine::Json> LocalGameState() {
    MatchManager* matches = MatchManager::Instance();
    if (!matches) return std::nullopt;
    std::optional<GameState> state = matches->GetLocalGameState(false);
    if (!state) return std::nullopt;
    return PlayerAccount::ToJson(*state);
}

void ClearLocalGameState() {
    if (MatchManager* matches = MatchManager::Instance()) matches->ClearLocalGameState();
}

int32_t UserPicsCount(const std::string& gender) {
    const UserPics* pictures = UserPics::Instance();
    if (!pictures) return 0;
    const auto& list = gender == "Male" ? pictures->userPicsMale : pictures->userPicsFemale;
    return static_cast<int32_t>(list.size());
}

// The soft expiry counts on the current screen unless a screen along its chain ignores it.
bool LoginExpiryCountsOnScreen() {
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    if (!manager || !manager->CurrentMenu) return false;
    for (const GameEngineMenu* menu : GameEngineMenuManager::PreviousMenuChain(manager->CurrentMenu.Get()))
        if (menu->ignoreLoginExpireTime) return false;
    return true;
}

}  // namespace

std::vector<PlayerAccountLoginHooks::UserDataReceiver> UserDataReceivers() {
    return {
        &HandBoth<TutorialManager>,
        &HandBoth<TeamManager>,
        &HandBoth<GameOpponentsManager>,
        &HandBoth<SegmentsManager>,
    };
}

void WireLogin() {
    PlayerAccountLoginHooks& hooks = PlayerAccountLoginHooks::Current();
    hooks.localGameState = &LocalGameState;
    hooks.clearLocalGameState = &ClearLocalGameState;
    hooks.userPicsCount = &UserPicsCount;
    hooks.userDataReceivers = UserDataReceivers();
    hooks.loginExpiryCountsOnScreen = &LoginExpiryCountsOnScreen;
}

}  // namespace courtrover::game
