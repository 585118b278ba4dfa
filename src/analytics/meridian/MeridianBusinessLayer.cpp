/*
 * Turns set-up, user changes, pauses, quit and match calls into timed reports for the delegate,
 * using one stopwatch each for the micro-session, the background stay and the match. A new session
 * first gives the client a fresh id, then has the delegate report, then starts a micro-session; a
 * pause ends that micro-session and the stretch of a running match with it. Setup has to come
 * first, since user and match calls are ignored until it has finished. The match id outlives a
 * pause, which is how the match timer knows to start again.
 */
#include "analytics/meridian/MeridianBusinessLayer.h"

#include <cmath>

#include "analytics/meridian/Meridian.h"
#include "analytics/meridian/MeridianLogger.h"
#include "engine/core/Engine.h"
#include "engine/core/RunService.h"
#include "engine/crypto/NewGuid.h"
#include "framework/ApplicationEvents.h"

namespace Tallpine {

namespace {

MeridianLogger& Log() {
    return MeridianLogger::Instance();
}

// The running engine's relay of the application's pause and quit; none outside an engine run.
Core::ApplicationEvents* ApplicationEventsOfRun() {
    return engine::Engine::HasCurrent() ? Core::ApplicationEvents::Instance() : nullptr;
}

double EngineRealMilliseconds() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().GetClock().RealSeconds() * 1000.0 : 0.0;
}

}  // namespace

void MeridianBusinessLayer::Stopwatch::Start() {
    // Starting a running stopwatch keeps its first start time. A match begun before any user was
    // set therefore keeps its time when the first session starts.
    if (!startedAt_) startedAt_ = (*now_)();
}

void MeridianBusinessLayer::Stopwatch::Reset() {
    startedAt_.reset();
}

double MeridianBusinessLayer::Stopwatch::ElapsedMilliseconds() const {
    return startedAt_ ? (*now_)() - *startedAt_ : 0.0;
}

namespace {

struct LayerOfRun {
    std::shared_ptr<MeridianBusinessLayer> layer;
};

}  // namespace

MeridianBusinessLayer& MeridianBusinessLayer::Instance() {
    LayerOfRun& run = engine::RunService<LayerOfRun>();
    // Held by a shared_ptr because the application handlers take a weak reference to the layer;
    // weak_from_this would be empty without such an owner.
    if (!run.layer)
        run.layer = std::make_shared<MeridianBusinessLayer>(
            []() -> MeridianClient& { return Meridian::Singleton::client(); }, &EngineRealMilliseconds);
    return *run.layer;
}

// The stopwatches keep the address of `now_`, so that member has to stay declared before them and
// the layer must stay where it was built.
MeridianBusinessLayer::MeridianBusinessLayer(ClientSource client, RealTimeSource realMilliseconds)
    : client_(std::move(client)), now_(std::move(realMilliseconds)) {}

int64_t MeridianBusinessLayer::WholeSeconds(double milliseconds) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return static_cast<int64_t>(std::nearbyint(milliseconds / 1000.0));
}

double MeridianBusinessLayer::SecondsWithDecimals(double milliseconds) {
    // Rounds to hundredths, halves to even: 12345 ms becomes 1234.5, then 1234, then 12.34 s.
    return std::nearbyint(milliseconds / 10.0) / 100.0;
}

void MeridianBusinessLayer::SetCurrentMatchId(std::optional<engine::Guid> id) {
    // Stored before the event is raised, so a handler that reads CurrentMatchId sees the new id.
    // Clearing the id raises nothing.
    currentMatchId_ = id;
    if (id) NewMatchId.Raise(*id);
}

void MeridianBusinessLayer::Setup(const std::optional<Meridian::EnvironmentProperties>& environmentProperties,
                                  IMeridianBusinessLayerDelegate* delegate, const std::string& userId) {
    Delegate = delegate;
    if (environmentProperties)
        Client().Setup(*environmentProperties);
    else
        Log().Error("Business Layer: no environment for this build, the client stays without keys");
    // A repeated set-up swaps the delegate, the environment and, if one is given, the user. It
    // must not reach the code below, which would subscribe to the application a second time.
    if (isSetup_) {
        Log().Warning(
            "Business Layer: Setup called when business layer was already setup. Will replace current setup "
            "with the given parameters");
        if (!userId.empty()) SetUserId(userId);
        return;
    }
    // Goes straight to the client because SetUserId ignores calls until `isSetup_` is true.
    if (!userId.empty()) Client().SetUserId(userId);
    Client().Start();
    // Asks the client rather than the argument: it may hold a user id even when none was passed.
    // With no user, no session starts yet.
    if (Client().UserId() && !Client().UserId()->empty()) StartNewSession();
    SubscribeToApplication();
    isSetup_ = true;
}

void MeridianBusinessLayer::SubscribeToApplication() {
    // The handlers hold the layer weakly: the relay may outlive the run's layer. Only the first set-up
    // subscribes, so there is no earlier subscription to remove.
    Core::ApplicationEvents* events = ApplicationEventsOfRun();
    if (!events) return;
    std::weak_ptr<MeridianBusinessLayer> self = weak_from_this();
    events->Paused.Subscribe([self](bool paused) {
        if (auto layer = self.lock()) layer->OnApplicationPause(paused);
    });
    // This build runs on desktop hosts only, where the quit is not preceded by a pause.
    events->Quitting.Subscribe([self] {
        if (auto layer = self.lock()) layer->OnApplicationQuit();
    });
}

