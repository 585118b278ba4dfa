// The avatar popup of the menu scene, driven by taps on the engine's clock: which avatars it lists and
// where the Facebook node goes, what a tap does (the node in use ignores it), and what leaving sends: the
// address once and "PlayerAvatarChanged" only while a "ChangeAvatar" mission is open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "account/Items.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/screens/AvatarNode.h"
#include "collection/screens/PopupAvatar.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/ui/EventSystem.h"
#include "goals/MissionsManager.h"
#include "ui/PanelAnimation.h"

namespace {

using courtrover::AvatarNode;
using courtrover::GameEngineMenu;
using courtrover::PopupAvatar;
using engine::Json;

// What Catalog needs to know of one avatar. An empty distribution leaves the definition's
// Distribution unset, and gems is the price, given only where a test needs another than 10.
struct Spec {
    std::string itemID;
    std::string group;
    std::string distribution;
    int32_t gems = 10;
};

// Fixture for the avatar popup: a test fills the catalogue, grants avatars with Own, opens the
// popup over the hub, taps nodes and leaves. What the popup did is then read from the account's
// profile and from the transport's recorded requests.
class AvatarPopup : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        popup = manager->PopupAvatar.Get();
        ASSERT_NE(popup, nullptr);
        // TitleInfo is optional, and the tests read AvatarUrl through it. Emplacing it afresh
        // starts each test with no address chosen.
        account->userProfile.userAccountInfo.TitleInfo.emplace();
    }
    // Registers one definition for each spec and then announces the catalogue once. Priorities
    // count up from 1 in the order of the list, which is the order the tests expect pages and
    // nodes in.
    void Catalog(const std::vector<Spec>& specs) {
        courtrover::Items* registry = courtrover::Items::Instance();
        int priority = 0;
        for (const Spec& spec : specs) {
            auto definition = std::make_shared<courtrover::AvatarDefinition>();
            definition->itemID = spec.itemID;
            auto& configuration = definition->avatarConfiguration;
            configuration.Name = spec.itemID;
            configuration.Group = spec.group;
            configuration.Priority = ++priority;
            configuration.URL = "cdnazure://" + spec.itemID + ".png";
            if (!spec.distribution.empty()) configuration.Distribution = spec.distribution;
            registry->AddItem(definition);
            auto& price = definition->price.emplace();
            price.purchaseWithVirtualCurrency = true;
            price.purchaseCurrencyID = "GM";
            price.purchasePrice = spec.gems;
        }
        // Comes after the loop, so that the manager sees every definition with its price already
        // set.
        courtrover::AvatarManager::Instance()->OnCatalogItemsReceived();
    }
    // Grants ownership through the manager's purchase handler, without a purchase request, so the
    // request log stays free of purchases.
    void Own(const std::string& itemID) { courtrover::AvatarManager::Instance()->OnAvatarPurchased(itemID); }
    // As the player's panel opens it: pushed over the hub.
    void OpenPopup() {
        // After Leave the hub is already on top, so a second opening in the same test must not
        // open it again.
        if (Top() != hub) {
            ASSERT_NO_FATAL_FAILURE(OpenHub());
        }
        manager->PushMenu(popup);
        ASSERT_TRUE(harness.StepUntil([&] { return popup->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    // The Facebook node carries no avatar and is passed over by the null check. An avatar that
    // isn't listed gives nullptr, which the tests check where they ask for two nodes.
    AvatarNode* NodeOf(const std::string& itemID) const {
        for (const auto& page : popup->avatarNodeGroups)
            for (const auto& node : page->avatarNodes)
                if (node && node->avatar && node->avatar->avatarDefinition->itemID == itemID)
                    return node.Get();
        return nullptr;
    }
    // The click goes to the node's parent object, which is the part that takes the tap; the node
    // itself sits one level below it.
    void Tap(const AvatarNode& node) {
        ASSERT_TRUE(engine::EventSystem::Click(node.GetTransform().Parent()->Owner()));
    }
    // Waits only until the popup is no longer Opened, as the hub is expected on top from then on,
    // even if the popup is still closing.
    void Leave() {
        ASSERT_TRUE(engine::EventSystem::Click(popup->GetTransform().Find("Frame/ButtonBack")->Owner()));
        ASSERT_TRUE(
            harness.StepUntil([&] { return popup->menuState != GameEngineMenu::MenuState::Opened; }, 300));
        EXPECT_EQ(Top(), hub) << "leaving uncovers the hub it was pushed over";
    }
    // Picks the address updates out of all recorded requests. A body without "ImageUrl" adds an
    // empty string, so a malformed request still counts and fails the comparison.
    std::vector<std::string> SentAddresses() const {
        std::vector<std::string> sent;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.find("/Client/UpdateAvatarUrl") != std::string::npos)
                sent.push_back(Json::parse(request.body).value("ImageUrl", ""));
        return sent;
    }
    // Replaces the whole missions data with the given JSON, so a test has exactly the missions it
    // names.
    void Missions(const char* json) {
        courtrover::MissionsManager::Instance()->userConfiguration =
            engine::FromJsonText<courtrover::MissionsUserData>(json);
    }

    PopupAvatar* popup = nullptr;
};

// "Secret" comes first because its avatar has priority 1. Nothing in it is listed for a player who
// doesn't own it, yet the page and its tab remain, and the Facebook node moves on to the next
// page.
TEST_F(AvatarPopup, AnAllFilteredGroupKeepsAnEmptyTabAndTheFacebookNodeLeadsTheFirstListedAvatar) {
    Catalog({{"hidden", "Secret", "OnlyIfOwningAlready"}, {"a", "Classics", ""}, {"b", "Classics", ""}});
    OpenPopup();
    ASSERT_EQ(popup->avatarNodeGroups.size(), 2u);
    EXPECT_TRUE(popup->avatarNodeGroups[0]->avatarNodes.empty()) << "its only avatar is for owners";
    ASSERT_TRUE(popup->avatarNodeGroups[0]->tabLayoutButton);
    const auto& second = popup->avatarNodeGroups[1]->avatarNodes;
    ASSERT_EQ(second.size(), 3u);
    EXPECT_TRUE(second[0]->isFacebook);
    EXPECT_EQ(second[0], popup->avatarNodeFacebook);
    EXPECT_EQ(second[1]->avatar->avatarDefinition->itemID, "a");
    EXPECT_EQ(second[0]->labelName->GetText(), "FACEBOOK");
    EXPECT_EQ(second[0]->labelSelect->GetText(), "USE PROFILE IMAGE") << "a guest has no Facebook";
    EXPECT_EQ(second[1]->labelSelect->GetText(), "10<sprite name=\"gem\">")
        << "the shop's price with its icon";

    // Owned, the avatar is listed again at the next opening.
    Own("hidden");
    // The popup has to be left and opened again, since the new ownership shows in the list only at
    // the next opening.
    Leave();
    OpenPopup();
    // Two nodes for one avatar: "hidden" is now the first listed avatar, so the Facebook node
    // stands before it on this page.
    EXPECT_EQ(popup->avatarNodeGroups[0]->avatarNodes.size(), 2u);
}

// Its picture is chosen by signing in with Facebook, which a platform without it cannot.
TEST_F(AvatarPopup, WithoutThePlatformsFacebookNoNodeOffersItsPicture) {
    Catalog({{"a", "Classics", ""}, {"b", "Classics", ""}});
    // Must happen before the popup opens, because the nodes are made at the opening.
    facebook.reset();
    OpenPopup();
    ASSERT_EQ(popup->avatarNodeGroups.size(), 1u);
    const auto& nodes = popup->avatarNodeGroups[0]->avatarNodes;
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->avatar->avatarDefinition->itemID, "a");
    EXPECT_FALSE(popup->avatarNodeFacebook);
}

TEST_F(AvatarPopup, ATapSelectsAnOwnedAvatarOnTheDeviceAndTheNodeInUseIgnoresTaps) {
    Catalog({{"a", "Classics", ""}, {"b", "Classics", ""}});
    Own("a");
    Own("b");
    OpenPopup();
    AvatarNode* a = NodeOf("a");
    AvatarNode* b = NodeOf("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->labelSelect->GetText(), "USE");
    Tap(*a);
    // The tap changes only the profile held on the device. The request with the address belongs to
    // leaving, which the last checks of this test and the AvatarPopupLeaving cases cover.
    EXPECT_EQ(account->userProfile.userAccountInfo.TitleInfo->AvatarUrl, "cdnazure://a.png");
    EXPECT_EQ(a->labelSelect->GetText(), "USING");
    EXPECT_TRUE(a->imageFrameSelected->ActiveSelf());
    EXPECT_EQ(b->labelSelect->GetText(), "USE") << "every node refreshed";

    // Not even a refresh: what the node shows stays as it is.
    b->labelSelect->SetText("untouched");
    // A refresh would write "USE" over b's marker text, so the marker surviving shows that the tap
    // on the node in use returned early.
    Tap(*a);
    EXPECT_EQ(b->labelSelect->GetText(), "untouched");
    // Ten frames give a wrongly queued request the time to reach the transport before its absence
    // is checked.
    harness.StepFrames(10);
    EXPECT_TRUE(SentAddresses().empty()) << "a tap sends nothing";
}

TEST_F(AvatarPopup, ATapOnAnUnownedAvatarBuysItOnlyWhenItCostsSomething) {
    Catalog({{"free", "Classics", "", 0}, {"priced", "Classics", "", 10}});
    OpenPopup();
    // Collects the item of each purchase request so far; it is a lambda so that it reads the log
    // at the moment it is called.
    const auto purchases = [&] {
        std::vector<std::string> bought;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.find("/Client/PurchaseItem") != std::string::npos)
                bought.push_back(Json::parse(request.body).value("ItemId", ""));
        return bought;
    };
    AvatarNode* free = NodeOf("free");
    AvatarNode* priced = NodeOf("priced");
    ASSERT_TRUE(free && priced);
    Tap(*free);
    harness.StepFrames(10);
    EXPECT_TRUE(purchases().empty()) << "the back end sells nothing that costs nothing";
    EXPECT_EQ(Top(), popup) << "nor is there a purchase to confirm";
    // AvatarUrl is an optional that has held nothing since SetUp, so a tap that used the avatar
    // without buying it would show here.
    EXPECT_FALSE(account->userProfile.userAccountInfo.TitleInfo->AvatarUrl)
        << "an unowned avatar is not used";
    Tap(*priced);
    harness.StepFrames(10);
    EXPECT_NE(Top(), popup) << "gems are spent only once the purchase is confirmed";
}

// A page scales its cells by its scale as its entrance plays, step after step from their made size: they
// end at that scale, not smaller with every step.
TEST_F(AvatarPopup, ThePagesEntranceScalesItsCellsOnceByItsScale) {
    Catalog({{"a", "Classics", ""}, {"b", "Classics", ""}});
    OpenPopup();
    ASSERT_EQ(popup->avatarNodeGroups.size(), 1u);
    courtrover::AvatarNodeGroup& page = *popup->avatarNodeGroups[0];
    ASSERT_TRUE(page.content);
    ASSERT_EQ(page.content->ChildCount(), 3) << "the Facebook node and two avatars";
    EXPECT_EQ(page.content->GetChild(1)->LocalScale(), engine::Vector3::One()) << "this build's cells";
    // Set after the opening, then SelectGroup starts the entrance again. Over five steps, a scale
    // multiplied onto the previous result would end near 0.03 (0.5 to the fifth power) instead of
    // 0.5.
    page.scaleSize = 0.5f;
    popup->SelectGroup(0);
    harness.StepFrames(5);
    // If the entrance had already finished, the size check below would say nothing about repeated
    // steps.
    EXPECT_TRUE(page.panelAnimation->isPlaying) << "still entering";
    for (int i = 0; i < page.content->ChildCount(); ++i)
        EXPECT_EQ(page.content->GetChild(i)->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f)) << i;

    // Alone, it multiplies what is there: across and up, and in depth as up.
    page.content->GetChild(2)->SetLocalScale({2, 4, 7});
    // Half of (2, 4, 7) is (1, 2, 3.5), but the depth is expected at 2: it takes the scaled height
    // and drops its own 7.
    page.ScaleNodes();
    EXPECT_EQ(page.content->GetChild(2)->LocalScale(), engine::Vector3(1, 2, 2));
}

