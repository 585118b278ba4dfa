/*
 * Describes a caught exception by its dynamic type and message, using the C++ ABI's demangler.
 */
#include "engine/core/ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string ExceptionText(const std::exception& failure) {
    const char* mangled = typeid(failure).name();
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // Falls back to the mangled name when demangling fails.
    const std::string kind = status == 0 && demangled ? demangled.get() : mangled;
    return kind + ": " + failure.what();
}

}  // namespace engine
