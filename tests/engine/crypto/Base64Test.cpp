#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"

namespace engine {
namespace {

TEST(Base64, EncodesAndDecodesTheRfc4648Table) {
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
        const auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(BytesToString(*decoded), c.plain);
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    Bytes all(256);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<uint8_t>(i);
    const std::string encoded = Base64Encode(all);
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(encoded), all);
}

TEST(Base64, RefusesMalformedText) {
    for (const char* bad : {
             "Zg",        // not a multiple of four
             "Zg=",       // padding cut short
             "Zm9v=",     // length 5
             "Z===",      // three padding characters
             "====",      // only padding
             "=Zm9",      // padding first
             "Zg==Zg==",  // padding in the middle
             "Zm9v\n",    // white space is not skipped
             "Zm 9",      // nor inside
             "Zm8-",      // URL-safe alphabet
             "Zh==",      // unused bits set: not the canonical text of "f"
             "Zm9=",      // unused bits set with one "="
         }) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace engine
