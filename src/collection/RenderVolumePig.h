#pragma once

#include "engine/anim/StateMachineBehaviour.h"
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
    static constexpr const char* kAnimIndex = "AnimIndex";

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

// The pig's idle state: after a wait (1.5 s for a pig set to explode, else 1.5 to 5 s) it picks the next
// animation through "AnimIndex" (the explosion, or a fidget from 1 to 3); meanwhile it holds "AnimIndex" at
// 0.
class PiggyBankIdleBehavior : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "PiggyBankIdle";
    float timeUntilChange = 0;
    int animationIndex = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
};

// A fidget that loops: after 0.5 to 3 s it asks to leave through "AnimIndex" 1000.
class PiggyBankLoopBehavior : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kName = "PiggyBankLoop";
    static constexpr int kExitIndex = 1000;
    float timeUntilExit = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
};

}  // namespace courtrover
