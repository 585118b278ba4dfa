#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "signing/RsaSigning.h"

namespace courtrover::backend {

// The public keys whose signatures make a store receipt genuine (RSA, SHA-256, PKCS #1 v1.5, as Google Play
// signs purchase data). The back end holds no key of its own: whoever runs it names the store's key.
class ReceiptKeys {
public:
    // Nothing, with the reason, when a key is not a PEM public key.
    static std::optional<ReceiptKeys> FromPem(const std::vector<std::string>& publicKeysPem,
                                              std::string* error);

    // Whether one of the keys signed exactly these bytes; the signature is Base64.
    bool Verifies(std::string_view signedData, std::string_view signatureBase64) const;

private:
    std::vector<signing::RsaPublicKey> keys_;
};

}  // namespace courtrover::backend
