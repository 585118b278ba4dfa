#pragma once

// Small reads the main menu makes of the run's services; every service may be absent.

#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "match_presentation/TutorialManager.h"
#include "services/FacebookLogin.h"
#include "shop/CardPack.h"

namespace courtrover::mainmenu {

// The run's service, or none while it is not up.
template <class T>
T* Service() {
    return T::InstanceIfAwake();
}

inline void Click() {
    GameEngineAudio::ClickIfAwake();
}

inline bool StepDone(const std::string& step) {
    const TutorialManager* tutorial = Service<TutorialManager>();
    return tutorial && tutorial->DidCompleteStep(step);
}

inline const GameSettings* Settings() {
    const PlayerAccount* account = Service<PlayerAccount>();
    return account && account->titleData && account->titleData->GameSettings_
               ? &*account->titleData->GameSettings_
               : nullptr;
}

inline bool Online() {
    const GameEngineConnectivity* connectivity = Service<GameEngineConnectivity>();
    return connectivity && connectivity->hasConnectivity;
}

inline bool LoggedIn() {
    const PlayerAccount* account = Service<PlayerAccount>();
    return account && account->IsUserLoggedIn();
}

inline int32_t Rank() {
    const PlayerAccount* account = Service<PlayerAccount>();
    return account ? account->CurrentRank() : 0;
}

inline bool DebugMenus() {
    const GameProfile* profile = Service<GameProfile>();
    return profile && profile->debugMenus;
}

inline bool DebugCards() {
    const GameProfile* profile = Service<GameProfile>();
    return profile && profile->debugCards;
}

inline bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->Owner().ActiveSelf();
}

inline void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

// The packs a service holds, each keeping its kind; none without the service.
template <class Manager, class Read>
CardPackList Packs(Manager* manager, Read read) {
    return manager ? KeepingKind(read(*manager)) : CardPackList{};
}

// The player's entry of the rewarded social login, when the read-only data holds one.
inline std::optional<FacebookLogin> FacebookLoginEntry() {
    const PlayerAccount* account = Service<PlayerAccount>();
    return account ? FacebookLoginOf(*account) : std::nullopt;
}

}  // namespace courtrover::mainmenu
