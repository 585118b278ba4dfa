#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace courtrover {

// Runs a list of loading tasks and reports once every task has reported its end. Each task calls
// OnFinished when it is done. With no tasks, the report never comes: callers with nothing to load go on
// by themselves.
class ResourceLoader {
public:
    std::vector<std::function<void()>> tasks;
    size_t finishedCount = 0;
    std::function<void()> onRunDone;

    void Add(std::function<void()> task) { tasks.push_back(std::move(task)); }
    // Stores onDone, then runs every task in order.
    void Run(std::function<void()> onDone) {
        onRunDone = std::move(onDone);
        // A task may finish at once and the report may drop the loader: run over a copy.
        const auto running = tasks;
        for (const auto& task : running) {
            if (task) task();
        }
    }
    void OnFinished() {
        ++finishedCount;
        if (finishedCount == tasks.size() && onRunDone) onRunDone();
    }
};

}  // namespace courtrover
