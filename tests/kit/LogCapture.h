#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testkit {

// Captures the engine log for the life of the object, and keeps it off standard error meanwhile.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const;
    bool Contains(std::string_view text) const;
    bool Contains(engine::LogLevel level, std::string_view text) const;
    size_t Count(engine::LogLevel level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace testkit
