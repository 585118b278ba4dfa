/*
 * Keeps the installed scopes as unowned pointers in a UiState list whose last entry is the current
 * one.
 */
#include "engine/ui/NavigationScope.h"

#include <algorithm>

#include "engine/ui/UiState.h"

namespace engine {

NavigationScope::~NavigationScope() = default;

NavigationScope* NavigationScope::Current() {
    const auto& scopes = detail::UiState::Get().navigationScopes;
    return scopes.empty() ? nullptr : scopes.back();
}

void NavigationScope::Install(NavigationScope& scope) {
    auto& scopes = detail::UiState::Get().navigationScopes;
    // Erasing first keeps a scope in the list at most once, so installing it again moves it to the
    // top.
    std::erase(scopes, &scope);
    scopes.push_back(&scope);
}

void NavigationScope::Uninstall(const NavigationScope& scope) {
    std::erase(detail::UiState::Get().navigationScopes, &scope);
}

bool NavigationScope::Allows(const SceneObject& object) {
    const NavigationScope* scope = Current();
    return !scope || scope->Contains(object);
}

}  // namespace engine
