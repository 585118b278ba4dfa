#pragma once

#include <string>

namespace courtrover {

// A popup that another screen asks before leading the player away from it for a reason ("PiggyBank").
class ISkipMenu {
public:
    virtual ~ISkipMenu() = default;
    virtual bool CanSkip(const std::string& reason) const = 0;
};

}  // namespace courtrover
