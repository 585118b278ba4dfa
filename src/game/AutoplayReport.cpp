/*
 * Watches a running game and reports events as lines of text. Purchases and lost sessions arrive
 * through PlayerAccount's events, while screens and match results are found by polling in each
 * Update. Errors come through a log sink that keeps the first one. The counters grow along the
 * way, and ReportSummary reads them together with that error.
 */
#include "game/AutoplayReport.h"

#include <mutex>
#include <utility>

#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

// Keeps the first error line; the back end's threads write to the log too.
class AutoplayReport::ErrorWatch : public engine::LogSink {
public:
    void Write(engine::LogLevel level, std::string_view text) override {
        if (level != engine::LogLevel::Error) return;
        const std::lock_guard lock(mutex_);
        // Later errors are dropped, so the summary names the one that came first rather than its
        // consequences.
        if (!first_) first_ = std::string(text);
    }
    // Returns a copy made under the lock, so the caller can use it while other threads go on
    // logging.
    std::optional<std::string> First() const {
        const std::lock_guard lock(mutex_);
        return first_;
    }

private:
    mutable std::mutex mutex_;
    std::optional<std::string> first_;
};

namespace {

double Now() {
    return engine::Time::RealtimeSinceStartupAsDouble();
}

// Only 1 takes the singular: "0 matches", "1 match", "2 matches".
std::string Plural(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

// The component lives on an object kept across scene loads, so counters and subscriptions outlast
// each scene.
AutoplayReport& AutoplayReport::Create(std::function<void(const std::string&)> report) {
    engine::SceneObject& object = engine::SceneObject::Create("AutoplayReport");
    engine::DontDestroyOnLoad(object);
    AutoplayReport& created = object.AddComponent<AutoplayReport>();
    created.report_ = std::move(report);
    return created;
}

void AutoplayReport::Awake() {
    startedAt_ = Now();
    // Starts at the creation time, so the time since the last new screen is meaningful before any
    // screen has opened.
    lastNewScreenAt = startedAt_;
    errors_ = std::make_shared<ErrorWatch>();
    engine::Log::AddSink(errors_);
    PlayerAccount::onPurchaseGranted.Subscribe(
        this, [this](const std::string& item, const std::string& currency, int32_t price) {
            ++purchases;
            Say("purchase " + item + " for " + std::to_string(price) + " " + currency);
        });
    PlayerAccount::onReLoginRequired.Subscribe(this, [this] {
        ++sessionsLost;
        Say("the session is lost; signing in again");
    });
}

// Undoes what Awake set up; the event handlers capture this and must not outlive the component.
void AutoplayReport::OnDestroy() {
    PlayerAccount::onPurchaseGranted.UnsubscribeAll(this);
    PlayerAccount::onReLoginRequired.UnsubscribeAll(this);
    engine::Log::RemoveSink(errors_);
}

void AutoplayReport::Update() {
    NoteScreen();
    NoteMatchResult();
}

void AutoplayReport::Say(const std::string& text) const {
    // Without a report function the line is dropped, but the callers still count.
    if (report_) report_(kPrefix + text);
}

void AutoplayReport::NoteScreen() {
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    const GameEngineMenu* current = manager ? manager->CurrentMenu.Get() : nullptr;
    // A moment with no current menu leaves screen_ as it was, so the same screen coming back
    // afterwards is not counted again. Going from A to B and back to A counts three.
    if (!current || current == screen_) return;
    screen_ = current;
    ++screensOpened;
    lastNewScreenAt = Now();
    Say("screen " + current->Owner().Name());
}

// A result screen is said once per opening, as soon as the back end's answer is in.
void AutoplayReport::NoteMatchResult() {
    const MenuManager* manager = MenuManager::Current();
    const MenuMatchResult* result = manager ? manager->MenuMatchResult.Get() : nullptr;
    // Closing the screen clears the flag, which arms the report for the next match.
    if (!result || !result->IsOpen()) {
        resultReported_ = false;
        return;
    }
    // The answer may come some frames after the screen opens; until then the flag stays clear and
    // the next Update looks again.
    if (resultReported_ || !result->finishMatchResult) return;
    resultReported_ = true;
    ++matchesFinished;
    const NormalizedMatchResult& score = result->normalizedMatchResult;
    Say(std::string("match finished, ") + (result->IsWin() ? "won " : "lost ") +
        std::to_string(score.ScoreOwn) + ":" + std::to_string(score.ScoreOpponent) + ", +" +
        std::to_string(result->finishMatchResult->XP) + " XP, +" +
        std::to_string(result->finishMatchResult->CoinsWon) + " coins");
}

void AutoplayReport::ReportSummary() {
    // Seconds to minutes, rounded to the nearest below by adding a half before the cast: 150 s is
    // 2.5 minutes and prints as 3.
    const double minutes = (Now() - startedAt_) / 60;
    const std::optional<std::string> error = FirstError();
    Say("summary: " + std::to_string(static_cast<int>(minutes + 0.5)) + " minutes of game time, " +
        Plural(screensOpened, "screen", "screens") + " opened, " +
        Plural(matchesFinished, "match", "matches") + " finished, " +
        Plural(purchases, "purchase", "purchases") + ", " +
        Plural(sessionsLost, "session lost", "sessions lost") + ", " +
        (error ? "first error: " + *error : std::string("no error")));
}

std::optional<std::string> AutoplayReport::FirstError() const {
    // Before Awake there is no sink yet, which reads as no error.
    return errors_ ? errors_->First() : std::nullopt;
}

}  // namespace courtrover::game
