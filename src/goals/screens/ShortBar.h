#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace courtrover {

// A progress bar that gives way to a button beside it: the bar's place as laid out is kept at the first
// look, and the bar takes the shorter place while the button shows.
class ShortBar {
public:
    // Keeps the bar's laid-out size and place; later calls keep nothing.
    void Save(const engine::RectTransform* bar);
    void Apply(engine::RectTransform* bar, const engine::RectTransform* shorter, bool useShorter) const;
    bool Saved() const { return saved_; }

private:
    bool saved_ = false;
    engine::Vector2 size_{};
    engine::Vector2 position_{};
};

}  // namespace courtrover
