/*
 * Keeps one process-wide list of registered member properties. Adding a pair of names that is
 * already known hands back the existing entry.
 */
#include "engine/anim/AnimatedValues.h"

namespace engine {

// Built on first use, so a registration made by another file's static initialiser finds it
// constructed.
AnimatedValues::Registry& AnimatedValues::Table() {
    static Registry registry;
    return registry;
}

const AnimatedProperty* AnimatedValues::Find(std::string_view component, std::string_view property) {
    for (const AnimatedProperty& known : Table().properties)
        if (known.component == component && known.property == property) return &known;
    return nullptr;
}

const AnimatedProperty& AnimatedValues::Add(std::string_view component, std::string_view property,
                                            const AnimatedProperty& made) {
    if (const AnimatedProperty* known = Find(component, property)) return *known;
    Registry& registry = Table();
    // The caller's views may end after the call, so the entry's names point at copies the registry
    // owns.
    const std::string_view componentName = registry.names.emplace_back(component);
    const std::string_view propertyName = registry.names.emplace_back(property);
    AnimatedProperty& added = registry.properties.emplace_back(made);
    added.component = componentName;
    added.property = propertyName;
    return added;
}

}  // namespace engine
