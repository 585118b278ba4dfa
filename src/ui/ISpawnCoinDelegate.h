#pragma once

namespace courtrover {

class SpawnCoin;

// A screen that counts a balance up coin by coin as flying coins leave and land.
class ISpawnCoinDelegate {
public:
    virtual ~ISpawnCoinDelegate() = default;
    // A coin has just been released.
    virtual void OnCoinSpawned(SpawnCoin& spawnCoin) = 0;
    // The coin has arrived, or has flown for the report time it was given; at most once a coin.
    virtual void OnCoinArrived(SpawnCoin& spawnCoin) = 0;
};

}  // namespace courtrover
