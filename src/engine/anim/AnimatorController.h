#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

// The data of an animation state machine, shared (read-only) by every animator bound to it. Controllers come
// from data/animators/<name>.json (see AnimatorControllers) or are built in code.

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;  // bools and triggers
};

// If/IfNot test bools and triggers; Greater/Less/Equals/NotEqual compare ints and floats with the
// threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimatorStateTransition {
    int destinationState = -1;  // index into the layer's states
    std::vector<AnimatorCondition> conditions;
    // With exit time the transition waits for the source state's normalised time to reach exitTime; below 1
    // on a looping state that point comes once per loop.
    bool hasExitTime = false;
    float exitTime = 1;
    // In seconds of animator time, or as a share of the source state's length.
    float duration = 0;
    bool hasFixedDuration = true;
    // Where the destination starts, as a normalised time.
    float offset = 0;
    // Any-state transitions only: whether it may restart the state it leads to.
    bool canTransitionToSelf = true;
};

struct StateBehaviourEntry {
    std::string name;
    BehaviourSettings settings;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int fullPathHash = 0;
    std::string tag;
    int tagHash = 0;
    // The state's motion: its length, loop flag (wrap mode Loop) and events.
    AnimationClip clip;
    float speed = 1;
    // Index of a float parameter that multiplies the speed, or -1.
    int speedParameter = -1;
    std::vector<StateBehaviourEntry> behaviours;
    std::vector<AnimatorStateTransition> transitions;
};

enum class AnimatorLayerBlendingMode { Override, Additive };

struct AnimatorControllerLayer {
    std::string name;
    int nameHash = 0;
    float defaultWeight = 1;
    AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
    // Components on the animator's object hear OnAnimatorIK for this layer after each update.
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // A state by its short-name or full-path hash; -1 when there is none.
    int FindState(int hash) const;
    // Builds the lookup of FindState and the states' full-path hashes; done by the loader, and needed again
    // after states are added in code.
    void Index();

private:
    std::unordered_map<int, int> stateByHash_;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    int FindParameter(int nameHash) const;
    int FindLayer(std::string_view layerName) const;
    // Builds the lookup of FindParameter (done by the loader); without it the parameters are searched in
    // turn.
    void IndexParameters();

private:
    std::unordered_map<int, int> parameterByHash_;
};

}  // namespace engine
