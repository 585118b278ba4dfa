#pragma once

// Internal to the crypto module: the stop for operations that have no failure result (see Digest.h).

namespace engine::crypto_detail {

[[noreturn]] void StopOnCryptoLibraryFailure(const char* operation);

}  // namespace engine::crypto_detail
