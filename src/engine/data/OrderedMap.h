#pragma once

// A map that keeps its keys in insertion order, for the rules that walk a map "in its order" or where "the
// last one wins": writing an existing key replaces its value in place (the key keeps its first position).
// Entries live in a vector (iteration is in order and cheap). A small map is searched in order; past a few
// entries a hash index finds them. Erasing is linear.
//
// The entries' keys are not const, so that the vector moves them when it grows instead of copying every
// entry; a key must never be changed through an iterator.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>,
          typename KeyEqual = std::equal_to<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using size_type = size_t;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries)
            insert_or_assign(entry.first, entry.second);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void reserve(size_t count) { entries_.reserve(count); }
    void clear() {
        entries_.clear();
        index_.clear();
        indexed_ = false;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator cbegin() const { return entries_.cbegin(); }
    const_iterator cend() const { return entries_.cend(); }

    iterator find(const Key& key) { return begin() + static_cast<std::ptrdiff_t>(Position(key)); }
    const_iterator find(const Key& key) const { return begin() + static_cast<std::ptrdiff_t>(Position(key)); }
    bool contains(const Key& key) const { return Position(key) != entries_.size(); }
    size_t count(const Key& key) const { return contains(key) ? 1 : 0; }
    // As std::map: a missing key throws std::out_of_range.
    Value& at(const Key& key) { return entries_[Existing(key)].second; }
    const Value& at(const Key& key) const { return entries_[Existing(key)].second; }

    // A missing key is added at the end with a value-initialised Value.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // Adds at the end, or replaces the value of an existing key where it stands. The bool tells whether the
    // key was added.
    template <typename V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
        return InsertOrAssign(key, std::forward<V>(value));
    }
    template <typename V>
    std::pair<iterator, bool> insert_or_assign(Key&& key, V&& value) {
        return InsertOrAssign(std::move(key), std::forward<V>(value));
    }

    // Adds at the end when the key is missing; leaves an existing entry untouched.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        return TryEmplace(key, std::forward<Args>(args)...);
    }
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(Key&& key, Args&&... args) {
        return TryEmplace(std::move(key), std::forward<Args>(args)...);
    }

    // Removes the key; the others keep their order. Returns the number of entries removed (0 or 1).
    size_t erase(const Key& key) {
        const size_t removed = Position(key);
        if (removed == entries_.size()) return 0;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(removed));
        if (indexed_) {
            index_.erase(key);
            for (auto& [indexedKey, position] : index_) {
                if (position > removed) --position;
            }
        }
        return 1;
    }

    // Equal when they hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    // The key is copied or moved in only when it is added.
    template <typename K, typename V>
    std::pair<iterator, bool> InsertOrAssign(K&& key, V&& value) {
        auto [position, added] = TryEmplace(std::forward<K>(key), std::forward<V>(value));
        if (!added) position->second = std::forward<V>(value);
        return {position, added};
    }

    template <typename K, typename... Args>
    std::pair<iterator, bool> TryEmplace(K&& key, Args&&... args) {
        if (auto existing = find(key); existing != end()) return {existing, false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        if (indexed_) {
            index_.emplace(entries_.back().first, entries_.size() - 1);
        } else if (entries_.size() > kSearchedInOrderUpTo) {
            BuildIndex();
        }
        return {std::prev(end()), true};
    }

    // Up to this many entries a search in order beats hashing the key.
    static constexpr size_t kSearchedInOrderUpTo = 8;

    // The entry's place, or size() when the key is missing.
    size_t Position(const Key& key) const {
        if (indexed_) {
            const auto found = index_.find(key);
            return found == index_.end() ? entries_.size() : found->second;
        }
        const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const value_type& entry) {
            return KeyEqual{}(entry.first, key);
        });
        return static_cast<size_t>(found - entries_.begin());
    }

    size_t Existing(const Key& key) const {
        const size_t position = Position(key);
        if (position == entries_.size()) throw std::out_of_range("OrderedMap::at: no such key");
        return position;
    }

    void BuildIndex() {
        index_.reserve(entries_.size() * 2);
        for (size_t i = 0; i < entries_.size(); ++i)
            index_.emplace(entries_[i].first, i);
        indexed_ = true;
    }

    std::vector<value_type> entries_;
    std::unordered_map<Key, size_t, Hash, KeyEqual> index_;
    bool indexed_ = false;
};

}  // namespace engine
