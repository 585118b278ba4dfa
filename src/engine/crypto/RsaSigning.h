#pragma once

// RSA signatures over SHA-256 (PKCS #1 v1.5), as stores sign their receipts. The private key of a pair never
// leaves it: only the public key can be written out.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class RsaKeyPair {
public:
    // A new random key pair of the given size; nothing when the crypto library cannot make one.
    static std::optional<RsaKeyPair> Generate(int bits = 2048);

    RsaKeyPair(RsaKeyPair&&) noexcept;
    RsaKeyPair& operator=(RsaKeyPair&&) noexcept;
    ~RsaKeyPair();

    // The public key as PEM ("-----BEGIN PUBLIC KEY-----", SubjectPublicKeyInfo).
    std::string PublicKeyPem() const;
    // The signature of the data's SHA-256 digest; as long as the key's modulus.
    Bytes SignSha256(std::span<const uint8_t> data) const;

private:
    struct Key;
    explicit RsaKeyPair(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

// Whether the signature is the one the PEM public key's private key made of the data; false for a key that
// cannot be read.
bool VerifyRsaSha256(std::string_view publicKeyPem, std::span<const uint8_t> data,
                     std::span<const uint8_t> signature);

}  // namespace engine
