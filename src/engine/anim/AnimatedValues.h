#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Named values of game components that animator curves may key, beside the engine's own properties: a
// component class registers a float or integer member under the name controller files use
// ("PanelAchievementEntry", "animationValueNormalized"), and a curve of that component and value sets the
// member on the animator's object (or the child its path names) each frame. The animator updates before a
// component added after it on the same object, so such a component reads the frame's value in its own
// Update. An integer member takes the curve's value rounded down: a stepped curve ("interpolation":
// "stepped") counts sprite indexes, a linear one passes every whole number on its way.
class AnimatedValues {
public:
    // Registers T's member under the names once (a second registration of the same names keeps the first);
    // call before a controller naming it is loaded, for example from a static initialiser of T's file.
    template <class T, auto Member>
    static const AnimatedProperty& Register(std::string_view component, std::string_view property);

    static const AnimatedProperty* Find(std::string_view component, std::string_view property);
    // The registered properties, in registration order.
    static const std::deque<AnimatedProperty>& All() { return Table().properties; }

private:
    struct Registry {
        // Deques keep the registered entries and their names where they are as more are added.
        std::deque<std::string> names;
        std::deque<AnimatedProperty> properties;
    };
    static Registry& Table();
    static const AnimatedProperty& Add(std::string_view component, std::string_view property,
                                       const AnimatedProperty& made);
};

template <class T, auto Member>
const AnimatedProperty& AnimatedValues::Register(std::string_view component, std::string_view property) {
    using Value = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
    static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, int32_t>,
                  "an animated value is a float or a 32-bit integer member");
    const AnimatedProperty made{{},
                                {},
                                [](SceneObject& object) -> Component* { return object.GetComponent<T>(); },
                                [](const Component& target) -> float {
                                    return static_cast<float>(static_cast<const T&>(target).*Member);
                                },
                                [](Component& target, float value) {
                                    if constexpr (std::is_same_v<Value, float>) {
                                        static_cast<T&>(target).*Member = value;
                                    } else {
                                        static_cast<T&>(target).*Member =
                                            static_cast<int32_t>(std::floor(value));
                                    }
                                }};
    return Add(component, property, made);
}

}  // namespace engine
