#pragma once

// RSA signatures over SHA-256 (PKCS #1 v1.5) of a text, written in standard Base64, as a store signs the
// purchase data of its receipts. The private key of a pair never leaves it: only its public key is written
// out, and a public key only checks.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace courtrover::signing {

class RsaPublicKey;

class RsaKeyPair {
public:
    // A new random key pair of the given size; nothing when the crypto library cannot make one.
    static std::optional<RsaKeyPair> Generate(int bits = 2048);

    RsaKeyPair(RsaKeyPair&&) noexcept;
    RsaKeyPair& operator=(RsaKeyPair&&) noexcept;
    ~RsaKeyPair();

    // The public key as PEM ("-----BEGIN PUBLIC KEY-----", SubjectPublicKeyInfo).
    std::string PublicKeyPem() const;
    // The Base64 signature of the text's SHA-256 digest; empty when the crypto library fails.
    std::string SignSha256(std::string_view text) const;

private:
    struct Key;
    explicit RsaKeyPair(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

class RsaPublicKey {
public:
    // Nothing when the text is not a PEM public key.
    static std::optional<RsaPublicKey> FromPem(std::string_view pem);

    RsaPublicKey(RsaPublicKey&&) noexcept;
    RsaPublicKey& operator=(RsaPublicKey&&) noexcept;
    ~RsaPublicKey();

    // Whether the Base64 signature is the one this key's private key made of exactly this text; false for a
    // signature that is not Base64.
    bool VerifiesSha256(std::string_view text, std::string_view signatureBase64) const;

private:
    struct Key;
    explicit RsaPublicKey(std::unique_ptr<Key> key);
    std::unique_ptr<Key> key_;
};

}  // namespace courtrover::signing
