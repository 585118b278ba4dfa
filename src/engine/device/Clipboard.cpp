/*
 * Keeps each text twice, in the history and as current, inside the engine's service.
 */
#include "engine/device/Clipboard.h"

#include "engine/core/Engine.h"

namespace engine {

Clipboard& Clipboard::Current() {
    return Engine::Current().Service<Clipboard>();
}

void Clipboard::SetText(std::string text) {
    history_.push_back(text);
    text_ = std::move(text);
}

}  // namespace engine
