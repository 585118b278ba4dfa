/*
 * Checks two helpers for lists: a stable sort, compared with the standard one on the same shuffled
 * input, and a scratch vector that lends its storage out and keeps it between leases. Leases end
 * with their scope, so the inner blocks decide when storage goes back. Data pointers then show
 * which storage was handed out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ScratchVector.h"
#include "engine/core/StableSort.h"

namespace {

// A key that many elements share and the position it started at, which a stable sort keeps in order.
using Keyed = std::pair<int, int>;

std::vector<Keyed> Shuffled(int count, int keys) {
    std::vector<Keyed> items;
    // A fixed seed gives the same list on each run; unsigned arithmetic wraps without undefined
    // behaviour.
    unsigned state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        items.push_back({static_cast<int>((state >> 16) % static_cast<unsigned>(keys)), i});
    }
    return items;
}

TEST(StableSort, OrdersAsTheStandardStableSortOnShortAndLongLists) {
    // Around the length where it hands over to the standard sort, with few keys (many ties) and many.
    for (const int count : {0, 1, 2, 3, 7, 31, 32, 33, 100}) {
        for (const int keys : {1, 3, 1000}) {
            std::vector<Keyed> ours = Shuffled(count, keys);
            std::vector<Keyed> standard = ours;
            const auto byKey = [](const Keyed& a, const Keyed& b) { return a.first < b.first; };
            engine::StableSort(ours.begin(), ours.end(), byKey);
            std::stable_sort(standard.begin(), standard.end(), byKey);
            // Whole pairs are compared, so two equal keys in swapped order fail through their
            // start positions.
            EXPECT_EQ(ours, standard) << count << " items, " << keys << " keys";
        }
    }
}

TEST(ScratchVector, ALeaseStartsEmptyAndTheNextOneGetsTheSameStorage) {
    engine::ScratchVector<int> scratch;
    const int* storage = nullptr;
    {
        auto lease = scratch.Borrow();
        lease->assign(100, 7);
        storage = lease->data();
    }
    auto again = scratch.Borrow();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    // Fits the kept capacity, so it cannot move the storage before the address is compared.
    again->push_back(1);
    EXPECT_EQ(again->data(), storage) << "the kept storage is handed out again, not allocated anew";
}

TEST(ScratchVector, ALeaseTakenWhileAnotherIsOutHasItsOwnStorageAndTheLargerIsKept) {
    engine::ScratchVector<int> scratch;
    const std::vector<int> list{1, 2, 3};
    const int* larger = nullptr;
    {
        auto outer = scratch.Copy(list);
        {
            auto inner = scratch.Borrow();
            inner->assign(50, 9);
            larger = inner->data();
            EXPECT_NE(inner->data(), outer->data());
        }
        EXPECT_EQ(*outer, list) << "a nested lease leaves the outer one's items alone";
    }
    auto next = scratch.Borrow();
    next->push_back(0);
    // The inner lease gave back room for 50 items first, the outer one its 3 later; the larger
    // stays.
    EXPECT_EQ(next->data(), larger);
}

}  // namespace
