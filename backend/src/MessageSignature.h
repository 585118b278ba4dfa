#pragma once

// Signed messages from outside (the video network's reports, the analytics packages): the keyed digest a
// message's signature must equal, and the comparison that tells a forger nothing through its timing.

#include <string>
#include <string_view>

namespace courtrover::backend {

enum class SignatureDigest { Sha1, Sha256 };

// The HMAC of a body under a key, as raw bytes. Throws when the crypto library cannot make one: a digest
// handed on quietly empty would let an empty signature through.
std::string KeyedDigest(SignatureDigest digest, std::string_view key, std::string_view body);

// Whether two byte strings are equal, in a time that depends on their length alone.
bool SameBytes(std::string_view given, std::string_view expected);

}  // namespace courtrover::backend
