#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Event.h"

namespace engine {

class Component;
class SceneObject;

// Handlers of animation events by function name, as the animator, the clip player and the timeline keep
// them. Several handlers may share a name; they run in the order they were added.
class AnimationEventHandlers {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    Connection Add(std::string functionName, Handler handler);
    void Remove(Connection connection);
    // Copies of the handlers for a name, so that a handler may add or remove handlers while it runs.
    std::vector<Handler> Matching(std::string_view functionName) const;

private:
    struct Entry {
        uint64_t id;
        std::string name;
        Handler handler;
    };
    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
};

namespace detail {
// Delivers an event to the handlers for its name, then to every IAnimationEventReceiver component on the
// receiving object (enabled or not: a receiver picks by name and decides itself). Stops early when the
// source is destroyed meanwhile. Answers whether anyone heard it.
bool SendAnimationEvent(Component& source, SceneObject& receiver, const AnimationEventHandlers& handlers,
                        const AnimationEvent& event);

// Logs a warning the first time a key is met in this run.
void WarnOncePerRun(const std::string& key, const std::string& text);
}  // namespace detail

}  // namespace engine
