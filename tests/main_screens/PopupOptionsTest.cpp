// The options popup of the menu scene, opened from the hub's options button and driven by clicks on the
// engine's clock: each choice row selects its button and stores the value with the service that owns it,
// a burst of volume moves sounds the test clip once, the targeted-ads row only where the country asks for
// the choice (and the row backgrounds alternate around it), the version and controller rows, the copied
// id, the credits shuffled with the popup's generator and scrolling round, the language applied with the
// menu scene loaded again, and which relogins close the popup.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "competition/SeasonsFixture.h"
#include "debug/Autoplay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/device/Clipboard.h"
#include "engine/device/PreferenceStore.h"
#include "engine/input/InputManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineQuality.h"
#include "framework/GameEngineStorage.h"
#include "main_screens/screens/PanelOptionNode.h"
#include "main_screens/screens/PopupOptions.h"
#include "services/GameEngineServices.h"
#include "services/screens/PopupAdsConsent.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/LayoutBuilder.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PanelOptionNode;
using courtrover::PanelOptionNodeToggle;
using courtrover::PopupOptions;

// Fixture for the options popup. Open goes the player's way, through the hub's button; Click and
// RowPath press a row by its place in the layout; Selected, Stored, TestSounds and SpinnerText
// read the result back from the popup, the storage, the audio log and the spinner.
class OptionsPopup : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        popup = manager->PopupOptions.Get();
        ASSERT_NE(popup, nullptr);
        // The profile row and the version row show these values. They are set before the opening
        // so that the popup finds them when it fills its rows.
        account->userProfile.userPlayerAccountID = "A1B2C3D4";
        account->buildValues.gameVersion = "1.0.0";
        account->buildValues.bundleVersionCode = "100";
    }
    // As a player opens it: the hub's options button.
    void Open() {
        ASSERT_NO_FATAL_FAILURE(OpenHub());
        engine::Button* options = nullptr;
        // Passing true includes buttons on inactive objects. The loop has no early exit, so with
        // several buttons of that name the last one would be used.
        for (engine::Button* button : hub->Owner().GetComponentsInChildren<engine::Button>(true))
            if (button->Owner().Name() == "ButtonOptions") options = button;
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(engine::EventSystem::Click(options->Owner()));
        ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    // Must return an object even when the path leads nowhere, so it records the failed path and
    // falls back to the popup itself. The test then goes on with a named failure instead of a null
    // reference.
    engine::SceneObject& Part(const std::string& path) const {
        engine::Transform* found = popup->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->Owner() : popup->Owner();
    }
    // The ASSERT returns only from this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Click(const std::string& path) { ASSERT_TRUE(engine::EventSystem::Click(Part(path))); }
    static std::string RowPath(const std::string& row) {
        return "Frame/PanelOptions/ScrollRectOptions/Content/" + row;
    }
    // The choice buttons of a row that are selected, by name.
    std::vector<std::string> Selected(const engine::Ref<PanelOptionNodeToggle>& toggle) const {
        // Names come out in the order left, middle, right. A button that is null, as in a row with
        // two choices, is passed over.
        std::vector<std::string> names;
        for (const auto& button : {toggle->buttonLeft, toggle->buttonMiddle, toggle->buttonRight})
            if (button && PanelOptionNodeToggle::IsSelected(button.Get()))
                names.push_back(button->Owner().Name());
        return names;
    }
    // Without an active spinner the text is empty, so the spinner's panel is read only while it is
    // showing.
    std::string SpinnerText() const {
        return popup->IsSpinnerActive() ? popup->spinnerCanvas->spinnerPanel->text : std::string();
    }
    // The default of -1 is not a value that any choice stores, so a key never written can't be
    // mistaken for a stored 0.
    static int Stored(const char* key) {
        return courtrover::GameEngineStorage::Instance()->plist.getInt(key, -1);
    }
    // Counts over the whole play log, so the result is a running total and not the number of
    // sounds since the last call.
    static size_t TestSounds() {
        size_t count = 0;
        for (const auto& record :
             engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::OneShot))
            count += record.clip == "VolumeTest";
        return count;
    }

    PopupOptions* popup = nullptr;
};

