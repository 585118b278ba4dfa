#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"
#include "match/PresentationViews.h"

namespace courtrover {

class FTUEMask;

// The tutorial steps the player has completed, in the order they were completed: the read-only data
// "Tutorial" and the argument of "TutorialUpdate".
struct TutorialProgress {
    std::vector<std::string> StepsCompleted;
};
ENGINE_RECORD(TutorialProgress, StepsCompleted);

// The player's tutorial progress: the screens ask it which steps are done and tell it when one is; every new
// step is reported and saved on the back end with "TutorialUpdate", and the login delivers the list back.
// It also answers which drills of the tutorial match the title data switches off. Emptied at every account
// reset.
class TutorialManager : public GameEngineSingleton<TutorialManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kGameTutorial = "GameTutorial";

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;
    using TutorStep = TutorialView::TutorStep;

    TutorialProgress tutorial;

    bool DidCompleteStep(const std::string& step) const;
    // False when the step was done already. Local only.
    bool MarkStepComplete(const std::string& step);
    // Marks the step; a new one is reported and saved. A given first-time mask closes at once either way.
    void CompleteStep(const std::string& step, FTUEMask* ftueMaskToDisable = nullptr);
    // Marks every step in order, reports each new one and saves once when any was new.
    void CompleteSteps(const std::vector<std::string>& steps);
    // Sends the whole list with "TutorialUpdate"; its answer changes nothing here.
    void UpdateTutorial();
    // The title data's game settings switch off that drill of the tutorial match by its name ("Dunk").
    bool IsGameplayStepDisabled(TutorStep step) const;
    // The same for a menu hint's step name.
    bool IsStepDisabled(const std::string& step) const;
    std::string GetTutorialSegment() const;
    // The read-only "Tutorial" marks its steps complete; local steps the list lacks stay.
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    void Reset() { tutorial = TutorialProgress{}; }

    void Awake() override;

    // The step's name as the title data and the analytics events spell it.
    static std::string StepName(TutorStep step);
};

}  // namespace courtrover
