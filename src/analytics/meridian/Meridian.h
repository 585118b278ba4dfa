#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "analytics/meridian/MeridianEventStore.h"
#include "analytics/meridian/MeridianTypes.h"

namespace engine {
class BlockingHttpTransport;
class Clock;
}  // namespace engine

namespace Tallpine {

class MeridianSenderPool;
class ServerContentPersistence;

// The user and session every event is stamped with; written on the main thread, read by the senders.
class GlobalParameters {
public:
    std::optional<std::string> UserId() const;
    void SetUserId(std::optional<std::string> id);
    std::string SessionId() const;
    void SetSessionId(std::string id);
    // {"user_id":...,"session_id":...}; an absent id is null.
    std::string Serialize() const;

private:
    mutable std::mutex mutex_;
    std::optional<std::string> userId_;
    std::optional<std::string> sessionId_;
};

// The analytics service's client: stamps, stores and batches events, and posts them signed from its
// sender pool, one package per tick of its timer.
class MeridianClient final : public IMeridian {
public:
    static constexpr const char* PendingUserIdTag = "PendingMeridianUserId";

    struct Options {
        // Where "Meridian.data", its journal and "SCP.data" live.
        std::filesystem::path dataFolder;
        // The collector's address with "{apikey}" where the package's key goes:
        // "https://{apikey}.collector.example" or "http://127.0.0.1:8080/meridian/{apikey}".
        std::string collectorAddress;
        // The keys of the build's environments; a stored event naming another key is sent under the
        // current one.
        std::set<std::string> configuredApiKeys;
        std::shared_ptr<engine::BlockingHttpTransport> transport;
        // Ticks count this clock's real time; its UTC time stamps the events.
        std::shared_ptr<const engine::Clock> clock;
        std::shared_ptr<MeridianSenderPool> pool;
        // Whether the client ran on this device before (the "QxMeridianFR" preference).
        bool firstRunOnCurrentDevice = false;
    };

    explicit MeridianClient(Options options);
    ~MeridianClient() override;
    MeridianClient(const MeridianClient&) = delete;
    MeridianClient& operator=(const MeridianClient&) = delete;

    MeridianLogger& Logger() override;
    std::optional<std::string> UserId() const { return globals_.UserId(); }
    void SetUserId(std::optional<std::string> id);
    void SetSessionId(std::string id) { globals_.SetSessionId(std::move(id)); }

    void Setup(Meridian::EnvironmentProperties environment);
    void Start();
    void Stop();
    bool Queue(const std::string& eventType, const std::string& json) override;
    void TransmitWithResponse(const std::string& eventType, const std::string& json,
                              Meridian::TransmitResponseCallback callback) override;
    bool ShouldQueue(uint32_t queuePercentage) override;

    std::atomic<int> eventsPerPackage{20};
    std::atomic<int> transmissionInterval{5000};

    // For tests and the quit path: waits until the timer has looked at the clock as it is now and every
    // send under way has ended (its main-thread part may still be queued). False on time-out.
    bool WaitUntilQuiet(double timeoutSeconds = 10);
    Meridian::MeridianEventStore& Store() { return *store_; }
    ServerContentPersistence* ServerContents() { return serverContents_.get(); }

private:
    std::optional<Meridian::Event> CreateEvent(const std::string& eventType, const std::string& json);
    void TimerLoop();
    void Tick();
    void Send(Meridian::Package package, Meridian::TransmitResponseCallback callback);
    void Transmit(Meridian::Package package, const Meridian::TransmitResponseCallback& callback);
    void Answer(const Meridian::Package& package, const std::string& userId, long status,
                const std::string& text, const Meridian::TransmitResponseCallback& callback);
    std::string AddressFor(const std::string& apiKey) const;
    void ResumeTimer();
    std::string NewPackageId() const;
    Meridian::EnvironmentProperties Environment() const;

    Options options_;
    GlobalParameters globals_;
    std::unique_ptr<Meridian::MeridianEventStore> store_;
    std::unique_ptr<ServerContentPersistence> serverContents_;
    mutable std::mutex environmentMutex_;
    std::optional<Meridian::EnvironmentProperties> environment_;
    std::atomic<bool> isSetup_{false};
    std::atomic<bool> started_{false};
    std::atomic<bool> isPendingUserId_{true};
    std::mt19937 random_;

    // The timer: the thread reads the clock; nextDue_ < 0 while paused.
    std::mutex timerMutex_;
    std::condition_variable timerWake_;
    double nextDue_ = -1;
    bool timerStopping_ = false;
    uint64_t timerPasses_ = 0;
    std::condition_variable timerPassed_;
    std::thread timer_;
};

namespace Meridian::Singleton {
// The options of the shared client, given before its first use in a run (the game does it at the first
// login); a client made before is dropped, and the next use makes one under these options.
void Configure(MeridianClient::Options options);
// The shared client itself, made on first use.
MeridianClient& client();
}  // namespace Meridian::Singleton

}  // namespace Tallpine