// Clicks each choice and compares two things: the button marked as selected and the value kept by
// the service that owns it.
TEST_F(OptionsPopup, EachChoiceSelectsItsButtonAndStoresTheValue) {
    ASSERT_NO_FATAL_FAILURE(Open());
    struct Case {
        std::string button;
        // A pointer to member names the row, so the table can be written without the popup and
        // Selected is given the row of the popup under test.
        engine::Ref<PanelOptionNodeToggle> PopupOptions::*row;
        std::function<int()> stored;
        int value;
    };
    // Returns a function, so the storage is read after the click and not while the table is built.
    // The control layout is kept in the engine's preferences instead, which is why it has its own
    // reader.
    const auto plist = [](const char* key) { return [key] { return Stored(key); }; };
    const auto layout = [] { return engine::PreferenceStore::Current().GetInt("ButtonLayout", -1); };
    // The order matters for quality: it goes to 0, then 2, then 1, and the last of these is what
    // the check after the loop finds. Performance and controls count the other way round, with
    // left storing 1 and right 0.
    const Case cases[] = {
        {"ToggleQuality/ButtonLeft", &PopupOptions::toggleQuality, plist("GraphicsQuality"), 0},
        {"ToggleQuality/ButtonRight", &PopupOptions::toggleQuality, plist("GraphicsQuality"), 2},
        {"ToggleQuality/ButtonMiddle", &PopupOptions::toggleQuality, plist("GraphicsQuality"), 1},
        {"ToggleResolution/ButtonLeft", &PopupOptions::toggleResolution, plist("GraphicsResolution"), 0},
        {"ToggleResolution/ButtonRight", &PopupOptions::toggleResolution, plist("GraphicsResolution"), 2},
        {"TogglePerformance/ButtonLeft", &PopupOptions::togglePerformance, plist("PerformanceMode"), 1},
        {"TogglePerformance/ButtonRight", &PopupOptions::togglePerformance, plist("PerformanceMode"), 0},
        {"ToggleGameControls/ButtonLeft", &PopupOptions::toggleGameControls, layout, 1},
        {"ToggleGameControls/ButtonRight", &PopupOptions::toggleGameControls, layout, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Click(RowPath(c.button)));
        // Takes the part after the slash: "ToggleQuality/ButtonLeft" gives "ButtonLeft".
        const std::string name = c.button.substr(c.button.find('/') + 1);
        // Comparing with a list of one name also checks that the row's other buttons were
        // deselected.
        EXPECT_EQ(Selected(popup->*c.row), std::vector<std::string>{name}) << c.button;
        EXPECT_EQ(c.stored(), c.value) << c.button;
    }
    EXPECT_EQ(courtrover::GameEngineQuality::GetQualityLevel(), 1) << "the engine runs at the chosen level";
}

TEST_F(OptionsPopup, ABurstOfVolumeMovesSoundsTheTestClipOnceAfterTheLast) {
    ASSERT_NO_FATAL_FAILURE(Open());
    engine::Slider& overall = *popup->sliderOverallVolume->slider;
    engine::Slider& music = *popup->sliderMusicVolume->slider;
    overall.SetValue(0.4f);
    harness.Advance(0.2f);
    music.SetValue(0.3f);
    harness.Advance(0.2f);
    overall.SetValue(0.6f);
    // Only 0.25 s after the last move, though 0.65 s after the first: a delay counted from the
    // first move would already have sounded.
    harness.Advance(0.25f);
    EXPECT_EQ(TestSounds(), 0u) << "0.3 s have not passed since the last move";
    // Brings the time since the last move to 0.35 s, past the delay.
    harness.Advance(0.1f);
    EXPECT_EQ(TestSounds(), 1u);
    harness.Advance(1);
    EXPECT_EQ(TestSounds(), 1u);
    // Overall volume was moved twice, and the later 0.6 must be the one kept.
    EXPECT_NEAR(courtrover::GameEngineAudio::Instance()->volumeOverall(), 0.6, 1e-6);
    EXPECT_NEAR(courtrover::GameEngineAudio::Instance()->volumeMusic(), 0.3, 1e-6);
}

TEST_F(OptionsPopup, TheAdsRowStandsOnlyWhereTheCountryAsksAndTheBackgroundsSkipIt) {
    TitleData(R"({"Consent":{"RequireTargettedAdsConsentCountries":["DE"]}})");
    // The country is part of an optional location, so that has to exist before the loop can set
    // its code.
    account->location.emplace();
    struct Case {
        const char* country;
        bool adsShown;
        std::vector<bool> backgrounds;  // the rows of the GENERAL section, in order, the ads row first
    };
    // Shading alternates over the visible rows only. With the ads row, the language row comes
    // second and is plain; without it, the language row comes first and is shaded.
    const Case cases[] = {
        {"DE", true, {true, false, true, false, true}},
        {"US", false, {true, false, true, false}},
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const Case& c : cases) {
        account->location->country.code = c.country;
        // Fills the rows again for the new country while the popup stays open.
        popup->UpdateOptions();
        EXPECT_EQ(popup->toggleAds->Owner().ActiveSelf(), c.adsShown) << c.country;
        std::vector<bool> shown;
        for (const char* row :
             {"ToggleAds", "ButtonLanguage", "TextGameVersion", "TextController", "TextProfile"}) {
            engine::SceneObject& object = Part(RowPath(row));
            // Hidden rows are left out, so the vector's length also tells how many of the
            // section's rows are visible.
            if (object.ActiveSelf())
                shown.push_back(object.GetComponent<PanelOptionNode>()->BackgroundShown());
        }
        EXPECT_EQ(shown, c.backgrounds) << c.country;
    }
    // The alternation starts afresh below each header, whatever the section above ended with.
    EXPECT_TRUE(Part(RowPath("ToggleQuality")).GetComponent<PanelOptionNode>()->BackgroundShown())
        << "the first row under a header";
    EXPECT_FALSE(Part(RowPath("ToggleResolution")).GetComponent<PanelOptionNode>()->BackgroundShown());
}

