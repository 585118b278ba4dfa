/*
 * Checks how a character is scaled, coloured and dressed for the kind of person it stands for.
 * Build() puts cards and shirts in place, has the game create the sticks and then their
 * characters, and steps the harness so that outfits can appear; a test then reads transforms,
 * materials or Dress(). Game flags and catalogue changes have to come before Build(), since the
 * outfit is chosen during creation. To change it later, a test destroys the character and creates
 * it anew.
 */
#include <gtest/gtest.h>

#include <string>

#include "CourtFixture.h"
#include "collection/ClothManager.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "match/PresentationViews.h"
#include "match/TeamManager.h"

namespace courtrover::testing {
namespace {

using Type = Stick::CharacterType;

// The slam-dunk game's balance of standard attempts.
class SlamDunkAttempts : public SlamDunkView {
public:
    int32_t attempts = 0;
    int32_t AttemptsSD() const override { return attempts; }
};

class StickOutfit : public CourtFixture {
protected:
    // teamOwn and the referee's shirt sit on the TeamManager singleton and are set before the
    // characters are created, so that creation finds them.
    void Build() {
        own = MakeTeam(0);
        opponent = MakeTeam(5);
        TeamManager::Instance()->teamOwn = MakeTeam(10);
        TeamManager::Instance()->refereeClothDefinitionShirt =
            ClothManager::Instance()->GetClothDefinition("ClothShirtReferee");
        game().CreateStickmen(own.get(), opponent.get());
        game().CreateAnimatedCharacters(own.get(), opponent.get());
        // An outfit is applied only once its textures have loaded, so reading customTexture
        // without this step could find it still null.
        harness.Step();
    }
    // The singleton outlives the fixture, so a team left here would still be set when the next
    // test starts.
    void TearDown() override { TeamManager::Instance()->teamOwn.reset(); }

