#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace courtrover {

enum class WhenMissing { Skip, Append };

// A pushed entry takes the place of the held entry with the same key (a member such as a UID); without one
// it is skipped or appended. The entry it now is, or nothing when it was skipped.
template <class T, class Key>
T* ReplaceSame(std::vector<T>& held, const T& pushed, Key key, WhenMissing whenMissing) {
    const auto same = std::find_if(held.begin(), held.end(), [&](const T& entry) {
        return std::invoke(key, entry) == std::invoke(key, pushed);
    });
    if (same != held.end()) {
        *same = pushed;
        return &*same;
    }
    if (whenMissing == WhenMissing::Skip) return nullptr;
    return &held.emplace_back(pushed);
}

}  // namespace courtrover
