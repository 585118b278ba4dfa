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

// A multicast event. Handlers run in subscription order. A handler owned by an engine object is skipped and
// dropped once that object is destroyed. Subscribing or unsubscribing from inside a handler is safe: handlers
// added during a raise first run at the next raise, handlers removed during a raise do not run again.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Subscribe(Handler handler) { return Add(nullptr, nullptr, std::move(handler)); }
    // The handler lives as long as the owner does.
    Connection Subscribe(const Object& owner, Handler handler) {
        return Add(&owner, owner.Life(), std::move(handler));
    }
    // Any other owner: its handlers are removed together with UnsubscribeAll(owner).
    Connection Subscribe(const void* owner, Handler handler) {
        return Add(owner, nullptr, std::move(handler));
    }

    void Unsubscribe(Connection connection) {
        RemoveWhere([&](const Entry& entry) { return entry.id == connection.id; });
    }
    void UnsubscribeAll(const void* owner) {
        RemoveWhere([&](const Entry& entry) { return entry.owner == owner; });
    }
    void Clear() {
        RemoveWhere([](const Entry&) { return true; });
    }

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

    // Live subscriptions (owners destroyed since the last raise still count until then).
    size_t Count() const { return entries_.size() - removedCount_; }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        uint64_t id;
        const void* owner;
        std::shared_ptr<detail::Life> life;
        Handler handler;
        bool removed = false;
    };

    Connection Add(const void* owner, std::shared_ptr<detail::Life> life, Handler handler) {
        if (!handler) return {};
        auto entry = std::make_unique<Entry>(Entry{++lastId_, owner, std::move(life), std::move(handler)});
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
