#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// Shared by an object and every handle to it; cleared when the object is destroyed, so that handles read
// empty ("a destroyed object counts as null").
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of scene objects and components: an identity and a life that handles can watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t InstanceId() const { return instanceId_; }
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<detail::Life>& Life() const { return life_; }

protected:
    // Called when the object is destroyed for good: every handle reads empty from here on.
    void EndLife() { life_->alive = false; }

private:
    std::shared_ptr<detail::Life> life_;
    int64_t instanceId_;
};

}  // namespace engine
