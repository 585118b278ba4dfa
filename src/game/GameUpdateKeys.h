#pragma once

#include <span>

#include "account/PlayerAccount.h"

namespace courtrover::game {

// The game's update keys of a server-function reply, in the order the account applies them after its own,
// each read into its record and handed to the manager that keeps it.
std::span<const PlayerAccountUpdateKey> GameUpdateKeys();

}  // namespace courtrover::game
