#pragma once

#include "match/PresentationViews.h"

namespace courtrover {

// The scripted tutorial match: the step it is at.
class Tutorial : public TutorialView {
public:
    TutorStep currentStep = TutorStep::None;

    TutorStep CurrentStepEnum() const override { return currentStep; }
};

}  // namespace courtrover
