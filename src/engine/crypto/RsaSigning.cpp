/*
 * Generates RSA key pairs, writes the public half as PEM text, and signs and verifies with SHA-256
 * through OpenSSL. Failures in generating and verifying come back as an empty result or false,
 * while a failure in exporting or signing with a key already held stops the process.
 */
#include "engine/crypto/RsaSigning.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>

#include "engine/crypto/CryptoFailure.h"

namespace engine {

// Defined ahead of the special members below, because destroying the owned Key needs its full
// type.
struct RsaKeyPair::Key {
    EVP_PKEY* key = nullptr;
    ~Key() { EVP_PKEY_free(key); }
};

namespace {

struct ContextDeleter {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

template <class T>
using Owned = std::unique_ptr<T, ContextDeleter>;

const uint8_t* NonNull(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kNothing = 0;
    return bytes.empty() ? &kNothing : bytes.data();
}

}  // namespace

RsaKeyPair::RsaKeyPair(std::unique_ptr<Key> key) : key_(std::move(key)) {}
// A moved-from pair holds no key and may only be assigned to or destroyed: the other methods read
// key_ unchecked.
RsaKeyPair::RsaKeyPair(RsaKeyPair&&) noexcept = default;
RsaKeyPair& RsaKeyPair::operator=(RsaKeyPair&&) noexcept = default;
RsaKeyPair::~RsaKeyPair() = default;

std::optional<RsaKeyPair> RsaKeyPair::Generate(int bits) {
    Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    EVP_PKEY* made = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) != 1 ||
        EVP_PKEY_keygen(context.get(), &made) != 1)
        return std::nullopt;
    auto key = std::make_unique<Key>();
    key->key = made;
    return RsaKeyPair(std::move(key));
}

std::string RsaKeyPair::PublicKeyPem() const {
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key_->key) != 1)
        crypto_detail::StopOnCryptoLibraryFailure("writing an RSA public key");
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the text is copied out before bio is freed
    // on return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

Bytes RsaKeyPair::SignSha256(std::span<const uint8_t> data) const {
    Owned<EVP_MD_CTX> context(EVP_MD_CTX_new());
    size_t size = 0;
    // With no output buffer, the EVP_DigestSign call here only reports the largest size the
    // signature can take.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_->key) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, NonNull(data), data.size()) != 1)
        crypto_detail::StopOnCryptoLibraryFailure("RSA-SHA256 signing");
    Bytes signature(size);
    if (EVP_DigestSign(context.get(), signature.data(), &size, NonNull(data), data.size()) != 1)
        crypto_detail::StopOnCryptoLibraryFailure("RSA-SHA256 signing");
    // The second call set size to the bytes actually written, which may be fewer.
    signature.resize(size);
    return signature;
}

bool VerifyRsaSha256(std::string_view publicKeyPem, std::span<const uint8_t> data,
                     std::span<const uint8_t> signature) {
    // BIO_new_mem_buf takes an int length and reads a negative one as "up to the terminating
    // zero", which a string view need not have.
    if (publicKeyPem.size() > static_cast<size_t>(INT_MAX)) return false;
    Owned<BIO> bio(BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())));
    Owned<EVP_PKEY> key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key) return false;
    Owned<EVP_MD_CTX> context(EVP_MD_CTX_new());
    // Compared with 1 because EVP_DigestVerify gives 0 for a mismatch and may give a negative
    // value for other errors, which would count as true.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), NonNull(signature), signature.size(), NonNull(data),
                            data.size()) == 1;
}

}  // namespace engine
