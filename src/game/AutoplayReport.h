#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace courtrover::game {

// What automated play does on a whole unattended run, said as it happens: each screen that comes on top,
// each match's result, each purchase, each time the session is lost; at the end a summary with the first
// error the log received. Every line begins "autoplay: " and goes to `report`.
class AutoplayReport : public engine::Component {
public:
    static constexpr const char* kPrefix = "autoplay: ";

    // The object, made once and kept across scene loads.
    static AutoplayReport& Create(std::function<void(const std::string&)> report);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Says the summary of the run so far.
    void ReportSummary();
    // The first error line of the log since the report began, from any thread.
    std::optional<std::string> FirstError() const;

    int screensOpened = 0;
    int matchesFinished = 0;
    int purchases = 0;
    int sessionsLost = 0;
    // The unscaled game time, in seconds, at which the latest new screen came on top.
    double lastNewScreenAt = 0;

private:
    class ErrorWatch;

    void Say(const std::string& text) const;
    void NoteScreen();
    void NoteMatchResult();

    std::function<void(const std::string&)> report_;
    std::shared_ptr<ErrorWatch> errors_;
    const void* screen_ = nullptr;
    bool resultReported_ = false;
    double startedAt_ = 0;
};

}  // namespace courtrover::game
