#pragma once

#include <vector>

#include "account/PlayerAccountLoginHooks.h"

namespace courtrover::game {

// The login's part of the game's composition root: hands the account the match's saved state, the
// simulated opponents' pictures, the managers that hear the user data in their order, the notification
// services and the screens' login-expiry rule. RegisterGame calls it.
void WireLogin();

// The managers that keep the local player's state, in the order every delivery of user data reaches them.
std::vector<PlayerAccountLoginHooks::UserDataReceiver> UserDataReceivers();

}  // namespace courtrover::game
