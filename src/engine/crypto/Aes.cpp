/*
 * Encrypts and decrypts whole buffers with AES-256 through OpenSSL, adding and removing the
 * padding by hand. Both directions share one block runner, which takes only a 32-byte key and
 * non-empty input of whole blocks: encryption pads first to meet that, decryption relies on it to
 * reject malformed cipher text. Working buffers are wiped on the failure paths, and the padded
 * copy of the plain text after encrypting too.
 */
#include "engine/crypto/Aes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine {

namespace {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Runs whole blocks through the cipher with the library's own padding off: the padding is ours.
std::optional<std::vector<uint8_t>> RunBlocks(std::span<const uint8_t> input, std::span<const uint8_t> key,
                                              bool encrypt) {
    // EVP_CipherUpdate takes its length as an int, so the size is bounded before the cast further
    // down.
    if (key.size() != kAes256KeySize || input.empty() || input.size() % kAesBlockSize != 0 ||
        input.size() > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) !=
            1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return std::nullopt;
    }
    // One spare block beyond the input covers the most EVP_CipherUpdate may write; the resize
    // below cuts it to the written count.
    std::vector<uint8_t> output(input.size() + kAesBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        OPENSSL_cleanse(output.data(), output.size());
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written + finalWritten));
    return output;
}

}  // namespace

std::optional<std::vector<uint8_t>> Aes256EcbEncrypt(std::span<const uint8_t> plain,
                                                     std::span<const uint8_t> key) {
    if (key.size() != kAes256KeySize) return std::nullopt;
    // Runs from 1 to 16, never 0: 20 bytes get 12 (11 random ones, then the value 12), and 16
    // bytes get a whole block.
    const size_t padding = kAesBlockSize - plain.size() % kAesBlockSize;
    std::vector<uint8_t> padded(plain.begin(), plain.end());
    padded.resize(plain.size() + padding);
    uint8_t* fill = padded.data() + plain.size();
    if (padding > 1 && RAND_bytes(fill, static_cast<int>(padding - 1)) != 1) {
        OPENSSL_cleanse(padded.data(), padded.size());
        return std::nullopt;
    }
    padded.back() = static_cast<uint8_t>(padding);
    auto cipher = RunBlocks(padded, key, true);
    OPENSSL_cleanse(padded.data(), padded.size());
    return cipher;
}

std::optional<std::vector<uint8_t>> Aes256EcbDecrypt(std::span<const uint8_t> cipher,
                                                     std::span<const uint8_t> key) {
    auto plain = RunBlocks(cipher, key, false);
    if (!plain) return std::nullopt;
    // RunBlocks refuses empty input, so there is a last byte to read.
    const size_t padding = plain->back();
    if (padding < 1 || padding > kAesBlockSize || padding > plain->size()) {
        OPENSSL_cleanse(plain->data(), plain->size());
        return std::nullopt;
    }
    // Wiped before the resize, which only shortens the vector and leaves the old bytes in its
    // memory.
    OPENSSL_cleanse(plain->data() + plain->size() - padding, padding);
    plain->resize(plain->size() - padding);
    return plain;
}

}  // namespace engine
