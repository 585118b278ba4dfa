#pragma once

#include <optional>
#include <string>

#include "ui/GameEngineMenu.h"

namespace courtrover {

// A player's profile.
class PopupProfile : public Menu {
public:
    // The player shown; none for the player's own profile.
    std::optional<std::string> PlayerId;
    // The popup may lead to the team's edit, and reports whether the player chose it.
    bool IsEditTeamAllowed = false;
    bool IsEditTeamClicked = false;
    // The profile is shown without its editing.
    bool IsViewOnlyMode = false;
};

}  // namespace courtrover
