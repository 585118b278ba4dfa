#include "game/GameUserData.h"

#include "collection/PlayerManager.h"
#include "framework/SegmentsManager.h"
#include "match/GameOpponentsManager.h"
#include "match/TeamManager.h"

namespace courtrover::game {

namespace {

template <class Manager>
void Hand(const std::optional<PlayerAccount::UserDataTexts>& userData,
          const std::optional<PlayerAccount::UserDataTexts>& userReadOnlyData) {
    if (Manager* manager = Manager::Instance()) manager->OnUserDataReceived(userData, userReadOnlyData);
}

constexpr PlayerAccount::UserDataReceiver kReceivers[] = {
    &Hand<PlayerManager>,
    &Hand<TeamManager>,
    &Hand<GameOpponentsManager>,
    &Hand<SegmentsManager>,
};

}  // namespace

std::span<const PlayerAccount::UserDataReceiver> GameUserDataReceivers() {
    return kReceivers;
}

}  // namespace courtrover::game
