/*
 * Checks AES-256-ECB with ISO 10126 padding against published vectors, by round trips and
 * refusals, and against the openssl tool. The fill bytes are random, so expectations either cut
 * the padding block off with Slice or decrypt before comparing. EncryptSingleBlock reduces the
 * padded encryption to the bare block cipher, which lets tests build a block with any padding
 * count they want. The openssl fixture exchanges data through files in a folder that SetUp creates
 * and TearDown removes.
 */
#include "engine/crypto/Aes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/crypto/Bytes.h"

namespace engine {
namespace {

// HexToBytes gives no value for malformed text and value() then throws, so a literal that is not
// valid hex cannot slip into a test as wrong bytes.
Bytes Hex(std::string_view hex) {
    return HexToBytes(hex).value();
}

Bytes Concat(std::initializer_list<std::string_view> hexBlocks) {
    Bytes all;
    for (auto block : hexBlocks) {
        const Bytes bytes = Hex(block);
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
}

// The range is not checked: start + count must not exceed the size, so callers make sure of the
// length first.
Bytes Slice(const Bytes& bytes, size_t start, size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                 bytes.begin() + static_cast<std::ptrdiff_t>(start + count));
}

const Bytes kKey = Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// ECB enciphers each block on its own, so the first block of our output is the bare cipher of a 16-byte
// input.
Bytes EncryptSingleBlock(const Bytes& block, const Bytes& key = kKey) {
    // A 16-byte input encrypts to 32 bytes, the second block being nothing but padding. A shorter
    // input would get random fill inside the first block and the result would no longer be
    // repeatable.
    return Slice(Aes256EcbEncrypt(block, key).value(), 0, kAesBlockSize);
}

TEST(Aes256Ecb, MatchesTheStandardsKnownAnswers) {
    // FIPS-197 appendix C.3.
    EXPECT_EQ(EncryptSingleBlock(Hex("00112233445566778899aabbccddeeff")),
              Hex("8ea2b7ca516745bfeafc49904b496089"));

    // NIST SP 800-38A F.5.5 ECB-AES256. Its fourth plaintext block happens to end in 0x10, a whole padding
    // block, so the four cipher blocks decrypt to exactly the first three plaintext blocks.
    const Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes plain = Concat({"6bc1bee22e409f96e93d7e117393172a", "ae2d8a571e03ac9c9eb76fac45af8e51",
                                "30c81c46a35ce411e5fbc1191a0a52ef"});
    const Bytes cipher = Concat({"f3eed1bdb5d2a03c064b5a7e3db181f8", "591ccb10d410ed26dc5ba74a31362870",
                                 "b6ed21b99ca6f4f9f153e7b1beafed1d", "23304b7a39f9f3ff067d8d8f9e24ecc7"});
    EXPECT_EQ(Aes256EcbDecrypt(cipher, key), plain);

    const auto ours = Aes256EcbEncrypt(plain, key);
    ASSERT_TRUE(ours.has_value());
    // 48 plaintext bytes gain a whole padding block: 48 + 16 = 64. Our fourth block holds random
    // fill, so only the first three are compared with the vector.
    ASSERT_EQ(ours->size(), 64u);
    EXPECT_EQ(Slice(*ours, 0, 48), Slice(cipher, 0, 48));
}

TEST(Aes256Ecb, RoundTripsEveryLengthAndAlwaysPads) {
    // Lengths 0 to 33 reach both sides of the block boundaries at 16 and 32.
    for (size_t length = 0; length <= 33; ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        Bytes plain(length);
        // The bytes run 1, 8, 15 up to 225 without repeating, so lost or swapped bytes show up in
        // the comparison.
        for (size_t i = 0; i < length; ++i)
            plain[i] = static_cast<uint8_t>(i * 7 + 1);
        const auto cipher = Aes256EcbEncrypt(plain, kKey);
        ASSERT_TRUE(cipher.has_value());
        // Length 15 gives 16 bytes, but 16 gives 32: a full last block still gets a padding block,
        // otherwise its last data byte would be read as a count.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Aes256EcbDecrypt(*cipher, kKey), plain);
    }
}

// Two failed encryptions would compare equal, so this also fails when nothing is returned.
TEST(Aes256Ecb, PaddingFillIsRandom) {
    // An empty input is one block of 15 fill bytes and the count: two encryptions must differ.
    EXPECT_NE(Aes256EcbEncrypt({}, kKey), Aes256EcbEncrypt({}, kKey));
}

TEST(Aes256Ecb, ReadsThePaddingCountFromTheLastByte) {
    Bytes block(16, 0x41);
    // A count of 16 makes the whole block padding. The result is an empty value, which differs
    // from the missing value of a refusal.
    block.back() = 16;
    EXPECT_EQ(Aes256EcbDecrypt(EncryptSingleBlock(block), kKey), Bytes{});
    // 16 - 5 leaves 11 data bytes. The fill here is 0x41, not 5, so decryption must accept any
    // fill and look at the count alone.
    block.back() = 5;
    EXPECT_EQ(Aes256EcbDecrypt(EncryptSingleBlock(block), kKey), Bytes(11, 0x41));
}

TEST(Aes256Ecb, RefusesMalformedInput) {
    const Bytes valid = Aes256EcbEncrypt(AsBytes("some save data"), kKey).value();
    // Whatever is put last becomes the padding count after decryption, so counts the encryptor
    // would not write can be tested.
    const auto blockEndingIn = [](uint8_t last) {
        Bytes block(16, 0x41);
        block.back() = last;
        return EncryptSingleBlock(block);
    };
    // The first three cases fail on length, which must be a non-zero multiple of 16. The other
    // three are whole blocks whose count lies outside 1 to 16.
    const struct {
        const char* what;
        Bytes cipher;
    } cases[] = {
        {"empty", {}},
        {"15 bytes", Slice(valid, 0, 15)},
        {"17 bytes", Concat({"00112233445566778899aabbccddeeff", "00"})},
        {"padding count 0", blockEndingIn(0)},
        {"padding count 17", blockEndingIn(17)},
        {"padding count longer than the data", blockEndingIn(200)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Aes256EcbDecrypt(c.cipher, kKey).has_value()) << c.what;
    }
}

TEST(Aes256Ecb, RefusesKeysThatAreNot32Bytes) {
    // A valid cipher text leaves the key as the only reason for decryption to fail.
    const Bytes valid = Aes256EcbEncrypt(AsBytes("some save data"), kKey).value();
    // 16 and 24 bytes are proper AES-128 and AES-192 keys, yet must be refused here; 31 and 33 lie
    // just beside the accepted size.
    for (size_t size : {0u, 16u, 24u, 31u, 33u}) {
        const Bytes key(size, 0x11);
        EXPECT_FALSE(Aes256EcbEncrypt(AsBytes("text"), key).has_value()) << size;
        EXPECT_FALSE(Aes256EcbDecrypt(valid, key).has_value()) << size;
    }
}

// Interoperability with an independent implementation: the openssl command-line tool.
class Aes256EcbWithOpensslTool : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("openssl")) GTEST_SKIP() << "the openssl command-line tool is not installed";
        // A folder of its own: ctest runs the tests of this fixture side by side in separate processes.
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "aes-interop-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, which
        // afterwards holds the real folder name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // TearDown also runs after a skip or a failed SetUp; directory_ is then still empty and
        // nothing is removed. The error_code overload keeps a failed removal from throwing.
        if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
    }

    static bool OnPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        if (path == nullptr) return false;
        std::string_view rest = path;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            // Without a colon, substr(0, npos) takes all that is left. For "/a:/b" the first round
            // tries /a/openssl and leaves "/b" for the second.
            const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / program;
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error)) return true;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        return false;
    }

    // Runs `openssl enc` over `input` with the test key; nothing when the tool fails.
    std::optional<Bytes> RunOpenssl(const std::string& arguments, const Bytes& input) {
        const auto in = directory_ / "in.bin";
        const auto out = directory_ / "out.bin";
        // The temporary stream closes at the end of this statement, so the input is written out
        // before the command reads it.
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        const std::string command = "openssl enc " + arguments + " -aes-256-ecb -K " + ToHexLower(kKey) +
                                    " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0) return std::nullopt;
        std::ifstream result(out, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(result), std::istreambuf_iterator<char>());
    }

    std::filesystem::path directory_;
};