TEST_F(OptionsPopup, YesGivesTheConsentOnceAndSelectsIt) {
    // "ALL" asks for the choice everywhere, so the test doesn't have to set a country.
    TitleData(R"({"Consent":{"RequireTargettedAdsConsentCountries":["ALL"]}})");
    // Asked before and declined.
    account->userProfile.userReadOnlyData.Consent->ConsentAskedTargettedAds = true;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Selected(popup->toggleAds), std::vector<std::string>{"ButtonLeft"});
    // In this row the right button means yes and the left one no. Yes takes effect at once, with
    // no question in between.
    ASSERT_NO_FATAL_FAILURE(Click(RowPath("ToggleAds/ButtonRight")));
    EXPECT_TRUE(account->userProfile.userReadOnlyData.Consent->ConsentGivenTargettedAds);
    EXPECT_EQ(Selected(popup->toggleAds), std::vector<std::string>{"ButtonRight"});
}

// Switching targeted ads off asks through the consent popup: keeping changes nothing, revoking clears the
// consent and the row follows.
TEST_F(OptionsPopup, NoAsksThroughTheConsentPopupWhichKeepsOrRevokes) {
    TitleData(R"({"Consent":{"RequireTargettedAdsConsentCountries":["ALL"]}})");
    auto& consent = *account->userProfile.userReadOnlyData.Consent;
    consent.ConsentAskedTargettedAds = consent.ConsentGivenTargettedAds = true;
    // The consent popup is built here as a sibling of the hub and put into the manager's slot
    // before the options open, so that the question has a popup to appear in.
    auto& question =
        courtrover::LayoutBuilder::Build<courtrover::PopupAdsConsent>(*hub->GetTransform().Parent());
    manager->PopupAdsConsent = &question;
    ASSERT_NO_FATAL_FAILURE(Open());
    // Presses "no" in the row, waits for the question, checks its labels and presses the given
    // button. It returns only once the question has closed, so that the consent and the row can be
    // read afterwards.
    const auto answer = [&](const char* button) {
        ASSERT_NO_FATAL_FAILURE(Click(RowPath("ToggleAds/ButtonLeft")));
        ASSERT_TRUE(harness.StepUntil([&] {
            return question.menuState == GameEngineMenu::MenuState::Opened;
        })) << "no consent question";
        EXPECT_EQ(question.labelButtonLeft->GetText(), "REVOKE");
        EXPECT_EQ(question.labelButtonRight->GetText(), "KEEP");
        engine::Transform* pressed = question.GetTransform().Find(std::string("Frame/") + button);
        ASSERT_NE(pressed, nullptr);
        ASSERT_TRUE(engine::EventSystem::Click(pressed->Owner()));
        ASSERT_TRUE(
            harness.StepUntil([&] { return question.menuState == GameEngineMenu::MenuState::Closed; }));
    };
    // Keeping comes first because it leaves the consent given, so there is still something to
    // revoke in the second round.
    ASSERT_NO_FATAL_FAILURE(answer("ButtonRight"));
    EXPECT_TRUE(consent.ConsentGivenTargettedAds);
    EXPECT_EQ(Selected(popup->toggleAds), std::vector<std::string>{"ButtonRight"});
    ASSERT_NO_FATAL_FAILURE(answer("ButtonLeft"));
    EXPECT_FALSE(consent.ConsentGivenTargettedAds);
    EXPECT_EQ(Selected(popup->toggleAds), std::vector<std::string>{"ButtonLeft"});
}

// The text is built as version, bundle code and build kind, with a further part on the PC edition:
// 1.0.0, 100 and Staging give "v1.0.0/100/stage".
TEST_F(OptionsPopup, TheVersionRowNamesTheBuildKindAndThePcEdition) {
    using BuildType = courtrover::GameEngineBuildSettings::BuildType;
    const struct {
        BuildType type;
        bool pc;
        const char* text;
    } cases[] = {
        {BuildType::Development, false, "v1.0.0/100/dev"},
        {BuildType::Development, true, "v1.0.0/100/dev/GPG"},
        {BuildType::Staging, false, "v1.0.0/100/stage"},
        {BuildType::Production, true, "v1.0.0/100/prod/GPG"},
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const auto& c : cases) {
        account->buildValues.buildType = c.type;
        // The installed function holds its own copy of the flag, so it doesn't depend on the
        // loop's variable when it is called later.
        courtrover::GameEngineBuildConfiguration::DeviceSignals::Current().isRunningOnPC = [pc = c.pc] {
            return pc;
        };
        popup->UpdateOptions();
        EXPECT_EQ(popup->textGameVersion->labelValue->GetText(), c.text);
        EXPECT_EQ(popup->buttonLanguage->Owner().ActiveSelf(), !c.pc)
            << "no language choice on the PC edition";
    }
}

TEST_F(OptionsPopup, AControllerConnectedWhileOpenShowsAtOnceAndTheIdIsCopied) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(popup->textController->labelValue->GetText(), "NOT CONNECTED");
    // The number returned identifies this controller when it is disconnected again. One step is
    // enough for the open popup to follow either change, without being reopened.
    const int pad = engine::InputManager::Current().ConnectJoystick("Court Pad");
    harness.Step();
    EXPECT_EQ(popup->textController->labelValue->GetText(), "CONNECTED (Court Pad)");
    engine::InputManager::Current().DisconnectJoystick(pad);
    harness.Step();
    EXPECT_EQ(popup->textController->labelValue->GetText(), "NOT CONNECTED");

    EXPECT_EQ(popup->textProfile->labelValue->GetText(), "A1B2C3D4");
    // Copies the id through the row's own button; the label was checked just before, so shown and
    // copied text are known to agree.
    ASSERT_NO_FATAL_FAILURE(Click(RowPath("TextProfile/ButtonCopy")));
    EXPECT_EQ(engine::Clipboard::Current().Text(), "A1B2C3D4");
}

