/*
 * Keeps the shared UiState list of raycasters in step with enabling and disabling, and hands out
 * copies of it.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/ui/UiState.h"

namespace engine {

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    return detail::UiState::Get().raycasters;
}

void BaseRaycaster::OnEnable() {
    detail::AddOnce(detail::UiState::Get().raycasters, this);
}

void BaseRaycaster::OnDisable() {
    detail::RemoveItem(detail::UiState::Get().raycasters, this);
}

}  // namespace engine