void MeridianBusinessLayer::SetUserId(const std::string& userId) {
    if (!isSetup_)
        return Log().Warning(
            "Business Layer: SetUserId called when business layer was not setup. Ignoring call.");
    // Passing the same id again must not cut the running session in two.
    if (Client().UserId() == userId)
        return Log().Info(
            "Business Layer: SetUserId was called but it does not change the current userId. Ignoring call");
    if (matchTimer_.Running())
        Log().Warning(
            "Business Layer: Switching user while a match is running. A match will start in the new user.");
    // Ends the micro-session while the client still has the old user id, so the closing reports
    // are made under the user they belong to.
    if (sessionTimer_.Running()) EndMicroSession();
    Client().SetUserId(userId);
    // An empty id ends the old user's session without starting another.
    if (!userId.empty()) StartNewSession();
}

void MeridianBusinessLayer::StartNewSession() {
    const engine::Guid sessionId = engine::NewGuid();
    // The id has to be on the client before the delegate reports, as those first events belong to
    // the new session.
    Client().SetSessionId(sessionId.ToString());
    NewSessionId.Raise(sessionId);
    if (Delegate) {
        Delegate->ReportInitEvent();
        Delegate->ReportClientInitEvent();
    }
    StartMicroSession();
}

void MeridianBusinessLayer::StartMicroSession() {
    sessionTimer_.Start();
    // A match interrupted by the background goes on being timed.
    if (currentMatchId_) matchTimer_.Start();
}

void MeridianBusinessLayer::ReportMatchSoFar() {
    // Read before the reset, after which the stopwatch reports 0. Each report covers only the
    // stretch since the last start: 60 s of play, a pause and 30 s more give reports of 60 and 30.
    // The match id is left in place so that StartMicroSession can resume the timing.
    const double elapsed = matchTimer_.ElapsedMilliseconds();
    matchTimer_.Reset();
    if (Delegate)
        Delegate->ReportMatchEvent(currentMatchId_.value_or(engine::Guid::Empty()), WholeSeconds(elapsed),
                                   SecondsWithDecimals(elapsed));
}

void MeridianBusinessLayer::EndMicroSession() {
    // Taken first, so the time spent reporting the match does not count towards the session.
    const double elapsed = sessionTimer_.ElapsedMilliseconds();
    sessionTimer_.Reset();
    if (matchTimer_.Running()) ReportMatchSoFar();
    if (Delegate) Delegate->ReportSessionEvent(WholeSeconds(elapsed));
}

void MeridianBusinessLayer::OnApplicationPause(bool paused) {
    if (paused) {
        Log().Info("Business Layer: going away into background");
        // A running background timer means the micro-session has already been ended; ending it
        // again would report a second, empty one.
        if (backgroundTimer_.Running()) {
            Log().Warning(
                "Business Layer: Application already triggered into background event, ignoring repeated "
                "OnApplicationIntoBackground.");
        } else {
            backgroundTimer_.Start();
            EndMicroSession();
        }
        Client().Stop();
        return;
    }
    Log().Info("Business Layer: coming into foreground");
    Client().Start();
    if (backgroundTimer_.Running()) {
        const double away = backgroundTimer_.ElapsedMilliseconds();
        backgroundTimer_.Reset();
        // Exactly 120000 ms away still continues the session; 120001 ms starts a new one.
        if (away > static_cast<double>(timeInMillisecondsToWaitInBackgroundWithoutTerminatingSession))
            StartNewSession();
        else
            StartMicroSession();
    } else if (sessionTimer_.Running()) {
        Log().Warning(
            "Business Layer: Application already triggered into foreground event, ignoring repeated "
            "OnApplicationIntoForeground.");
    } else {
        // Neither timer runs, as after a set-up without a user.
        Log().Info("Business Layer: Application was launched.");
        StartNewSession();
    }
}

void MeridianBusinessLayer::OnApplicationQuit() {
    Log().Info("Business Layer: application quitting");
    // In the background the micro-session was already reported at the pause.
    if (!backgroundTimer_.Running()) EndMicroSession();
    Client().Stop();
}

void MeridianBusinessLayer::OnMatchStart(std::optional<engine::Guid> matchId) {
    if (!isSetup_)
        return Log().Warning(
            "Business Layer: OnMatchStart called when business layer was not setup. Ignoring call.");
    if (matchTimer_.Running())
        return Log().Warning(
            "Business Layer: OnMatchStart called when a match was already underway. Ignoring second call.");
    Log().Info("Business Layer: OnMatchStart called.");
    matchTimer_.Start();
    SetCurrentMatchId(matchId ? *matchId : engine::NewGuid());
}

void MeridianBusinessLayer::OnMatchEnd() {
    if (!isSetup_)
        return Log().Warning(
            "Business Layer: OnMatchEnd called when business layer was not setup. Ignoring call.");
    if (!matchTimer_.Running())
        return Log().Error(
            "Business Layer: OnMatchEnd was called without a matching OnMatchStart call. No event will be "
            "reported.");
    Log().Info("Business Layer: OnMatchEnd called.");
    // Has to run before the id is cleared, because the report carries it.
    ReportMatchSoFar();
    // A leftover id would make the next micro-session start timing a match that is over.
    currentMatchId_.reset();
}

}  // namespace Tallpine
