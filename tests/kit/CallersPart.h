#pragma once

#include <string>

namespace testkit {

// The body of a server-function call up to the account's default arguments: the envelope and the caller's
// own keys, byte for byte. The defaults follow the caller's keys and carry values that change from call to
// call (the call's id, the times), so a test pins this part. Given a "FunctionArgument" object alone, its
// caller's keys.
inline std::string CallersPart(const std::string& body) {
    return body.substr(0, body.find("\"Platform\":"));
}

}  // namespace testkit
