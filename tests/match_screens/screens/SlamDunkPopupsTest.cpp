// The slam-dunk popups as the round opens them: the result popup that waits for the attempt record and the
// reward, the one without a prize that closes by itself, and the golden offer that is not on sale.

#include <gtest/gtest.h>

#include "SlamDunkPrizes.h"

#include <string>

#include "account/AccountFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/SlamDunk.h"
#include "ui/MenuFixture.h"
#include "ui/UiTemplates.h"
#include "ui/screens/MenuManager.h"

namespace {

using namespace courtrover;
using engine::Json;
using engine::ScriptedAnswer;

// Drives the round object directly, without the stadium scene or its step machine. The fixture
// registers a small popup template, gives the round a prize table and hands it the template as its
// popup prefab. A test then sets the round's fields, calls ShowResult or ShowGoldenPopup, steps
// frames and reads the popup back as the menu manager's current menu. What the round sent is read
// from the scripted transport's request list, and the end of a popup from the round's popupClosed
// flag.
constexpr const char* kPopupTemplate = "PopupSlamDunkUnderTest";

engine::SceneObject& Child(engine::Transform& parent, const std::string& name) {
    auto& object = engine::SceneObject::CreateWithRect(name);
    object.GetTransform().SetParent(&parent, false);
    return object;
}

// Wires the popup's fields to children of the same root, limited to the header, the two buttons
// and the prize panels. A test that reads another field of the popup has to get it built here
// first.
void BuildPopup(engine::SceneObject& root) {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    // The screen's controller with the flags of the popup's turns.
    root.AddComponent<engine::Animator>().SetController("popup_slam_dunk");
    auto& popup = root.AddComponent<PopupSlamDunk>();
    popup.labelHeader = &Child(root.GetTransform(), "Header").AddComponent<engine::Text>();
    popup.buttonOk = &Child(root.GetTransform(), "ButtonOk").AddComponent<engine::Button>();
    popup.labelButtonOk = &Child(popup.buttonOk->GetTransform(), "Label").AddComponent<engine::Text>();
    popup.buttonCancel = &Child(root.GetTransform(), "ButtonCancel").AddComponent<engine::Button>();
    // One panel for each of the three slots of the fixture's prize table. The panels run from the
    // highest prize down: panel 0 shows the 5-dunk slot, although that slot comes last in the
    // table.
    for (size_t i = 0; i < 3; ++i) {
        engine::SceneObject& slot = Child(root.GetTransform(), "Prize" + std::to_string(i));
        auto& panel = slot.AddComponent<PanelSlamDunkPrize>();
        panel.imageWon = &Child(slot.GetTransform(), "Won");
        panel.labelAmount = &Child(slot.GetTransform(), "Amount").AddComponent<engine::Text>();
        panel.labelDescription = &Child(slot.GetTransform(), "Description").AddComponent<engine::Text>();
        popup.panelSlamDunkPrize[i] = &panel;
    }
}

using slamdunktest::Slot;

class SlamDunkPopups : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        RegisterUiTemplates();
        engine::Templates::Register(kPopupTemplate, &BuildPopup);
        SignIn();
        account->titleData.emplace();
        // Steps at 3, 4 and 5 dunks, so 2 landed dunks win nothing and 4 win the middle prize. The
        // same table stands in both entries of the configuration, so the prizes are the same
        // whichever entry is read.
        const Json table = {{"SlotPrizes", {Slot(3, 100), Slot(4, 1250), Slot(5, 5000)}}};
        account->titleData->SlamDunk =
            Json{{"SlamDunkConfigurations", {{{"Tiers", {{{"PrizeConfiguration", {table, table}}}}}}}}};
        manager = &engine::SceneObject::Create("MenuManager").AddComponent<MenuManager>();
        canvas.AddComponent<engine::Canvas>();
        scene = &uitest::MakeScreenObject<uitest::LoggingMenu>(canvas.GetTransform(), "Scene");
        slamDunk = &engine::SceneObject::Create("SlamDunk").AddComponent<SlamDunk>();
        slamDunk->prefabPopupSlamDunk = engine::Templates::Find(kPopupTemplate);
        slamDunk->Init();
        slamDunk->ResetShotValues();
        // A fixed index, so that the reward call's "Index" can be compared with 0.
        slamDunk->randomPrizeIndex = 0;
        harness.Step();
        manager->ShowMenu(scene);
        harness.StepFrames(40);
    }
    // Null while the current menu is another one, such as the fixture's plain scene menu.
    PopupSlamDunk* Open() const { return dynamic_cast<PopupSlamDunk*>(manager->CurrentMenu.Get()); }
    // The index passed to Argument counts all requests, not just the rewards, so it has to come
    // from the unfiltered list.
    std::vector<Json> Rewards() const {
        std::vector<Json> sent;
        for (size_t i = 0; i < transport->Requests().size(); ++i)
            if (transport->Requests()[i].url.ends_with("/SlamDunkReward")) sent.push_back(Argument(i));
        return sent;
    }

    // Created as the fixture is constructed, after its base class and before SetUp, which adds the
    // Canvas component.
    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
    MenuManager* manager = nullptr;
    uitest::LoggingMenu* scene = nullptr;
    SlamDunk* slamDunk = nullptr;
};

