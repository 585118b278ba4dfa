#pragma once

#include <any>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Tallpine::Core {

// The global named-event dispatcher: publishers and subscribers agree on a name and nothing else.
class EventDispatcher {
public:
    using Arguments = std::vector<std::any>;
    // The sender (may be null) and the publication's arguments.
    using Handler = std::function<void(const void* sender, const Arguments& arguments)>;

    static EventDispatcher& Instance();

    void AddSubscriber(std::string eventName, Handler handler, const void* owner);
    // Every subscription of the owner, whatever its name.
    void RemoveSubscriber(const void* owner);
    // Calls the handlers of that name on the publishing thread, in the order they subscribed. A handler may
    // subscribe or unsubscribe while it runs; that counts from the next publication.
    void Publish(const std::string& eventName, const Arguments& arguments, const void* sender = nullptr);

private:
    struct Subscription {
        std::string eventName;
        Handler handler;
        const void* owner;
    };

    std::mutex mutex_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace Tallpine::Core
