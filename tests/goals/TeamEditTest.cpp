// The team's edit popup by taps and typing on the engine's clock: the apply button follows the names as
// typed (5 to 20 units for the name, exactly 3 for the short name, white space alone is no name), typed
// emoji and a character past the limit go nowhere, names are shown as plain text, and applying sends a
// change (nothing without one, nothing for a name too short once trimmed) and closes once it is answered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeamScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameProfile.h"
#include "goals/screens/PopupTeamEdit.h"
#include "main_screens/NodeCountrySelect.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PopupTeamEdit;
using engine::Json;
using engine::ScriptedAnswer;

class TeamEdit : public teamtest::TeamScreenFixture {
protected:
    void SetUp() override {
        TeamScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        popup = manager->PopupTeamEdit.Get();
        ASSERT_NE(popup, nullptr);
        team->teamName = "Riverside Lions";
        team->teamNameShort = "RVL";
        const auto* flags = courtrover::GameProfile::Instance()->countryFlags.get();
        ASSERT_TRUE(flags && flags->countries.size() > 3);
        team->teamCountryCode = flags->countries[2].isoCode;
    }
    void OpenPopup() {
        manager->PushMenu(popup);
        ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    // Taps the input, deletes what it holds and types the text.
    void TypeInto(engine::InputField& input, const std::string& text) {
        ASSERT_TRUE(engine::EventSystem::Click(input.Owner()));
        input.Type(std::string(input.GetText().size(), '\b'));
        input.Type(text);
    }
    bool ApplyUsable() const { return popup->_buttonApply->IsInteractable(); }
    void ClickApply() { ASSERT_TRUE(engine::EventSystem::Click(popup->_buttonApply->Owner())); }
    bool Open() const { return popup->menuState == GameEngineMenu::MenuState::Opened; }

    PopupTeamEdit* popup = nullptr;
};

TEST_F(TeamEdit, TheApplyButtonFollowsTheNamesAsTyped) {
    OpenPopup();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(popup->_inputTeamName->GetText(), "Riverside Lions");
    EXPECT_EQ(popup->_inputTeamNameShort->GetText(), "RVL");
    EXPECT_TRUE(ApplyUsable());
    const struct {
        const char* name;
        const char* shortName;
        bool usable;
    } cases[] = {
        {"Lion", "RVL", false},
        {"Lions", "RVL", true},
        {"ABCDEFGHIJKLMNOPQRST", "RVL", true},
        {"       ", "RVL", false},
        {"  ab  ", "RVL", true},  // six units as typed; the trim comes with applying
        {"Lions", "RV", false},
        {"Lions", "   ", false},
        {"\xC3\x9C"
         "ber Fans",
         "\xC3\x9C"
         "BF",
         true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.name) + " / " + row.shortName);
        TypeInto(*popup->_inputTeamName, row.name);
        TypeInto(*popup->_inputTeamNameShort, row.shortName);
        EXPECT_EQ(popup->_inputTeamName->GetText(), row.name);
        EXPECT_EQ(ApplyUsable(), row.usable);
    }
}

