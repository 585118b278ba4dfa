/*
 * Gives each object an increasing id and a life flag that outlives it.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> lastInstanceId{0};
}

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(++lastInstanceId) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
