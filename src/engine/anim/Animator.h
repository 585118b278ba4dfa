#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Normal: scaled frame time in Update. UnscaledTime: unscaled frame time in Update (menus that must move
// while the game is paused or slowed). AnimatePhysics: the fixed step, in FixedUpdate.
enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Plays an animator controller on its object: one state machine per layer, driven by parameters.
//
// Each frame, in its own Update hook (so in creation order with the other components' Update), the animator
// advances by the frame time times its speed, and on every layer:
//   1. a Play or CrossFade asked since the last update takes effect (the state before it is left);
//   2. the current state's clock (and, in a transition, the next state's) moves on by the time times the
//      state's speed and speed parameter;
//   3. their animation events whose moment was passed fire, once per pass over the clip;
//   4. their behaviours hear OnStateUpdate;
//   5. a transition in progress moves on and ends when its duration is over; otherwise the any-state
//      transitions, then the current state's, are tried in order and the first that holds starts.
// After all layers, layer by layer, the curves of the states they now play set their properties at their
// clip time (wrapped on a looping state, held at the ends otherwise), so a state entered in this update shows
// its values at its start in the same frame. During a transition a property both states set is blended by
// the transition's progress, one that only the next state sets takes its value, one that only the current
// state sets keeps its value. A layer above the first mixes its values into what is there by its weight (0
// writes nothing). Then components on the object hear OnAnimatorIK for the layers marked for the IK pass.
// Values set before the animator's Update in a frame count in that frame; values set later, from the next.
// A disabled animator, or one on an inactive object, does not move, keeps its state and parameters, and
// writes no curve values: what its curves set last stays.
//
// The components curves set are looked up once per animator and state, when first needed; one destroyed
// since is looked up again, and one not found is logged once per run and skipped until its state is
// entered again. An animator whose controller has no curves never looks at them, nor does a layer without
// any.
class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;
    // Play's "keep": a state that already plays goes on where it is, another one starts at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // Binding a controller resets the animator to the controller's default states and parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // By name through AnimatorControllers::Load; a controller that fails to load leaves the animator unbound.
    void SetController(std::string_view name);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Bound to a controller.
    bool IsInitialized() const { return controller_ != nullptr; }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool FireEvents() const { return fireEvents_; }
    void SetFireEvents(bool fire) { fireEvents_ = fire; }

    // A parameter, by its name or by StringToHash of the name.
    class ParameterKey {
    public:
        ParameterKey(std::string_view name) : id_(AnimatorHash(name)), name_(name), named_(true) {}
        ParameterKey(const char* name) : ParameterKey(std::string_view(name)) {}
        ParameterKey(const std::string& name) : ParameterKey(std::string_view(name)) {}
        ParameterKey(int id) : id_(id) {}

        int Id() const { return id_; }
        // The name as given, or "#" and the id.
        std::string Text() const;

    private:
        int id_;
        std::string_view name_;
        bool named_ = false;
    };

    // A missing parameter, or one of another type, is logged once and reads as 0 / false.
    void SetBool(ParameterKey key, bool value);
    // A trigger reads like a bool: set or not.
    bool GetBool(ParameterKey key) const;
    void SetInteger(ParameterKey key, int value);
    int GetInteger(ParameterKey key) const;
    void SetFloat(ParameterKey key, float value);
    float GetFloat(ParameterKey key) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(ParameterKey key);
    void ResetTrigger(ParameterKey key);
    // Some trigger is set and waits for a transition to use it.
    bool HasSetTriggers() const { return triggersSet_ > 0; }
    bool HasParameter(std::string_view name) const;
    int ParameterCount() const;

    int LayerCount() const;
    std::string_view GetLayerName(int layerIndex) const;
    // -1 for a name no layer has.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    // The state a layer plays; an empty info (IsValid false) for a bad layer or an unbound animator.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state a transition leads to; empty when no transition runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    // The current state's clip, or nothing.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    bool HasState(int layerIndex, int stateHash) const;

    // Requests that take effect at the next update. A layer of -1 means the first layer with the state;
    // normalizedTime kKeepTime keeps a state that already plays (and starts another at 0). An unknown state
    // is logged once and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // A cross-fade over a share of the current state's length; the offset is a normalised time.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    // A cross-fade over seconds; the offset is in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);

    // Back to the default states and parameter values at once, dropping requests and transitions. No
    // behaviour hears the states being left; the default states are entered at the next update.
    void Rebind();
    // One update of the given seconds now, enabled or not (tests, and waits that step the animator).
    void Advance(float deltaTime);

    // Animation events go to the handlers registered under their function name, then to every
    // IAnimationEventReceiver component on the object. An event nobody hears is logged once per run.
    Connection AddEventHandler(std::string functionName, EventHandler handler);
    void RemoveEventHandler(Connection connection);

    // The behaviour instances of this animator.
    template <class T>
    T* GetBehaviour() const;
    template <class T>
    std::vector<T*> GetBehaviours() const;

    // Inverse kinematics goals, meant to be set during OnAnimatorIK; kept as set for a drawing backend.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
    Vector3 LookAtPosition() const { return lookAtPosition_; }
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    float LookAtWeight() const { return lookAtWeight_[0]; }

    // The skeleton description the animator drives (by name; a drawing backend resolves it).
    const std::string& Avatar() const { return avatar_; }
    void SetAvatar(std::string avatar) { avatar_ = std::move(avatar); }

    void Update() override;
    void FixedUpdate() override;

