#pragma once

// The log lines both programs write on standard error: "[level] text", led by the UTC time when asked.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace courtrover::cli {

class OptionParser;

enum class LogLevel { Info, Warning, Error };
const char* ToString(LogLevel level);

struct LogSettings {
    // Lines below it are left out.
    LogLevel minimum = LogLevel::Info;
    // Each line starts with its UTC time to the millisecond.
    bool timestamps = false;

    // Adds --log-level and --log-time.
    void AddOptions(OptionParser& parser);
    // Writes the line on standard error when its level is at least the minimum; safe from any thread.
    void Write(LogLevel level, std::string_view text) const;
};

// "[warning] text", or "2026-03-01T12:00:00.250Z [warning] text" with a time.
std::string FormatLogLine(LogLevel level, std::string_view text,
                          std::optional<std::chrono::system_clock::time_point> time = std::nullopt);

}  // namespace courtrover::cli
