/*
 * Registers a sink with the engine log that stores each line it is handed, and answers the queries
 * by scanning those lines in order of arrival.
 */
#include "kit/LogCapture.h"

#include <algorithm>
#include <mutex>

namespace testkit {

class LogCapture::Sink final : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view text) override {
        std::lock_guard lock(mutex);
        // The view is copied into a string, since its characters need not outlive the call.
        lines.push_back({level, std::string(text)});
    }
    std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    engine::Log::SetStandardErrorEnabled(false);
    engine::Log::AddSink(sink_);
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetStandardErrorEnabled(true);
}

// This is the live list, not a snapshot: later log lines show up in it, and growth or Clear
// invalidates references to its elements.
const std::vector<LogCapture::Line>& LogCapture::Lines() const {
    return sink_->lines;
}

// Matches inside a single line, case-sensitively; an empty text matches as soon as one line is
// held.
bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(sink_->lines.begin(), sink_->lines.end(),
                       [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

bool LogCapture::Contains(engine::LogLevel level, std::string_view text) const {
    return std::any_of(sink_->lines.begin(), sink_->lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(engine::LogLevel level) const {
    return static_cast<size_t>(std::count_if(sink_->lines.begin(), sink_->lines.end(),
                                             [&](const Line& line) { return line.level == level; }));
}

void LogCapture::Clear() {
    sink_->lines.clear();
}

}  // namespace testkit
