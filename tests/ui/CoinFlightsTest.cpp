/*
 * Flies coins frame by frame and checks when they leave, where they are and when they are
 * reported. In most tests a CoinSpawner copies a coin template under itself, each SpawnCoin then
 * moves on its own, and a listener records releases and arrivals for the assertions. The harness
 * clock drives the flights, so results depend on how many frames are stepped between a call and a
 * check. The last test covers CoinMover, which instead reuses a pool of coins between two
 * rectangles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/GameEngineAudio.h"
#include "ui/CoinMover.h"
#include "ui/CoinSpawner.h"
#include "ui/LayoutBuilder.h"
#include "ui/SpawnCoin.h"

namespace uitest {
namespace {

using courtrover::CoinSpawner;
using courtrover::SpawnCoin;
using engine::Vector3;

constexpr float kFrame = testkit::EngineHarness::kFrame;

// Hears a run's coins: when each was released and when it was reported arrived, and where it was then.
class CoinListener : public engine::Component, public courtrover::ISpawnCoinDelegate {
public:
    // Holds copies, because a coin destroys itself on landing and could not be asked afterwards.
    struct Heard {
        int spawnIndex;
        float time;
        Vector3 position;
    };
    std::vector<Heard> spawned;
    std::vector<Heard> arrived;

    void OnCoinSpawned(SpawnCoin& coin) override { spawned.push_back(Of(coin)); }
    void OnCoinArrived(SpawnCoin& coin) override { arrived.push_back(Of(coin)); }

private:
    static Heard Of(SpawnCoin& coin) {
        return {coin.spawnIndex, engine::Time::TimeSinceLevelLoad(), coin.GetTransform().Position()};
    }
};

// A spawner whose coins are images with a four-frame spin atlas.
class CoinFlights : public WidgetFixture {
protected:
    void SetUp() override {
        atlas = std::make_shared<engine::SpriteAtlas>();
        for (int i = 0; i < 4; ++i) {
            auto frame = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
            frame->name = "Animation_" + std::to_string(i);
            atlas->Add(frame);
        }
        // The atlas is captured by a copy of the shared pointer, so the registered builder keeps
        // it alive by itself and does not reach into a fixture that ends with its test.
        engine::Templates::Register("TestSpawnCoin", [atlas = atlas](engine::SceneObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& image = root.AddComponent<engine::Image>();
            auto& coin = root.AddComponent<SpawnCoin>();
            coin.coinImage = &image;
            coin.coinAtlas = atlas;
        });
        spawner = &TopLeftRect(canvas, "Spawner", {0, 0, 10, 10}).Owner().AddComponent<CoinSpawner>();
        spawner->templateSpawnCoin = engine::Templates::Find("TestSpawnCoin");
        listener = &engine::SceneObject::Create("Screen").AddComponent<CoinListener>();
    }

    // Reads the spawner's children afresh, so a landed coin is gone from the result once its
    // destruction has taken effect. Coins come in the order of release, which lets back() stand
    // for the newest.
    std::vector<SpawnCoin*> Coins() const {
        std::vector<SpawnCoin*> coins;
        for (engine::Transform* child : spawner->GetTransform().Children())
            coins.push_back(child->Owner().GetComponent<SpawnCoin>());
        return coins;
    }

    std::shared_ptr<engine::SpriteAtlas> atlas;
    CoinSpawner* spawner = nullptr;
    CoinListener* listener = nullptr;
    const Vector3 start{100, 100, 0};
    const Vector3 middle{600, 800, 0};
    const Vector3 end{1200, 200, 0};
};

TEST_F(CoinFlights, TenCoinsLeaveAtASteadyRandomRhythmAndTheLastIsMarked) {
    // A flight of 30 s keeps every coin in the air for the whole test, so the children can be
    // counted. Nine waits of at most 0.15 s plus a frame come to about 1.5 s, within the 2 s
    // advanced.
    spawner->Spawn(10, start, middle, end, 30, listener, -1, 0);
    harness.Advance(2);
    ASSERT_EQ(listener->spawned.size(), 10u);
    for (size_t i = 0; i < listener->spawned.size(); ++i) {
        EXPECT_EQ(listener->spawned[i].spawnIndex, static_cast<int>(i));
        if (i == 0) continue;
        const float gap = listener->spawned[i].time - listener->spawned[i - 1].time;
        // A new wait of 0.125 to 0.15 s starts at each release and ends at the first frame past it.
        EXPECT_GE(gap, 0.125f) << "coin " << i;
        EXPECT_LE(gap, 0.15f + kFrame + 1e-4f) << "coin " << i;
    }
    const std::vector<SpawnCoin*> coins = Coins();
    ASSERT_EQ(coins.size(), 10u);
    for (SpawnCoin* coin : coins) {
        EXPECT_EQ(coin->isLast, coin->spawnIndex == 9);
        EXPECT_EQ(coin->coinSpawner.Get(), spawner);
    }
    EXPECT_EQ(spawner->coinsToSpawn, 0);

    // Without a listener the run goes the same way, and a new run starts its indices again.
    spawner->Spawn(3, start, middle, end, 30, nullptr, -1, 0);
    harness.Advance(1);
    // The first ten still fly, so the three new ones make 13.
    EXPECT_EQ(Coins().size(), 13u);
    EXPECT_EQ(Coins().back()->spawnIndex, 2);
    EXPECT_TRUE(Coins().back()->isLast);
    EXPECT_EQ(listener->spawned.size(), 10u);
}

// The game's coin template places its copy where its layout says; a released coin still shows at the
// start of its flight from its first frame.
TEST_F(CoinFlights, ACoinOfTheGamesTemplateShowsAtItsStartBeforeItsFirstUpdate) {
    courtrover::LayoutBuilder::RegisterTemplate(SpawnCoin::kTemplate, &SpawnCoin::Layout);
    spawner->templateSpawnCoin = engine::Templates::Find(SpawnCoin::kTemplate);
    spawner->Spawn(1, start, middle, end, 1, listener, -1, 0);
    // The spawner's own frame releases the coin; the coin has not moved itself yet.
    spawner->Update();
    ASSERT_EQ(Coins().size(), 1u);
    ASSERT_FALSE(Coins()[0]->lifeTime > 0);
    const Vector3 at = Coins()[0]->GetTransform().Position();
    EXPECT_EQ((engine::Vector2{at.x, at.y}), (engine::Vector2{start.x, start.y}));
    ASSERT_TRUE(Coins()[0]->coinImage);
    EXPECT_FALSE(Coins()[0]->coinImage->RaycastTarget()) << "a coin takes no taps from what it flies over";
}

TEST_F(CoinFlights, ACoinFollowsItsEasedPathThroughTheSpreadMidpointAndLandsOnTheEnd) {
    spawner->Spawn(1, start, middle, end, 1, listener, -1, 0);
    harness.Step();
    ASSERT_EQ(Coins().size(), 1u);
    SpawnCoin& coin = *Coins()[0];
    // The middle key sits within 50 of the midpoint at 0.3 of the path time, with the mean of its two
    // segments' slopes; both ends are flat.
    const engine::Keyframe mid = coin.animationCurvePositionX[1];
    EXPECT_FLOAT_EQ(mid.time, 0.3f);
    EXPECT_NEAR(mid.value, middle.x, 50);
    // With the midpoint at exactly 600 the slopes are 500 / 0.3 = 1667 and 600 / 0.7 = 857, and
    // the key's tangent is their mean, about 1262. Equal tangents on both sides keep the speed
    // from jumping there.
    EXPECT_FLOAT_EQ(mid.inTangent, ((mid.value - start.x) / 0.3f + (end.x - mid.value) / 0.7f) / 2);
    EXPECT_FLOAT_EQ(mid.outTangent, mid.inTangent);
    EXPECT_EQ(coin.animationCurvePositionY[0].outTangent, 0);
    EXPECT_EQ(coin.animationCurvePositionY[2].inTangent, 0);

    // It shoots out at 1.75 eased seconds a second, falls to 0.1 at the midpoint, then speeds up to 2.5.
    harness.Step();
    EXPECT_FLOAT_EQ(coin.lifeTime, kFrame);
    EXPECT_FLOAT_EQ(coin.easedLifeTime, kFrame * 1.75f);
    EXPECT_EQ(coin.GetTransform().Position(), start) << "placed before the clock moves";
    harness.StepUntil([&] { return coin.easedLifeTime >= 0.3f; });
    const float atMiddle = coin.lifeTime;
    EXPECT_GT(atMiddle, 0.3f) << "the midpoint is reached slower than the path time";

    // The cap of 600 steps is 10 s at 60 steps a second, so a coin that never lands fails the test
    // instead of hanging it.
    ASSERT_TRUE(harness.StepUntil([&] { return !listener->arrived.empty(); }, 600));
    EXPECT_EQ(listener->arrived[0].position, end);
    // One more frame lets the destruction take effect before the children are counted.
    harness.Step();
    EXPECT_TRUE(Coins().empty()) << "it destroys itself on landing";
    EXPECT_EQ(listener->arrived.size(), 1u);
}

TEST_F(CoinFlights, ArrivalIsReportedOnceEarlyAtTheReportTimeOrElseOnLanding) {
    // The report time of 2 s falls inside the 3 s flight, so the report and the landing are apart.
    spawner->Spawn(1, start, middle, end, 3, listener, 2, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return !listener->arrived.empty(); }, 600));
    const float released = listener->spawned.at(0).time;
    EXPECT_GE(listener->arrived[0].time - released, 2);
    // Allows two frames for the steps at which release and report are noticed, and a little for
    // rounding.
    EXPECT_LE(listener->arrived[0].time - released, 2 + 2 * kFrame + 1e-3f);
    EXPECT_FALSE(Coins().empty()) << "still flying";
    harness.StepUntil([&] { return Coins().empty(); }, 600);
    EXPECT_EQ(listener->arrived.size(), 1u) << "not again on landing";

    listener->arrived.clear();
    spawner->Spawn(1, start, middle, end, 0.5f, listener, 0, 0);
    // Coins() is empty before the release too, so the arrival must be awaited as well.
    harness.StepUntil([&] { return Coins().empty() && !listener->arrived.empty(); }, 600);
    EXPECT_EQ(listener->arrived.size(), 1u);
    EXPECT_EQ(listener->arrived[0].position, end) << "a report time of 0 reports only on landing";
}

TEST_F(CoinFlights, FadedCoinsFlyOnInvisibleAndCountAsActiveUntilTheyLand) {
    spawner->Spawn(5, start, middle, end, 1, listener, -1, 0);
    // With waits of at most 0.15 s plus a frame, 0.2 s is enough for a second release but too
    // short for all five, so the fade cuts into a running release.
    harness.Advance(0.2f);
    const size_t released = Coins().size();
    ASSERT_GE(released, 2u);
    spawner->FadeOutCoins(4);
    // Long enough for the fade to end, and for at least one more release if the run had gone on.
    harness.Advance(0.3f);
    EXPECT_EQ(Coins().size(), released) << "releasing stopped";
    for (SpawnCoin* coin : Coins()) {
        EXPECT_EQ(coin->coinImage->GetColor().a, 0);
        EXPECT_TRUE(coin->doPositioning);
    }
    EXPECT_TRUE(spawner->HasActiveCoins());
    // Waits for as many arrivals as were released, not for five: faded coins report their landing
    // like others, and the rest never left.
    harness.StepUntil([&] { return listener->arrived.size() == released; }, 600);
    harness.Step();
    EXPECT_FALSE(spawner->HasActiveCoins());
}

TEST_F(CoinFlights, CoinsSpinThroughTheAtlasUnlessAStillPictureReplacesIt) {
    spawner->Spawn(1, start, middle, end, 5, listener, -1, 0);
    harness.StepFrames(2);
    SpawnCoin& spinning = *Coins()[0];
    std::vector<std::string> shown;
    for (int i = 0; i < 12; ++i) {
        // The coin shows copies that the atlas hands out, hence the (Clone) after the names given
        // in SetUp.
        const std::string name = spinning.coinImage->GetSprite()->name;
        // Notes a name only when it changes, so the list holds the order of the pictures and not
        // how long each stood.
        if (shown.empty() || shown.back() != name) shown.push_back(name);
        harness.Step();
    }
    // 30 frames a second at 60 steps a second: a frame every other step, round the four of the atlas.
    EXPECT_THAT(shown,
                testing::ElementsAre("Animation_0(Clone)", "Animation_1(Clone)", "Animation_2(Clone)",
                                     "Animation_3(Clone)", "Animation_0(Clone)", "Animation_1(Clone)"));

    auto still = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    spawner->ReplaceImage(still, {30, 40, 0}, {2, 2, 1}, engine::Quaternion::Euler(0, 0, 45));
    spawner->Spawn(1, start, middle, end, 5, listener, -1, 0);
    harness.StepFrames(10);
    SpawnCoin& replaced = *Coins().back();
    EXPECT_FALSE(replaced.animate);
    EXPECT_EQ(replaced.coinAnimationIndex, -1);
    EXPECT_EQ(replaced.coinImage->GetSprite(), still);
    EXPECT_EQ(replaced.coinImage->GetRectTransform()->SizeDelta(), (engine::Vector2{30, 40}));
    EXPECT_EQ(replaced.GetTransform().LocalScale(), (Vector3{2, 2, 1}));
}

TEST_F(CoinFlights, ResetStopsTheRunAndDestroysTheCoinsInFlight) {
    spawner->Spawn(10, start, middle, end, 30, listener, -1, 0);
    // Ten coins need at least 9 x 0.125 = 1.125 s, so after 0.5 s the run is still going.
    harness.Advance(0.5f);
    spawner->Reset(false);
    const size_t flying = Coins().size();
    harness.Advance(0.5f);
    EXPECT_EQ(Coins().size(), flying) << "releasing stopped, the coins fly on";
    spawner->Reset(true);
    harness.Advance(0.2f);
    EXPECT_FALSE(spawner->HasActiveCoins());
}

// A pool mover with its coins' sound: two counted releases and the silent last one.
TEST_F(WidgetFixture, ThePooledMoverFliesCountPlusOneCoinsAlongAWavyLine) {
    courtrover::GameEngineAudio::RegisterTemplate();
    courtrover::GameEngineAudio::Instance();
    engine::Templates::Register("TestPoolCoin", [](engine::SceneObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Image>();
    });
    // Both rectangles share a height, so the line between them is level and a coin's vertical
    // offset is its wave alone.
    auto& from = TopLeftRect(canvas, "From", {100, 500, 10, 10});
    auto& to = TopLeftRect(canvas, "To", {900, 500, 10, 10});
    auto& mover = engine::SceneObject::Create("Mover").AddComponent<courtrover::CoinMover>();
    mover.templateCoin = engine::Templates::Find("TestPoolCoin");
    mover.count = 2;
    mover.audioClip = engine::AudioClip::Create("Coin", 4410, 1, 44100);
    harness.Step();
    ASSERT_EQ(mover.coins.size(), 100u);
    for (const auto& coin : mover.coins) {
        EXPECT_FALSE(coin->Owner().ActiveSelf());
        EXPECT_EQ(coin->image->GetColor(), engine::Color(1, 1, 1, 0));
        EXPECT_GE(coin->amplitude, 20);
        EXPECT_LE(coin->amplitude, 40);
    }
    EXPECT_FALSE(mover.IsActive());

    mover.Spawn(&from, &to);
    int mostInFlight = 0;
    // 120 frames are 2 s; each is checked against the coin's own t, so the test needs no knowledge
    // of how t advances.
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        int inFlight = 0;
        for (const auto& coin : mover.coins) {
            if (!coin->flying) continue;
            ++inFlight;
            const float t = coin->t;
            const float along = from.Position().x + (to.Position().x - from.Position().x) * t;
            EXPECT_NEAR(coin->GetTransform().Position().x, along, 1e-2f);
            // One full sine turn over the flight, shifted by the phase: with amplitude 30 and t +
            // phase = 0.25 the coin is 30 above the line, at 0.75 it is 30 below.
            const float wave = coin->amplitude * std::sin((t + coin->phase) * 2 * engine::Mathf::PI);
            EXPECT_NEAR(coin->GetTransform().Position().y, from.Position().y + wave, 1e-2f);
            // Fades in over the first fifth and out over the last: t = 0.1 gives 0.5, t = 0.5
            // gives 1, t = 0.9 gives 0.5 again.
            const float alpha = t < 0.2f ? 5 * t : t > 0.8f ? 1 - 5 * (t - 0.8f) : 1;
            EXPECT_NEAR(coin->image->GetColor().a, alpha, 1e-4f);
        }
        // The peak over all frames is kept, since the coins set off one after another and share
        // the air only for a time.
        mostInFlight = std::max(mostInFlight, inFlight);
    }
    EXPECT_EQ(mostInFlight, 3) << "count 2 flies three coins";
    EXPECT_FALSE(mover.IsActive()) << "each takes under a second";
    int sounds = 0;
    for (const auto& record : engine::AudioSystem::Current().PlayLog().Records())
        if (record.clip == "Coin") ++sounds;
    EXPECT_EQ(sounds, 1) << "the second release came within a second of the first, the last is silent";
}

}  // namespace
}  // namespace uitest
