#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Object;
class RectTransform;

enum class DrivenTransformProperties : uint32_t {
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchorMinX = 1 << 3,
    AnchorMinY = 1 << 4,
    AnchorMaxX = 1 << 5,
    AnchorMaxY = 1 << 6,
    SizeDeltaX = 1 << 7,
    SizeDeltaY = 1 << 8,
    PivotX = 1 << 9,
    PivotY = 1 << 10,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// Which rect properties a layout component drives. Headless there is no editor to lock them; the record is
// kept for components that report what they drive.
class DrivenRectTransformTracker {
public:
    struct Entry {
        const Object* driver = nullptr;
        Ref<RectTransform> rect;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };

    void Add(const Object& driver, RectTransform& rect, DrivenTransformProperties properties);
    void Clear() { entries_.clear(); }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
