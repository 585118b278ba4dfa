#pragma once

namespace courtrover {

// A profile picture the player may own or buy.
class Avatar {
public:
    virtual ~Avatar() = default;
};

}  // namespace courtrover
