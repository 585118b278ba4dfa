/*
 * Turns PEM texts into a set of public keys and accepts a signature as soon as one of them
 * verifies it.
 */
#include "ReceiptCheck.h"

namespace courtrover::backend {

std::optional<ReceiptKeys> ReceiptKeys::FromPem(const std::vector<std::string>& publicKeysPem,
                                                std::string* error) {
    ReceiptKeys keys;
    for (size_t i = 0; i < publicKeysPem.size(); ++i) {
        auto key = signing::RsaPublicKey::FromPem(publicKeysPem[i]);
        if (!key) {
            // Keys count from 1 in the message; one bad key refuses the whole list.
            if (error) *error = "receipt key " + std::to_string(i + 1) + " is not a PEM public key";
            return std::nullopt;
        }
        keys.keys_.push_back(std::move(*key));
    }
    return keys;
}

bool ReceiptKeys::Verifies(std::string_view signedData, std::string_view signatureBase64) const {
    // An empty set verifies nothing.
    for (const signing::RsaPublicKey& key : keys_)
        if (key.VerifiesSha256(signedData, signatureBase64)) return true;
    return false;
}

}  // namespace courtrover::backend
