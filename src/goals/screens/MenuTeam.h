#pragma once

#include <memory>

#include "ui/GameEngineMenu.h"

namespace courtrover {

class Player;
struct InsufficientFunds;

// The team manager.
class MenuTeam : public Menu {
public:
    // What a player node tells the team screen about an upgrade on it.
    virtual void OnPlayerUpgradeStart(const std::shared_ptr<Player>&) {}
    virtual void OnPlayerUpdated(const std::shared_ptr<Player>&) {}
    // The coins an upgrade lacks: the shop's insufficient-funds view.
    virtual void OnInsufficientFunds(const InsufficientFunds& insufficientFunds);
};

}  // namespace courtrover
