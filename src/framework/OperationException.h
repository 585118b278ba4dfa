#pragma once

#include <string>

namespace courtrover {

// Why an asynchronous operation failed: the kind of failure and its message.
struct OperationException {
    std::string kind;
    std::string message;

    // "<kind>: <message>".
    std::string FullText() const { return kind + ": " + message; }
};

}  // namespace courtrover
