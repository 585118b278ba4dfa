/*
 * Makes HMACs through OpenSSL and compares byte strings in constant time: KeyedDigest gives the
 * digest a message should carry, SameBytes holds the received one against it.
 */
#include "MessageSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace courtrover::backend {

std::string KeyedDigest(SignatureDigest digest, std::string_view key, std::string_view body) {
    const EVP_MD* method = digest == SignatureDigest::Sha1 ? EVP_sha1() : EVP_sha256();
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // An empty view may carry a null pointer, so an empty body goes in as the address of a real
    // byte with length 0.
    static const unsigned char kNothing = 0;
    const auto* data = body.empty() ? &kNothing : reinterpret_cast<const unsigned char*>(body.data());
    if (!HMAC(method, key.data(), static_cast<int>(key.size()), data, body.size(), bytes, &length) ||
        length != static_cast<unsigned int>(EVP_MD_get_size(method)))
        throw std::runtime_error("the crypto library cannot make an HMAC");
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

bool SameBytes(std::string_view given, std::string_view expected) {
    // CRYPTO_memcmp reads the same count from both sides, so unequal sizes must answer first.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace courtrover::backend
