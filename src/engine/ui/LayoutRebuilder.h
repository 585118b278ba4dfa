#pragma once

namespace engine {

class RectTransform;

// Runs layouts. A layout marked for rebuild waits for the next canvas update (once per frame, before
// drawing, in the engine's draw phase); ForceRebuildLayoutImmediate runs one now.
//
// A rebuild covers the rect and everything under it that is active: the sizes of every layout element are
// computed bottom-up and every layout controller places top-down, horizontally first and then vertically.
// Marks made while a rebuild is running are dropped (the rebuild itself moves rects).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Queues the outermost layout the rect takes part in: the rect itself when it has an enabled layout
    // controller, raised through every parent with an enabled layout group. Nothing when neither applies.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static bool IsRebuilding();
};

}  // namespace engine