TEST_F(OptionsPopup, TheCreditsAreShuffledByThePopupsGeneratorAndScrollRound) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The seed is set right before the click that shuffles. Any number drawn in between would
    // shift the sequence and the order expected below.
    popup->random.InitState(77);
    ASSERT_NO_FATAL_FAILURE(Click(RowPath("ButtonCredits/Button")));
    // The same swaps with a generator of the same seed.
    std::vector<std::string> names;
    {
        const std::string text = *engine::Resources::LoadText(PopupOptions::kCreditsResource);
        size_t start = 0;
        // Each newline ends a name and empty lines are skipped: "A\n\nB\n" gives A and B. Text
        // after the last newline would not become a name.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            if (end > start) names.push_back(text.substr(start, end - start));
    }
    ASSERT_GT(names.size(), 3u);
    engine::RandomGenerator same(77);
    // Works from the back: i is both the number of names still open and the exclusive upper bound
    // of the draw. With three names it draws from 0 to 2, then from 0 to 1. The popup must draw in
    // the same order and with the same bounds for the texts to match.
    for (int i = static_cast<int>(names.size()); i >= 2; --i)
        std::swap(names[same.Range(0, i)], names[i - 1]);
    std::string expected;
    for (const auto& name : names)
        expected += name + "\n";
    EXPECT_EQ(popup->labelCredits->GetText(), expected);
    EXPECT_TRUE(popup->panelCredits->ActiveSelf());
    EXPECT_FALSE(popup->panelOptions->ActiveSelf());

    engine::ScrollRect& scroll = *popup->scrollRectCredits;
    // A step of zero seconds lets the popup place its scroll view while no time passes, so the
    // position is still exactly 1, the top.
    harness.Step(0);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    // A round takes 20 s, so 10 s bring the position from 1 to 1 - 10/20 = 0.5.
    harness.Advance(10);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.5f, 0.01f) << "half way after 10 s";
    // At 19.5 s the position is about 0.025, just before the end of the list.
    harness.Advance(9.5f);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.05f);
    // At 20.5 s the next round is half a second old, which puts the position near 0.975.
    harness.Advance(1);
    EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.9f) << "back at the top after 20 s";

    // The same button closes the popup from the options page, so the popup still being on top
    // shows that the credits page took this press for itself.
    ASSERT_NO_FATAL_FAILURE(Click("Frame/ButtonBack"));
    EXPECT_TRUE(popup->panelOptions->ActiveSelf()) << "back leaves the credits first";
    EXPECT_EQ(Top(), popup);
}

// Choosing an entry only marks it; the language changes with the apply button, which stores it and
// loads the menu scene anew.
TEST_F(OptionsPopup, ApplyingGermanReloadsTheMenuSceneInGerman) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Click(RowPath("ButtonLanguage/Button")));
    ASSERT_TRUE(popup->panelLanguage->ActiveSelf());
    const auto& entries = popup->languageEntries;
    ASSERT_GE(entries.size(), 2u);
    // The first entry is the language in use, so picking the second is a real change and moves the
    // frame from one to the other.
    EXPECT_EQ(entries[0]->labelLanguage->GetText(), "English");
    EXPECT_TRUE(entries[0]->imageSelectedFrame->ActiveSelf()) << "the active language is framed";
    EXPECT_FALSE(entries[1]->imageSelectedFrame->ActiveSelf());
    ASSERT_TRUE(engine::EventSystem::Click(entries[1]->Owner()));
    EXPECT_EQ(popup->selectedLanguage, "German");
    EXPECT_TRUE(entries[1]->imageSelectedFrame->ActiveSelf());
    EXPECT_FALSE(entries[0]->imageSelectedFrame->ActiveSelf());

    // Kept only to be compared: the scene counts as loaded again once the current manager is a
    // different one.
    const courtrover::MenuManager* before = manager;
    ASSERT_NO_FATAL_FAILURE(Click("Frame/PanelLanguage/ButtonApply"));
    // The spinner already speaks the new language right after the click. Its text comes without
    // the three dots of the translation, which the next check shows in full.
    EXPECT_EQ(SpinnerText(), "SPRACHE WIRD GEÄNDERT") << "its dots are the spinner's own";
    EXPECT_EQ(courtrover::GameEngineLocalization::Translate("CHANGING LANGUAGE..."),
              "SPRACHE WIRD GEÄNDERT...");
    // From here a relogin must not close the popup, as the language change is under way.
    EXPECT_FALSE(popup->allowRelogin);
    ASSERT_TRUE(harness.StepUntil([&] {
        const courtrover::MenuManager* now = courtrover::MenuManager::Current();
        // Between the two scenes there may be no manager at all, so null is ruled out before the
        // comparison.
        return now && now != before;
    }));
    // Read from storage after the reload, since the new scene has to find the choice there.
    EXPECT_EQ(courtrover::GameEngineStorage::Instance()->plist.getString("ActiveLanguage", ""), "German");
}

