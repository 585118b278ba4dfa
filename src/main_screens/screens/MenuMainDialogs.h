#pragma once

// The dialogs the main menu makes from templates of their own.

namespace courtrover {

namespace layout {
class Node;
}

// Introduces the community challenges the first time they are on: the left button shows them, the right one
// leaves them for later.
inline constexpr const char* kCommunityChallengesIntroductionTemplate =
    "DialogCommunityChallengesIntroduction";
const layout::Node& CommunityChallengesIntroductionLayout();

}  // namespace courtrover
