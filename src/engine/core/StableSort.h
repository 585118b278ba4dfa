#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

// Sorts as std::stable_sort does, without the buffer std::stable_sort allocates: a short list, as most
// per-frame lists are, is sorted by insertion in place. Elements that compare equal keep their order, so for
// an ordering that std::stable_sort accepts (a strict weak one) the result is the same to the element.
template <class Iterator, class Less>
void StableSort(Iterator first, Iterator last, Less less) {
    constexpr std::ptrdiff_t kInsertionLimit = 32;
    if (std::distance(first, last) > kInsertionLimit) {
        std::stable_sort(first, last, less);
        return;
    }
    if (first == last) return;
    for (Iterator next = std::next(first); next != last; ++next) {
        auto value = std::move(*next);
        Iterator hole = next;
        for (Iterator before = std::prev(hole); less(value, *before); --before) {
            *hole = std::move(*before);
            hole = before;
            if (before == first) break;
        }
        *hole = std::move(value);
    }
}

}  // namespace engine
