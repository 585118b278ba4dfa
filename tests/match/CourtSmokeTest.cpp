#include "CourtFixture.h"
#include "engine/anim/Animator.h"

namespace courtrover::testing {
namespace {

using Court = CourtFixture;

TEST_F(Court, EveryCharacterGetsItsModel) {
    CreateCharacters();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(At(i).animatedCharacter) << i;
    EXPECT_TRUE(game().referee->animatedCharacter);
    harness.StepFrames(120);
    EXPECT_TRUE(At(0).animator->IsInitialized());
}

}  // namespace
}  // namespace courtrover::testing
