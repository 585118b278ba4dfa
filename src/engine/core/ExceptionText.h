#pragma once

#include <exception>
#include <string>

namespace engine {

// The full text of a caught failure as the platform writes it: its kind, ": " and its message
// ("std::runtime_error: no slot"). C++ keeps no trace of where a failure was thrown, so there is none.
std::string ExceptionText(const std::exception& failure);

}  // namespace engine
