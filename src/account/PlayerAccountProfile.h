#pragma once

#include <string>

namespace courtrover {

// The profile of the signed-in player (or of another player).
class PlayerAccountProfile {
public:
    // The signed-in player's back-end account id; empty before the first login.
    std::string userPlayerAccountID;
};

}  // namespace courtrover
