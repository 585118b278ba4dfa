/*
 * Builds and writes the log lines. AddOptions lets the command line set the minimum level and the
 * time stamps, and Write then filters by level, has FormatLogLine build the text and sends it to
 * standard error.
 */
#include "cli/LogLine.h"

#include <cstdio>
#include <ctime>

#include "cli/OptionParser.h"

namespace courtrover::cli {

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

std::string FormatLogLine(LogLevel level, std::string_view text,
                          std::optional<std::chrono::system_clock::time_point> time) {
    std::string line;
    if (time) {
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(time->time_since_epoch()).count();
        // The whole seconds go through the calendar conversion and the remainder is printed after
        // them: 12,345 ms after the epoch ends in 00:00:12.345Z.
        const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
        std::tm utc{};
        ::gmtime_r(&seconds, &utc);
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ ", utc.tm_year + 1900,
                      utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                      static_cast<int>(milliseconds % 1000));
        line = stamp;
    }
    line += "[";
    line += ToString(level);
    line += "] ";
    line += text;
    return line;
}

void LogSettings::AddOptions(OptionParser& parser) {
    // The reader holds this object's address, so the settings must stay in place until parsing is
    // done.
    parser.Value("log-level", "LEVEL", "leave out log lines below LEVEL: info, warning or error",
                 [this](const std::string& text) -> std::optional<std::string> {
                     for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
                         // Matching against the printed names keeps both spellings the same; case
                         // counts, so "Warning" is refused and the minimum stays as it was.
                         if (text == ToString(level)) {
                             minimum = level;
                             return std::nullopt;
                         }
                     }
                     return "'" + text + "' is not info, warning or error";
                 });
    parser.Flag("log-time", "start each log line with its UTC time", timestamps);
}

void LogSettings::Write(LogLevel level, std::string_view text) const {
    // Relies on the enum running from least to most severe.
    if (level < minimum) return;
    std::string line = FormatLogLine(
        level, text, timestamps ? std::optional(std::chrono::system_clock::now()) : std::nullopt);
    line += '\n';
    // One write per line, so that lines of several threads never mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace courtrover::cli
