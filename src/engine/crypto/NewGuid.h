#pragma once

#include "engine/text/Guid.h"

namespace engine {

// A new random (version 4) identifier from the secure random source. Like the digests it has no failure
// result: if the operating system's generator cannot deliver, the process stops with a message rather than
// hand out an identifier that might repeat.
Guid NewGuid();

}  // namespace engine
