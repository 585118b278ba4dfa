#include "ReceiptCheck.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>
#include <cstdint>

namespace courtrover::backend {

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

// Strict standard Base64 with padding; nothing for anything else.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    const auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    size_t padding = 0;
    if (text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            const bool padded = c == '=' && i + j >= text.size() - padding;
            const int digit = padded ? 0 : value(c);
            if (digit < 0) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(digit);
        }
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        bytes.push_back(static_cast<uint8_t>(group >> 8));
        bytes.push_back(static_cast<uint8_t>(group));
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace

struct ReceiptKeys::Keys {
    std::vector<std::unique_ptr<EVP_PKEY, KeyDeleter>> keys;
};

ReceiptKeys::ReceiptKeys() : keys_(std::make_unique<Keys>()) {}
ReceiptKeys::ReceiptKeys(ReceiptKeys&&) noexcept = default;
ReceiptKeys& ReceiptKeys::operator=(ReceiptKeys&&) noexcept = default;
ReceiptKeys::~ReceiptKeys() = default;

std::optional<ReceiptKeys> ReceiptKeys::FromPem(const std::vector<std::string>& publicKeysPem,
                                                std::string* error) {
    ReceiptKeys keys;
    for (size_t i = 0; i < publicKeysPem.size(); ++i) {
        const std::string& pem = publicKeysPem[i];
        BIO* bio = pem.size() < static_cast<size_t>(INT_MAX)
                       ? BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()))
                       : nullptr;
        EVP_PKEY* key = bio ? PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr) : nullptr;
        BIO_free(bio);
        if (!key) {
            if (error) *error = "receipt key " + std::to_string(i + 1) + " is not a PEM public key";
            return std::nullopt;
        }
        keys.keys_->keys.emplace_back(key);
    }
    return keys;
}

bool ReceiptKeys::Verifies(std::string_view signedData, std::string_view signatureBase64) const {
    const auto signature = DecodeBase64(signatureBase64);
    if (!signature) return false;
    for (const auto& key : keys_->keys) {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        const bool valid = context &&
                           EVP_DigestVerifyInit(context, nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
                           EVP_DigestVerify(context, signature->data(), signature->size(),
                                            reinterpret_cast<const unsigned char*>(signedData.data()),
                                            signedData.size()) == 1;
        EVP_MD_CTX_free(context);
        if (valid) return true;
    }
    return false;
}

}  // namespace courtrover::backend
