#pragma once

#include <string>
#include <string_view>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const auto start = name.find(marker) + marker.size();
    const auto end = name.find_first_of(";]", start);
    return name.substr(start, end - start);
}
std::string DotNamespaces(std::string_view qualified);
}  // namespace detail

// The name of a type as the game's logs and object names use it: namespaces joined with '.', and the
// application's own namespace (AppIdentity::codeNamespace) left out: with "game", "game::Root" is "Root" and
// "Tallpine::Core::ApplicationEvents" is "Tallpine.Core.ApplicationEvents". A type's name is made the first
// time it is asked for, so the application names itself before (in its first engine's options).
template <class T>
const std::string& FullTypeName() {
    static const std::string name = detail::DotNamespaces(detail::RawTypeName<T>());
    return name;
}

// The name without its namespaces ("ApplicationEvents").
template <class T>
const std::string& ShortTypeName() {
    static const std::string name = [] {
        const std::string& full = FullTypeName<T>();
        const auto templateStart = full.find('<');
        const auto dot = full.rfind('.', templateStart);
        return dot == std::string::npos ? full : full.substr(dot + 1);
    }();
    return name;
}

}  // namespace engine