// One way of leaving the popup: whether an avatar was chosen, the missions as JSON, and how many
// address updates and mission calls must follow.
struct LeaveCase {
    const char* name;
    bool change;
    const char* missions;
    size_t addresses;
    size_t missionCalls;
};

class AvatarPopupLeaving : public AvatarPopup, public testing::WithParamInterface<LeaveCase> {};

// A mission is open while Value is below RequestedValue, so 0 of 1 is open and 1 of 1 is done. The
// first case has an open mission but no change, which shows that leaving alone sends nothing.
const LeaveCase kLeaves[] = {
    {"Untouched", false, R"({"Missions":[{"UID":"m","Type":"ChangeAvatar","Value":0,"RequestedValue":1}]})",
     0, 0},
    {"ChangedWithAnOpenMission", true,
     R"({"Missions":[{"UID":"m","Type":"ChangeAvatar","Value":0,"RequestedValue":1}]})", 1, 1},
    {"ChangedWithTheMissionDone", true,
     R"({"Missions":[{"UID":"m","Type":"ChangeAvatar","Value":1,"RequestedValue":1}]})", 1, 0},
    {"ChangedWithOtherMissions", true,
     R"({"Missions":[{"UID":"m","Type":"WinMatches","Value":0,"RequestedValue":1}]})", 1, 0},
};

