#pragma once

#include <span>

#include "account/PlayerAccount.h"

namespace courtrover::game {

// The managers that hear of the local player's user data and read-only data, in the order the account hands
// the data to them: the owned players before the team built of them.
std::span<const PlayerAccount::UserDataReceiver> GameUserDataReceivers();

}  // namespace courtrover::game