TEST_F(SlamDunkPopups, AWonPrizeIsRequestedOnceTheAttemptIsInAndThePopupWaitsForIt) {
    // The same reply goes to every request whatever its address, so the test picks out the reward
    // calls by their URL.
    transport->SetResponder([](const engine::HttpRequest&) {
        return ScriptedAnswer::Ok(R"({"CardPacks":[{"UID":"won-1","SubType":"Gold"}]})");
    });
    slamDunk->resultLastDunks = 4;
    slamDunk->ShowResult();
    harness.StepFrames(40);
    PopupSlamDunk* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->labelHeader->GetText(), "CONGRATULATIONS, YOUR PRIZE!");
    EXPECT_TRUE(popup->panelSlamDunkPrize[1]->imageWon->ActiveSelf()) << "the middle prize";
    EXPECT_FALSE(popup->panelSlamDunkPrize[0]->imageWon->ActiveSelf());
    EXPECT_EQ(popup->panelSlamDunkPrize[0]->labelDescription->GetText(), "5 DUNKS");
    EXPECT_EQ(popup->panelSlamDunkPrize[1]->labelAmount->GetText(), "1,250");
    EXPECT_FALSE(popup->buttonCancel->Owner().ActiveSelf());

    // The attempt record has not arrived: nothing is requested and the popup stays.
    harness.StepFrames(30);
    EXPECT_TRUE(Rewards().empty());
    // The only click in this test: it is remembered, and the popup goes on by itself when the
    // record arrives.
    popup->OnOkClicked();
    EXPECT_EQ(popup->labelButtonOk->GetText(), "REQUESTING PRIZES...");
    harness.StepFrames(30);
    EXPECT_EQ(Open(), popup);
    EXPECT_FALSE(slamDunk->popupClosed);

    // Plays the part of the back end's attempt reply. Both fields are set between two frames, so
    // no frame sees the flag without the record.
    slamDunk->slamDunkAttempt = SlamDunkAttempt{"server-1", false};
    slamDunk->slamDunkAttemptReceived = true;
    ASSERT_TRUE(harness.StepUntil([&] { return slamDunk->popupClosed; }, 300))
        << "closes once the reward is in";
    const std::vector<Json> rewards = Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    // Counts the table's slots from the lowest: 3 dunks would give 0, 4 give 1 and 5 give 2.
    EXPECT_EQ(rewards[0]["Result"], 1) << "the middle slot";
    EXPECT_EQ(rewards[0]["Index"], 0);
    EXPECT_EQ(rewards[0]["UID"], slamDunk->uid);
    EXPECT_EQ(rewards[0]["Attempt"]["UID"], "server-1");
    ASSERT_TRUE(SlamDunkManager::Instance()->slamDunkCardPacks);
    EXPECT_EQ(SlamDunkManager::Instance()->slamDunkCardPacks->at(0).UID, "won-1");
}

TEST_F(SlamDunkPopups, WithoutAPrizeTheResultHasNoButtonsAndClosesAfterTwoSeconds) {
    // One short of the lowest slot, which needs 3.
    slamDunk->resultLastDunks = 2;
    slamDunk->ShowResult();
    harness.StepFrames(10);
    PopupSlamDunk* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->labelHeader->GetText(), "SORRY, NO PRIZE!");
    EXPECT_FALSE(popup->buttonOk->Owner().ActiveSelf());
    EXPECT_FALSE(popup->buttonCancel->Owner().ActiveSelf());
    // With the 10 frames above this is still short of 2 s; the further second below takes it past.
    harness.Advance(1.5f);
    EXPECT_FALSE(slamDunk->popupClosed);
    harness.Advance(1.0f);
    EXPECT_TRUE(slamDunk->popupClosed);
    harness.StepFrames(30);
    EXPECT_TRUE(Rewards().empty());
}

TEST_F(SlamDunkPopups, AGoldenOfferWithoutAttemptsOrASaleShowsBuyNow) {
    // No attempts of either kind are left, and the fixture's title data holds only the prize
    // table, with no sale.
    account->userProfile.userVirtualCurrency = {{"SD", 0}, {"GD", 0}};
    slamDunk->ShowGoldenPopup();
    harness.StepFrames(10);
    PopupSlamDunk* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(slamDunk->isGolden);
    EXPECT_EQ(slamDunk->popupGoldenDunk.Get(), popup);
    EXPECT_EQ(popup->labelHeader->GetText(), "GET 10X BETTER PRIZES!");
    EXPECT_EQ(popup->labelButtonOk->GetText(), "BUY NOW");
}

}  // namespace
