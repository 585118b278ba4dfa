/*
 * Turns named JSON payloads into events stamped with ids and keys, stores them, and posts them in
 * packages to the collector. Queue and the event subscription write to the store; a timer thread
 * takes a package per tick and hands it to the sender pool, where Transmit either puts it back or
 * marks it answered. Setup must come before Start, and the timer runs only while the client is
 * started and the user id is not the pending tag. A parsed answer reaches the callback and then
 * the subscribers on the main thread. One shared client sits behind a mutex at the end.
 */
#include "analytics/meridian/Meridian.h"

#include <chrono>

#include "analytics/meridian/MeridianBody.h"
#include "analytics/meridian/MeridianDatadog.h"
#include "analytics/meridian/MeridianLogger.h"
#include "analytics/meridian/MeridianSenderPool.h"
#include "analytics/meridian/ServerContent.h"
#include "engine/core/Clock.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/Json.h"
#include "engine/device/FilesFolder.h"
#include "engine/net/BlockingHttpTransport.h"
#include "framework/EventDispatcher.h"
#include "framework/Json.h"
#include "framework/MainThreadDispatcher.h"

namespace Tallpine {

using Meridian::Event;
using Meridian::Package;
using Meridian::TransmitResponse;
using Meridian::TransmitResponseCallback;
using Meridian::TransmitResponseError;

namespace {

// Queue sends these types at once in a package of their own instead of leaving them for a tick,
// unless the user id is pending.
const std::set<std::string> kVipEvents = {"init", "client_init"};

MeridianLogger& Log() {
    return MeridianLogger::Instance();
}

// Only counts the gap; whether the work goes on is up to the caller.
void MissingKey(const char* piece) {
    MeridianDatadogReporter::Instance().SendCounterMetric("invalid_event_key", {{"missing_key", piece}}, 1,
                                                          MeridianDatadog::SampleRate::HundredPercent);
}

// Server errors and "try later" answers leave the package to be sent again.
bool ShouldResend(long status) {
    // So 503, 408 and 429 put the package back, while 400 or 404 ends it.
    return status >= 500 || status == 408 || status == 429;
}

// The set sorts the types and drops repeats: events of types b, a, b give "a,b". An empty package
// gives an empty string.
std::string TypesOf(const Package& package) {
    std::set<std::string> types;
    for (const Event& event : package.events)
        types.insert(event.type);
    std::string text;
    for (const std::string& type : types)
        text += (text.empty() ? "" : ",") + type;
    return text;
}

}  // namespace

std::optional<std::string> GlobalParameters::UserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

void GlobalParameters::SetUserId(std::optional<std::string> id) {
    std::lock_guard lock(mutex_);
    userId_ = std::move(id);
}

std::string GlobalParameters::SessionId() const {
    std::lock_guard lock(mutex_);
    // An unset session reads as empty here, while Serialize writes it as null.
    return sessionId_.value_or("");
}

void GlobalParameters::SetSessionId(std::string id) {
    std::lock_guard lock(mutex_);
    sessionId_ = std::move(id);
}

std::string GlobalParameters::Serialize() const {
    // One lock covers both ids, so the pair written into an event belongs to a single moment.
    std::lock_guard lock(mutex_);
    Core::JsonMap map;
    map.insert_or_assign("user_id", userId_ ? Core::JsonValue(*userId_) : Core::JsonValue());
    map.insert_or_assign("session_id", sessionId_ ? Core::JsonValue(*sessionId_) : Core::JsonValue());
    return Core::Json::Serialize(map);
}

// The pool and store are made before the thread that uses them through Tick. The thread idles at
// first, because nextDue_ stays negative until Start finds a user id that is not pending.
MeridianClient::MeridianClient(Options options)
    : options_(std::move(options)), random_(std::random_device{}()) {
    if (!options_.pool) options_.pool = std::make_shared<MeridianSenderPool>(4, 64);
    store_ = std::make_unique<Meridian::MeridianEventStore>(options_.dataFolder);
    timer_ = std::thread([this] { TimerLoop(); });
    Log().Info("Meridian singleton created");
}

// The order matters: joining the timer ends the ticks, then WaitIdle lets the sends under way
// finish, since their jobs hold a bare pointer to this client and use its store.
MeridianClient::~MeridianClient() {
    {
        std::lock_guard lock(timerMutex_);
        timerStopping_ = true;
    }
    timerWake_.notify_all();
    timer_.join();
    options_.pool->WaitIdle();
    if (serverContents_) Core::EventDispatcher::Instance().RemoveSubscriber(serverContents_.get());
    Core::EventDispatcher::Instance().RemoveSubscriber(this);
}

MeridianLogger& MeridianClient::Logger() {
    return Log();
}

// Returns a copy, so senders can work with it while Setup replaces the keys. Before Setup both
// keys are empty, and CreateEvent then refuses events.
Meridian::EnvironmentProperties MeridianClient::Environment() const {
    std::lock_guard lock(environmentMutex_);
    return environment_.value_or(Meridian::EnvironmentProperties{});
}

std::string MeridianClient::AddressFor(const std::string& apiKey) const {
    std::string address = options_.collectorAddress;
    const size_t at = address.find("{apikey}");
    // The 8 is the length of "{apikey}". With key abc, "/meridian/{apikey}" becomes
    // "/meridian/abc"; an address without the placeholder is used as it is.
    if (at != std::string::npos) address.replace(at, 8, apiKey);
    return address;
}

void MeridianClient::Setup(Meridian::EnvironmentProperties environment) {
    {
        std::lock_guard lock(environmentMutex_);
        environment_ = std::move(environment);
    }
    // A repeated call changes the keys and nothing else; loading or subscribing again would repeat
    // work meant for once per client.
    if (isSetup_) return;
    MeridianDatadogReporter::Instance().SendCounterMetric("tech_init", {}, 1,
                                                          MeridianDatadog::SampleRate::TenPercent);
    // The stored events are read once per run, here, so that from now on every event is in the journal
    // before Queue returns; they go out ahead of those queued later.
    store_->Load(options_.firstRunOnCurrentDevice);
    serverContents_ = std::make_unique<ServerContentPersistence>(
        options_.dataFolder, [this] { return globals_.UserId().value_or(""); });
    // The subscription is registered under this client's pointer, which the destructor uses to
    // remove it.
    Core::EventDispatcher::Instance().AddSubscriber(
        "analytics_event",
        [this](const void*, const Core::EventDispatcher::Arguments& arguments) {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // missing argument and a wrong one end in the same error.
            const auto* map = arguments.empty() ? nullptr : std::any_cast<engine::Json>(&arguments[0]);
            if (map == nullptr || !map->is_object()) return Log().Error("The analytics payload is null!");
            const auto name = map->find("event_name");
            if (name == map->end() || !name->is_string() || name->get<std::string>().empty())
                return Log().Error("The event type is null or empty!");
            const std::string type = name->get<std::string>();
            const auto payload = map->find("payload");
            // An absent or null payload becomes an empty string, so the check below covers both.
            const std::string json = payload == map->end() || payload->is_null()
                                         ? std::string()
                                         : Core::Json::Serialize(Core::JsonValue::Tree(*payload));
            if (json.empty()) return Log().Error("The event contents are null or empty!");
            Log().Info("Queuing event: " + RedactSecrets(json) + " of type " + type, true);
            Queue(type, json);
        },
        this);
    Log().Info("Registered for Ad Analytics Events");
    // The address names the key, which no log line carries.
    Log().Info("Meridian setup performed");
    // Set last, so Start refuses to run until the stored events are loaded and the subscription
    // exists.
    isSetup_ = true;
}

void MeridianClient::Start() {
    if (!isSetup_) return Log().Error("Meridian not initialized, cannot start");
    Log().Info("Meridian starting");
    if (started_) return Log().Warning("Meridian was already started, exiting");
    started_ = true;
    // The first tick comes a full interval from now. While the user id is pending the timer stays
    // paused, and SetUserId sets it going later.
    ResumeTimer();
    Log().Info("Meridian started");
}

// Pauses the ticks but cancels no send already handed to the pool. Queue still accepts events
// afterwards, and they wait in the store.
void MeridianClient::Stop() {
    Log().Info("Meridian stopping");
    if (!started_) return Log().Warning("Meridian was already stopped, exiting");
    started_ = false;
    ResumeTimer();
    store_->Compact();
    Log().Info("Meridian stopped");
}

void MeridianClient::SetUserId(std::optional<std::string> id) {
    // The comparison has to come before the id is moved away. An absent id counts as not pending,
    // so it lets the timer run.
    isPendingUserId_ = id && *id == PendingUserIdTag;
    globals_.SetUserId(std::move(id));
    ResumeTimer();
    if (serverContents_) serverContents_->OnUserIdChanged();
}

// Works out the timer's state anew after each change to started_ or the user id. Every call while
// running restarts the wait: at clock time 12 with an interval of 5000 ms, the next tick is due at
// 17.
void MeridianClient::ResumeTimer() {
    {
        std::lock_guard lock(timerMutex_);
        const bool run = started_ && !isPendingUserId_;
        nextDue_ = run ? options_.clock->RealSeconds() + transmissionInterval / 1000.0 : -1;
    }
    timerWake_.notify_all();
}

// The timer's thread: wakes often, reads the engine clock, and ticks once per period that has passed.
void MeridianClient::TimerLoop() {
    std::unique_lock lock(timerMutex_);
    while (!timerStopping_) {
        // The wait is short because the engine clock can pass nextDue_ without anyone signalling;
        // the mutex is free while waiting.
        timerWake_.wait_for(lock, std::chrono::milliseconds(2));
        if (timerStopping_) break;
        const double now = options_.clock->RealSeconds();
        // Catches up on missed periods: with nextDue_ at 10, a 5 second interval and the clock at
        // 21, it ticks three times, for 10, 15 and 20, and leaves nextDue_ at 25.
        while (nextDue_ >= 0 && now >= nextDue_) {
            // Moved on before the mutex is released, so a ResumeTimer call during the tick has the
            // last word, and a pause ends this loop.
            nextDue_ += transmissionInterval / 1000.0;
            lock.unlock();
            Tick();
            lock.lock();
        }
        // Counted after the due ticks have handed over their packages; WaitUntilQuiet relies on
        // that before it looks at the pool.
        ++timerPasses_;
        timerPassed_.notify_all();
    }
}

bool MeridianClient::WaitUntilQuiet(double timeoutSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    {
        std::unique_lock lock(timerMutex_);
        // Two passes: the one under way may have read the clock before the caller moved it.
        const uint64_t target = timerPasses_ + 2;
        timerWake_.notify_all();
        if (!timerPassed_.wait_until(lock, deadline, [&] { return timerPasses_ >= target; })) return false;
    }
    // Checked only after the timer passes, because a tick may have just submitted work. The same
    // deadline covers both waits.
    while (!options_.pool->Idle()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::string MeridianClient::NewPackageId() const {
    return engine::NewGuid().ToString();
}

// Copies the ids and keys of this moment into the event, so later changes do not touch it. A
// missing session id or HMAC key is only counted; a missing API key or a text without an opening
// brace gives no event.
std::optional<Event> MeridianClient::CreateEvent(const std::string& eventType, const std::string& json) {
    const Meridian::EnvironmentProperties environment = Environment();
    if (globals_.SessionId().empty()) MissingKey("session_id");
    if (environment.HmacKey.empty()) MissingKey("hmac_key");
    if (environment.ApiKey.empty()) {
        MissingKey("api_key");
        Log().Error("Failed to create event " + eventType + ". Api key was not set");
        return std::nullopt;
    }
    // The position of the brace is kept in the event: 0 for {"a":1}, 2 when two spaces come first.
    // The text is not parsed here, so finding a brace does not prove that the JSON is valid.
    const size_t brace = json.find('{');
    if (brace == std::string::npos) {
        Log().Error("Failed to create event " + eventType + ". The event does not contain a JSON object");
        return std::nullopt;
    }
    return Event{globals_.Serialize(),
                 eventType,
                 json,
                 environment.ApiKey,
                 environment.HmacKey,
                 static_cast<int32_t>(brace),
                 options_.clock->UtcTicks(),
                 0};
}

// True means the event was handed to the store, not that it was sent; false means CreateEvent
// refused it.
bool MeridianClient::Queue(const std::string& eventType, const std::string& json) {
    Log().Info("Posting event " + eventType + " " + RedactSecrets(json) + " to the queue", true);
    std::optional<Event> event = CreateEvent(eventType, json);
    if (!event) {
        Log().Error("Failed to create event " + eventType + "! Queue failed");
        return false;
    }
    if (kVipEvents.contains(eventType) && !isPendingUserId_) {
        // The event enters the store already as a package, so a send that fails can put it back
        // for a later tick.
        Send(store_->AppendAsPackage(std::move(*event), NewPackageId()), nullptr);
        return true;
    }
    store_->Append(std::move(*event));
    Log().Info("Event queued", true);
    return true;
}

bool MeridianClient::ShouldQueue(uint32_t queuePercentage) {
    if (queuePercentage >= 100) return true;
    // The draw is 0 to 99, so 25 passes for the 25 values 0 to 24, and 0 never passes.
    return std::uniform_int_distribution<uint32_t>(0, 99)(random_) < queuePercentage;
}

void MeridianClient::TransmitWithResponse(const std::string& eventType, const std::string& json,
                                          TransmitResponseCallback callback) {
    Log().Info("Preparing to transmit event " + eventType + " " + RedactSecrets(json), true);
    std::optional<Event> event = CreateEvent(eventType, json);
    if (!event) {
        Log().Error("Failed to create event " + eventType + "! TransmitWithResponse failed");
        if (callback) callback({TransmitResponseError::FailedToCreateEventBeforeTransmitting, nullptr});
        return;
    }
    // The error reports a delay, not a loss: the event is stored and goes out with a later tick,
    // whose send carries no callback.
    if (isPendingUserId_) {
        Log().Info("User id is pending, going to queue instead of transmit " + eventType + ".");
        if (callback) callback({TransmitResponseError::FailedToTransmitPendingUserId, nullptr});
        store_->Append(std::move(*event));
        return;
    }
    Send(store_->AppendAsPackage(std::move(*event), NewPackageId()), std::move(callback));
}

void MeridianClient::Tick() {
    Log().Info("Timer expired, transmitting", true);
    // The timer is paused while the id is pending, but the id can change after the loop has
    // released its mutex.
    if (isPendingUserId_) return Log().Info("Cannot transmit yet because final userId hasn't been set.");
    // One package is the most a tick sends, so a long queue drains over several ticks. The package
    // size is read afresh each time.
    std::optional<Package> package = store_->Take(static_cast<size_t>(eventsPerPackage), NewPackageId());
    if (!package) return Log().Info("There are no events to transmit", true);
    Send(std::move(*package), nullptr);
}

// A full backlog leaves the package stored for a later tick.
void MeridianClient::Send(Package package, TransmitResponseCallback callback) {
    // Shared with the job so that the package is still at hand here when the pool refuses it. It
    // is moved out only in that case, since an accepted job reads it on another thread.
    auto shared = std::make_shared<Package>(std::move(package));
    const bool accepted = options_.pool->Submit([this, shared, callback] { Transmit(*shared, callback); });
    if (!accepted) {
        Log().Warning("Every sender is busy, the package waits for the next tick");
        store_->PutBack(std::move(*shared));
    }
}

// Runs on a sender's thread. The package is this call's own copy, so each path that must try again
// can move it back into the store.
void MeridianClient::Transmit(Package package, const TransmitResponseCallback& callback) {
    Log().Info("Transmitting events", true);
    if (package.events.empty()) return Log().Error("Failed to transmit events, event package is empty.");
    // The first event speaks for the whole package: its user id and keys decide how all of it is
    // sent.
    const Event& first = package.events.front();
    std::string userId;
    if (const auto globals = engine::ParseJson(first.globalParametersJson); globals && globals->is_object()) {
        const auto member = globals->find("user_id");
        if (member != globals->end() && member->is_string()) userId = member->get<std::string>();
    }
    if (userId.empty()) userId = globals_.UserId().value_or("");
    // Stays null when the events carry a real user id. Events stamped with the pending tag get the
    // current id passed to BuildBody instead, and currentUser lives in this scope so that the
    // pointer stays valid for that call.
    const std::string* replacement = nullptr;
    std::string currentUser;
    if (userId == PendingUserIdTag) {
        if (isPendingUserId_) {
            Log().Info("Requeueing events instead of transmitting, because userId is pending");
            store_->PutBack(std::move(package));
            return;
        }
        currentUser = globals_.UserId().value_or("");
        replacement = &currentUser;
        userId = currentUser;
    }
    // The gap is counted and the package is sent all the same.
    if (userId.empty()) MissingKey("user_id");

    // A key the build does not know (a stored file's, say) never names the host: the current one is used.
    const Meridian::EnvironmentProperties environment = Environment();
    std::string apiKey = first.apiKey.empty() ? environment.ApiKey : first.apiKey;
    std::string hmacKey = first.hmacKey.empty() ? environment.HmacKey : first.hmacKey;
    // Both keys are replaced together, because the checksum must be made with the HMAC key that
    // belongs to the API key in the header.
    if (apiKey != environment.ApiKey && !options_.configuredApiKeys.contains(apiKey)) {
        apiKey = environment.ApiKey;
        hmacKey = environment.HmacKey;
    }
    // Built anew for each attempt, with the time of sending. The checksum is taken over this same
    // string, so nothing may change it between here and the post.
    const std::string body = Meridian::BuildBody(package.events, replacement, options_.clock->UtcTicks());
    Log().Info("Event package is " + RedactSecrets(body), true);
    engine::BlockingHttpRequest request;
    request.url = AddressFor(apiKey);
    request.headers = {{"Accept", "application/json"},
                       {"apikey", apiKey},
                       {"checksum", Meridian::Checksum(body, hmacKey)},
                       {"packageid", package.id}};
    request.body = body;
    // Names only: the values include the key and the checksum.
    Log().Info("Added headers to the request: Accept apikey checksum packageid", true);
    Log().Info("Making HTTP request", true);
    const engine::BlockingHttpAnswer answer = options_.transport->Post(request);
    // No answer means no status to judge, so the package goes back whatever the cause; unreachable
    // only picks the milder log line.
    if (!answer.arrived) {
        if (answer.unreachable) {
            Log().Info("Unable to reach Meridian server, going to requeue events of types " +
                       TypesOf(package));
        } else {
            Log().Error("Exception caught during event transmission, going to requeue events of types " +
                        TypesOf(package) + ". For more information check exception: " + answer.error);
        }
        // Called on the sender's thread, unlike the callbacks made in Answer. The package goes
        // back without its callback, so a later success is not reported to it.
        if (callback) callback({TransmitResponseError::FailedToTransmit, nullptr});
        store_->PutBack(std::move(package));
        return;
    }
    MeridianDatadogReporter::Instance().SendCounterMetric("evt_http_req_status",
                                                          {{"status_code", std::to_string(answer.status)}}, 1,
                                                          MeridianDatadog::SampleRate::OnePercent);
    if (ShouldResend(answer.status)) {
        Log().Warning("The server answered " + std::to_string(answer.status) +
                      ", going to requeue events of types " + TypesOf(package));
        if (callback) callback({TransmitResponseError::FailedToTransmit, nullptr});
        store_->PutBack(std::move(package));
        return;
    }
    // Whatever status gets this far is final, a 200 and a 404 alike, so the store is told that the
    // package is done with.
    store_->Answered(package.id);
    if (answer.status >= 400)
        Log().Warning("The server refused a package with " + std::to_string(answer.status) +
                      ", events of types " + TypesOf(package) + " dropped");
    // Refused packages pass through here too, so what the callback receives depends on whether the
    // body parses, not on the status.
    Answer(package, userId, answer.status, answer.body, callback);
}

void MeridianClient::Answer(const Package& package, const std::string& userId, long, const std::string& text,
                            const TransmitResponseCallback& callback) {
    Log().Info("Server response:" + text, true);
    const std::optional<engine::Json> parsed = engine::ParseJson(text);
    // Stays null unless the text is a JSON object, and the main-thread part takes null as the sign
    // of a failed parse.
    std::shared_ptr<Meridian::ServerResponse> response;
    if (parsed && parsed->is_object()) {
        response = std::make_shared<Meridian::ServerResponse>();
        response->userId = userId;
        for (const Event& event : package.events)
            response->originClientEvents.insert(event.type);
        // An answer without a content array is still a valid response, with no contents.
        if (const auto content = parsed->find("content"); content != parsed->end() && content->is_array()) {
            for (const engine::Json& element : *content) {
                if (!element.is_object()) {
                    Log().Error("Invalid content format " + element.dump());
                    // One bad element is skipped and the others are kept.
                    continue;
                }
                if (auto made = ServerContentFactory::FromDictionary(element))
                    response->contents.push_back(made);
            }
        }
    } else {
        Log().Error("The server's answer is not a JSON object");
    }
    // The job holds the response and callback by value and not the client, so it can still run
    // after the client is gone.
    Core::MainThreadDispatcher::Invoke(
        [response, callback] {
            if (!response) {
                if (callback) callback({TransmitResponseError::FailedToParseResponseFromServer, nullptr});
                return;
            }
            // The caller's callback runs before the general subscribers hear of the response; a
            // failed parse is never published.
            if (callback) callback({TransmitResponseError::None, response});
            Core::EventDispatcher::Instance().Publish(
                Meridian::ServerResponse::EventDispatcherEventName,
                {std::shared_ptr<const Meridian::ServerResponse>(response)});
            // The client event count is of distinct types: three events of one type count as 1.
            Log().Info("Dispatched meridian response for " +
                       std::to_string(response->originClientEvents.size()) + " client events with " +
                       std::to_string(response->contents.size()) + " server contents");
        },
        true);
}

namespace Meridian::Singleton {

namespace {

struct Shared {
    std::mutex mutex;
    // Not owned: whoever sets it must keep it alive until Replace takes it out.
    IMeridian* standIn = nullptr;
    std::optional<MeridianClient::Options> options;
    std::unique_ptr<MeridianClient> client;
};

Shared& State() {
    // The client leaves the dispatcher at its end, so the dispatcher must be made first and outlive it.
    Core::EventDispatcher::Instance();
    static Shared shared;
    return shared;
}

}  // namespace

void Configure(MeridianClient::Options options) {
    // A client made under other options (an earlier run of the process) goes; what it queued is on disk.
    std::unique_ptr<MeridianClient> earlier;
    {
        std::lock_guard lock(State().mutex);
        State().options = std::move(options);
        // Only moved out under the lock. The old client is destroyed after the inner block,
        // because its destructor waits for running sends, and a callback there that asks for the
        // shared client would need this mutex.
        earlier = std::move(State().client);
    }
}

MeridianClient& client() {
    // Held through the construction, so two first callers cannot make two clients. The returned
    // reference is good only until the next Configure, which destroys the client.
    std::lock_guard lock(State().mutex);
    Shared& shared = State();
    if (!shared.client) {
        // A copy, so the defaults filled in below do not alter the configured options.
        MeridianClient::Options options = shared.options.value_or(MeridianClient::Options{});
        if (!options.clock) options.clock = std::make_shared<engine::SystemClock>();
        // Unconfigured, the queue lives in the files folder rather than wherever the process runs.
        if (options.dataFolder.empty())
            options.dataFolder = engine::FilesFolder::Path().value_or(std::filesystem::path());
        if (!options.transport) options.transport = engine::MakeCurlBlockingTransport();
        shared.client = std::make_unique<MeridianClient>(std::move(options));
    }
    return *shared.client;
}

IMeridian& instance() {
    {
        // Released before client() is called, which takes the same mutex; holding it here would
        // deadlock, as std::mutex is not recursive.
        std::lock_guard lock(State().mutex);
        if (State().standIn) return *State().standIn;
    }
    return client();
}

void Replace(IMeridian* standIn) {
    std::lock_guard lock(State().mutex);
    State().standIn = standIn;
}

}  // namespace Meridian::Singleton

}  // namespace Tallpine
