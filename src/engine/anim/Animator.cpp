/*
 * Plays a controller's layers of states: each update moves the clocks, fires clip events, calls
 * state behaviours, picks transitions, then writes curve values and runs the IK callbacks. The
 * controller is shared, read-only data; clocks, parameters, behaviour instances and curve targets
 * belong to the animator and are rebuilt on binding. Play and CrossFade calls leave a request that
 * the layer applies at its next turn. Almost any callback may rebind or destroy the animator, so a
 * generation number is compared after callbacks, and a false result travels up to end the update.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Summed frame times round: a point this close counts as reached (the engine's routines allow the same).
constexpr double kTimeTolerance = 1e-6;
// A tiny clip under a long update would otherwise fire its events without end.
constexpr double kMaxLoopsPerUpdate = 1000;

// Normalised time, snapped to a whole pass when within the tolerance, so that "at least 1" holds on the
// frame the clip's length is reached.
double Normalize(double time, double length) {
    // The tolerance is in seconds, so the difference is multiplied back by the length. With a
    // length of 2, a time of 1.9999995 is 0.0000005 s short of a whole pass and gives exactly 1,
    // while 2.5 gives 1.25.
    const double normalized = time / length;
    const double whole = std::round(normalized);
    return std::fabs(normalized - whole) * length < kTimeTolerance ? whole : normalized;
}

size_t Index(int value) {
    return static_cast<size_t>(value);
}

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

std::string HashText(int id) {
    return "#" + std::to_string(id);
}

// How a name reads in a warning; a call by hash has none, and names the hash.
std::string NameForLog(std::string_view name, int id) {
    return name.empty() ? HashText(id) : std::string(name);
}

const AnimationCurveBinding* CurveWithTarget(const AnimationClip& clip, const AnimationCurveBinding& like) {
    // Finds the curve of another clip that sets the same property of the same object, so that a
    // transition can blend the two; null when that clip leaves the property alone.
    for (const AnimationCurveBinding& curve : clip.curves) {
        if (curve.SameTarget(like)) return &curve;
    }
    return nullptr;
}
}  // namespace

std::string Animator::ParameterKey::Text() const {
    return named_ ? std::string(name_) : HashText(id_);
}

// A state as a layer plays it.
struct Animator::StateClock {
    int state = -1;
    double time = 0;         // clip seconds since the state began (its offset included); not wrapped
    double eventCursor = 0;  // normalised time up to which events have fired
    bool fresh = true;       // events exactly at the cursor are still due
};

struct Animator::Request {
    // A Play or CrossFade call waiting for its layer's turn. A normalised offset is a share of the
    // destination clip's length, a normalised duration a share of the current state's clip length;
    // ApplyRequest turns both into seconds.
    int state = -1;
    double offset = 0;
    bool offsetIsNormalized = true;
    double duration = 0;
    bool durationIsNormalized = false;
    bool keepIfPlaying = false;
};

// The component one curve of a state sets on this animator's object or below it.
struct Animator::CurveTarget {
    Ref<Component> component;
    // Looked for and not found: skipped until the state is entered again.
    bool missing = false;
};

struct Animator::LayerRuntime {
    // The clock named next means something only while inTransition is set; on completion it
    // becomes current as a whole, with its time and event cursor.
    StateClock current;
    StateClock next;
    bool inTransition = false;
    bool fromAnyState = false;
    double transitionElapsed = 0;
    double transitionDuration = 0;
    // The default state is entered at the first update after binding or rebinding.
    bool enterPending = true;
    float weight = 1;
    std::optional<Animator::Request> request;
    // The layer's any-state transitions that can hold while no trigger is set (those without an If on a
    // trigger), in their order: with no trigger set, the others cannot be taken and are not tried.
    std::vector<int> anyStateWithoutTrigger;
    // Per any-state transition, the trigger its first If on a trigger tests, or -1: while that trigger is
    // not set, the transition cannot hold and is not tried.
    std::vector<int> anyStateTrigger;
    // Per state, the behaviour instances (a slot stays empty while its name is not registered); empty when
    // no state of the layer has behaviours.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
};

Animator::Animator() = default;
Animator::~Animator() = default;

// ---- Binding ----

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The generation rises with every binding, which makes an update that is under way stop after
    // the callback that caused it instead of reading the new layers with old indices.
    if (updating_) {
        // A behaviour may be running right now: its instance lives on until the update returns.
        for (LayerRuntime& layer : layers_) {
            for (auto& list : layer.behaviours) {
                for (auto& behaviour : list) {
                    if (behaviour) retired_.push_back(std::move(behaviour));
                }
            }
        }
    }
    ++generation_;
    layers_.clear();
    curveTargets_.clear();
    parameters_.clear();
    triggersSet_ = 0;
    controller_ = std::move(controller);
    // Without a controller the layer list stays empty, so Layer() answers null for any index and
    // the getters fall back to their defaults.
    if (!controller_) return;
    layers_.resize(controller_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorControllerLayer& layer = controller_->layers[i];
        for (size_t t = 0; t < layer.anyStateTransitions.size(); ++t) {
            // anyStateTrigger gets one entry per any-state transition, in the same order, because
            // FindTransition reads both lists with one index.
            const int trigger = TriggerTestedBy(layer.anyStateTransitions[t]);
            layers_[i].anyStateTrigger.push_back(trigger);
            if (trigger < 0) layers_[i].anyStateWithoutTrigger.push_back(static_cast<int>(t));
        }
        bool anyBehaviours = false;
        for (const AnimatorState& state : layer.states)
            anyBehaviours = anyBehaviours || !state.behaviours.empty();
        // Leaving the outer list empty marks the whole layer as free of behaviours, which
        // CallBehaviours tests first.
        if (!anyBehaviours) continue;
        layers_[i].behaviours.resize(layer.states.size());
        for (size_t s = 0; s < layer.states.size(); ++s)
            CreateBehaviours(layers_[i], static_cast<int>(i), static_cast<int>(s));
    }
    PrepareCurveTargets();
    // Runs last: it needs the layers sized above, and it fills the parameters and puts each layer
    // on its default state.
    Rebind();
}

void Animator::PrepareCurveTargets() {
    // The cache is indexed by layer, state and curve, in step with the controller's own lists. A
    // layer whose clips have no curves keeps an empty entry, and with no curves at all the whole
    // cache stays empty, so UpdateAll can skip it with one test.
    std::vector<std::vector<std::vector<CurveTarget>>> targets(controller_->layers.size());
    bool anyCurves = false;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::vector<AnimatorState>& states = controller_->layers[i].states;
        if (std::all_of(states.begin(), states.end(),
                        [](const AnimatorState& state) { return state.clip.curves.empty(); }))
            continue;
        anyCurves = true;
        targets[i].resize(states.size());
        for (size_t s = 0; s < states.size(); ++s)
            targets[i][s].resize(states[s].clip.curves.size());
    }
    if (anyCurves) curveTargets_ = std::move(targets);
}

void Animator::SetController(std::string_view name) {
    SetController(AnimatorControllers::Load(name));
}

void Animator::Rebind() {
    if (!controller_) return;
    // Back to the controller's defaults: parameters, triggers, weights, clocks and waiting
    // requests. Behaviour instances are kept, with whatever they hold, and get no exit call. When
    // a callback asks for this, the running update ends and the default states are entered in the
    // next one.
    ++generation_;
    parameters_.assign(controller_->parameters.size(), {});
    triggersSet_ = 0;
    for (size_t i = 0; i < parameters_.size(); ++i) {
        const AnimatorControllerParameter& parameter = controller_->parameters[i];
        parameters_[i] = {parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool};
        // Parameters are written directly here, not through SetTriggerValue, so triggers that
        // start out set must be counted by hand.
        if (parameter.type == AnimatorControllerParameterType::Trigger && parameter.defaultBool)
            ++triggersSet_;
    }
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorControllerLayer& layer = controller_->layers[i];
        LayerRuntime& runtime = layers_[i];
        // The cursor starts at 0 and is fresh, so an event placed at the very start of the default
        // clip still fires.
        runtime.current = StateClock{layer.defaultState, 0, 0, true};
        runtime.next = {};
        runtime.inTransition = false;
        runtime.fromAnyState = false;
        runtime.transitionElapsed = runtime.transitionDuration = 0;
        runtime.enterPending = true;
        runtime.weight = layer.defaultWeight;
        runtime.request.reset();
    }
}

void Animator::CreateBehaviours(LayerRuntime& layer, int layerIndex, int stateIndex) {
    // Fills only the empty slots, so it can be called again at each entry: instances already made
    // keep their state, and a name registered since then gets its instance now.
    if (layer.behaviours.empty()) return;
    const AnimatorState& state = controller_->layers[Index(layerIndex)].states[Index(stateIndex)];
    auto& list = layer.behaviours[Index(stateIndex)];
    list.resize(state.behaviours.size());
    for (size_t b = 0; b < list.size(); ++b) {
        if (list[b]) continue;
        const StateBehaviourEntry& entry = state.behaviours[b];
        list[b] = StateMachineBehaviours::Create(entry.name);
        if (list[b]) {
            list[b]->Configure(entry.settings);
        } else {
            detail::WarnOncePerRun("behaviour|" + entry.name,
                                   "Animator: no state machine behaviour is registered as \"" + entry.name +
                                       "\"; state \"" + state.name + "\" of controller \"" +
                                       controller_->name + "\" plays without it");
        }
    }
}

// ---- The frame ----

void Animator::Update() {
    // The mode decides which of Update and FixedUpdate moves the animator, so one mode is not
    // advanced by both.
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) return;
    UpdateAll(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                              : Time::DeltaTime());
}

void Animator::FixedUpdate() {
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) UpdateAll(Time::DeltaTime());
}

void Animator::Advance(float deltaTime) {
    // Steps by the given seconds whatever the update mode is, on top of the automatic updates.
    UpdateAll(deltaTime);
}

bool Animator::StillValid(uint64_t generation) const {
    // Callers note the generation before a callback and ask here after it. False means the
    // animator was destroyed, rebound or given another controller, and that layer references taken
    // earlier must not be used again.
    return IsAlive() && generation_ == generation;
}

void Animator::UpdateAll(double deltaTime) {
    // An update asked for from inside one of this animator's own callbacks is ignored.
    if (!controller_ || updating_) return;
    updating_ = true;
    // Held for the whole update: callbacks may replace the controller while its states are being read.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    // Layers run first, in index order, so that curves are written from settled clocks and upper
    // layers mix over lower ones. If a callback invalidates the binding, the remaining layers, the
    // curves and the IK pass are all skipped for this update.
    const uint64_t generation = generation_;
    bool valid = true;
    for (size_t i = 0; valid && i < layers_.size(); ++i)
        valid = UpdateLayer(static_cast<int>(i), deltaTime) && StillValid(generation);
    // An animator without curves never looks at them.
    if (valid && !curveTargets_.empty()) {
        for (size_t i = 0; i < layers_.size(); ++i)
            ApplyCurves(static_cast<int>(i));
    }
    if (valid) RunIKPass();
    // A destroyed animator's memory stays until the end of the frame, so these writes are safe.
    updating_ = false;
    // Behaviours set aside by SetController are destroyed here, once none of their methods can
    // still be running under this update.
    retired_.clear();
}

bool Animator::UpdateLayer(int layerIndex, double deltaTime) {
    // One layer's step, in fixed order: pending entry, waiting request, clocks, events, behaviour
    // updates, transitions. False means that the binding is gone and the caller must stop.
    const uint64_t generation = generation_;
    if (layers_[Index(layerIndex)].enterPending) {
        // Cleared before the callbacks run: a Rebind from inside one sets it again, and clearing
        // it afterwards would lose that entry.
        layers_[Index(layerIndex)].enterPending = false;
        if (!EnterState(layerIndex, layers_[Index(layerIndex)].current)) return false;
    }
    // Comes after the pending entry, so a Play made before the first update still lets the default
    // state be entered and then left.
    if (layers_[Index(layerIndex)].request && !ApplyRequest(layerIndex)) return false;

    LayerRuntime& layer = layers_[Index(layerIndex)];
    const AnimatorControllerLayer& data = controller_->layers[Index(layerIndex)];
    // Taken after a request was applied and before the clocks move, so it is the start of the span
    // that ExitTimeReached checks for this update.
    const double previous = NormalizedOf(layerIndex, layer.current);
    AdvanceClock(data.states[Index(layer.current.state)], layer.current, deltaTime);
    // Both states run during a transition, each at its own speed, and both go on firing events and
    // getting update calls.
    if (layer.inTransition) AdvanceClock(data.states[Index(layer.next.state)], layer.next, deltaTime);

    if (!FireClockEvents(layerIndex, false)) return false;
    if (layer.inTransition && !FireClockEvents(layerIndex, true)) return false;
    if (!CallBehaviours(Callback::Update, layerIndex, layer.current)) return false;
    if (layer.inTransition && !CallBehaviours(Callback::Update, layerIndex, layer.next)) return false;
    return StillValid(generation) && UpdateTransition(layerIndex, deltaTime, previous);
}

bool Animator::EnterState(int layerIndex, const StateClock& clock) {
    // Entering a state is the moment to look again for curve targets that were not found. It
    // happens before the enter callbacks, and the search itself waits until the curves are
    // written.
    if (!curveTargets_.empty()) RetryMissingTargets(layerIndex, clock.state);
    return CallBehaviours(Callback::Enter, layerIndex, clock);
}

void Animator::AdvanceClock(const AnimatorState& state, StateClock& clock, double deltaTime) const {
    // The three speeds multiply: a delta of 0.02 with animator speed 2, state speed 0.5 and
    // multiplier 3 adds 0.06 s. A negative product runs the clock backwards, and the time may fall
    // below 0.
    clock.time += deltaTime * speed_ * state.speed * SpeedMultiplierOf(state);
}

float Animator::SpeedMultiplierOf(const AnimatorState& state) const {
    // A negative index means that the state has no speed parameter; otherwise the parameter's
    // float is read at each step, so SetFloat takes effect at the next clock movement.
    return state.speedParameter < 0 ? 1.0f : parameters_[Index(state.speedParameter)].f;
}

double Animator::NormalizedOf(int layerIndex, const StateClock& clock) const {
    const AnimatorState& state = controller_->layers[Index(layerIndex)].states[Index(clock.state)];
    return Normalize(clock.time, state.clip.length);
}

// ---- Events ----

bool Animator::FireClockEvents(int layerIndex, bool next) {
    LayerRuntime& layer = layers_[Index(layerIndex)];
    StateClock& clock = next ? layer.next : layer.current;
    const AnimatorState& state = controller_->layers[Index(layerIndex)].states[Index(clock.state)];
    // A clock keeps its state until it is replaced as a whole, so the cursor of a state without events is
    // never read.
    if (state.clip.events.empty()) return true;
    const double length = state.clip.length;
    const double current = Normalize(clock.time, length);
    const double cursor = clock.eventCursor;
    const bool fresh = clock.fresh;
    // The cursor moves even when events are switched off, so switching them on later does not
    // replay what was passed. Played backwards it moves back too: from 0.8 to 0.6, then forward to
    // 0.9, an event at 0.7 is due again.
    clock.eventCursor = current;
    clock.fresh = false;
    // Played backwards, a clip fires no events.
    if (!fireEvents_ || current < cursor) return true;

    const uint64_t generation = generation_;
    // Built when the first event is due and shared by the rest of this span. The clock is read
    // before any handler has run, so a handler that clears the layers cannot leave it dangling at
    // that point.
    std::optional<AnimatorStateInfo> info;
    // The tolerance is divided by the length because the cursor is normalised: for a clip of 2 s
    // it becomes 0.0000005. Answering false from the callback ends the walk, which is how a
    // rebinding handler stops the events after it.
    return state.clip.ForEachEventBetween(
        state.clip.wrapMode, cursor, current, fresh, kTimeTolerance / length,
        [&](const AnimationEvent& spec) {
            if (!info) info = InfoOf(layerIndex, clock);
            return FireEvent(layerIndex, state, spec, *info) && StillValid(generation);
        },
        kMaxLoopsPerUpdate);
}

bool Animator::FireEvent(int layerIndex, const AnimatorState& state, const AnimationEvent& spec,
                         const AnimatorStateInfo& info) {
    // Works on a copy, since the authored event belongs to the shared controller. An event at 0.25
    // of a 2 s clip reports a time of 0.5, without the passes already played.
    AnimationEvent event = spec;
    event.time = spec.normalizedTime * state.clip.length;
    event.isFiredByAnimator = true;
    event.layerIndex = layerIndex;
    event.animatorStateInfo = info;
    event.clipName = state.clip.name;
    // A false answer means that no handler or component was called, so nothing can have destroyed
    // the animator and Owner() may be used for the text. The warning key holds just the function
    // name, so a second object lacking the same receiver stays silent.
    if (!detail::SendAnimationEvent(*this, Owner(), handlers_, event)) {
        detail::WarnOncePerRun("event|" + event.functionName, "Animator: animation event \"" +
                                                                  event.functionName + "\" of \"" +
                                                                  Owner().Name() + "\" has no receiver");
    }
    return IsAlive();
}

Connection Animator::AddEventHandler(std::string functionName, EventHandler handler) {
    return handlers_.Add(std::move(functionName), std::move(handler));
}

void Animator::RemoveEventHandler(Connection connection) {
    handlers_.Remove(connection);
}

// ---- Transitions ----

bool Animator::UpdateTransition(int layerIndex, double deltaTime, double previous) {
    LayerRuntime& layer = layers_[Index(layerIndex)];
    // Elapsed time follows the size of the animator's speed and not the states' speeds: a reversed
    // animator still finishes its transition, and one with speed 0 holds it. After a completion no
    // new transition is sought until the next update.
    if (layer.inTransition) {
        layer.transitionElapsed += deltaTime * std::fabs(speed_);
        if (layer.transitionElapsed + kTimeTolerance >= layer.transitionDuration)
            return CompleteTransition(layerIndex);
    }
    bool fromAnyState = false;
    const AnimatorStateTransition* transition =
        FindTransition(layerIndex, previous, NormalizedOf(layerIndex, layer.current), fromAnyState);
    return !transition || TakeTransition(layerIndex, *transition, fromAnyState);
}

// Any-state transitions are tried before the current state's own, and within each list the first
// that holds wins, so the order in the data is the priority. Exit times are measured on the
// current state, also for any-state transitions.
const AnimatorStateTransition* Animator::FindTransition(int layerIndex, double previous, double current,
                                                        bool& fromAnyState) const {
    const LayerRuntime& layer = layers_[Index(layerIndex)];
    const AnimatorControllerLayer& data = controller_->layers[Index(layerIndex)];
    const AnimatorState& source = data.states[Index(layer.current.state)];
    // Where the layer is heading: the next state during a transition, else the current one.
    const int heading = layer.inTransition ? layer.next.state : layer.current.state;
    auto taken = [&](const AnimatorStateTransition& transition) {
        // Keeps an any-state transition from starting over towards the same state while its
        // condition stays true. During a transition to that state it is refused outright; outside
        // one, a transition back into the current state needs canTransitionToSelf.
        if (transition.destinationState == heading && (layer.inTransition || !transition.canTransitionToSelf))
            return false;
        return ConditionsHold(transition) && ExitTimeReached(transition, source, previous, current);
    };
    const AnimatorStateTransition* anyState = nullptr;
    // Both branches find the same transition. The count of set triggers only allows the short list
    // to be used when none is set; a count that is too low would make trigger transitions go
    // unnoticed.
    if (triggersSet_ > 0) {
        for (size_t t = 0; t < data.anyStateTransitions.size(); ++t) {
            const int trigger = layer.anyStateTrigger[t];
            if (trigger >= 0 && !parameters_[Index(trigger)].b) continue;
            if (taken(data.anyStateTransitions[t])) {
                anyState = &data.anyStateTransitions[t];
                break;
            }
        }
    } else {
        for (const int t : layer.anyStateWithoutTrigger) {
            if (taken(data.anyStateTransitions[Index(t)])) {
                anyState = &data.anyStateTransitions[Index(t)];
                break;
            }
        }
    }
    if (anyState) {
        fromAnyState = true;
        return anyState;
    }
    // A transition in progress is interrupted only by the any-state transitions.
    if (layer.inTransition) return nullptr;
    // No check against the current state here: a state's own transition may lead back to itself
    // and restart it.
    for (const AnimatorStateTransition& transition : source.transitions) {
        if (ConditionsHold(transition) && ExitTimeReached(transition, source, previous, current))
            return &transition;
    }
    return nullptr;
}

int Animator::TriggerTestedBy(const AnimatorStateTransition& transition) const {
    // Only If conditions count. An IfNot on a trigger holds while the trigger is unset, so such a
    // transition must stay among those tried without triggers.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.mode == AnimatorConditionMode::If &&
            controller_->parameters[Index(condition.parameter)].type ==
                AnimatorControllerParameterType::Trigger)
            return condition.parameter;
    }
    return -1;
}

bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    // All conditions must hold, so a transition without any holds at once and depends on its exit
    // time alone.
    for (const AnimatorCondition& condition : transition.conditions) {
        const ParameterValue& value = parameters_[Index(condition.parameter)];
        // Bools and triggers share the b field and are settled here; the numeric modes follow
        // below.
        if (condition.mode == AnimatorConditionMode::If || condition.mode == AnimatorConditionMode::IfNot) {
            if (value.b != (condition.mode == AnimatorConditionMode::If)) return false;
            continue;
        }
        const bool isInt =
            controller_->parameters[Index(condition.parameter)].type == AnimatorControllerParameterType::Int;
        // The threshold is a float, so an Int parameter is converted before comparing. Equals and
        // NotEqual compare exactly, without a tolerance.
        const float number = isInt ? static_cast<float>(value.i) : value.f;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
            case AnimatorConditionMode::IfNot:
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorStateTransition& transition, const AnimatorState& source,
                               double previous, double current) const {
    // With no exit time the conditions alone decide.
    if (!transition.hasExitTime) return true;
    const double exitTime = transition.exitTime;
    const double tolerance = kTimeTolerance / source.clip.length;
    if (source.clip.IsLooping() && exitTime < 1) {
        // Once per loop: the first exit point not yet passed before this update.
        const double loop = std::max(0.0, std::floor(previous + tolerance - exitTime) + 1);
        return loop + exitTime <= current + tolerance;
    }
    // For a clip that does not loop, or an exit time of 1 or more, the point is passed once and
    // stays reached: with 1.5 the answer is true from one and a half passes on.
    return current + tolerance >= exitTime;
}

void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
    // One SetTrigger thus serves one transition. Layers update in order and share the parameters,
    // so a trigger used by layer 0 is already unset when layer 1 looks for it in the same update.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (controller_->parameters[Index(condition.parameter)].type ==
            AnimatorControllerParameterType::Trigger)
            SetTriggerValue(parameters_[Index(condition.parameter)], false);
    }
}

bool Animator::TakeTransition(int layerIndex, const AnimatorStateTransition& transition, bool fromAnyState) {
    // Done before any exit or enter callback, so a trigger that such a callback sets is kept for a
    // later transition.
    ConsumeTriggers(transition);
    const LayerRuntime& layer = layers_[Index(layerIndex)];
    const AnimatorControllerLayer& data = controller_->layers[Index(layerIndex)];
    const AnimatorState& source = data.states[Index(layer.current.state)];
    const AnimatorState& destination = data.states[Index(transition.destinationState)];
    // A relative duration is a share of the clip being left: 0.25 of a 2 s clip gives 0.5 s. The
    // offset below is a share of the destination's clip instead.
    const double duration =
        transition.hasFixedDuration ? transition.duration : transition.duration * source.clip.length;
    return BeginTransition(layerIndex, transition.destinationState,
                           transition.offset * destination.clip.length, duration, fromAnyState);
}

bool Animator::BeginTransition(int layerIndex, int destination, double offsetSeconds, double durationSeconds,
                               bool fromAnyState) {
    // An interrupting transition first completes the one in progress.
    if (layers_[Index(layerIndex)].inTransition && !CompleteTransition(layerIndex)) return false;
    const AnimatorState& state = controller_->layers[Index(layerIndex)].states[Index(destination)];
    // The event cursor starts at the offset. Entering a 2 s clip at 0.5 s puts it at 0.25: an
    // event exactly there fires, and one at 0.1 waits for the next loop.
    const StateClock entering{destination, offsetSeconds, Normalize(offsetSeconds, state.clip.length), true};
    // Too short to blend, so the switch is immediate: exit the old state, replace the clock, enter
    // the new one. Longer durations go on below, which keeps transitionDuration above zero for the
    // code that divides by it.
    if (durationSeconds <= kTimeTolerance) {
        const StateClock leaving = layers_[Index(layerIndex)].current;
        if (!CallBehaviours(Callback::Exit, layerIndex, leaving)) return false;
        layers_[Index(layerIndex)].current = entering;
        return EnterState(layerIndex, layers_[Index(layerIndex)].current);
    }
    LayerRuntime& layer = layers_[Index(layerIndex)];
    layer.next = entering;
    layer.inTransition = true;
    layer.fromAnyState = fromAnyState;
    layer.transitionElapsed = 0;
    layer.transitionDuration = durationSeconds;
    // The destination is entered when the blend begins, while the old state gets its exit call in
    // CompleteTransition. In between both are active.
    return EnterState(layerIndex, layer.next);
}

bool Animator::CompleteTransition(int layerIndex) {
    LayerRuntime& layer = layers_[Index(layerIndex)];
    // Copied because current is overwritten next, yet the exit callbacks need the state that was
    // left. They run after the switch, so a query made inside them already shows the destination
    // as the current state.
    const StateClock leaving = layer.current;
    layer.current = layer.next;
    layer.next = {};
    layer.inTransition = false;
    layer.transitionElapsed = layer.transitionDuration = 0;
    return CallBehaviours(Callback::Exit, layerIndex, leaving);
}

// ---- Requests ----

void Animator::QueueRequest(int stateHash, std::string_view nameForLog, int layer, double offset,
                            bool offsetIsNormalized, double duration, bool durationIsNormalized,
                            bool keepIfPlaying) {
    // Nothing is played here: the request waits on its layer, and a later call before that turn
    // replaces it. A Rebind or a new controller drops it.
    if (!controller_) return;
    int layerIndex = -1;
    int state = -1;
    if (layer < 0) {
        // A negative layer means any: the first layer that has the state is used. An index past
        // the last layer leaves state at -1 and ends in the warning below.
        for (size_t i = 0; i < controller_->layers.size() && state < 0; ++i) {
            state = controller_->layers[i].FindState(stateHash);
            layerIndex = static_cast<int>(i);
        }
    } else if (Index(layer) < controller_->layers.size()) {
        layerIndex = layer;
        state = controller_->layers[Index(layer)].FindState(stateHash);
    }
    if (state < 0) {
        detail::WarnOncePerRun("state|" + controller_->name + "|" + std::to_string(stateHash),
                               "Animator: controller \"" + controller_->name + "\" has no state \"" +
                                   NameForLog(nameForLog, stateHash) + "\" on layer " +
                                   std::to_string(layer));
        return;
    }
    layers_[Index(layerIndex)].request =
        Request{state, offset, offsetIsNormalized, duration, durationIsNormalized, keepIfPlaying};
}

bool Animator::ApplyRequest(int layerIndex) {
    LayerRuntime& layer = layers_[Index(layerIndex)];
    // Copied and cleared before the callbacks that BeginTransition makes, so a Play or CrossFade
    // from an exit or enter callback stays queued and is not wiped afterwards.
    const Request request = *layer.request;
    layer.request.reset();
    if (request.keepIfPlaying) {
        // During a transition the destination counts as playing, so a repeated call does not
        // restart the blend.
        const int heading = layer.inTransition ? layer.next.state : layer.current.state;
        if (heading == request.state) return true;
    }
    const AnimatorControllerLayer& data = controller_->layers[Index(layerIndex)];
    const AnimatorState& destination = data.states[Index(request.state)];
    const AnimatorState& source = data.states[Index(layer.current.state)];
    // With keepIfPlaying the caller gave no real offset, so a state that is not yet playing starts
    // at 0.
    const double offset = request.keepIfPlaying        ? 0
                          : request.offsetIsNormalized ? request.offset * destination.clip.length
                                                       : request.offset;
    // A normalised 0.25 on a current clip of 2 s becomes a blend of 0.5 s. The length is read
    // before BeginTransition, which may complete a running transition and so change the current
    // state.
    const double duration =
        request.durationIsNormalized ? request.duration * source.clip.length : request.duration;
    return BeginTransition(layerIndex, request.state, offset, duration, false);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // Negative infinity stands for "leave it alone if it is already playing". It is swapped for 0
    // so that it cannot reach a clock; any other value restarts the state at that point, even when
    // it is playing. The duration of 0 makes the switch immediate.
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    QueueRequest(AnimatorHash(stateName), stateName, layer, keep ? 0 : normalizedTime, true, 0, false, keep);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    QueueRequest(stateHash, {}, layer, keep ? 0 : normalizedTime, true, 0, false, keep);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    // The same negative infinity marker as in Play, here on the offset; the duration is a share of
    // the current clip's length.
    const bool keep = std::isinf(normalizedTimeOffset) && normalizedTimeOffset < 0;
    QueueRequest(AnimatorHash(stateName), stateName, layer, keep ? 0 : normalizedTimeOffset, true,
                 normalizedTransitionDuration, true, keep);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const bool keep = std::isinf(normalizedTimeOffset) && normalizedTimeOffset < 0;
    QueueRequest(stateHash, {}, layer, keep ? 0 : normalizedTimeOffset, true, normalizedTransitionDuration,
                 true, keep);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    // Offset and duration are plain seconds here. There is no marker for keeping a playing state,
    // so the call begins the state again even if the layer is already in it.
    QueueRequest(AnimatorHash(stateName), stateName, layer, fixedTimeOffset, false, fixedTransitionDuration,
                 false, false);
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    QueueRequest(stateHash, {}, layer, fixedTimeOffset, false, fixedTransitionDuration, false, false);
}

uint8_t Animator::CallbackBitOf(Callback callback) {
    // Gives the bit to test against a behaviour's OverriddenCallbacks, so that CallBehaviours can
    // skip those that do not override the callback.
    switch (callback) {
        case Callback::Enter:
            return StateMachineBehaviour::kEnterBit;
        case Callback::Update:
            return StateMachineBehaviour::kUpdateBit;
        case Callback::Exit:
            return StateMachineBehaviour::kExitBit;
        case Callback::IK:
            return StateMachineBehaviour::kIKBit;
    }
    return StateMachineBehaviour::kAllBits;
}

// ---- Curves ----

void Animator::ApplyCurves(int layerIndex) {
    if (curveTargets_[Index(layerIndex)].empty()) return;
    const LayerRuntime& layer = layers_[Index(layerIndex)];
    // The base layer always counts in full.
    const float weight = layerIndex == 0 ? 1.0f : layer.weight;
    // Written as a negation so that a weight that is not a number is skipped along with zero and
    // negative ones.
    if (!(weight > 0)) return;
    const AnimatorControllerLayer& data = controller_->layers[Index(layerIndex)];
    const AnimationClip& current = data.states[Index(layer.current.state)].clip;
    // The clock counts on without wrapping, so the clip maps it to a time on its curves according
    // to its wrap mode.
    const float currentTime = current.CurveTime(layer.current.time, current.wrapMode);
    if (!layer.inTransition) {
        for (size_t c = 0; c < current.curves.size(); ++c)
            WriteCurve(layerIndex, layer.current.state, c, current.curves[c].curve.Evaluate(currentTime),
                       weight);
        return;
    }
    const AnimationClip& next = data.states[Index(layer.next.state)].clip;
    const float nextTime = next.CurveTime(layer.next.time, next.wrapMode);
    // With 0.1 s of a 0.5 s transition gone this is 0.2, so values of 10 and 20 blend to 12. In
    // the update that begins a transition it is 0, and properties set by both clips still show the
    // old state.
    const float progress =
        static_cast<float>(std::clamp(layer.transitionElapsed / layer.transitionDuration, 0.0, 1.0));
    for (size_t c = 0; c < current.curves.size(); ++c) {
        float value = current.curves[c].curve.Evaluate(currentTime);
        // A property that just one of the two clips sets is written in full during the whole
        // transition, without fading.
        if (const AnimationCurveBinding* other = CurveWithTarget(next, current.curves[c]))
            value = Mathf::Lerp(value, other->curve.Evaluate(nextTime), progress);
        WriteCurve(layerIndex, layer.current.state, c, value, weight);
    }
    for (size_t c = 0; c < next.curves.size(); ++c) {
        // Curves with a partner were written in the loop above; repeating them here would
        // overwrite the blended value.
        if (!CurveWithTarget(current, next.curves[c]))
            WriteCurve(layerIndex, layer.next.state, c, next.curves[c].curve.Evaluate(nextTime), weight);
    }
}

void Animator::WriteCurve(int layerIndex, int stateIndex, size_t curveIndex, float value, float weight) {
    Component* target = CurveTargetOf(layerIndex, stateIndex, curveIndex);
    if (!target) return;
    const AnimatedProperty& property =
        *controller_->layers[Index(layerIndex)].states[Index(stateIndex)].clip.curves[curveIndex].property;
    // Values are not reset between frames, so there is no pose to add to: every layer mixes by its weight
    // into what the property holds, which is what the layers below set in this update when they set it.
    if (weight < 1) value = Mathf::Lerp(property.get(*target), value, weight);
    property.set(*target, value);
}

Component* Animator::CurveTargetOf(int layerIndex, int stateIndex, size_t curveIndex) {
    CurveTarget& target = curveTargets_[Index(layerIndex)][Index(stateIndex)][curveIndex];
    // The component found earlier is reused. When the reference yields nothing and the target is
    // not marked missing, the search below runs again.
    if (Component* component = target.component.Get()) return component;
    if (target.missing) return nullptr;
    const AnimatorState& state = controller_->layers[Index(layerIndex)].states[Index(stateIndex)];
    const AnimationCurveBinding& curve = state.clip.curves[curveIndex];
    // An empty path means the animator's own object; other paths are looked up from its transform
    // downwards.
    const Transform* at = curve.path.empty() ? &GetTransform() : GetTransform().Find(curve.path);
    Component* found = at ? curve.property->find(at->Owner()) : nullptr;
    if (!found) {
        // Stops the path search from being repeated on each update; entering the state again
        // clears the mark through RetryMissingTargets.
        target.missing = true;
        const std::string object = Owner().Name() + (curve.path.empty() ? "" : "/" + curve.path);
        detail::WarnOncePerRun(
            "curve|" + controller_->name + "|" + state.name + "|" + object + "|" + curve.property->Name(),
            "Animator: state \"" + state.name + "\" of controller \"" + controller_->name + "\" sets " +
                curve.property->Name() + " of \"" + object + "\", which " +
                (at ? "has no " + std::string(curve.property->component) : "does not exist") +
                "; the curve is skipped");
        return nullptr;
    }
    target.component = found;
    return found;
}

void Animator::RetryMissingTargets(int layerIndex, int stateIndex) {
    auto& layer = curveTargets_[Index(layerIndex)];
    if (layer.empty()) return;
    for (CurveTarget& target : layer[Index(stateIndex)])
        target.missing = false;
}

// ---- Behaviours ----

bool Animator::CallBehaviours(Callback callback, int layerIndex, const StateClock& clock) {
    LayerRuntime& layer = layers_[Index(layerIndex)];
    if (layer.behaviours.empty()) return true;
    // Copied out because the clock may lie inside layers_, which a behaviour can clear by changing
    // the controller.
    const int stateIndex = clock.state;
    if (layer.behaviours[Index(stateIndex)].empty()) return true;
    // A behaviour registered after binding joins at the next entry.
    if (callback == Callback::Enter) CreateBehaviours(layer, layerIndex, stateIndex);
    const uint8_t bit = CallbackBitOf(callback);
    const auto& list = layer.behaviours[Index(stateIndex)];
    // Avoids building the state info when no instance here overrides this callback.
    if (std::none_of(list.begin(), list.end(), [bit](const auto& behaviour) {
            return behaviour && (behaviour->OverriddenCallbacks() & bit);
        }))
        return true;
    // One snapshot for all behaviours of the call: if the first changes a speed parameter, the
    // second still sees the earlier multiplier.
    const AnimatorStateInfo info = InfoOf(layerIndex, clock);
    const uint64_t generation = generation_;
    const size_t count = list.size();
    for (size_t b = 0; b < count; ++b) {
        StateMachineBehaviour* behaviour = layers_[Index(layerIndex)].behaviours[Index(stateIndex)][b].get();
        if (!behaviour || !(behaviour->OverriddenCallbacks() & bit)) continue;
        switch (callback) {
            case Callback::Enter:
                behaviour->OnStateEnter(*this, info, layerIndex);
                break;
            case Callback::Update:
                behaviour->OnStateUpdate(*this, info, layerIndex);
                break;
            case Callback::Exit:
                behaviour->OnStateExit(*this, info, layerIndex);
                break;
            case Callback::IK:
                behaviour->OnStateIK(*this, info, layerIndex);
                break;
        }
        // Tested before the loop goes on, because the next pass indexes layers_ again and those
        // lists may have been replaced.
        if (!StillValid(generation)) return false;
    }
    return true;
}

std::vector<StateMachineBehaviour*> Animator::Behaviours() const {
    // The pointers stay owned by the layers and must not be kept across a change of controller.
    // Slots whose name has no registered behaviour are left out.
    std::vector<StateMachineBehaviour*> all;
    for (const LayerRuntime& layer : layers_) {
        for (const auto& list : layer.behaviours) {
            for (const auto& behaviour : list) {
                if (behaviour) all.push_back(behaviour.get());
            }
        }
    }
    return all;
}

bool Animator::RunIKPass() {
    const uint64_t generation = generation_;
    for (size_t i = 0; i < layers_.size(); ++i) {
        // For each layer with an IK pass, the current state's behaviours are called first and the
        // object's components after them. The state being blended in gets no IK call until it is
        // current.
        if (!controller_->layers[i].ikPass) continue;
        const int layerIndex = static_cast<int>(i);
        if (!CallBehaviours(Callback::IK, layerIndex, layers_[i].current)) return false;
        SceneObject& owner = Owner();
        // Walks by index and rereads the count, because an IK callback may add components to the
        // object.
        for (size_t c = 0; c < owner.ComponentCount(); ++c) {
            Component& component = owner.ComponentAt(c);
            if (!component.HearsAnimatorIK() || !component.IsAlive() || !component.IsActiveAndEnabled())
                continue;
            component.OnAnimatorIK(layerIndex);
            if (!StillValid(generation)) return false;
        }
    }
    return true;
}

// ---- Parameters ----

int Animator::ParameterIndex(const ParameterKey& key, AnimatorControllerParameterType type,
                             bool triggerReadsAsBool) const {
    // Without a controller the call fails silently; an unknown name or a wrong type is warned
    // about once. In all three cases the answer is -1, which turns a write into nothing and a read
    // into a zero value.
    if (!controller_) return -1;
    const int id = key.Id();
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        detail::WarnOncePerRun(
            "parameter|" + controller_->name + "|" + std::to_string(id),
            "Animator: controller \"" + controller_->name + "\" has no parameter \"" + key.Text() + "\"");
        return -1;
    }
    const auto actual = controller_->parameters[Index(index)].type;
    // Reading a trigger as a bool is allowed when the caller asks for it, as GetBool does. Writing
    // one through SetBool is refused, which also protects the count of set triggers.
    const bool fits =
        actual == type || (triggerReadsAsBool && type == AnimatorControllerParameterType::Bool &&
                           actual == AnimatorControllerParameterType::Trigger);
    if (!fits) {
        detail::WarnOncePerRun("type|" + controller_->name + "|" + std::to_string(id) + "|" + TypeName(type),
                               "Animator: parameter \"" + controller_->parameters[Index(index)].name +
                                   "\" of controller \"" + controller_->name + "\" is a " + TypeName(actual) +
                                   ", not a " + TypeName(type));
        return -1;
    }
    return index;
}

template <auto Member, class Value>
void Animator::StoreParameter(const ParameterKey& key, AnimatorControllerParameterType type, Value value) {
    // Member selects the field of ParameterValue to write, so the setters share one check of name
    // and type.
    const int index = ParameterIndex(key, type);
    if (index >= 0) parameters_[Index(index)].*Member = value;
}

template <auto Member>
auto Animator::LoadParameter(const ParameterKey& key, AnimatorControllerParameterType type,
                             bool triggerReadsAsBool) const {
    const int index = ParameterIndex(key, type, triggerReadsAsBool);
    using Value = std::remove_cvref_t<decltype(parameters_[0].*Member)>;
    // Value{} is false, 0 or 0.0, depending on the field that Member selects.
    return index >= 0 ? parameters_[Index(index)].*Member : Value{};
}

void Animator::SetBool(ParameterKey key, bool value) {
    StoreParameter<&ParameterValue::b>(key, AnimatorControllerParameterType::Bool, value);
}
bool Animator::GetBool(ParameterKey key) const {
    return LoadParameter<&ParameterValue::b>(key, AnimatorControllerParameterType::Bool, true);
}
void Animator::SetInteger(ParameterKey key, int value) {
    StoreParameter<&ParameterValue::i>(key, AnimatorControllerParameterType::Int, value);
}
int Animator::GetInteger(ParameterKey key) const {
    return LoadParameter<&ParameterValue::i>(key, AnimatorControllerParameterType::Int);
}
void Animator::SetFloat(ParameterKey key, float value) {
    StoreParameter<&ParameterValue::f>(key, AnimatorControllerParameterType::Float, value);
}
float Animator::GetFloat(ParameterKey key) const {
    return LoadParameter<&ParameterValue::f>(key, AnimatorControllerParameterType::Float);
}

// Every change of a trigger goes through here, so that the count of set triggers stays true.
void Animator::SetTriggerValue(ParameterValue& value, bool set) {
    // Counts real changes only: setting a trigger twice adds 1 once, and resetting an unset one
    // takes nothing away.
    if (value.b != set) triggersSet_ += set ? 1 : -1;
    value.b = set;
}
void Animator::StoreTrigger(const ParameterKey& key, bool set) {
    const int index = ParameterIndex(key, AnimatorControllerParameterType::Trigger);
    if (index >= 0) SetTriggerValue(parameters_[Index(index)], set);
}
void Animator::SetTrigger(ParameterKey key) {
    StoreTrigger(key, true);
}
void Animator::ResetTrigger(ParameterKey key) {
    StoreTrigger(key, false);
}

bool Animator::HasParameter(std::string_view name) const {
    // Asks the controller directly, so testing for a parameter that does not exist logs no
    // warning.
    return controller_ && controller_->FindParameter(AnimatorHash(name)) >= 0;
}
int Animator::ParameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters.size()) : 0;
}

// ---- Layers and states ----

const Animator::LayerRuntime* Animator::Layer(int layerIndex) const {
    // The negative test must come first, since the cast would turn -1 into a huge index. A result
    // other than null also proves that a controller is bound, which the callers rely on when they
    // read controller_->layers.
    if (layerIndex < 0 || Index(layerIndex) >= layers_.size()) return nullptr;
    return &layers_[Index(layerIndex)];
}

int Animator::LayerCount() const {
    return static_cast<int>(layers_.size());
}

std::string_view Animator::GetLayerName(int layerIndex) const {
    return Layer(layerIndex) ? std::string_view(controller_->layers[Index(layerIndex)].name)
                             : std::string_view();
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    const LayerRuntime* layer = Layer(layerIndex);
    return layer ? layer->weight : 0;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    // Stored as given, without clamping. Curve writing skips weights of 0 or less, takes 1 or more
    // as full and ignores the weight of layer 0. Rebind puts the default back.
    if (Layer(layerIndex)) layers_[Index(layerIndex)].weight = weight;
}

AnimatorStateInfo Animator::InfoOf(int layerIndex, const StateClock& clock) const {
    const AnimatorControllerLayer& data = controller_->layers[Index(layerIndex)];
    const AnimatorState& state = data.states[Index(clock.state)];
    AnimatorStateInfo info;
    info.shortNameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.tagHash = state.tagHash;
    info.name = state.name;
    // Whole passes are kept: 2.5 is halfway through the third pass. The length below is the clip's
    // own, not scaled by any speed.
    info.normalizedTime = static_cast<float>(Normalize(clock.time, state.clip.length));
    info.length = state.clip.length;
    info.speed = state.speed;
    info.speedMultiplier = SpeedMultiplierOf(state);
    info.loop = state.clip.IsLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    const LayerRuntime* layer = Layer(layerIndex);
    return layer ? InfoOf(layerIndex, layer->current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    const LayerRuntime* layer = Layer(layerIndex);
    // Outside a transition the next clock has state -1, which InfoOf could not look up, so a
    // default info is returned instead.
    return layer && layer->inTransition ? InfoOf(layerIndex, layer->next) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    const LayerRuntime* layer = Layer(layerIndex);
    if (!layer || !layer->inTransition) return {};
    // The division is sound because BeginTransition sets inTransition only for durations above the
    // tolerance.
    return {static_cast<float>(layer->transitionElapsed / layer->transitionDuration),
            static_cast<float>(layer->transitionDuration), layer->fromAnyState};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    const LayerRuntime* layer = Layer(layerIndex);
    if (!layer) return {};
    const AnimatorState& state = controller_->layers[Index(layerIndex)].states[Index(layer->current.state)];
    // The share the current clip still has: 0.1 s into a 0.5 s transition it is 0.8. The incoming
    // clip is not listed.
    const float weight = layer->inTransition
                             ? static_cast<float>(1 - layer->transitionElapsed / layer->transitionDuration)
                             : 1.0f;
    return {AnimatorClipInfo{state.clip.name, state.clip.length, weight}};
}

bool Animator::IsInTransition(int layerIndex) const {
    const LayerRuntime* layer = Layer(layerIndex);
    return layer && layer->inTransition;
}

bool Animator::HasState(int layerIndex, int stateHash) const {
    // A plain query: an unknown layer or state gives false and no warning.
    return Layer(layerIndex) && controller_->layers[Index(layerIndex)].FindState(stateHash) >= 0;
}

// ---- IK ----

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    // The goal's number is the index into all four IK arrays, so the position, rotation and
    // weights of one goal share a slot. Values stay until they are set again.
    ikPosition_[static_cast<size_t>(goal)] = position;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return ikPosition_[static_cast<size_t>(goal)];
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    // Limited to 0..1 on the way in, so 1.5 is stored as 1 and the getter returns the limited
    // value.
    ikPositionWeight_[static_cast<size_t>(goal)] = Mathf::Clamp01(weight);
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return ikPositionWeight_[static_cast<size_t>(goal)];
}
void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    ikRotation_[static_cast<size_t>(goal)] = rotation;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return ikRotation_[static_cast<size_t>(goal)];
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ikRotationWeight_[static_cast<size_t>(goal)] = Mathf::Clamp01(weight);
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return ikRotationWeight_[static_cast<size_t>(goal)];
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    // Each of the five weights is limited to 0..1 on its own; they are stored in the order of the
    // parameters.
    lookAtWeight_ = {Mathf::Clamp01(weight), Mathf::Clamp01(bodyWeight), Mathf::Clamp01(headWeight),
                     Mathf::Clamp01(eyesWeight), Mathf::Clamp01(clampWeight)};
}

}  // namespace engine
