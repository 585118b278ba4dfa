/*
 * Releases a run of coins on a timer, each a new copy of the template parented to the spawner.
 * Spawn stores the run's settings, Update counts down and Release makes one coin, hands it those
 * settings and tells the delegate. After that the coin moves on its own, so a new run or a stop
 * leaves earlier coins flying unless they are faded or destroyed.
 */
#include "ui/CoinSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineMisc.h"
#include "ui/Layout.h"
#include "ui/SpawnCoin.h"

namespace courtrover {

// The template is looked up while the node is wired, and a missing one is reported as a layout
// problem there instead of showing only when a run releases nothing.
layout::Node CoinSpawner::Layout(std::string name) {
    return layout::Node(std::move(name), layout::Fill())
        .With<CoinSpawner>()
        .Wire<CoinSpawner>([](CoinSpawner& spawner, const layout::NodeContext& node) {
            spawner.templateSpawnCoin = engine::Templates::Find(SpawnCoin::kTemplate);
            if (!spawner.templateSpawnCoin)
                node.Problem(std::string("finds no template \"") + SpawnCoin::kTemplate +
                             "\" to copy coins from");
        });
}

void CoinSpawner::Spawn(int count, engine::Vector3 spawnPosition_, engine::Vector3 interimPosition_,
                        engine::Vector3 endPosition_, float animationTime_,
                        InterfaceRef<ISpawnCoinDelegate> spawnCoinDelegate_, float lifeTimeReportDelegate,
                        float coinsSpawnTimer_) {
    spawnPosition = spawnPosition_;
    interimPosition = interimPosition_;
    endPosition = endPosition_;
    animationTime = animationTime_;
    spawnCoinDelegate = spawnCoinDelegate_;
    lifeTimeToReportDelegate = lifeTimeReportDelegate;
    coinsToSpawn = count;
    coinsSpawnIndex = 0;
    coinsSpawnTimer = coinsSpawnTimer_;
}

void CoinSpawner::ReplaceImage(std::shared_ptr<engine::Sprite> sprite, engine::Vector3 size,
                               engine::Vector3 scale, engine::Quaternion quaternion) {
    replaceSprite = std::move(sprite);
    replaceSize = size;
    replaceScale = scale;
    replaceQuaternion = quaternion;
}

void CoinSpawner::FadeOutCoins(float speed) {
    // Ends the run first, so that no new coin appears behind those being faded.
    coinsToSpawn = 0;
    for (engine::Transform* child : GetTransform().Children()) {
        if (auto* coin = child->Owner().GetComponent<SpawnCoin>()) coin->FadeOut(speed);
    }
}

void CoinSpawner::Reset(bool destroyChildren) {
    coinsToSpawn = 0;
    if (destroyChildren) GameEngineMisc::DestroyChildObjects(GetTransform(), false, true);
}

bool CoinSpawner::HasActiveCoins() const {
    // Counts children of every sort, so an unrelated object placed under the spawner would make it
    // look busy for good.
    return GetTransform().ChildCount() > 0;
}

void CoinSpawner::Update() {
    if (coinsToSpawn <= 0) return;
    coinsSpawnTimer -= engine::Time::DeltaTime();
    if (coinsSpawnTimer > 0) return;
    Release();
}

void CoinSpawner::Release() {
    SpawnCoin* coin = nullptr;
    if (templateSpawnCoin) {
        coin = engine::Instantiate(*templateSpawnCoin, spawnPosition, engine::Quaternion::Identity(),
                                   &GetTransform())
                   .GetComponent<SpawnCoin>();
    }
    if (coin) {
        // The coins spread around the midpoint.
        const int a = engine::Random::Range(-50, 50);
        // Drawn separately for x and y, so the midpoints fill a square and not a circle, and coins
        // of one run take different paths.
        const int b = engine::Random::Range(-50, 50);
        coin->SetupAnimation(
            spawnPosition, interimPosition + engine::Vector3(static_cast<float>(a), static_cast<float>(b), 0),
            endPosition, animationTime, spawnCoinDelegate, lifeTimeToReportDelegate);
        if (replaceSprite)
            coin->ReplaceImage(replaceSprite, {replaceSize.x, replaceSize.y}, replaceScale,
                               replaceQuaternion);
        if (coinColor && coin->coinImage) coin->coinImage->SetColor(*coinColor);
    }
    // The run advances even when no coin could be made, so it still ends without a template; the
    // delegate then hears of no coin.
    coinsSpawnTimer = engine::Random::Range(0.125f, 0.15f);
    --coinsToSpawn;
    const int index = coinsSpawnIndex++;
    if (!coin) return;
    // Read after the decrement above: in a run of 3 the coins leave 2, 1 and 0 to spawn, so the
    // one with index 2 is the last.
    coin->isLast = coinsToSpawn == 0;
    coin->coinSpawner = this;
    coin->spawnIndex = index;
    // Told at the very end, so the listener finds the coin's index, spawner and last mark already
    // set.
    if (ISpawnCoinDelegate* listener = spawnCoinDelegate.Get()) listener->OnCoinSpawned(*coin);
}

}  // namespace courtrover