// Runs the relogin twice: once with the popup as it opens, when it must close, and once after the
// language was applied, when it must stay.
TEST_F(OptionsPopup, ARelogInClosesItExceptAfterTheTutorialOrTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(Open());
    popup->OnReloginRequested();
    ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Closed; }));
    EXPECT_EQ(Top(), hub);

    ASSERT_NO_FATAL_FAILURE(Open());
    // No entry was chosen before this call, so it reaches the flag without a language to apply.
    popup->OnLanguageApplyClicked();
    EXPECT_FALSE(popup->allowRelogin) << "apply without a language still keeps the popup";
    popup->OnReloginRequested();
    // Gives a close that was wrongly started the time to finish before the top menu is checked.
    Settle();
    EXPECT_EQ(Top(), popup);
}

// Takes each debug switch there and back. The label must follow the stored value, and the stored
// key is not always named like its row: "ButtonDebugXP" switches "debugRank".
TEST_F(OptionsPopup, TheDebugRowsShowTheSwitchesAndAClickFlipsTheStoredOne) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto label = [&](const std::string& row) {
        return popup->DebugRow(row.c_str())->labelButton->GetText();
    };
    const struct {
        const char* row;
        const char* key;
        const char* onText;
        const char* offText;
    } cases[] = {
        {"ButtonDebugMenus", "debugMenus", "SHOW", "HIDE"},
        {"ButtonDebugCloth", "debugCloth", "ON", "OFF"},
        {"ButtonDebugXP", "debugRank", "ON", "OFF"},
        {"ButtonDebugTiers", "debugStadiums", "ON", "OFF"},
        {"ButtonDebugTournamentRoundSimulation", "debugTournaments", "ON", "OFF"},
    };
    auto& plist = courtrover::GameEngineStorage::Instance()->plist;
    for (const auto& c : cases) {
        EXPECT_EQ(label(c.row), c.offText) << c.row;
        ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(c.row) + "/Button")));
        // The default is the opposite of the expected value, here and in the check after the
        // second click, so a key that was never written fails instead of passing by its default.
        EXPECT_TRUE(plist.getBool(c.key, false)) << c.key;
        EXPECT_EQ(label(c.row), c.onText) << c.row;
        ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(c.row) + "/Button")));
        EXPECT_FALSE(plist.getBool(c.key, true)) << c.key;
    }
}

TEST_F(OptionsPopup, AProductionBuildFillsNoDebugRowAndHidesThem) {
    // Has to be set before the opening, because the popup decides on its debug rows when it fills
    // them.
    account->buildValues.buildType = courtrover::GameEngineBuildSettings::BuildType::Production;
    ASSERT_NO_FATAL_FAILURE(Open());
    // Walks the popup's own list of switches, so a switch added there is covered without a change
    // here. The rows must exist, yet be hidden and keep an empty label.
    for (size_t i = 0; i < PopupOptions::DebugSwitchCount(); ++i) {
        const auto* row = popup->DebugRow(PopupOptions::DebugSwitchRow(i));
        EXPECT_FALSE(row->Owner().ActiveSelf()) << PopupOptions::DebugSwitchRow(i);
        EXPECT_EQ(row->labelButton->GetText(), "") << PopupOptions::DebugSwitchRow(i);
    }
}

TEST_F(OptionsPopup, TheDebugCyclesStepThroughTheirValuesAndRoundToTheFirst) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto label = [&](const char* row) { return popup->DebugRow(row)->labelButton->GetText(); };
    const auto click = [&](const char* row) {
        ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(row) + "/Button")));
    };
    // Three clicks from "OFF" go through both other values and back, so the list ends with the
    // value the row started from.
    for (const char* expected : {"QUICK_MATCHES", "EMPTY_SCENE_MATCHES", "OFF"}) {
        ASSERT_NO_FATAL_FAILURE(click(PopupOptions::kDebugMemoryTestRow));
        EXPECT_EQ(label(PopupOptions::kDebugMemoryTestRow), expected);
    }
    // Starts at "Disabled", so the third click closes the round there.
    for (const char* expected : {"NoDebug", "NoHUD", "Disabled"}) {
        ASSERT_NO_FATAL_FAILURE(click(PopupOptions::kDebugPresentationModeRow));
        EXPECT_EQ(label(PopupOptions::kDebugPresentationModeRow), expected);
    }
    ASSERT_NO_FATAL_FAILURE(click(PopupOptions::kDebugRateBoxRow));
    EXPECT_EQ(label(PopupOptions::kDebugRateBoxRow), "ON");
    // Handed to the rate box, which asks the store's review client and is ready with its answer.
    harness.Advance(0.5f);
    // The half second before this lets the review client's answer arrive; it isn't there in the
    // frame of the click.
    EXPECT_TRUE(courtrover::GameEngineServices::Instance()->RateReady());
}

