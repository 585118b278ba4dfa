/*
 * Fills a buffer from the secure random source and has Guid shape it into an identifier.
 */
#include "engine/crypto/NewGuid.h"

#include "engine/crypto/CryptoFailure.h"
#include "engine/crypto/SecureRandom.h"

namespace engine {

Guid NewGuid() {
    Guid::Bytes bytes{};
    if (!FillSecureRandom(bytes)) crypto_detail::StopOnCryptoLibraryFailure("secure random for a GUID");
    return Guid::FromRandomBytes(bytes);
}

}  // namespace engine
