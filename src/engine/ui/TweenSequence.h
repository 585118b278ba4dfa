#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Tween.h"

namespace engine {

// Tweens and callbacks on one timeline. Append places an item at the end, Join at the start of the item
// appended last, Insert at a time. A nested tween is driven by the sequence only (its delay counts as part of
// its span), takes its start values when the sequence first reaches it, and dies with the sequence.
// Callbacks run once per loop when the timeline passes them going forward. Items at the same time run in
// the order they were added. The sequence's own ease is Linear unless set.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atTime, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by the interval.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

protected:
    void Render(float loopTime) override;
    void Killed() override;
    void Rewound() override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(Item item);
    void Nest(const std::shared_ptr<Tween>& tween);
    void RenderForward(float from, float to);
    void RenderBackward(float from, float to);

    std::vector<Item> items_;
    float lastStart_ = 0;
    float rendered_ = -1;
    int renderedLoop_ = 0;
};

}  // namespace engine
