#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/ISpawnCoinDelegate.h"
#include "ui/InterfaceRef.h"

namespace engine {
class Sprite;
struct Template;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

// Releases flying coins one after another, 0.125 to 0.15 s apart, from a source over a midpoint (each coin
// drawn up to 50 units off it) to a target, as when a screen pays out or charges currency. The coins are
// its children and live on after a run until they land.
class CoinSpawner : public engine::Component {
public:
    // A spawner over the whole of its parent, copying SpawnCoin's template (registered before it is built).
    static layout::Node Layout(std::string name);

    int coinsToSpawn = 0;
    // The index of the next coin of the current run, from 0.
    int coinsSpawnIndex = 0;
    // Seconds until the next release.
    float coinsSpawnTimer = 0;
    // Handed to each coin: its report time and its path time.
    float lifeTimeToReportDelegate = 0;
    float animationTime = 0;
    // The coin to copy; its root carries a SpawnCoin.
    const engine::Template* templateSpawnCoin = nullptr;
    InterfaceRef<ISpawnCoinDelegate> spawnCoinDelegate;
    // World positions.
    engine::Vector3 spawnPosition;
    engine::Vector3 interimPosition;
    engine::Vector3 endPosition;
    // When set, every later coin shows this still picture.
    std::shared_ptr<engine::Sprite> replaceSprite;
    engine::Vector3 replaceSize;
    engine::Vector3 replaceScale;
    engine::Quaternion replaceQuaternion;
    // When set, every later coin is drawn in this colour rather than the template's gold.
    std::optional<engine::Color> coinColor;

    // Starts a run of `count` coins, the first after `coinsSpawnTimer` seconds (screens pass 0); a run still
    // going on is replaced.
    void Spawn(int count, engine::Vector3 spawnPosition, engine::Vector3 interimPosition,
               engine::Vector3 endPosition, float animationTime,
               InterfaceRef<ISpawnCoinDelegate> spawnCoinDelegate, float lifeTimeReportDelegate,
               float coinsSpawnTimer);
    // Later coins, of this run and every later one, show the sprite still.
    void ReplaceImage(std::shared_ptr<engine::Sprite> sprite, engine::Vector3 size, engine::Vector3 scale,
                      engine::Quaternion quaternion);
    // Stops releasing and fades out every coin in flight.
    void FadeOutCoins(float speed);
    // Stops releasing; with destroyChildren every coin in flight goes too.
    void Reset(bool destroyChildren);
    // While a coin flies or fades: while the spawner has a child.
    bool HasActiveCoins() const;

    void Update() override;

private:
    void Release();
};

}  // namespace courtrover
