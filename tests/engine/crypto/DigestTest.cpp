/*
 * Pins MD5, SHA-1, SHA-256 and the two HMACs to published answers, compared as lower-case hex.
 * Functions that return raw bytes go through ToHexLower first, so a fault in that conversion would
 * show up in the HMAC tests as well as in its own test at the end.
 */
#include "engine/crypto/Digest.h"

#include <gtest/gtest.h>

#include "engine/crypto/Bytes.h"

namespace engine {
namespace {

TEST(Digest, MatchesTheStandardsKnownAnswers) {
    // RFC 1321 appendix A.5.
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // FIPS 180 examples.
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room for the padding bit and the 8-byte length in one 64-byte block,
    // so a second block must be hashed.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Digest, DigestsTextAsItsUtf8Bytes) {
    EXPECT_EQ(Md5Hex("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");  // "é"
    const Bytes bytes = {0xc3, 0xa9};
    // The text and byte overloads must agree on the same two bytes.
    EXPECT_EQ(Md5Hex(bytes), Md5Hex("\xc3\xa9"));
    EXPECT_EQ(ToHexLower(Sha256(bytes)), Sha256Hex("\xc3\xa9"));
}

TEST(Hmac, MatchesTheRfcTestCases) {
    const std::string key20(20, '\x0b');
    // RFC 4231 cases 1, 2 and 6 (a key longer than the block, which is hashed first).
    EXPECT_EQ(ToHexLower(HmacSha256(key20, "Hi There")),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(ToHexLower(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHexLower(HmacSha256(std::string(131, '\xaa'),
                                    "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    // RFC 2202 cases 1 and 2.
    EXPECT_EQ(ToHexLower(HmacSha1(key20, "Hi There")), "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(ToHexLower(HmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Hmac, AcceptsAnEmptyKeyAndMessage) {
    // A default string_view has a null data pointer, so this covers null with length zero as well.
    // HMAC fills a short key with zeros, which makes an empty one legal.
    EXPECT_EQ(ToHexLower(HmacSha256(std::string_view(), std::string_view())),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Hex, ConvertsBothWaysAndRefusesMalformedText) {
    // 0x7f and 0x80 lie on either side of the sign bit, and 0x00 needs its leading zero kept.
    const Bytes bytes = {0x00, 0x7f, 0x80, 0xab, 0xff};
    EXPECT_EQ(ToHexLower(bytes), "007f80abff");
    EXPECT_EQ(HexToBytes("007F80ABff"), bytes);
    // Empty text is valid and gives an empty value, unlike the odd lengths and bad digits below,
    // which give none.
    EXPECT_EQ(HexToBytes(""), Bytes{});
    for (const char* bad : {"0", "0g", "zz", "00 "})
        EXPECT_FALSE(HexToBytes(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