TEST_F(OptionsPopup, ASegmentRowStepsItsOverrideAndTheSwitchOffDropsThem) {
    auto* cobalt = courtrover::GameEngineCobalt::Instance();
    cobalt->DebugSegments = {"first", "second"};
    // Only "first" receives a live value. Its row shows that value in brackets for as long as no
    // override is set.
    cobalt->ReceivedValues({{"first", "A"}});
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(PopupOptions::kDebugSegmentsRow) + "/Button")));
    auto* parent = popup->DebugRow(PopupOptions::kDebugSegmentsRow);
    ASSERT_EQ(parent->children.size(), 2u);
    // Added one after the other below the switch: the last added stands first.
    const int at = parent->GetTransform().GetSiblingIndex();
    // Each new row is put directly below the switch and pushes the earlier ones down, so the
    // sibling right after it is the segment added last.
    auto* below =
        popup->panelOptionsNode->GetChild(at + 1)->Owner().GetComponent<courtrover::PanelOptionNodeSegment>();
    ASSERT_TRUE(below);
    EXPECT_EQ(below->segment, "second");
    courtrover::PanelOptionNodeSegment* first = nullptr;
    // The children are held as plain option rows, so the segment's name can be read only after the
    // cast. The row is found by name here because its position was checked just before.
    for (const auto& child : parent->children)
        if (auto* segment = dynamic_cast<courtrover::PanelOptionNodeSegment*>(child.Get());
            segment->segment == "first")
            first = segment;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labelButton->GetText(), "COBALT (A)");
    // Each click sets the next override, and the row shows it instead of the live value. The live
    // value happens to be "A" too, but there the label reads "COBALT (A)".
    for (const char* expected : {"Control", "A", "B", "C"}) {
        ASSERT_TRUE(engine::EventSystem::Click(first->button->Owner()));
        EXPECT_EQ(first->labelButton->GetText(), expected);
        EXPECT_EQ(cobalt->GetDebugOverride("first")->Value, expected);
    }
    // The fifth click goes past the last value. It removes the override altogether instead of
    // starting again at "Control".
    ASSERT_TRUE(engine::EventSystem::Click(first->button->Owner()));
    EXPECT_EQ(first->labelButton->GetText(), "COBALT (A)") << "the live value again";
    EXPECT_FALSE(cobalt->GetDebugOverride("first"));

    // Sets an override once more, so that switching the rows off has something to drop.
    ASSERT_TRUE(engine::EventSystem::Click(first->button->Owner()));
    ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(PopupOptions::kDebugSegmentsRow) + "/Button")));
    EXPECT_TRUE(parent->children.empty());
    EXPECT_FALSE(cobalt->GetDebugOverride("first")) << "switching off drops the overrides";
}

// Scrolled from the top of the list to its end, automated play may click the rows in view, but never one that
// opens a page outside the game, signs in elsewhere, signs out or deletes the account.
TEST_F(OptionsPopup, AutomatedPlayNeverCandidatesTheRowsThatLeaveTheGameOrTheAccount) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* list = Part("Frame/PanelOptions/ScrollRectOptions").GetComponent<engine::ScrollRect>();
    ASSERT_NE(list, nullptr);
    // Rows that automated play must never click. Several stand only on some devices or accounts,
    // so the test turns them all on first; a hidden row would pass for the wrong reason.
    const char* const left[] = {"ButtonCustomerSupport",    "ButtonTerms",
                                "ButtonPrivacyPolicy",      "ButtonMoreGames",
                                "PanelAccount/RowFacebook", "PanelAccount/RowApple",
                                "PanelAccount/RowGoogle",   "PanelAccount/RowLogout",
                                "PanelAccount/RowDelete"};
    // Shown, every one of them, as some device or account shows each.
    for (const char* row : left)
        Part(RowPath(row)).SetActive(true);
    std::set<std::string> seen;
    // Visits 21 positions from 1, the top, down to 0, in steps of 0.05; step 5, for example,
    // stands at 0.75.
    for (int step = 0; step <= 20; ++step) {
        // Stops any movement left from the last position, so the list stays where the next line
        // puts it.
        list->StopMovement();
        list->SetVerticalNormalizedPosition(1 - static_cast<float>(step) / 20);
        harness.Step();
        for (engine::SceneObject* candidate : courtrover::Autoplay::Instance()->GetAutoPlayObjects(*popup)) {
            const engine::Transform* parent = candidate->GetTransform().Parent();
            // A row's clickable part is often just called "Button", so it is noted under its
            // parent's name: the button in "ButtonCredits" counts as "ButtonCredits". Other
            // candidates keep their own name.
            seen.insert(candidate->Name() == "Button" && parent ? parent->Owner().Name() : candidate->Name());
        }
    }
    // Guards against an empty result: these harmless rows must have turned up, or the missing
    // names below would prove nothing.
    for (const char* shown : {"ButtonCredits", "ButtonTutorial", "ButtonLanguage"})
        EXPECT_TRUE(seen.count(shown)) << shown << " is never a candidate: the list did not reach it";
    for (const char* row : left) {
        // Keeps the part after the last slash: "PanelAccount/RowLogout" gives "RowLogout". With no
        // slash, rfind returns npos, which plus 1 is 0, so the whole name stays.
        const std::string name = std::string(row).substr(std::string(row).rfind('/') + 1);
        EXPECT_FALSE(seen.count(name)) << row;
    }
}

