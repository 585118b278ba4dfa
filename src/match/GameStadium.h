#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class Light;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace courtrover {

class Basket;
class TrophyAward;

// The match driver's handle on the arena of a stadium scene: its two baskets, the parts hidden while play
// runs, the light that gives the ball's day shadow its direction and the crowd sounds.
class GameStadium : public engine::Component {
public:
    // Entry 0 at negative x, entry 1 at positive x.
    std::array<engine::Ref<Basket>, 2> baskets;
    bool isBasketRoofMounted = false;
    std::vector<engine::Ref<engine::MeshRenderer>> hidePartsIngame;
    std::vector<engine::Ref<engine::Transform>> hideTransformsIngame;
    engine::Ref<engine::Light> realtimeLight;
    // The court's floor, whose material the weather wets.
    engine::Ref<engine::MeshRenderer> courtRenderer;
    bool hiddenPartsVisible = true;
    // Where a won trophy is celebrated; none in most stadiums.
    engine::Ref<TrophyAward> tropyhAward;
    engine::Ref<engine::AudioSource> audioSourceCrowdGoal;
    std::shared_ptr<engine::AudioClip> audioClipCrowdFoul;
    std::shared_ptr<engine::AudioClip> audioClipCrowdGoal;
    std::shared_ptr<engine::AudioClip> audioClipCrowdGoldenGoal;
    std::shared_ptr<engine::AudioClip> audioClipCrowdPenalty;
    std::shared_ptr<engine::AudioClip> audioClipCrowdPreGame;
    std::shared_ptr<engine::AudioClip> audioClipCrowdShotOffTarget;
    std::shared_ptr<engine::AudioClip> audioClipCrowdShotOnTargetBar;
    std::shared_ptr<engine::AudioClip> audioClipCrowdShotOnTargetMiss;
    std::shared_ptr<engine::AudioClip> audioClipCrowdExcite;
    std::shared_ptr<engine::AudioClip> audioClipCrowdStartGame;
    std::shared_ptr<engine::AudioClip> audioClipCrowdEndGame;

    // Shows or hides the listed parts; nothing when they already are as asked.
    void ShowHiddenParts(bool show);
    // The basket on a side of the court: x > 0 the one at positive x.
    Basket* BasketForSide(float x) const;
};

// The tutorial steers its scripted runner from one checkpoint to the next.
class Checkpoint : public engine::Component {};

// Marks a region with the velocity the ball should have in it; no behaviour of its own.
class AirSpeedTrigger : public engine::Component {
public:
    engine::Vector3 targetVelocity;
};

// One world coordinate of a transform, keeping the other two.
struct GameExtensions {
    static void SetX(engine::Transform& transform, float value);
    static void SetY(engine::Transform& transform, float value);
    static void SetZ(engine::Transform& transform, float value);
};

}  // namespace courtrover