private:
    struct LayerRuntime;
    struct StateClock;
    struct Request;
    struct CurveTarget;
    enum class Callback { Enter, Update, Exit, IK };

    void UpdateAll(double deltaTime);
    bool UpdateLayer(int layerIndex, double deltaTime);
    bool ApplyRequest(int layerIndex);
    void AdvanceClock(const AnimatorState& state, StateClock& clock, double deltaTime) const;
    bool FireClockEvents(int layerIndex, bool next);
    bool FireEvent(int layerIndex, const AnimatorState& state, const AnimationEvent& spec,
                   const AnimatorStateInfo& info);
    bool UpdateTransition(int layerIndex, double deltaTime, double previous);
    bool BeginTransition(int layerIndex, int destination, double offsetSeconds, double durationSeconds,
                         bool fromAnyState);
    bool TakeTransition(int layerIndex, const AnimatorStateTransition& transition, bool fromAnyState);
    bool CompleteTransition(int layerIndex);
    const AnimatorStateTransition* FindTransition(int layerIndex, double previous, double current,
                                                  bool& fromAnyState) const;
    bool ConditionsHold(const AnimatorStateTransition& transition) const;
    // The first trigger the transition tests with If (it holds only while that trigger is set), or -1.
    int TriggerTestedBy(const AnimatorStateTransition& transition) const;
    bool ExitTimeReached(const AnimatorStateTransition& transition, const AnimatorState& source,
                         double previous, double current) const;
    void ConsumeTriggers(const AnimatorStateTransition& transition);
    bool CallBehaviours(Callback callback, int layerIndex, const StateClock& clock);
    static uint8_t CallbackBitOf(Callback callback);
    void CreateBehaviours(LayerRuntime& layer, int layerIndex, int stateIndex);
    bool RunIKPass();
    // Forgets the targets not found last time, then calls the state's OnStateEnter.
    bool EnterState(int layerIndex, const StateClock& clock);
    // Makes the slots of the curve targets, when the controller has curves.
    void PrepareCurveTargets();
    void ApplyCurves(int layerIndex);
    // Mixes the value into the target by the layer's weight and blending.
    void WriteCurve(int layerIndex, int stateIndex, size_t curveIndex, float value, float weight);
    Component* CurveTargetOf(int layerIndex, int stateIndex, size_t curveIndex);
    void RetryMissingTargets(int layerIndex, int stateIndex);
    bool StillValid(uint64_t generation) const;

    AnimatorStateInfo InfoOf(int layerIndex, const StateClock& clock) const;
    double NormalizedOf(int layerIndex, const StateClock& clock) const;
    float SpeedMultiplierOf(const AnimatorState& state) const;
    const LayerRuntime* Layer(int layerIndex) const;
    void QueueRequest(int stateHash, std::string_view nameForLog, int layer, double offset,
                      bool offsetIsNormalized, double duration, bool durationIsNormalized,
                      bool keepIfPlaying);
    std::vector<StateMachineBehaviour*> Behaviours() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerRuntime> layers_;
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    std::vector<ParameterValue> parameters_;
    // How many triggers are set; every change of one goes through SetTriggerValue.
    int triggersSet_ = 0;
    void SetTriggerValue(ParameterValue& value, bool set);
    // The one look-up behind every parameter accessor: the index of the parameter the key names when it is of
    // the type asked, or -1, logged once.
    int ParameterIndex(const ParameterKey& key, AnimatorControllerParameterType type,
                       bool triggerReadsAsBool = false) const;
    // Writes or reads one member of the parameter's value; a parameter that is not found reads as 0 / false.
    template <auto Member, class Value>
    void StoreParameter(const ParameterKey& key, AnimatorControllerParameterType type, Value value);
    template <auto Member>
    auto LoadParameter(const ParameterKey& key, AnimatorControllerParameterType type,
                       bool triggerReadsAsBool = false) const;
    // Sets or resets the trigger the key names, through SetTriggerValue.
    void StoreTrigger(const ParameterKey& key, bool set);
    // Behaviours of a replaced controller live until the update that replaced it has returned.
    std::vector<std::unique_ptr<StateMachineBehaviour>> retired_;
    AnimationEventHandlers handlers_;
    // Changes whenever the layers are reset, so that an update in progress stops touching them.
    uint64_t generation_ = 0;
    bool updating_ = false;
    // Per layer, per state, the components the state's curves set, looked up when first needed. Empty when
    // the controller has no curves, and a layer's entry empty when none of its states has any, so that an
    // animator without curves never looks at them.
    std::vector<std::vector<std::vector<CurveTarget>>> curveTargets_;

    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool fireEvents_ = true;

    std::array<Vector3, 4> ikPosition_{};
    std::array<Quaternion, 4> ikRotation_{};
    std::array<float, 4> ikPositionWeight_{};
    std::array<float, 4> ikRotationWeight_{};
    Vector3 lookAtPosition_;
    std::array<float, 5> lookAtWeight_{};
    std::string avatar_;
};

template <class T>
T* Animator::GetBehaviour() const {
    for (StateMachineBehaviour* behaviour : Behaviours()) {
        if (auto* typed = dynamic_cast<T*>(behaviour)) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> found;
    for (StateMachineBehaviour* behaviour : Behaviours()) {
        if (auto* typed = dynamic_cast<T*>(behaviour)) found.push_back(typed);
    }
    return found;
}

}  // namespace engine