// Choosing automated play only shows its switches; the player starts when the popup closes. The
// test closes it twice, first with the choice taken back and then with it standing.
TEST_F(OptionsPopup, AutomatedPlayStartsOnlyWhenThePopupClosesWithItChosen) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::string autoPlay = RowPath(std::string(PopupOptions::kDebugAutoPlayRow) + "/Button");
    const std::string logRow = "ButtonDebugAutoClickLog";
    engine::SceneObject& log = Part(RowPath(logRow));
    EXPECT_FALSE(log.ActiveSelf()) << "its switches stand only while it is chosen";
    ASSERT_NO_FATAL_FAILURE(Click(autoPlay));
    EXPECT_TRUE(log.ActiveSelf());
    EXPECT_EQ(popup->DebugRow(logRow.c_str())->labelButton->GetText(), "ON");
    // Changes one setting away from the "ON" that choosing left it at, so the checks below can
    // tell a kept value from one that was reset.
    ASSERT_NO_FATAL_FAILURE(Click(RowPath(logRow + "/Button")));
    EXPECT_FALSE(courtrover::GameEngineAutoplayBase::Present()->IsLogEnabled);
    ASSERT_NO_FATAL_FAILURE(Click(autoPlay));
    EXPECT_FALSE(log.ActiveSelf());
    EXPECT_FALSE(courtrover::GameEngineAutoplayBase::Present()->IsLogEnabled)
        << "the switches keep their values";

    ASSERT_NO_FATAL_FAILURE(Click("Frame/ButtonBack"));
    ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Closed; }));
    // Automated play was chosen and unchosen in between, and only the state at closing counts.
    EXPECT_EQ(courtrover::GameEngineAutoplayBase::Running(), nullptr) << "on and off again starts nothing";

    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Click(autoPlay));
    ASSERT_NO_FATAL_FAILURE(Click("Frame/ButtonBack"));
    ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Closed; }));
    EXPECT_NE(courtrover::GameEngineAutoplayBase::Running(), nullptr);
    // The player really runs at this point, so it is switched off before the test ends.
    courtrover::GameEngineAutoplayBase::Running()->IsAutoplayActive = false;
}

// Each row must change exactly one setting, its own, and its label must show the result.
TEST_F(OptionsPopup, EachAutomatedPlaySubRowFlipsItsOwnSettingAndReadsIt) {
    using Settings = courtrover::GameEngineAutoplaySettings;
    struct Case {
        const char* row;
        // A pointer to member ties the row to its setting, so one loop can read, flip and compare
        // them all.
        bool Settings::*value;
        bool afterChoosing;  // what choosing automated play leaves it at
    };
    const Case cases[] = {
        {"ButtonDebugAutoClickDelayAssetLoading", &Settings::delayAssetLoading, true},
        {"ButtonDebugAutoClickLog", &Settings::IsLogEnabled, true},
        {"ButtonDebugAutoClickAnalytics", &Settings::IsAnalyticsEnabled, false},
        {"ButtonDebugAutoClickSimulateConnectionLoss", &Settings::simulateConnectionLoss, true},
        {"ButtonDebugAutoClickSimulateCacheMiss", &Settings::simulateCacheMiss, true},
        {"ButtonDebugAutoClickSimulateSlowNetwork", &Settings::simulateSlowNetworkConnections, false},
        {"ButtonDebugAutoClickIncludeGameScene", &Settings::includeGameScene, true},
        {"ButtonDebugAutoClickClearCache", &Settings::randomClearCache, true},
    };
    // A switch added to the popup without a line in this table fails here.
    ASSERT_EQ(PopupOptions::AutoplaySwitchCount(), std::size(cases));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(PopupOptions::kDebugAutoPlayRow) + "/Button")));
    // Taken after automated play has been chosen, since afterChoosing lists the values that choice
    // leaves behind.
    Settings& settings = *courtrover::GameEngineAutoplayBase::Present();
    // Takes a picture of all settings in the table's order, so that position i always belongs to
    // case i.
    const auto values = [&] {
        std::vector<bool> all;
        for (const Case& c : cases)
            all.push_back(settings.*c.value);
        return all;
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.row);
        EXPECT_EQ(PopupOptions::AutoplaySwitchRow(i), std::string(c.row)) << "the rows stand in this order";
        EXPECT_EQ(settings.*c.value, c.afterChoosing);
        EXPECT_EQ(popup->DebugRow(c.row)->labelButton->GetText(), c.afterChoosing ? "ON" : "OFF");
        // The state before the click with only entry i turned over. A row wired to a neighbour's
        // setting would differ from it in two places.
        std::vector<bool> expected = values();
        expected[i] = !expected[i];
        ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(c.row) + "/Button")));
        EXPECT_EQ(values(), expected) << "only its own setting flips";
        EXPECT_EQ(popup->DebugRow(c.row)->labelButton->GetText(), c.afterChoosing ? "OFF" : "ON");
    }
}

