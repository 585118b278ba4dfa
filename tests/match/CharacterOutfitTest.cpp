// A character's outfit merged onto his model once the kit's textures have loaded.

#include <gtest/gtest.h>

#include <string>

#include "CourtFixture.h"
#include "collection/ClothManager.h"
#include "engine/render/Texture2D.h"
#include "framework/GameEngineAnimatedCharacter.h"

namespace courtrover::testing {
namespace {

using CharacterOutfit = CourtFixture;

// The kit loads over later frames: a model destroyed meanwhile is given nothing and its caller hears
// nothing, while one still there wears the outfit and its caller hears of it once.
TEST_F(CharacterOutfit, ReachesAModelStillThereAndNeverOneDestroyedWhileTheKitLoaded) {
    CreateCharacters();
    Stick& kept = At(0);
    Stick& dropped = At(1);
    const std::shared_ptr<ClothDefinition> shirt =
        ClothManager::Instance()->GetClothDefinition("ClothShirtBlue");
    ASSERT_TRUE(shirt);
    int keptDone = 0, droppedDone = 0;
    kept.player->characterDefinition->GenerateTextureAsyncAndApply(
        *kept.animatedCharacter, shirt.get(), nullptr, nullptr, nullptr, nullptr, [&] { ++keptDone; });
    dropped.player->characterDefinition->GenerateTextureAsyncAndApply(
        *dropped.animatedCharacter, shirt.get(), nullptr, nullptr, nullptr, nullptr, [&] { ++droppedDone; });
    ASSERT_EQ(keptDone, 0) << "the kit has not loaded yet";
    engine::DestroyImmediate(dropped.animatedCharacter->Owner());

    harness.StepFrames(10);
    EXPECT_EQ(keptDone, 1);
    EXPECT_EQ(droppedDone, 0);
    ASSERT_TRUE(kept.animatedCharacter->customTexture);
    EXPECT_EQ(kept.animatedCharacter->customTexture->name,
              kept.player->characterDefinition->itemID + "|ClothShirtBlue|||");
}

}  // namespace
}  // namespace courtrover::testing