TEST_F(Aes256EcbWithOpensslTool, DeciphersOurCipherTextToThePlainTextAndIso10126Padding) {
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 40u}) {
        SCOPED_TRACE("length " + std::to_string(length));
        const Bytes plain(length, 0x5a);
        const Bytes cipher = Aes256EcbEncrypt(plain, kKey).value();
        // With -nopad the tool returns the padding too. Its own PKCS#7 check would reject random
        // fill.
        const auto padded = RunOpenssl("-d -nopad", cipher);
        ASSERT_TRUE(padded.has_value());
        ASSERT_EQ(padded->size(), cipher.size());
        EXPECT_EQ(Slice(*padded, 0, length), plain);
        // For length 17 the cipher text has 32 bytes and the count is 15; for length 0 it is 16.
        EXPECT_EQ(padded->back(), cipher.size() - length);
    }
}

TEST_F(Aes256EcbWithOpensslTool, ReadsTheToolsPkcs7Padding) {
    // PKCS#7 fills with the count itself, which is one of the fills ISO 10126 allows.
    const std::string text = "{\"key\":\"value\"}";
    // The text is 15 bytes long, so the tool adds a single padding byte of value 1.
    const auto cipher = RunOpenssl("-e", Bytes(text.begin(), text.end()));
    ASSERT_TRUE(cipher.has_value());
    const auto plain = Aes256EcbDecrypt(*cipher, kKey);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(BytesToString(*plain), text);
}

}  // namespace
}  // namespace engine
