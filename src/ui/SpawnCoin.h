#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/ISpawnCoinDelegate.h"
#include "ui/InterfaceRef.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
}

class CoinSpawner;

// One flying coin: it follows a curved path from its start over a midpoint to its end on an eased clock
// (it shoots out, almost stops near the midpoint, then speeds to its target, so the flight lasts longer
// than its path time), spins through the frames of its atlas, reports its arrival once and destroys itself
// when it lands.
class SpawnCoin : public engine::Component {
public:
    // The template spawners copy.
    static constexpr const char* kTemplate = "SpawnCoin";
    // A coin's picture, drawn above what it flies over and taking no taps.
    static const layout::Node& Layout();

    // The length of the path in eased time.
    float animationTime = 0;
    // Seconds since release.
    float lifeTime = 0;
    // Where along the path, in seconds of eased time.
    float easedLifeTime = 0;
    bool reportedArrival = false;
    // Stopped when the coin fades out.
    engine::Ref<engine::Animator> animator;
    // The last coin of its run, and its index in the run (set by the spawner).
    bool isLast = false;
    int spawnIndex = 0;
    // The spin runs.
    bool animate = true;
    engine::Ref<CoinSpawner> coinSpawner;
    InterfaceRef<ISpawnCoinDelegate> spawnCoinDelegate;
    engine::AnimationCurve animationCurvePositionX;
    engine::AnimationCurve animationCurvePositionY;
    // The spin's frames, named "Animation_0", "Animation_1", ...
    std::shared_ptr<engine::SpriteAtlas> coinAtlas;
    // The frame shown, -1 for none.
    int coinAnimationIndex = -1;
    // Alpha lost per second while above 0.
    float fadeOutSpeed = 0;
    engine::Ref<engine::Image> coinImage;
    int coinAnimationFPS = 30;
    // The share of the path that leads to the midpoint.
    float spawnPartNormalized = 0.3f;
    // Eased seconds per second at the release, at the midpoint and on the final stretch, which is reached
    // at easeEndNormalized of the path.
    float spawnPartEaseSpeedMax = 1.75f;
    float easeSpeedMin = 0.1f;
    float flyPartEaseSpeedMax = 2.5f;
    float easeEndNormalized = 0.6f;
    // Seconds after which the arrival is reported early; 0 or less: only on arrival.
    float lifeTimeReportDelegate = -1;
    // The coin is flying.
    bool doPositioning = false;

    // Builds the path: three keys on each of x and y (start, the midpoint at spawnPartNormalized of the
    // time, the end), flat at the ends, the midpoint's slope the mean of the two segments'.
    void SetupAnimation(engine::Vector3 startPosition, engine::Vector3 interimPosition,
                        engine::Vector3 endPosition, float animationTime,
                        InterfaceRef<ISpawnCoinDelegate> spawnCoinDelegate, float lifeTimeReportDelegate);
    // A still picture at that size, scale and rotation, without the spin.
    void ReplaceImage(std::shared_ptr<engine::Sprite> sprite, engine::Vector2 size, engine::Vector3 scale,
                      engine::Quaternion quaternion);
    void Show(bool show);
    // Stops the coin's animator and fades the picture out; the coin flies on invisible.
    void FadeOut(float speed);
    // Tells the listener once.
    void ReportArrival();

    void Update() override;

private:
    // Eased seconds per second at the eased time.
    float EaseSpeed() const;
    void UpdateAnimation();
};

}  // namespace courtrover