TEST_F(OptionsPopup, SeasonRowsSwitchSeasonsOffAndTheSwitchOffEnablesThemAll) {
    // Three seasons placed around the present: S7 is running, S8 is still to come and Old is over,
    // which is why only two rows are expected.
    auto& seasons =
        seasonstest::Configure({seasonstest::SeasonAt("S7", -1, 24), seasonstest::SeasonAt("S8", 30, 60),
                                seasonstest::SeasonAt("Old", -90, -80)});
    // Every season, the expired one included, gets a stored switch of its own, with a key made
    // from its ID and false as the start value.
    for (auto& season : seasons.seasonsConfiguration->Seasons)
        season.debugDisabled.emplace("Season_" + season.ID, false);
    // S7 is joined and its start counts as already shown before the hub opens, so the test can
    // check later that disabling it forgets the joined season.
    seasonstest::Join("S7").DidShowStartOfSeason = true;
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::string seasonsButton = RowPath(std::string(PopupOptions::kDebugSeasonsRow) + "/Button");
    ASSERT_NO_FATAL_FAILURE(Click(seasonsButton));
    auto* parent = popup->DebugRow(PopupOptions::kDebugSeasonsRow);
    EXPECT_EQ(parent->labelButton->GetText(), "ON");
    // One row for each season not yet expired, the last added standing first below the switch.
    ASSERT_EQ(parent->children.size(), 2u);
    const int at = parent->GetTransform().GetSiblingIndex();
    // Finds a row by its distance from the switch: 1 is the row directly below, which is the one
    // added last.
    const auto rowAt = [&](int offset) {
        return popup->panelOptionsNode->GetChild(at + offset)
            ->Owner()
            .GetComponent<courtrover::PanelOptionNodeSeason>();
    };
    ASSERT_TRUE(rowAt(1) && rowAt(2));
    EXPECT_EQ(rowAt(1)->seasonID, "S8");
    EXPECT_EQ(rowAt(2)->seasonID, "S7");
    courtrover::PanelOptionNodeSeason* active = rowAt(2);
    EXPECT_EQ(active->labelSeason->GetText(), "\tSUMMER");
    EXPECT_EQ(active->labelButton->GetText(), "ENABLED");

    // Disabling the joined season forgets it and takes the season out of play.
    ASSERT_TRUE(engine::EventSystem::Click(active->button->Owner()));
    EXPECT_EQ(active->labelButton->GetText(), "DISABLED");
    // A reference into the configuration, so the checks after each click read the current state.
    // The first season in the list is S7.
    const courtrover::SeasonConfiguration& s7 = seasons.seasonsConfiguration->Seasons[0];
    EXPECT_TRUE(s7.debugDisabled->value());
    EXPECT_FALSE(seasons.joinedSeason.has_value());
    EXPECT_FALSE(s7.IsEligible());
    EXPECT_EQ(seasons.GetSeasonWithID("S7"), nullptr) << "out of play";
    // And back on.
    ASSERT_TRUE(engine::EventSystem::Click(active->button->Owner()));
    EXPECT_EQ(active->labelButton->GetText(), "ENABLED");
    EXPECT_TRUE(s7.IsEligible());
    // Disables both seasons again, so that the switch off has more than one to enable.
    ASSERT_TRUE(engine::EventSystem::Click(active->button->Owner()));
    ASSERT_TRUE(engine::EventSystem::Click(rowAt(1)->button->Owner()));

    // The switch off enables every season again and removes the rows.
    ASSERT_NO_FATAL_FAILURE(Click(seasonsButton));
    EXPECT_TRUE(parent->children.empty());
    // Covers all configured seasons, also the expired one that never had a row.
    for (const auto& season : seasons.seasonsConfiguration->Seasons)
        EXPECT_FALSE(season.debugDisabled->value()) << season.ID;
}

// The two sliders behave like the automated player's other switches, hidden until it is chosen,
// but they write their values to the player itself.
TEST_F(OptionsPopup, TheAutomatedPlayersFaultChancesStandWithItsSwitchesAndStoreTheirValues) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* error = popup->sliderDebugAutoPlaySimualteError.Get();
    auto* retry = popup->sliderDebugAutoPlaySimualteRequestRetry.Get();
    ASSERT_TRUE(error && retry);
    EXPECT_FALSE(error->Owner().ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Click(RowPath(std::string(PopupOptions::kDebugAutoPlayRow) + "/Button")));
    EXPECT_TRUE(error->Owner().ActiveSelf());
    EXPECT_TRUE(retry->Owner().ActiveSelf());
    // The two chances are stored differently: the slider's 0.25 is kept as 25, a percentage, while
    // the retry slider's 0.5 is kept as it is.
    error->slider->SetValue(0.25f);
    retry->slider->SetValue(0.5f);
    auto* player = courtrover::Autoplay::InstanceIfAwake();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->playfabCallSimulateFailChance, 25) << "a percentage";
    EXPECT_FLOAT_EQ(player->requestRetrySimulateFailChance, 0.5f);
    // Shown again, the sliders read the stored values.
    popup->UpdateOptions();
    // Reading back has to undo the percentage: the stored 25 becomes 0.25 on the slider again.
    EXPECT_FLOAT_EQ(error->slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(retry->slider->Value(), 0.5f);
    // The row is only looked up, not clicked.
    EXPECT_NE(popup->DebugRow(PopupOptions::kDebugGenerateANRRow), nullptr);
}

}  // namespace
