/*
 * Keeps handlers under function names and carries a fired event first to those whose name matches,
 * then to the listening components of the receiving object. Delivery works on copies and watches
 * shared life records, because any callback may change the handlers, the components or the source
 * itself. Warnings pass through a per-engine set of keys, so a repeated problem is logged once.
 */
#include "engine/anim/AnimationEventHandlers.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// An empty handler is not stored and yields a default Connection; stored ones are numbered from 1
// upwards.
Connection AnimationEventHandlers::Add(std::string functionName, Handler handler) {
    if (!handler) return {};
    entries_.push_back(Entry{++lastId_, std::move(functionName), std::move(handler)});
    return Connection{lastId_};
}

void AnimationEventHandlers::Remove(Connection connection) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.id == connection.id; });
}

std::vector<AnimationEventHandlers::Handler> AnimationEventHandlers::Matching(
    std::string_view functionName) const {
    std::vector<Handler> matching;
    for (const Entry& entry : entries_) {
        if (entry.name == functionName) matching.push_back(entry.handler);
    }
    return matching;
}

namespace detail {

bool SendAnimationEvent(Component& source, SceneObject& receiver, const AnimationEventHandlers& handlers,
                        const AnimationEvent& event) {
    // Fetched before any callback: a handler may destroy the source, and this shared record can
    // still be asked afterwards.
    const std::shared_ptr<Life> life = source.Life();
    bool heard = false;
    for (const auto& handler : handlers.Matching(event.functionName)) {
        heard = true;
        handler(event);
        if (!life->alive) return true;
    }
    const std::shared_ptr<Life> receiverLife = receiver.Life();
    // The count is read again each time: a receiver may add components.
    for (size_t i = 0; receiverLife->alive && i < receiver.ComponentCount(); ++i) {
        Component& component = receiver.ComponentAt(i);
        if (!component.IsAlive()) continue;
        if (auto* listener = detail::ComponentAs<IAnimationEventReceiver>(&component)) {
            heard = true;
            listener->OnAnimationEvent(event);
            if (!life->alive) return true;
        }
    }
    return heard;
}

namespace {
struct WarningsSaid {
    std::unordered_set<std::string> keys;
};
}  // namespace

void WarnOncePerRun(const std::string& key, const std::string& text) {
    // insert().second is true for a new key, so a repeat logs nothing.
    if (Engine::Current().Service<WarningsSaid>().keys.insert(key).second) Log::Warning(text);
}

}  // namespace detail

}  // namespace engine
