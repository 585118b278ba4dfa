/*
 * Keeps the process's subscriptions in one list behind a mutex. Publishing copies the matching
 * handlers under the lock and calls them after releasing it, so a handler can call back into the
 * dispatcher without a deadlock.
 */
#include "framework/EventDispatcher.h"

#include <algorithm>

namespace Tallpine::Core {

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}

void EventDispatcher::AddSubscriber(std::string eventName, Handler handler, const void* owner) {
    // Calling an empty std::function throws, so none is stored.
    if (!handler) return;
    std::lock_guard lock(mutex_);
    subscriptions_.push_back({std::move(eventName), std::move(handler), owner});
}

void EventDispatcher::RemoveSubscriber(const void* owner) {
    std::lock_guard lock(mutex_);
    std::erase_if(subscriptions_, [owner](const Subscription& s) { return s.owner == owner; });
}

void EventDispatcher::Publish(const std::string& eventName, const Arguments& arguments, const void* sender) {
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        for (const Subscription& s : subscriptions_)
            if (s.eventName == eventName) handlers.push_back(s.handler);
    }
    // A handler already copied still runs if its owner unsubscribes meanwhile, so what it captures
    // must outlive the call.
    for (const Handler& handler : handlers)
        handler(sender, arguments);
}

}  // namespace Tallpine::Core
