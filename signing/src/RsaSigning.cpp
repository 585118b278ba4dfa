/*
 * Makes RSA keys, signs texts and checks signatures through OpenSSL's EVP functions. A signature
 * goes from SignSha256 through EncodeBase64 to its text, and VerifiesSha256 takes it back through
 * DecodeBase64; the public key travels between the two classes as PEM. Failures of the library
 * come back as an empty value or false. Its handles sit in owning pointers, so every early return
 * frees them.
 */
#include "signing/RsaSigning.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace courtrover::signing {

namespace {

// The overload is picked by the handle's type, so a new type held in Owned needs its own one here.
struct Free {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

// An empty view may hold a null pointer. It is swapped for the address of a real byte, which is
// not read because the length passed along is 0.
const unsigned char* Bytes(std::string_view text) {
    static constexpr unsigned char kNothing = 0;
    return text.empty() ? &kNothing : reinterpret_cast<const unsigned char*>(text.data());
}

std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
    // Every 3 bytes begun take 4 characters: 256 bytes give 4 * 86 = 344. The library also writes
    // a closing zero, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(written));
    return text;
}

// Standard Base64 with its padding, nothing around it; nothing for any other text.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX))
        return std::nullopt;
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // The library passes over blanks around the text and reads "=" only as the padding it ends with.
    if (text.find_first_of(" \t\r\n") != std::string_view::npos || text.find('=') < text.size() - padding)
        return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), Bytes(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // The library counts padding as zero bytes: 344 characters decode to 258 bytes, and the 2 for
    // "==" are cut to leave 256.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace

struct RsaKeyPair::Key {
    Owned<EVP_PKEY> key;
};

RsaKeyPair::RsaKeyPair(std::unique_ptr<Key> key) : key_(std::move(key)) {}
// A moved-from pair holds no key, so it may only be assigned to or destroyed. The moves and the
// destructor are defined here because they need the complete Key.
RsaKeyPair::RsaKeyPair(RsaKeyPair&&) noexcept = default;
RsaKeyPair& RsaKeyPair::operator=(RsaKeyPair&&) noexcept = default;
RsaKeyPair::~RsaKeyPair() = default;

std::optional<RsaKeyPair> RsaKeyPair::Generate(int bits) {
    Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    EVP_PKEY* made = nullptr;
    // The steps must run in this order, and success is exactly 1, as failures may be negative as
    // well as 0.
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) != 1 ||
        EVP_PKEY_keygen(context.get(), &made) != 1)
        return std::nullopt;
    auto key = std::make_unique<Key>();
    key->key.reset(made);
    return RsaKeyPair(std::move(key));
}

std::string RsaKeyPair::PublicKeyPem() const {
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key_->key.get()) != 1) return {};
    char* data = nullptr;
    // The data still belongs to the BIO, so it is copied into the string before the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

std::string RsaKeyPair::SignSha256(std::string_view text) const {
    Owned<EVP_MD_CTX> context(EVP_MD_CTX_new());
    size_t size = 0;
    // Without a buffer the call only reports the largest size a signature can have; the second
    // call signs and sets the real size.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key_->key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, Bytes(text), text.size()) != 1)
        return {};
    std::vector<unsigned char> signature(size);
    if (EVP_DigestSign(context.get(), signature.data(), &size, Bytes(text), text.size()) != 1) return {};
    signature.resize(size);
    return EncodeBase64(signature);
}

struct RsaPublicKey::Key {
    Owned<EVP_PKEY> key;
};

RsaPublicKey::RsaPublicKey(std::unique_ptr<Key> key) : key_(std::move(key)) {}
RsaPublicKey::RsaPublicKey(RsaPublicKey&&) noexcept = default;
RsaPublicKey& RsaPublicKey::operator=(RsaPublicKey&&) noexcept = default;
RsaPublicKey::~RsaPublicKey() = default;

std::optional<RsaPublicKey> RsaPublicKey::FromPem(std::string_view pem) {
    if (pem.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    // The BIO reads the caller's text in place, without a copy, which is enough as parsing ends
    // before this returns.
    Owned<BIO> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Owned<EVP_PKEY> read(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!read) return std::nullopt;
    auto key = std::make_unique<Key>();
    key->key = std::move(read);
    return RsaPublicKey(std::move(key));
}

bool RsaPublicKey::VerifiesSha256(std::string_view text, std::string_view signatureBase64) const {
    const auto signature = DecodeBase64(signatureBase64);
    if (!signature) return false;
    Owned<EVP_MD_CTX> context(EVP_MD_CTX_new());
    // A signature that does not match gives 0 and an error may give a negative value, so only 1
    // counts as verified.
    return context &&
           EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key_->key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature->data(), signature->size(), Bytes(text), text.size()) ==
               1;
}

}  // namespace courtrover::signing
