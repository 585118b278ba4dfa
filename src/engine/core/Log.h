#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// The developer log. Lines read "ClassName: text"; the caller writes the class name.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // The standard error sink is on by default; tests that capture the log usually switch it off.
    static void SetStandardErrorEnabled(bool enabled);
    static void SetMinimumStandardErrorLevel(LogLevel level);
};

const char* ToString(LogLevel level);

}  // namespace engine
