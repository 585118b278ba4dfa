/*
 * Filters log lines by level and passes them to the platform log and to one listener per level.
 * The public methods check the atomic switches and hand over to Write, which does the output; the
 * listeners are guarded by listenersMutex_. RedactSecrets stands apart: callers apply it to a text
 * themselves before logging it.
 */
#include "analytics/meridian/MeridianLogger.h"

#include <array>

#include "engine/core/Log.h"

namespace Tallpine {

MeridianLogger& MeridianLogger::Instance() {
    static MeridianLogger instance;
    return instance;
}

void MeridianLogger::Info(std::string_view line, bool verbose) {
    // A verbose line needs both ShowVerboseLogs and LogInfo.
    if (verbose && !ShowVerboseLogs) return;
    if (LogInfo) Write(Level::Info, line);
}

void MeridianLogger::Warning(std::string_view line) {
    if (LogWarnings) Write(Level::Warning, line);
}

void MeridianLogger::Error(std::string_view line) {
    if (LogErrors) Write(Level::Error, line);
}

// Replaces the previous listener; an empty one turns the calls off.
void MeridianLogger::SetInfoListener(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    onInfo_ = std::move(listener);
}

void MeridianLogger::SetWarningListener(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    onWarning_ = std::move(listener);
}

void MeridianLogger::SetErrorListener(Listener listener) {
    std::lock_guard lock(listenersMutex_);
    onError_ = std::move(listener);
}

void MeridianLogger::Write(Level level, std::string_view line) {
    if (UsePlatformLog) {
        const std::string text = "Meridian: " + std::string(line);
        switch (level) {
            case Level::Info:
                engine::Log::Info(text);
                break;
            case Level::Warning:
                engine::Log::Warning(text);
                break;
            case Level::Error:
                engine::Log::Error(text);
                break;
        }
    }
    // The listener is copied under the lock and called outside it, so it may log or set listeners
    // itself without a deadlock. One that was just replaced may therefore still get a line.
    Listener listener;
    {
        std::lock_guard lock(listenersMutex_);
        listener = level == Level::Info ? onInfo_ : level == Level::Warning ? onWarning_ : onError_;
    }
    if (listener) listener(std::string(line));
}

std::string RedactSecrets(std::string_view json) {
    static constexpr std::array<std::string_view, 3> kSecretKeys = {
        "\"receipt\":", "\"signed_receipt\":", "\"device_id\":"};
    std::string shown(json);
    for (std::string_view key : kSecretKeys) {
        for (size_t at = shown.find(key); at != std::string::npos; at = shown.find(key, at + 1)) {
            const size_t open = at + key.size();
            // Only a text value directly after the colon is replaced.
            if (open >= shown.size() || shown[open] != '"') continue;
            size_t close = open + 1;
            // A backslash skips the next character too, so an escaped quote does not end the
            // value: "a\"b" is replaced whole.
            while (close < shown.size() && shown[close] != '"')
                close += shown[close] == '\\' ? 2 : 1;
            // For a text without a closing quote, close can pass the end; the limit makes the
            // replacement run to the last character.
            shown.replace(open, std::min(close, shown.size() - 1) - open + 1, "\"***\"");
        }
    }
    return shown;
}

}  // namespace Tallpine
