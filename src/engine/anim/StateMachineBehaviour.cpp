/*
 * Reads typed values out of a behaviour's JSON settings and keeps the table of factories that make
 * behaviours by name. The getters share one lookup and check the stored JSON type before
 * converting, so a mistyped value gives the fallback, or is left out of an array. The table is one
 * static map for the process: Register fills it, and Create finds a name there and runs its
 * factory.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <limits>
#include <map>

#include "engine/data/Json.h"

namespace engine {

namespace {
// Built on the first call, so a registration that runs during static initialisation finds a
// constructed map. std::less<> allows lookups by string_view without building a string.
std::map<std::string, StateMachineBehaviourFactory, std::less<>>& Registry() {
    static std::map<std::string, StateMachineBehaviourFactory, std::less<>> registry;
    return registry;
}
}  // namespace

// The pointer leads into the JSON that values_ keeps alive, so it must not outlive that document.
// Settings without values, or whose JSON is no object, act as if every key were missing.
const Json* BehaviourSettings::Find(std::string_view key) const {
    if (!values_ || !values_->is_object()) return nullptr;
    const auto found = values_->find(key);
    return found == values_->end() ? nullptr : &*found;
}

bool BehaviourSettings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string BehaviourSettings::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get_ref<const std::string&>() : std::string(fallback);
}

// Integers count as numbers here, so 2 reads as 2.0.
float BehaviourSettings::GetFloat(std::string_view key, float fallback) const {
    const Json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

int BehaviourSettings::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    // Read at 64 bits first, so that a number too large for int is noticed instead of cut short:
    // 3000000000 gives the fallback.
    const auto wide = value->get<int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(wide);
}

bool BehaviourSettings::GetBool(std::string_view key, bool fallback) const {
    const Json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

// Unusable items are skipped, not replaced, so later ones move up: [1, "a", 3] gives {1, 3}.
std::vector<int> BehaviourSettings::GetIntArray(std::string_view key) const {
    std::vector<int> result;
    const Json* value = Find(key);
    if (!value || !value->is_array()) return result;
    for (const Json& item : *value) {
        if (!item.is_number_integer()) continue;
        const auto wide = item.get<int64_t>();
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
            result.push_back(static_cast<int>(wide));
    }
    return result;
}

std::vector<std::string> BehaviourSettings::GetStringArray(std::string_view key) const {
    std::vector<std::string> result;
    const Json* value = Find(key);
    if (!value || !value->is_array()) return result;
    for (const Json& item : *value) {
        if (item.is_string()) result.push_back(item.get<std::string>());
    }
    return result;
}

// A name registered again takes the new factory.
void StateMachineBehaviours::Register(std::string name, StateMachineBehaviourFactory factory) {
    Registry()[std::move(name)] = std::move(factory);
}

void StateMachineBehaviours::Unregister(std::string_view name) {
    const auto found = Registry().find(name);
    if (found != Registry().end()) Registry().erase(found);
}

bool StateMachineBehaviours::IsRegistered(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(std::string_view name) {
    const auto found = Registry().find(name);
    // Calling an empty std::function would throw, so a name with an empty factory is treated like
    // an unknown one.
    if (found == Registry().end() || !found->second) return nullptr;
    // Copied first: a factory may register further behaviours and move the registry's entries.
    const StateMachineBehaviourFactory factory = found->second;
    return factory();
}

}  // namespace engine
