#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/meridian/Meridian.h"
#include "analytics/meridian/MeridianDatadog.h"
#include "analytics/meridian/MeridianLogger.h"
#include "analytics/meridian/MeridianSenderPool.h"
#include "engine/core/Clock.h"
#include "engine/net/BlockingHttpTransport.h"
#include "engine/text/DateTime.h"
#include "framework/MainThreadDispatcher.h"
#include "kit/TestFilesFolder.h"

namespace meridian_test {

// A clock the test moves and the timer thread reads.
class SharedClock final : public engine::Clock {
public:
    double RealSeconds() const override { return seconds_.load(); }
    int64_t UtcTicks() const override {
        return kStart + static_cast<int64_t>(seconds_.load() * engine::TimeSpan::TicksPerSecond);
    }
    void Advance(double seconds) { seconds_ = seconds_.load() + seconds; }

    // 2026-01-01 00:00 UTC.
    static constexpr int64_t kStart =
        engine::DateTime::UnixEpochTicks + 1767225600LL * engine::TimeSpan::TicksPerSecond;

private:
    std::atomic<double> seconds_{0};
};

// Records every request and answers from a script, then with 200 and an empty object.
class ScriptedBlockingTransport final : public engine::BlockingHttpTransport {
public:
    engine::BlockingHttpAnswer Post(const engine::BlockingHttpRequest& request) override {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (answers_.empty()) return {true, false, 200, "{}", ""};
        engine::BlockingHttpAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void Answer(long status, std::string body) {
        std::lock_guard lock(mutex_);
        answers_.push_back({true, false, status, std::move(body), ""});
    }
    void Unreachable() {
        std::lock_guard lock(mutex_);
        answers_.push_back({false, true, 0, "", "Could not connect"});
    }
    std::vector<engine::BlockingHttpRequest> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<engine::BlockingHttpRequest> requests_;
    std::deque<engine::BlockingHttpAnswer> answers_;
};

// Every line of the client's logger, whatever its level.
class MeridianLines {
public:
    MeridianLines() {
        auto& logger = Tallpine::MeridianLogger::Instance();
        logger.UsePlatformLog = false;
        logger.ShowVerboseLogs = true;
        // A game run earlier in the process may have switched the levels off (its profile's switch).
        logger.LogInfo = true;
        logger.LogWarnings = true;
        logger.LogErrors = true;
        auto keep = [this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        };
        logger.SetInfoListener(keep);
        logger.SetWarningListener(keep);
        logger.SetErrorListener(keep);
    }
    ~MeridianLines() {
        auto& logger = Tallpine::MeridianLogger::Instance();
        logger.SetInfoListener(nullptr);
        logger.SetWarningListener(nullptr);
        logger.SetErrorListener(nullptr);
        logger.UsePlatformLog = true;
        logger.ShowVerboseLogs = false;
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool Contains(const std::string& part) const {
        for (const std::string& line : Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

inline const Tallpine::Meridian::EnvironmentProperties kStaging{"4a1d2f0c-3b5e-4c6d-8e7f-9a0b1c2d3e4f",
                                                                "0f9e8d7c-6b5a-4938-a7b6-c5d4e3f2a1b0"};

// A client over a scripted transport and a clock the test drives, in a folder of the test's own.
class ClientRig {
public:
    explicit ClientRig(const std::filesystem::path& folder, bool start = true) : folder_(folder) {
        Tallpine::Core::MainThreadDispatcher::Instance().SetMainThread();
        Make();
        if (start) Begin("U");
    }
    ~ClientRig() { Drain(); }

    void Make() {
        Tallpine::MeridianClient::Options options;
        options.dataFolder = folder_;
        options.collectorAddress = "https://{apikey}.collector.test";
        options.configuredApiKeys = {kStaging.ApiKey};
        options.transport = transport;
        options.clock = clock;
        options.pool = pool;
        options.firstRunOnCurrentDevice = true;
        client = std::make_unique<Tallpine::MeridianClient>(options);
    }
    void Begin(const char* userId) {
        client->Setup(kStaging);
        client->SetSessionId("S");
        client->SetUserId(std::string(userId));
        client->Start();
    }
    // As a killed process leaves things: no stop, nothing written on the way out.
    void Restart() {
        Drain();
        client.reset();
        Make();
        Begin("U");
    }
    // One period of the timer, its sends done and their answers run on the main thread.
    void Tick(double seconds = 5.0) {
        clock->Advance(seconds);
        Drain();
    }
    void Drain() {
        if (client) {
            ASSERT_TRUE(client->WaitUntilQuiet());
        }
        Tallpine::Core::MainThreadDispatcher::Instance().Update();
    }

    std::shared_ptr<SharedClock> clock = std::make_shared<SharedClock>();
    std::shared_ptr<ScriptedBlockingTransport> transport = std::make_shared<ScriptedBlockingTransport>();
    std::shared_ptr<Tallpine::MeridianSenderPool> pool =
        std::make_shared<Tallpine::MeridianSenderPool>(4, 64);
    std::unique_ptr<Tallpine::MeridianClient> client;

private:
    std::filesystem::path folder_;
};

// The header a request carried, or "" when it has none.
inline std::string Header(const engine::BlockingHttpRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.headers)
        if (key == name) return value;
    return "";
}

// How many times `part` occurs in `text`.
inline size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace meridian_test