    // The name of the outfit texture a character was dressed in, empty when undressed.
    static std::string Dress(const Stick& stick) {
        const auto& texture = stick.animatedCharacter->customTexture;
        return texture ? texture->name : std::string();
    }
};

TEST_F(StickOutfit, TheBodyFollowsTheCardsHeightAndTheHeadKeepsItsSize) {
    Build();
    struct Case {
        double height;
        float scale;
    };
    // The vertical scale is the card's height times 1.2: 2.1 gives 2.52 and 1.9 gives 2.28. The
    // width stays at 2.52, so only the second case tells the two axes apart.
    for (const Case& c : {Case{2.1, 2.52f}, Case{1.9, 2.28f}}) {
        Stick& stick = At(0);
        const CharacterDefinition& built = *stick.player->characterDefinition;
        // The height is changed on a copy, because the definition is held by shared pointer and
        // its other holders would see the new value.
        auto definition = std::make_shared<CharacterDefinition>();
        definition->itemID = built.itemID;
        definition->characterConfiguration = built.characterConfiguration;
        definition->animatedCharacterAddressable = built.animatedCharacterAddressable;
        definition->characterConfiguration.Height = c.height;
        stick.player->characterDefinition = definition;
        engine::DestroyImmediate(stick.animatedCharacter->Owner());
        stick.GetTransform().SetLocalScale(engine::Vector3::One());  // as a fresh character stands
        stick.CreateAnimatedCharacter(Type::Player, nullptr);
        harness.Step();
        const engine::Vector3 scale = stick.GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, 2.52f);
        EXPECT_NEAR(scale.y, c.scale, 1e-5f) << c.height;
        // An even 2.52 in world space means the head's own scale undoes the body's flattening: for
        // height 1.9 by 2.52 / 2.28, about 1.105 upwards.
        const engine::Vector3 head = stick.animatedCharacter->boneHead->LossyScale();
        EXPECT_NEAR(head.x, 2.52f, 1e-4f);
        EXPECT_NEAR(head.y, 2.52f, 1e-4f) << c.height;
        EXPECT_NEAR(head.z, 2.52f, 1e-4f);
        EXPECT_NEAR(stick.visualParts->LossyScale().x, 1, 1e-5f) << "the floor markers keep their own size";
    }
}

TEST_F(StickOutfit, EachKindIsDressedInItsOwnKit) {
    Build();
    EXPECT_EQ(Dress(At(0)), "CharacterPlayer01|ClothShirtRed|||") << "the team's kit";
    EXPECT_EQ(Dress(*game().referee), "CharacterReferee01|ClothShirtReferee|||");
    EXPECT_EQ(Dress(*game().mascots[0]), "") << "mascots are not dressed";
    const Stick& cheerleader = *game().cheerleaders[0];
    EXPECT_EQ(Dress(cheerleader), "");
    const auto material = cheerleader.animatedCharacter->meshRenderer->SharedMaterial();
    EXPECT_EQ(material->GetColor("OverlayColor"), (engine::Color{0.85f, 0.1f, 0.1f, 1}))
        << "the user's team's shirt colours the cheerleaders";
    EXPECT_EQ(material->GetColor("DetailsColor"), engine::Color::White());
    const float width = cheerleader.GetTransform().LocalScale().x;
    EXPECT_GE(width, 2.2f);
    EXPECT_LE(width, 2.45f);
    EXPECT_TRUE(At(0).transformRightHandFingers);
    EXPECT_EQ(At(0).dunkBallPivot->Owner().Name(), "BallPivot");
    for (const auto& part : At(0).ragdoll2AnimParts)
        EXPECT_TRUE(part);
}

TEST_F(StickOutfit, TutorialPlayersComeFromTheTutorialCatalogueBySideAndIndex) {
    game().isTutor = true;
    Build();
    struct Case {
        int index;
        const char* definition;
    };
    for (const Case& c : {Case{1, "CharacterTutorial01"}, Case{2, "CharacterTutorial02"},
                          Case{3, "CharacterTutorial01"}, Case{6, "CharacterTutorial03"}}) {
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // prefix test; the clothes named after it are left open.
        EXPECT_EQ(Dress(At(c.index)).rfind(c.definition, 0), 0u) << c.index << " " << Dress(At(c.index));
        EXPECT_EQ(At(c.index).characterType, Type::TutorPlayer);
    }
}

TEST_F(StickOutfit, TheSlamDunkerWearsGoldOnceNoStandardAttemptIsLeft) {
    auto& attempts = engine::SceneObject::Create("SlamDunk").AddComponent<SlamDunkAttempts>();
    game().slamDunk = &attempts;
    game().isSlamDunk = true;
    attempts.attempts = 2;
    Build();
    EXPECT_NE(Dress(At(0)).find("|ClothShirtSlamDunker|ClothShortSlamDunker|ClothShoesSlamDunker|"),
              std::string::npos);
    EXPECT_EQ(At(0).GetCharacterHeight(), 2.52f) << "whatever his card";
    EXPECT_EQ(At(0).team(), TeamManager::Instance()->teamOwn.get());
    // The shirt was picked when the character was created, so the lower count shows only on a new
    // one.
    attempts.attempts = 0;
    engine::DestroyImmediate(At(0).animatedCharacter->Owner());
    At(0).CreateAnimatedCharacter(Type::SlamDunker, nullptr);
    // The kit is dressed once its textures have loaded.
    EXPECT_TRUE(harness.StepUntil(
        [&] { return Dress(At(0)).find("|ClothShirtSlamDunkerGolden|") != std::string::npos; }, 30))
        << Dress(At(0));
}

TEST_F(StickOutfit, InMascotModeTheOpponentsAreMascotsByIndexWrappingRoundTheCatalogue) {
    // Each mascot's model under a name of its own.
    std::vector<std::string> names;
    for (const auto& cloth : ClothManager::Instance()->clothDefinitions) {
        auto* mascot = dynamic_cast<ClothMascotDefinition*>(cloth.get());
        if (!mascot) continue;
        names.push_back(mascot->itemID);
        // The mascots share the synthetic rig's build function, but each gets a template named
        // after its own item ID, so the spawned object's name tells which mascot was chosen.
        const engine::Template* rig =
            engine::Templates::Find(GameEngineAnimatedCharacter::kSyntheticRigTemplate);
        mascot->animatedCharacterAddressable.templateAnimatedCharacter =
            std::make_shared<engine::Template>(engine::Template{mascot->itemID, rig->build});
    }
    ASSERT_EQ(names.size(), 3u);
    court.global->easterEggMascotMode = true;
    Build();
    // The catalogue is looked up by the stick's index modulo 3, not by its place in the team: 5
    // gives names[2], 6 gives names[0], 7 gives names[1], then 8 and 9 repeat 2 and 0.
    for (int index = 5; index < 10; ++index) {
        const Stick& stick = At(index);
        EXPECT_EQ(stick.animatedCharacter->Owner().Name(), names[static_cast<size_t>(index) % 3] + "(Clone)")
            << index;
        EXPECT_EQ(Dress(stick), "") << "not dressed";
        EXPECT_EQ(stick.player->characterDefinition,
                  opponent->players[static_cast<size_t>(index - 5)]->characterDefinition)
            << "they keep their cards";
    }
    EXPECT_EQ(Dress(At(0)), "CharacterPlayer01|ClothShirtRed|||") << "the user's team is dressed as ever";
}

}  // namespace
}  // namespace courtrover::testing
