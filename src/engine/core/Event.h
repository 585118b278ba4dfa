#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Names one subscription so that it can be removed again.
struct Connection {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast event. Only its owner raises it: Owner is the class whose members call Raise (a friend of the
// event); everyone else can only subscribe. Handlers run in subscription order. A handler subscribed for an
// engine object is skipped and dropped once that object is destroyed. Subscribing or unsubscribing from
// inside a handler is safe: handlers added during a raise first run at the next raise, handlers removed
// during a raise do not run again.
template <class Owner, class... Args>
class Event {
    friend Owner;

public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The handler stays until it is unsubscribed.
    Connection Subscribe(Handler handler) { return Add(nullptr, nullptr, std::move(handler)); }
    // The handler lives as long as the subscriber does, whether it is given by reference or, as `this` from a
    // component, by pointer; UnsubscribeAll(subscriber) removes it sooner.
    Connection Subscribe(const Object& subscriber, Handler handler) {
        return Add(&subscriber, subscriber.Life(), std::move(handler));
    }
    Connection Subscribe(const Object* subscriber, Handler handler) {
        if (!subscriber) return Subscribe(std::move(handler));
        return Subscribe(*subscriber, std::move(handler));
    }
    // Any other subscriber (an engine service, a plain object): its handlers stay until
    // UnsubscribeAll(subscriber).
    Connection Subscribe(const void* subscriber, Handler handler) {
        return Add(subscriber, nullptr, std::move(handler));
    }

    void Unsubscribe(Connection connection) {
        RemoveWhere([&](const Entry& entry) { return entry.id == connection.id; });
    }
    // An engine object's handlers are found by its object, even when a component's `this` points elsewhere
    // (a class with another base before the component).
    void UnsubscribeAll(const Object* subscriber) { UnsubscribeAll(static_cast<const void*>(subscriber)); }
    void UnsubscribeAll(const void* subscriber) {
        RemoveWhere([&](const Entry& entry) { return entry.subscriber == subscriber; });
    }

    // Live subscriptions: a subscriber destroyed since the last raise no longer counts, though its entry is
    // only dropped at the next raise.
    size_t Count() const {
        size_t live = 0;
        for (const auto& entry : entries_)
            live += !entry->removed && (!entry->life || entry->life->alive);
        return live;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        uint64_t id;
        const void* subscriber;
        std::shared_ptr<detail::Life> life;
        Handler handler;
        bool removed = false;
    };

    void Raise(Args... args) {
        ++raising_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry* entry = entries_[i].get();
            if (entry->removed) continue;
            if (entry->life && !entry->life->alive) {
                MarkRemoved(*entry);
                continue;
            }
            entry->handler(args...);
        }
        if (--raising_ == 0 && removedCount_ > 0) Compact();
    }

    void Clear() {
        RemoveWhere([](const Entry&) { return true; });
    }

    Connection Add(const void* subscriber, std::shared_ptr<detail::Life> life, Handler handler) {
        if (!handler) return {};
        auto entry =
            std::make_unique<Entry>(Entry{++lastId_, subscriber, std::move(life), std::move(handler)});
        const Connection connection{entry->id};
        entries_.push_back(std::move(entry));
        return connection;
    }

    // Marks first and compacts once, after the loop: compacting inside a loop over the entries would move
    // them under it.
    template <class Match>
    void RemoveWhere(Match match) {
        for (auto& entry : entries_) {
            if (match(*entry)) MarkRemoved(*entry);
        }
        if (raising_ == 0 && removedCount_ > 0) Compact();
    }

    void MarkRemoved(Entry& entry) {
        if (entry.removed) return;
        entry.removed = true;
        ++removedCount_;
    }

    void Compact() {
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        removedCount_ = 0;
    }

    // Entries are heap cells so that a handler adding subscriptions never moves the handler that is running.
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t lastId_ = 0;
    size_t removedCount_ = 0;
    int raising_ = 0;
};

}  // namespace engine
