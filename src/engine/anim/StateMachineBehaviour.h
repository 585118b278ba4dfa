#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/data/JsonFwd.h"

namespace engine {

class Animator;

// The values a controller file gives one behaviour of a state (the members of its object besides "type").
// Missing or mistyped values read as the fallback.
class BehaviourSettings {
public:
    BehaviourSettings() = default;
    explicit BehaviourSettings(std::shared_ptr<const Json> values) : values_(std::move(values)) {}

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::vector<int> GetIntArray(std::string_view key) const;
    std::vector<std::string> GetStringArray(std::string_view key) const;

private:
    const Json* Find(std::string_view key) const;
    std::shared_ptr<const Json> values_;
};

// Code that runs while an animator plays a state: a controller names its behaviours per state, and every
// animator bound to the controller gets its own instances (so a field such as "didOpen" is per animator).
//
// Order on a layer: a state is entered when a transition into it starts (or Play takes effect) and left when
// the transition out of it ends; an instant transition leaves the old state before entering the new one,
// a cross-fade enters the new one first. OnStateUpdate runs once per animator update for the current state
// and, during a transition, for the next one, after their clocks moved and before transitions are
// considered.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The values the controller file gives this behaviour; called once, right after creation.
    virtual void Configure(const BehaviourSettings& /*settings*/) {}

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
    // During the animator's IK pass, for layers marked for it.
    virtual void OnStateIK(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                           int /*layerIndex*/) {}

    // The callbacks a behaviour class overrides, one bit each; the animator calls only those (and works out
    // the state's info only for them). A behaviour from a plain factory counts as overriding all four.
    enum CallbackBit : uint8_t { kEnterBit = 1, kUpdateBit = 2, kExitBit = 4, kIKBit = 8, kAllBits = 15 };
    uint8_t OverriddenCallbacks() const { return overridden_; }
    template <class T>
    static constexpr uint8_t OverriddenCallbacksOf() {
        using Plain = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&, int);
        return (std::is_same_v<decltype(&T::OnStateEnter), Plain> ? 0 : kEnterBit) |
               (std::is_same_v<decltype(&T::OnStateUpdate), Plain> ? 0 : kUpdateBit) |
               (std::is_same_v<decltype(&T::OnStateExit), Plain> ? 0 : kExitBit) |
               (std::is_same_v<decltype(&T::OnStateIK), Plain> ? 0 : kIKBit);
    }

private:
    friend class StateMachineBehaviours;
    uint8_t overridden_ = kAllBits;
};

using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

// Behaviour classes by the names controller files use, shared by every engine of the process (game code
// registers its behaviours at start-up, as it registers templates). A name nobody registered is logged once
// per run and the state plays without it; an animator bound before the registration picks the behaviour
// up the next time it enters the state.
class StateMachineBehaviours {
public:
    static void Register(std::string name, StateMachineBehaviourFactory factory);
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
        Register(std::move(name), []() -> std::unique_ptr<StateMachineBehaviour> {
            auto behaviour = std::make_unique<T>();
            behaviour->StateMachineBehaviour::overridden_ = StateMachineBehaviour::OverriddenCallbacksOf<T>();
            return behaviour;
        });
    }
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // A new instance, or nothing for an unknown name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

}  // namespace engine
