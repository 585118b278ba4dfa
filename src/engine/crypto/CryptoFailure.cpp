/*
 * Prints the failed operation with the oldest error in OpenSSL's queue for this thread, then
 * aborts, so callers never resume.
 */
#include "engine/crypto/CryptoFailure.h"

#include <openssl/err.h>

#include <cstdio>
#include <cstdlib>

namespace engine::crypto_detail {

void StopOnCryptoLibraryFailure(const char* operation) {
    char reason[256] = {};
    ERR_error_string_n(ERR_get_error(), reason, sizeof reason);
    std::fprintf(stderr, "Crypto: %s failed in the crypto library (%s)\n", operation, reason);
    std::abort();
}

}  // namespace engine::crypto_detail
