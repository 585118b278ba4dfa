#pragma once

#include "engine/net/Net.h"

namespace courtrover {

// Whether the platform reports any way to the internet.
class GameEngineInternetReachability {
public:
    static bool IsReachable() {
        return engine::Net::InternetReachability() != engine::NetworkReachability::NotReachable;
    }
};

}  // namespace courtrover
