/*
 * Draws 100 GUIDs and checks the layout of their text and that none repeats.
 */
#include "engine/crypto/NewGuid.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(NewGuid, GivesDistinctVersion4Identifiers) {
    std::set<Guid> seen;
    for (int i = 0; i < 100; ++i) {
        const Guid guid = NewGuid();
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        // In the 8-4-4-4-12 layout, index 14 starts the third group and index 19 the fourth.
        EXPECT_EQ(text[14], '4') << text;                                                    // version
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;  // variant
        EXPECT_TRUE(seen.insert(guid).second) << text;
    }
}

}  // namespace
}  // namespace engine
