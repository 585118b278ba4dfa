#pragma once

#include "engine/core/Event.h"

namespace engine {

// An operation that finishes on a later frame: scene loads, asset loads, downloads.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    // Raised once, when the operation finishes.
    Event<AsyncOperation, AsyncOperation&> completed;

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // Whoever listens to completed hears nothing of this operation any more.
    void DropCompletedListeners() { completed.Clear(); }
    void Finish() {
        if (done_) return;
        done_ = true;
        progress_ = 1;
        completed.Raise(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0;
};

}  // namespace engine
