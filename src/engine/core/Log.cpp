/*
 * Writes log text to standard error and to the registered sinks. One mutex guards the sink list
 * and the standard error settings.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool standardError = true;
    LogLevel minimumStandardError = LogLevel::Info;
};

// Built on first use, so logging already works during static initialization.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;
        // The minimum level filters standard error only; sinks receive all levels.
        if (state.standardError && level >= state.minimumStandardError) {
            // The view may lack a terminating null, so the precision bounds the read.
            std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
        }
    }
    // Runs on the copy with the mutex released, so a sink can add or remove sinks without
    // deadlock; the copied pointers keep each one alive meanwhile.
    for (const auto& sink : sinks)
        sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Drops every entry for this sink, even if it was added twice.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::SetStandardErrorEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().standardError = enabled;
}

void Log::SetMinimumStandardErrorLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimumStandardError = level;
}

}  // namespace engine
