/*
 * Exercises an insertion-ordered map through its different ways of writing, then checks iteration
 * order, lookups by key, and the returned counts or flags. The tests share no state, and each
 * builds its own maps. One test applies the same steps to a map and to a plain vector, so an
 * operation added to one side must be added to the other before the next comparison.
 */
#include "engine/data/OrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrderAndLetsTheLastWriteWinInPlace) {
    OrderedMap<std::string, int> map;
    map.insert_or_assign("c", 1);
    map["a"] = 2;
    map.insert_or_assign("b", 3);
    // A false flag means the key was already there: "c" takes the value 4 but keeps its first
    // place, so the order below is c, a, b, neither sorted nor by last write.
    EXPECT_FALSE(map.insert_or_assign("c", 4).second);
    map["a"] = 5;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.find("c")->second, 4);
    EXPECT_EQ(map["a"], 5);
    EXPECT_FALSE(map.try_emplace("b", 9).second);
    EXPECT_EQ(map.find("b")->second, 3);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_TRUE(map.contains("b"));
    EXPECT_EQ(map.find("zz"), map.end());
}

TEST(OrderedMap, EraseKeepsTheOthersInOrderAndFindable) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_EQ(map.erase("b"), 1u);
    EXPECT_EQ(map.erase("b"), 0u);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "d"}));
    // Both keys stood behind the erased one, so their positions drop by one ("d" from 3 to 2) and
    // lookups must follow.
    EXPECT_EQ(map.find("d")->second, 4);
    EXPECT_EQ(map.find("c")->second, 3);
    map["b"] = 5;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_EQ(map.find("b")->second, 5);

    EXPECT_EQ(map, (OrderedMap<std::string, int>{{"a", 1}, {"c", 3}, {"d", 4}, {"b", 5}}));
    // Same pairs with "c" and "a" swapped: equality depends on order.
    EXPECT_FALSE(map == (OrderedMap<std::string, int>{{"c", 3}, {"a", 1}, {"d", 4}, {"b", 5}}));
}

// Small maps are searched in order and larger ones through their index; both must agree with a plain list
// through inserts, overwrites and erases on either side of the switch.
TEST(OrderedMap, FindsTheSameBeforeAndAfterItGrowsAnIndex) {
    for (const int count : {3, 8, 9, 40}) {
        OrderedMap<std::string, int> map;
        std::vector<std::pair<std::string, int>> model;
        const auto check = [&] {
            // Stops before model[i] could run past the end; it leaves only this lambda, not the
            // test.
            ASSERT_EQ(map.size(), model.size()) << count;
            size_t i = 0;
            for (const auto& [key, value] : map) {
                EXPECT_EQ(key, model[i].first) << count;
                EXPECT_EQ(value, model[i].second) << count;
                EXPECT_EQ(map.at(key), model[i].second) << count;
                ++i;
            }
            EXPECT_FALSE(map.contains("missing"));
        };
        for (int i = 0; i < count; ++i) {
            map["k" + std::to_string(i)] = i;
            model.emplace_back("k" + std::to_string(i), i);
        }
        check();
        map.insert_or_assign("k1", 100);
        // Relies on "k1" being the second entry, so each count must be at least 2.
        model[1].second = 100;
        // For 3 this erases k0, k1 and k2 and empties the map; for 40 it takes k0, k20 and k39.
        for (const int erased : {0, count / 2, count - 1}) {
            const std::string key = "k" + std::to_string(erased);
            if (!map.contains(key)) continue;
            EXPECT_EQ(map.erase(key), 1u);
            std::erase_if(model, [&](const auto& entry) { return entry.first == key; });
            check();
        }
        map["late"] = -1;
        model.emplace_back("late", -1);
        check();
        EXPECT_THROW(static_cast<void>(map.at("missing")), std::out_of_range);
    }
}

}  // namespace
}  // namespace engine

TEST(OrderedMap, AssignsByCopyAndMove) {
    engine::OrderedMap<std::string, int> source{{"b", 2}, {"a", 1}};
    engine::OrderedMap<std::string, int> copy;
    copy = source;
    // The copy must own its entries: adding a third leaves the source at two.
    copy.insert_or_assign("c", 3);
    EXPECT_EQ(source.size(), 2u);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy.begin()->first, "b");
    EXPECT_EQ(copy.find("a")->second, 1);
    engine::OrderedMap<std::string, int> moved;
    moved = std::move(copy);
    EXPECT_EQ(moved.find("c")->second, 3);
}
