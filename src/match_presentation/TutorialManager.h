#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The tutorial steps the player has completed, in the order they were completed: the read-only data
// "Tutorial".
struct TutorialProgress {
    std::vector<std::string> StepsCompleted;
};
ENGINE_RECORD(TutorialProgress, StepsCompleted);

// The player's tutorial progress as the login delivers it; the screens ask it which steps are done. Emptied
// at every account reset.
class TutorialManager : public GameEngineSingleton<TutorialManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kGameTutorial = "GameTutorial";

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    TutorialProgress tutorial;

    bool DidCompleteStep(const std::string& step) const;
    // False when the step was done already.
    bool MarkStepComplete(const std::string& step);
    // The read-only "Tutorial" marks its steps complete; local steps the list lacks stay.
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    void Reset() { tutorial = TutorialProgress{}; }

    void Awake() override;
};

}  // namespace courtrover
