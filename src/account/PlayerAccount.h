#pragma once

#include "account/GameEnginePlayerAccount.h"

namespace courtrover {

// The game's account: every login, server call and economy operation goes through it.
class PlayerAccount : public GameEnginePlayerAccount<PlayerAccount> {};

}  // namespace courtrover