// A 21st character and a fourth short one are not taken; an emoji or a combining mark typed inserts
// nothing; a "<" stays a letter on the screen.
TEST_F(TeamEdit, TypingStopsAtTheLimitsAndKeepsEmojiOutAndNamesPlain) {
    OpenPopup();
    ASSERT_FALSE(HasFatalFailure());
    TypeInto(*popup->_inputTeamName, "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(popup->_inputTeamName->GetText(), "ABCDEFGHIJKLMNOPQRST");
    TypeInto(*popup->_inputTeamNameShort, "ABCD");
    EXPECT_EQ(popup->_inputTeamNameShort->GetText(), "ABC");
    TypeInto(*popup->_inputTeamName, "Go\xF0\x9F\x98\x80 Lions\xCC\x81");
    EXPECT_EQ(popup->_inputTeamName->GetText(), "Go Lions");
    TypeInto(*popup->_inputTeamName, "<b>Lions</b>");
    EXPECT_FALSE(popup->_inputTeamName->TextComponent()->RichText());
    EXPECT_EQ(popup->_inputTeamName->TextComponent()->GetText(), "<b>Lions</b>");
}

TEST_F(TeamEdit, ApplyingWithoutAChangeClosesAndSendsNothing) {
    OpenPopup();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(popup->_selectedCountryNode, nullptr) << "the team's country is chosen in the list";
    EXPECT_EQ(popup->_selectedCountryNode->IsoCode(), team->teamCountryCode);
    ClickApply();
    ASSERT_TRUE(harness.StepUntil([&] { return !Open(); }, 120));
    EXPECT_TRUE(Sent("UpdateTeamConfiguration").empty());
}

// "  Lion  " was long enough as typed; trimmed it is four: nothing is sent and the popup stays.
TEST_F(TeamEdit, ANameTooShortOnceTrimmedSendsNothingAndStaysOpen) {
    OpenPopup();
    ASSERT_FALSE(HasFatalFailure());
    TypeInto(*popup->_inputTeamName, "  Lion  ");
    ASSERT_TRUE(ApplyUsable());
    ClickApply();
    harness.StepFrames(30);
    EXPECT_TRUE(Sent("UpdateTeamConfiguration").empty());
    EXPECT_TRUE(Open());
    EXPECT_EQ(popup->_inputTeamName->GetText(), "Lion");
    EXPECT_FALSE(ApplyUsable());
}

// The trimmed names and a newly tapped country go out behind "UPDATING"; the reply's names become the
// team's and the popup closes; a failed one closes it too and leaves the team as it was.
TEST_F(TeamEdit, ApplyingSendsTheTrimmedNamesAndTheTappedCountryAndClosesOnTheReply) {
    const auto& countries = courtrover::GameProfile::Instance()->countryFlags->countries;
    const struct {
        bool succeeds;
        const char* typed;
        const char* name;
        const char* shortName;
        size_t country;
        const char* kept;
    } rounds[] = {{true, " Night Owls ", "Night Owls", "NOW", 5, "Night Owls"},
                  {false, "Day Owls", "Day Owls", "DOW", 6, "Night Owls"}};
    for (const auto& round : rounds) {
        const bool succeeds = round.succeeds;
        SCOPED_TRACE(round.name);
        OpenPopup();
        ASSERT_FALSE(HasFatalFailure());
        TypeInto(*popup->_inputTeamName, round.typed);
        TypeInto(*popup->_inputTeamNameShort, round.shortName);
        ASSERT_GT(popup->countryNodes.size(), round.country);
        ASSERT_TRUE(engine::EventSystem::Click(popup->countryNodes[round.country]->Owner()));
        for (size_t index = 0; index < popup->countryNodes.size(); ++index)
            EXPECT_EQ(popup->countryNodes[index]->imageCheckMark->Enabled(), index == round.country) << index;
        if (succeeds)
            Answer("UpdateTeamConfiguration", Json{{"TeamConfiguration",
                                                    {{"TeamName", "Night Owls"},
                                                     {"TeamNameShort", "NOW"},
                                                     {"TeamCountryCode", countries[5].isoCode}}}});
        else
            Answer("UpdateTeamConfiguration", ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"refused"}})"));
        const size_t sentBefore = Sent("UpdateTeamConfiguration").size();
        ClickApply();
        EXPECT_TRUE(popup->IsSpinnerActive());
        ASSERT_TRUE(harness.StepUntil([&] { return !Open(); }, 300));
        const std::vector<Json> sent = Sent("UpdateTeamConfiguration");
        ASSERT_EQ(sent.size(), sentBefore + 1);
        EXPECT_EQ(sent.back()["TeamName"], round.name) << "sent trimmed";
        EXPECT_EQ(sent.back()["TeamNameShort"], round.shortName);
        EXPECT_EQ(sent.back()["TeamCountryCode"], countries[round.country].isoCode);
        EXPECT_EQ(team->teamName, round.kept);
        harness.StepFrames(40);
    }
}

}  // namespace