TEST_P(AvatarPopupLeaving, SendsTheAddressOnceAndCreditsOnlyAnOpenChangeAvatarMission) {
    const LeaveCase& leave = GetParam();
    Catalog({{"a", "Classics", ""}});
    Own("a");
    Missions(leave.missions);
    Answer("PlayerAvatarChanged", Json::object());
    OpenPopup();
    if (leave.change) Tap(*NodeOf("a"));
    Leave();
    // The vector holds the address as many times as the case asks: none for 0, one entry for 1.
    EXPECT_EQ(SentAddresses(), std::vector<std::string>(leave.addresses, "cdnazure://a.png"));
    EXPECT_EQ(Sent("PlayerAvatarChanged").size(), leave.missionCalls);
    EXPECT_FALSE(popup->IsSpinnerActive());
}

// The generator turns each case's name into the test's suffix, so the names must be unique and
// contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AvatarPopupLeaving, testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

// A date from the catalogue, whether future avatars are shown, and whether the avatar is then
// listed.
struct DateCase {
    const char* minDate;
    bool future;
    bool listed;
};

TEST(AvatarPopupDates, AnAvatarIsListedFromItsDateByTheServersTimeUnlessFutureOnesAreShown) {
    testkit::EngineHarness harness;
    courtrover::AvatarDefinition definition;
    definition.avatarConfiguration.URL = "cdnazure://a.png";
    // The avatar is built once with a pointer to the definition, so each MinDate written in the
    // loop below is what IsListed finds.
    courtrover::Avatar avatar(&definition);
    const engine::DateTime now(2026, 12, 31, 12, 0, 0, engine::DateTimeKind::Utc);
    // Dates one second either side of noon fix the limit. Showing future avatars lists the later
    // one, days without a time work as well, and a date that can't be read keeps the avatar out.
    for (const DateCase c :
         {DateCase{"", false, true}, DateCase{"2026-12-31T11:59:59Z", false, true},
          DateCase{"2026-12-31T12:00:01Z", false, false}, DateCase{"2026-12-31T12:00:01Z", true, true},
          DateCase{"2027-01-02", false, false}, DateCase{"2026-12-30", false, true},
          DateCase{"not a date", false, false}}) {
        definition.avatarConfiguration.MinDate = c.minDate;
        EXPECT_EQ(PopupAvatar::IsListed(avatar, now, c.future), c.listed) << c.minDate << " " << c.future;
    }
}

}  // namespace
