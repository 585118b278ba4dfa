#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineRenderVolume.h"

namespace engine {
class Animator;
}

namespace courtrover {

// The 3D piggy bank of the menus: its animator blends a full-pig pose on layer 1 by the bank's fill, which
// grows towards a new fill at growSpeed and drops at once.
class RenderVolumePig : public GameEngineRenderVolume {
public:
    static constexpr int kFullPigLayer = 1;
    static constexpr int kExplodeAnimationIndex = 666;

    engine::Ref<engine::Animator> animator;
    // Weight units per second.
    float growSpeed = 1;
    // The shown and the wanted fill, 0 to 1.
    float currentWeight = 0;
    float targetWeight = 0;
    // Raised by the pig's animation events.
    engine::Event<RenderVolumePig> onPigExploded;
    engine::Event<RenderVolumePig> onPigShaking;
    // The pig of the explode popup: its idle always picks the explosion, after 1.5 s.
    bool explode = false;

    void Awake() override;
    void OnEnable() override;
    void OnUpdate() override;

    // Aims at the bank's fill (or the given one); a fill below the shown one is shown at once.
    void Grow();
    void Grow(float targetWeight);
    void UpdateWeight(bool force);
    // Points over the points required, at most 1; 0 without a bank or a requirement.
    static float GetPiggyBankFill();
    // The pig's next idle animation (1 to 3 at random, the explosion for an exploding pig), and how long to
    // wait before it.
    int GetNextAnimationIndex() const;
    float GetAnimationIdleTime() const;
    void OnPiggyExploded();
    void OnPiggyShaking();
};

}  // namespace courtrover
