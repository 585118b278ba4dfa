#pragma once

namespace courtrover::game {

// The login's part of the game's composition root: hands the account the match's saved state, the
// simulated opponents' pictures, the notification services, the sign-in bridges, the dialogs and the
// screens' login-expiry rule. RegisterGame calls it.
void WireLogin();

}  // namespace courtrover::game
