/*
 * Computes MD5, SHA-1 and SHA-256 digests, and HMACs over the two SHA ones, in a single OpenSSL
 * call each. Two templates do the work, one plain and one keyed; the public functions pick the
 * algorithm and the size N, and the text and hexadecimal variants only convert around them. Either
 * template returns a complete digest or ends the process.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

#include "engine/crypto/Bytes.h"
#include "engine/crypto/CryptoFailure.h"

namespace engine {

namespace {

// The library may reject a null pointer even for zero bytes; an empty span's data() can be null.
const uint8_t* NonNull(std::span<const uint8_t> bytes) {
    // Static, so the returned pointer stays valid after the function ends.
    static constexpr uint8_t kNothing = 0;
    return bytes.empty() ? &kNothing : bytes.data();
}

template <size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* algorithm, std::span<const uint8_t> data, const char* name) {
    std::array<uint8_t, N> digest{};
    unsigned int size = 0;
    // A null algorithm is caught before the call, and N has to match the size the algorithm
    // reports; the name goes only into the message.
    if (algorithm == nullptr ||
        EVP_Digest(NonNull(data), data.size(), digest.data(), &size, algorithm, nullptr) != 1 || size != N) {
        crypto_detail::StopOnCryptoLibraryFailure(name);
    }
    return digest;
}

template <size_t N>
std::array<uint8_t, N> Hmac(const EVP_MD* algorithm, std::span<const uint8_t> key,
                            std::span<const uint8_t> data, const char* name) {
    // HMAC writes into this array; given no buffer it would use a static one shared by its
    // callers.
    std::array<uint8_t, N> digest{};
    unsigned int size = 0;
    // HMAC takes the key length as an int, so a longer key stops the process rather than being cut
    // by the cast.
    if (key.size() > static_cast<size_t>(INT_MAX) || algorithm == nullptr ||
        HMAC(algorithm, NonNull(key), static_cast<int>(key.size()), NonNull(data), data.size(), digest.data(),
             &size) == nullptr ||
        size != N) {
        crypto_detail::StopOnCryptoLibraryFailure(name);
    }
    return digest;
}

}  // namespace

Md5Digest Md5(std::span<const uint8_t> data) {
    return Digest<16>(EVP_md5(), data, "MD5");
}
Sha1Digest Sha1(std::span<const uint8_t> data) {
    return Digest<20>(EVP_sha1(), data, "SHA-1");
}
Sha256Digest Sha256(std::span<const uint8_t> data) {
    return Digest<32>(EVP_sha256(), data, "SHA-256");
}

std::string Md5Hex(std::string_view text) {
    return ToHexLower(Md5(AsBytes(text)));
}
std::string Md5Hex(std::span<const uint8_t> data) {
    return ToHexLower(Md5(data));
}
std::string Sha1Hex(std::string_view text) {
    return ToHexLower(Sha1(AsBytes(text)));
}
std::string Sha1Hex(std::span<const uint8_t> data) {
    return ToHexLower(Sha1(data));
}
std::string Sha256Hex(std::string_view text) {
    return ToHexLower(Sha256(AsBytes(text)));
}
std::string Sha256Hex(std::span<const uint8_t> data) {
    return ToHexLower(Sha256(data));
}

Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return Hmac<32>(EVP_sha256(), key, data, "HMAC-SHA256");
}
// AsBytes leads to the span overload; the string views passed on as they are would call this
// function again.
Sha256Digest HmacSha256(std::string_view key, std::string_view data) {
    return HmacSha256(AsBytes(key), AsBytes(data));
}
Sha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return Hmac<20>(EVP_sha1(), key, data, "HMAC-SHA1");
}
Sha1Digest HmacSha1(std::string_view key, std::string_view data) {
    return HmacSha1(AsBytes(key), AsBytes(data));
}

}  // namespace engine
