/*
 * Checks that the dunk, character and cloth catalogues are read completely from the build's data,
 * and that faulty data is logged without stopping the load. The first tests use the court fixture
 * and look entries up through a stick and the manager instances. The last one does without the
 * fixture: it writes its own broken files and points the resource directory at them before the
 * templates are registered. It then has to put the old directory back, because that setting is
 * shared by the whole program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "CourtFixture.h"
#include "collection/ClothManager.h"
#include "kit/LogCapture.h"

namespace courtrover::testing {
namespace {

using Catalogue = CourtFixture;

TEST_F(Catalogue, EveryDunkAnimationHasItsDefinition) {
    engine::SceneObject& object = engine::Instantiate(*engine::Templates::Find("Stick"));
    const Stick& stick = *object.GetComponent<Stick>();
    // Entry 0 is left out, so it need not have a definition; any dunk added after it must get one.
    for (size_t i = 1; i < stick.dunkAnims.size(); ++i) {
        const auto definition = stick.GetDunkDefinition(stick.dunkAnims[i]);
        ASSERT_TRUE(definition) << Stick::AnimationStateName(stick.dunkAnims[i]);
        // The item's ID is the animation state's name with Cloth in front, so renaming only one of
        // the two breaks the match.
        EXPECT_EQ(definition->itemID, "Cloth" + std::string(Stick::AnimationStateName(stick.dunkAnims[i])));
    }
    const auto hang = stick.GetDunkDefinition(Stick::AnimationState::DunkHangOneArm);
    EXPECT_EQ(hang->hangTime, 1.0f);
    EXPECT_EQ(hang->hangHand, Stick::Hands::Right);
    EXPECT_EQ(stick.GetDunkDefinition(Stick::AnimationState::DunkThreeSixty)->jumpRotate, 360);
}

TEST_F(Catalogue, TheCharacterListsAndKitsComeFromTheBuildData) {
    const CharacterManager& characters = *CharacterManager::Instance();
    EXPECT_EQ(characters.characterDefinitions.size(), 20u);
    EXPECT_EQ(characters.tutorialPlayerDefinitions.size(), 3u);
    EXPECT_FALSE(characters.refereeDefinitions.empty());
    EXPECT_FALSE(characters.slamDunkerDefinitions.empty());
    const CharacterDefinition& first = *characters.characterDefinitions.front();
    EXPECT_EQ(first.characterConfiguration.UpgradeLevelsMax(), 5);
    EXPECT_TRUE(first.animatedCharacterAddressable.templateAnimatedCharacter) << "its model loaded";
    EXPECT_TRUE(first.IsRole(first.characterConfiguration.RoleDefault));
    EXPECT_FALSE(first.IsRole(PlayerRole::Bench));
    // The character has five upgrade levels, so there is nothing after level 4. A level of -1 is
    // likewise answered with null, which callers have to check for.
    EXPECT_EQ(first.GetNextUpgradeDefinition(4), nullptr);
    EXPECT_EQ(first.GetCurrentUpgradeDefinition(-1), nullptr);

    const ClothManager& cloths = *ClothManager::Instance();
    ASSERT_EQ(cloths.clothSlamDunkerShirt.size(), 2u);
    EXPECT_EQ(cloths.clothSlamDunkerShirt[1]->itemID, "ClothShirtSlamDunkerGolden");
    // The catalogue hands out the general cloth type. The cast shows that the entry was built as a
    // shirt, with the fields only shirts have.
    const auto* shirt =
        dynamic_cast<const ClothShirtDefinition*>(cloths.GetClothDefinition("ClothShirtBlue").get());
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->cheerLeadersColors.size(), 2u);
    EXPECT_NE(dynamic_cast<const ClothBallDefinition*>(cloths.GetClothDefinition("ClothBallStreet").get()),
              nullptr);
}

TEST(BrokenCatalogue, ProblemsAreLoggedAndTheListsStayAsTheyWere) {
    // The process ID in the name keeps test runs at the same time from writing into or deleting
    // each other's folder.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("courtrover-broken-catalogue-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "resources");
    // A number stands where a list belongs: the problem is logged and the character list stays
    // empty.
    std::ofstream(folder / "resources" / "CharacterManager.json") << R"({"characterDefinitions": 7})";
    // Two faults in one file: a hang time given as text, and a shirt list naming an item the
    // catalogue does not contain.
    std::ofstream(folder / "resources" / "ClothManager.json")
        << R"({"clothDefinitions": [{"type": "Dunk", "itemID": "ClothDunkOdd", "hangTime": "long"}],
              "clothSlamDunkerShirt": ["NoSuchShirt"]})";
    const auto data = engine::Resources::DataDirectory();
    engine::Resources::SetDataDirectory(folder);
    {
        // The inner block ends the harness before the old directory returns and the folder is
        // deleted, so nothing is still running on the broken data by then.
        testkit::EngineHarness harness;
        testkit::LogCapture log;
        // Must follow the change of directory, or the managers would be filled from the build's
        // real data.
        RegisterCollectionTemplates();
        EXPECT_TRUE(CharacterManager::Instance()->characterDefinitions.empty());
        EXPECT_TRUE(log.Contains("CharacterManager: "));
        const ClothManager& cloths = *ClothManager::Instance();
        // The item with the unreadable field is kept; only that field falls back, here to 0.
        ASSERT_EQ(cloths.clothDefinitions.size(), 1u);
        EXPECT_EQ(dynamic_cast<const ClothDunkDefinition&>(*cloths.clothDefinitions[0]).hangTime, 0)
            << "a value that cannot be read keeps its default";
        EXPECT_TRUE(log.Contains("ClothManager: no cloth item \"NoSuchShirt\" in the catalogue"));
        // The unknown name keeps its place in the list as a null entry, so code that walks this
        // list has to expect null.
        EXPECT_EQ(cloths.clothSlamDunkerShirt.front(), nullptr);
    }
    engine::Resources::SetDataDirectory(data);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace courtrover::testing
