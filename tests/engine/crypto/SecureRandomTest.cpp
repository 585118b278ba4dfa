/*
 * Checks the size of random byte requests and that two of them differ.
 */
#include "engine/crypto/SecureRandom.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SecureRandom, DeliversTheAskedCountOfUnpredictableBytes) {
    const auto first = SecureRandomBytes(32);
    const auto second = SecureRandomBytes(32);
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_EQ(first->size(), 32u);
    EXPECT_NE(*first, *second);
    // Asking for nothing succeeds with an empty value.
    EXPECT_EQ(SecureRandomBytes(0), std::vector<uint8_t>{});
}

}  // namespace
}  // namespace engine
