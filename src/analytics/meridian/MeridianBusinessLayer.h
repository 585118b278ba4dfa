#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/meridian/MeridianTypes.h"
#include "engine/core/Event.h"
#include "engine/text/Guid.h"

namespace Tallpine {

class MeridianClient;

// What the session layer asks the game to report: the start of a session (init and client init), the end
// of a match it timed, and the end of a micro-session.
class IMeridianBusinessLayerDelegate {
public:
    virtual ~IMeridianBusinessLayerDelegate() = default;
    virtual void ReportInitEvent() = 0;
    virtual void ReportClientInitEvent() = 0;
    virtual void ReportMatchEvent(const engine::Guid& matchId, int64_t durationInSeconds,
                                  double durationInSecondsWithDecimals) = 0;
    virtual void ReportSessionEvent(int64_t durationInSeconds) = 0;
};

// The analytics client's session layer: owns the session id, splits the foreground time into
// micro-sessions, times matches, starts and stops the client with the application's pauses and has its
// delegate report what belongs to sessions and matches. Everything runs on the main thread.
class MeridianBusinessLayer : public std::enable_shared_from_this<MeridianBusinessLayer> {
public:
    // The real-time clock the stopwatches read, in milliseconds.
    using RealTimeSource = std::function<double()>;
    // The client it drives, asked at every use: the game may point the shared client elsewhere (which makes
    // it anew) before the layer's set-up.
    using ClientSource = std::function<MeridianClient&()>;

    static constexpr int64_t timeInMillisecondsToWaitInBackgroundWithoutTerminatingSession = 120000;

    // The running engine's layer over the shared client, timed by the engine clock's real time; every run
    // starts without one, as it starts without a login.
    static MeridianBusinessLayer& Instance();

    MeridianBusinessLayer(ClientSource client, RealTimeSource realMilliseconds);
    MeridianBusinessLayer(const MeridianBusinessLayer&) = delete;
    MeridianBusinessLayer& operator=(const MeridianBusinessLayer&) = delete;

    IMeridianBusinessLayerDelegate* Delegate = nullptr;
    engine::Event<MeridianBusinessLayer, const engine::Guid&> NewMatchId;
    engine::Event<MeridianBusinessLayer, const engine::Guid&> NewSessionId;

    const std::optional<engine::Guid>& CurrentMatchId() const { return currentMatchId_; }
    void SetCurrentMatchId(std::optional<engine::Guid> id);
    bool IsSetup() const { return isSetup_; }

    // Without an environment (a build type the client has no keys for) the client is not set up and
    // refuses what it is handed.
    void Setup(const std::optional<Meridian::EnvironmentProperties>& environmentProperties,
               IMeridianBusinessLayerDelegate* delegate, const std::string& userId);
    void SetUserId(const std::string& userId);
    void OnMatchStart(std::optional<engine::Guid> matchId);
    void OnMatchEnd();

    // The application's pause and quit, as the core package relays them.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // Half to the even neighbour, as the service counts seconds: 2.5 s is 2, 3.5 s is 4.
    static int64_t WholeSeconds(double milliseconds);
    static double SecondsWithDecimals(double milliseconds);

private:
    // Counts real time while running; reset stops it and clears it.
    class Stopwatch {
    public:
        explicit Stopwatch(const RealTimeSource& now) : now_(&now) {}
        void Start();
        void Reset();
        bool Running() const { return startedAt_.has_value(); }
        double ElapsedMilliseconds() const;

    private:
        const RealTimeSource* now_;
        std::optional<double> startedAt_;
    };

    void StartNewSession();
    void StartMicroSession();
    void EndMicroSession();
    void ReportMatchSoFar();
    void SubscribeToApplication();

    MeridianClient& Client() const { return client_(); }

    ClientSource client_;
    RealTimeSource now_;
    Stopwatch sessionTimer_{now_};
    Stopwatch backgroundTimer_{now_};
    Stopwatch matchTimer_{now_};
    std::optional<engine::Guid> currentMatchId_;
    bool isSetup_ = false;
};

}  // namespace Tallpine
