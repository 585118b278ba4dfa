// The level-up popup in the menu scene, pressed through the interface's event system on the engine clock: the
// music dips while it is open; the star lands with the new rank half a second in and the effects play their
// sprite sheets from then on; collect opens the rank-up packs up to the rank reached when the redemption is
// limited (all of them otherwise) in the pack opening, or closes the popup and brings the music back when no
// pack waits.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchMenusFixture.h"
#include "competition/RankManager.h"
#include "competition/screens/PopUpLevelUp.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "shop/ShopManager.h"
#include "shop/screens/PopupPackOpen.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PopUpLevelUp;
using courtrover::RankEvaluation;
using courtrover::RankManager;
using courtrover::RankUpCardPack;

class LevelUpPopup : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        audio = courtrover::GameEngineAudio::Instance();
        popup = manager->PopupLevelUp.Get();
        ASSERT_TRUE(popup) << "the menu scene builds the popup";
        RankManager::Instance()->Reset();
    }
    // Rank-up packs of those ranks, each paying coins so that the pack opening has something to show.
    static void Hold(const std::vector<int32_t>& ranks) {
        auto& packs = RankManager::Instance()->userRankConfiguration.CardPacks;
        for (int32_t rank : ranks) {
            RankUpCardPack pack;
            pack.UID = "rank-" + std::to_string(rank);
            pack.Type = "RankUpCardPack";
            pack.PlayerRank = rank;
            pack.Content = engine::FromJson<std::vector<courtrover::CardPackContent>>(
                engine::Json::parse(R"([{"Type":"Currency","Currency":"CN","Amount":300}])"));
            packs.push_back(pack);
        }
    }
    void Show(RankEvaluation evaluation, bool limit) {
        closed = 0;
        manager->ShowPopupRankUp(evaluation, limit, [this] { ++closed; });
        ASSERT_TRUE(
            harness.StepUntil([this] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    void Collect() {
        ASSERT_TRUE(engine::EventSystem::Click(popup->buttonCollect->Owner()));
        harness.StepFrames(2);
    }
    void CollectWithPacksOf3And7(bool limit) {
        Hold({3, 7});
        ASSERT_NO_FATAL_FAILURE(Show({4, 5, true}, limit));
        ASSERT_NO_FATAL_FAILURE(Collect());
        ASSERT_TRUE(harness.StepUntil([this] { return manager->PopupPackOpen->IsOpen(); }));
        ASSERT_TRUE(harness.StepUntil([this] { return closed == 1; }))
            << "the popup makes way for the pack opening";
        EXPECT_FALSE(popup->IsOpen());
    }
    std::vector<std::string> Opening() const {
        std::vector<std::string> uids;
        for (const auto& pack : manager->PopupPackOpen->cardPacks)
            uids.push_back(pack->UID);
        return uids;
    }
    // The volume the music fades to, as a share of the player's music volume.
    float MusicTarget() const {
        return audio->audioBackgroundPrimary.audioFadeTarget / static_cast<float>(audio->volumeMusic());
    }

    courtrover::GameEngineAudio* audio = nullptr;
    PopUpLevelUp* popup = nullptr;
    int closed = 0;
};

TEST_F(LevelUpPopup, TheStarLandsWithTheNewRankHalfASecondIn) {
    courtrover::ShopManager::Instance()->onShopUpdateRequests.clear();
    engine::AudioSystem::Current().PlayLog().Clear();
    manager->ShowPopupRankUp(RankEvaluation{4, 5, true}, false, {});
    // The frame of the opening, which the intro counts from.
    ASSERT_TRUE(harness.StepUntil([this] {
        return popup->menuState == GameEngineMenu::MenuState::Open ||
               popup->menuState == GameEngineMenu::MenuState::Opened;
    }));
    const float openedAt = engine::Time::ScaledTime();
    EXPECT_EQ(FramesHeard(popup->audioClipLevelUp), std::vector<int>{engine::Time::FrameCount()})
        << "the level-up sound plays once, as the popup opens";
    EXPECT_EQ(courtrover::ShopManager::Instance()->onShopUpdateRequests.size(), 1u)
        << "offers follow the new rank with the next shop update";
    const auto advanceTo = [&](float seconds) {
        harness.Advance(seconds - (engine::Time::ScaledTime() - openedAt));
    };
    advanceTo(PopUpLevelUp::kStarImpactSeconds - 0.05f);
    EXPECT_NE(popup->effects->labelRank->GetText(), "5") << "before the star lands";
    advanceTo(PopUpLevelUp::kStarImpactSeconds + 0.05f);
    EXPECT_EQ(popup->effects->labelRank->GetText(), "5");
    EXPECT_TRUE(popup->effects->hueUp) << "the impact boosts the background's hue, which then fades";
    advanceTo(PopUpLevelUp::kStarImpactSeconds + 1.0f);
    EXPECT_FALSE(popup->effects->hueUp);
    EXPECT_FLOAT_EQ(popup->effects->hsvBright, popup->effects->impactColorScheme.initialHueBright);
    EXPECT_EQ(FramesHeard(popup->audioClipLevelUp).size(), 1u) << "and not again";
}

TEST_F(LevelUpPopup, TheMusicDipsWhileItIsOpenAndCollectingNothingClosesItAndBringsItBack) {
    Show({1, 2, true}, true);
    EXPECT_FLOAT_EQ(MusicTarget(), PopUpLevelUp::kMusicVolumeWhileOpen);
    ASSERT_NO_FATAL_FAILURE(Collect());
    ASSERT_TRUE(harness.StepUntil([this] { return closed == 1; }));
    EXPECT_FLOAT_EQ(MusicTarget(), 1.0f);
    EXPECT_FALSE(manager->PopupPackOpen->IsOpen());
}

// Packs of ranks 3 and 7 wait; the popup celebrates rank 5.
TEST_F(LevelUpPopup, LimitedToTheRankReachedCollectOpensOnlyThePacksUpToIt) {
    ASSERT_NO_FATAL_FAILURE(CollectWithPacksOf3And7(true));
    EXPECT_EQ(Opening(), (std::vector<std::string>{"rank-3"}));
}

TEST_F(LevelUpPopup, UnlimitedCollectOpensEveryWaitingPack) {
    ASSERT_NO_FATAL_FAILURE(CollectWithPacksOf3And7(false));
    EXPECT_EQ(Opening(), (std::vector<std::string>{"rank-3", "rank-7"}));
}

TEST_F(LevelUpPopup, AFrameBeyondTheAtlasLeavesTheLastOneShown) {
    auto* effects = popup->effects.Get();
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    for (int frame = 0; frame < 3; ++frame) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::string(courtrover::PopupLevelUpEffects::kLightningSprite) + std::to_string(frame);
        atlas->Add(sprite);
    }
    effects->lightningAtlas = atlas;
    Show({1, 2, true}, false);
    const auto shown = [effects] {
        const auto& sprite = effects->imageLightning->GetSprite();
        // The image holds a copy of the atlas's sprite.
        return sprite ? sprite->name.substr(0, sprite->name.find("(Clone)")) : std::string("none");
    };
    effects->lightningAnimationIndex = 2;
    effects->Update();
    EXPECT_EQ(shown(), "Export_fx_light_vs_2");
    EXPECT_TRUE(effects->imageLightning->Enabled());
    effects->lightningAnimationIndex = 9;
    effects->Update();
    EXPECT_EQ(shown(), "Export_fx_light_vs_2");
    EXPECT_EQ(effects->prevLightningAnimationIndex, 2);
}

TEST_F(LevelUpPopup, ASecondShowingDrawsNoFrameOfTheFirstBeforeTheStarLands) {
    auto* effects = popup->effects.Get();
    const auto sheet = [](const char* name) {
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        for (int frame = 0; frame < 100; ++frame) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name + std::to_string(frame);
            atlas->Add(sprite);
        }
        return atlas;
    };
    effects->medalShineAtlas = sheet(courtrover::PopupLevelUpEffects::kMedalShineSprite);
    effects->lightningAtlas = sheet(courtrover::PopupLevelUpEffects::kLightningSprite);
    const auto drawn = [](const engine::Image* image) { return image->Enabled() && image->GetSprite(); };

    // The first showing plays both sheets a second past the impact, within the sheets, then closes.
    ASSERT_NO_FATAL_FAILURE(Show({1, 2, true}, false));
    harness.Advance(1.5f);
    ASSERT_TRUE(drawn(effects->imageStarShine.Get()) && drawn(effects->imageLightning.Get()));
    ASSERT_NO_FATAL_FAILURE(Collect());
    ASSERT_TRUE(harness.StepUntil([this] { return closed == 1; }));

    // Frame by frame until the star lands again, neither sheet draws anything.
    manager->ShowPopupRankUp(RankEvaluation{2, 3, true}, false, {});
    ASSERT_TRUE(harness.StepUntil([this] {
        return popup->menuState == GameEngineMenu::MenuState::Open ||
               popup->menuState == GameEngineMenu::MenuState::Opened;
    }));
    const float openedAt = engine::Time::ScaledTime();
    int frames = 0;
    while (engine::Time::ScaledTime() - openedAt < PopUpLevelUp::kStarImpactSeconds - 0.05f) {
        SCOPED_TRACE(testing::Message() << "at " << engine::Time::ScaledTime() - openedAt << " s");
        EXPECT_FALSE(drawn(effects->imageStarShine.Get()));
        ASSERT_FALSE(drawn(effects->imageLightning.Get()));
        harness.StepFrames(1);
        ++frames;
    }
    EXPECT_GT(frames, 10);
    harness.Advance(0.5f);
    EXPECT_TRUE(drawn(effects->imageStarShine.Get()) && drawn(effects->imageLightning.Get()))
        << "after the impact the sheets play again";
}

}  // namespace
