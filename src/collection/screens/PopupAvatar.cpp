/*
 * Builds the avatar popup's pages from the manager's groups and turns a tap on a node into a local
 * choice, a purchase or a Facebook login. The account's AvatarUrl on the device is the shared
 * state: OnMenuOpen keeps its value in originalAvatarURL, a choice overwrites it, and
 * OnBackClicked compares the two to decide whether anything has to be sent. Pages must be built
 * before SelectGroup can show one, and ClearPages takes them down before each rebuild and on
 * closing. Callbacks that can run later hold an engine::Ref to the popup and test it before use.
 */
#include "collection/screens/PopupAvatar.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/screens/AvatarNode.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "goals/MissionsManager.h"
#include "services/GameEngineFacebook.h"
#include "services/screens/PopupFacebook.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchaseRequest.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

constexpr const char* kOnlyIfOwningAlready = "OnlyIfOwningAlready";
constexpr const char* kChangeAvatar = "ChangeAvatar";

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// The device's copy of the account's avatar address.
std::string DeviceAddress() {
    const PlayerAccount* account = Account();
    // Mixing the optional with nullopt makes the conditional yield a temporary copy; binding it to
    // a const reference keeps that copy alive to the end of the function.
    const auto& title = account ? account->userProfile.userAccountInfo.TitleInfo : std::nullopt;
    // No account, no title info and no address all read as an empty string, so OnBackClicked sees
    // no change between any two of them.
    return title ? title->AvatarUrl.value_or("") : std::string();
}

// A mission is open while its value is below the requested one: 0 of 1 counts, 1 of 1 does not.
// Without a manager, a configuration or a mission list the answer is false, and UpdateMissions
// then skips the server call.
bool HasOpenChangeAvatarMission() {
    const MissionsManager* missions = MissionsManager::InstanceIfAwake();
    if (!missions || !missions->userConfiguration || !missions->userConfiguration->Missions) return false;
    const auto& list = *missions->userConfiguration->Missions;
    return std::any_of(list.begin(), list.end(), [](const Mission& mission) {
        return mission.Type == kChangeAvatar && mission.Value < mission.RequestedValue;
    });
}

// A price that is not free, in gems or coins, is confirmed before it is paid.
bool NeedsConfirmation(const AvatarDefinition& definition) {
    return definition.price && definition.price->RequiresConfirmation();
}

// An avatar that costs nothing is never sold: the back end refuses to sell it at any price, and card packs
// grant it.
bool IsForSale(const AvatarDefinition& definition) {
    return definition.price && !definition.price->IsFree();
}

// The debug switch has no effect in a production build, whatever the profile says.
bool ShowsFutureAvatars() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    return profile && profile->debugAvatars.value() && !GameEngine::IsProductionBuild();
}

// Avatar dates are held against the server's clock; the device's clock stands in only while there
// is no account.
engine::DateTime ServerTimeUtc() {
    const PlayerAccount* account = Account();
    return account ? account->serverTimeUTC() : engine::Time::UtcNow();
}

}  // namespace

void AvatarNodeGroup::ScaleNodes() {
    engine::Transform& grid = content ? *content : GetTransform();
    for (int i = 0; i < grid.ChildCount(); ++i) {
        engine::Transform& cell = *grid.GetChild(i);
        const engine::Vector3 scale = cell.LocalScale();
        // The factor multiplies the scale the cell has now, so calls add up: a cell at 1 with a
        // factor of 0.23 goes to 0.23, and a second call would take it to about 0.05.
        cell.SetLocalScale({scale.x * scaleSize, scale.y * scaleSize, scale.y * scaleSize});
    }
}

// The entrance's clip moves no cell, so each step starts from the cells' made size: scaling them step after
// step would shrink them to nothing.
void AvatarNodeGroup::OnEntranceStep() {
    engine::Transform& grid = content ? *content : GetTransform();
    for (int i = 0; i < grid.ChildCount(); ++i)
        grid.GetChild(i)->SetLocalScale(engine::Vector3::One());
    ScaleNodes();
}

bool PopupAvatar::IsListed(const Avatar& avatar, engine::DateTime nowUtc, bool showFutureAvatars) {
    if (!avatar.IsEligible()) return false;
    const AvatarConfiguration& configuration = avatar.avatarDefinition->avatarConfiguration;
    if (configuration.Distribution == kOnlyIfOwningAlready && !avatar.isOwning) return false;
    // Returning here leaves the date unread, so with future avatars switched on even an unreadable
    // date does not hide the avatar.
    if (configuration.MinDate.empty() || showFutureAvatars) return true;
    // A date that cannot be read keeps the avatar back, as one still to come would be.
    const auto date = engine::DateTime::ParseIso8601(configuration.MinDate);
    // The bound is inclusive: with a date of 12:00 UTC the avatar is held back at 11:59 and listed
    // from 12:00 on.
    return date && !(nowUtc < date->ToUniversalTime());
}

void PopupAvatar::Awake() {
    Menu::Awake();
    // The lookups fill only templates that are still unset, so one assigned beforehand is kept.
    if (!templateAvatarNode) templateAvatarNode = engine::Templates::Find(kNodeTemplate);
    if (!templateAvatarNodeFacebook)
        templateAvatarNodeFacebook = engine::Templates::Find(kFacebookNodeTemplate);
    if (!templateAvatarGroup) templateAvatarGroup = engine::Templates::Find(kGroupTemplate);
    if (!templateTabLayoutButton) templateTabLayoutButton = engine::Templates::Find(kTabTemplate);
}

void PopupAvatar::OnMenuOpen() {
    Menu::OnMenuOpen();
    avatarNodeFacebook = {};
    // Taken before the player can choose anything, since OnBackClicked measures the final choice
    // against it.
    originalAvatarURL = DeviceAddress();
    RebuildAvatarNodes();
    if (GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake()) storage->Save(true);
    // Comes after the rebuild, so the nodes have already been updated once from the state before
    // the marking.
    if (AvatarManager* avatars = AvatarManager::InstanceIfAwake()) avatars->MarkNewAvatarsAsShown();
}

void PopupAvatar::OnMenuOpened() {
    Menu::OnMenuOpened();
}

void PopupAvatar::OnMenuClosed() {
    Menu::OnMenuClosed();
    ClearPages();
}

// Nothing is sent: the device keeps the chosen address.
void PopupAvatar::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupAvatar::ClearPages() {
    avatarNodeFacebook = {};
    for (const auto& page : avatarNodeGroups) {
        if (!page) continue;
        // The tab's button sits under tabLayoutGroup and not under the page, so destroying the
        // page alone would leave it in the strip.
        if (page->tabLayoutButton) engine::Destroy(*page->tabLayoutButton.Get());
        engine::Destroy(page->Owner());
    }
    avatarNodeGroups.clear();
}

void PopupAvatar::RebuildAvatarNodes() {
    // Clearing comes before the checks below: when one of them fails the popup is left empty
    // instead of showing old pages.
    ClearPages();
    const AvatarManager* manager = AvatarManager::InstanceIfAwake();
    if (!manager || manager->avatarGroups.empty() || !templateAvatarGroup || !pages) return;
    const engine::DateTime now = ServerTimeUtc();
    const bool future = ShowsFutureAvatars();
    // The Facebook picture is chosen by signing in with Facebook: no node for it without the platform's.
    const bool facebook = GameEngineFacebook::IsSupported();
    for (const AvatarGroup& group : manager->avatarGroups) {
        if (!group.IsEligible()) continue;
        engine::SceneObject& made = engine::Instantiate(*templateAvatarGroup, pages.Get());
        auto* page = made.GetComponent<AvatarNodeGroup>();
        if (!page) continue;
        page->avatarGroup = group;
        for (const std::shared_ptr<Avatar>& avatar : group.Avatars) {
            if (!avatar || !IsListed(*avatar, now, future) || !templateAvatarNode) continue;
            // The Facebook node goes in just before the first avatar that passes IsListed, on
            // whichever page that is. AddNode then sets avatarNodeFacebook, which keeps later
            // avatars and pages from adding a second one; a group with nothing listed does not get
            // it.
            if (facebook && !avatarNodeFacebook && templateAvatarNodeFacebook)
                AddNode(*page, *templateAvatarNodeFacebook, nullptr, true);
            AddNode(*page, *templateAvatarNode, avatar, false);
        }
        // Counted from the pages kept so far, not from the manager's list, because SelectGroup
        // indexes avatarNodeGroups. If the first and third of three groups are eligible, their
        // tabs carry 0 and 1.
        const size_t index = avatarNodeGroups.size();
        if (templateTabLayoutButton && tabLayoutGroup) {
            engine::SceneObject& tab = engine::Instantiate(*templateTabLayoutButton, tabLayoutGroup.Get());
            // The name is translated here because the tab's label is laid out with its own
            // translation turned off.
            if (auto* label = tab.GetComponentInChildren<engine::Text>(true))
                label->SetText(GameEngineLocalization::Translate(group.Name));
            if (auto* button = tab.GetComponent<engine::Button>())
                button->onClick.Subscribe(this, [this, index] {
                    GameEngineAudio::ClickIfAwake();
                    SelectGroup(index);
                });
            page->tabLayoutButton = &tab;
        }
        avatarNodeGroups.emplace_back(page);
    }
    // Runs once every page is in the list, since SelectGroup sets the active state of each: the
    // first is shown and the others are hidden.
    if (!avatarNodeGroups.empty()) SelectGroup(0);
}

void PopupAvatar::AddNode(AvatarNodeGroup& page, const engine::Template& nodeTemplate,
                          std::shared_ptr<Avatar> avatar, bool facebook) {
    engine::Transform* parent = page.content ? page.content.Get() : &page.GetTransform();
    engine::SceneObject& made = engine::Instantiate(nodeTemplate, parent);
    // In the tile layout the AvatarNode is a child while the button sits on the root, hence the
    // search through the children here and the plain lookup for the button.
    AvatarNode* node = made.GetComponentInChildren<AvatarNode>(true);
    if (!node) return;
    node->button = made.GetComponent<engine::Button>();
    // The avatar is handed over before UpdateNode, so the first update already works on it.
    node->SetPreview(std::move(avatar), facebook);
    node->UpdateNode();
    if (node->button)
        node->button->onClick.Subscribe(this, [this, target = engine::Ref<AvatarNode>(node)] {
            if (target) OnAvatarClicked(*target);
        });
    if (facebook) avatarNodeFacebook = node;
    page.avatarNodes.emplace_back(node);
}

// Exactly one page is active for a valid index; one past the end hides them all. Choosing the tab
// already shown plays its entrance again.
void PopupAvatar::SelectGroup(size_t index) {
    for (size_t i = 0; i < avatarNodeGroups.size(); ++i) {
        AvatarNodeGroup* page = avatarNodeGroups[i].Get();
        if (!page) continue;
        const bool shown = i == index;
        page->Owner().SetActive(shown);
        // The highlight is found by name, so it must match the child in the tab's layout; a tab
        // without it still switches pages.
        if (page->tabLayoutButton)
            if (engine::Transform* selected = page->tabLayoutButton->GetTransform().Find("ImageSelected"))
                selected->Owner().SetActive(shown);
        // The page is activated above before its entrance starts. Each step calls OnEntranceStep,
        // which scales the cells afresh.
        if (shown && page->panelAnimation)
            page->panelAnimation->Animate(
                [target = engine::Ref<AvatarNodeGroup>(page)] {
                    if (target) target->OnEntranceStep();
                },
                {});
    }
}

void PopupAvatar::Refresh() {
    for (const auto& page : avatarNodeGroups)
        if (page)
            for (const auto& node : page->avatarNodes)
                if (node) node->UpdateNode();
}

// Changes only the device's copy and sends nothing. Title info is created when the account has
// none, so a first choice is not lost.
void PopupAvatar::SetAvatarAddress(const std::string& url) {
    PlayerAccount* account = Account();
    if (!account) return;
    auto& title = account->userProfile.userAccountInfo.TitleInfo;
    if (!title) title.emplace();
    title->AvatarUrl = url;
}

void PopupAvatar::OnAvatarClicked(AvatarNode& node) {
    GameEngineAudio::ClickIfAwake();
    // A node in use or locked still gives the click sound but changes nothing.
    if (node.IsUsing() || node.isLocked) return;
    if (!node.isFacebook) {
        const std::shared_ptr<Avatar> avatar = node.avatar;
        if (!avatar || !avatar->avatarDefinition) return;
        if (!avatar->isOwning) {
            if (!IsForSale(*avatar->avatarDefinition)) return;
            MenuManager* menus = MenuManager::Current();
            // With no menu manager to ask through, or a price that needs no confirmation, the
            // purchase starts directly.
            if (!menus || !NeedsConfirmation(*avatar->avatarDefinition)) return PurchaseAvatar(node);
            // The dialog answers later, when the pages may have been rebuilt, so both the popup
            // and the node are held as Refs and tested in the callback.
            const engine::Ref<PopupAvatar> self(this);
            const engine::Ref<AvatarNode> target(&node);
            menus->ShowConfirmPurchaseDialog(DialogConfirmPurchase::ConfirmationType::Avatar, nullptr,
                                             nullptr, avatar, [self, target] {
                                                 if (self && target) self->PurchaseAvatar(*target);
                                             });
            return;
        }
        SetAvatarAddress(avatar->avatarDefinition->avatarConfiguration.URL);
    } else {
        const PlayerAccount* account = Account();
        // Without a Facebook login the tap starts one, and the pages are rebuilt from its callback
        // instead of refreshed here.
        if (!account || !account->userProfile.IsFacebookAccountAndLoggedIn()) return OnFacebookLogin();
        SetAvatarAddress(account->GetDefaultAvatarURL().value_or(""));
    }
    // Reached only when an address was set at once; a purchase refreshes the nodes itself when it
    // finishes.
    Refresh();
}

// After a Facebook login the pages show the new picture; a failed one leaves them as they were.
void PopupAvatar::OnFacebookLogin() {
    MenuManager* menus = MenuManager::Current();
    if (!menus || !menus->PopupFacebook) return;
    const engine::Ref<PopupAvatar> self(this);
    menus->PopupFacebook->ShowIncentivisedFacebookLogin(
        this,
        [self](const GameEnginePlayerAccountLoginResult&) {
            const PlayerAccount* account = Account();
            if (self && account && account->userProfile.IsFacebookAccountAndLoggedIn())
                self->RebuildAvatarNodes();
        },
        {}, true);
}

void PopupAvatar::PurchaseAvatar(AvatarNode& node) {
    ShopManager* shop = ShopManager::Instance();
    const std::shared_ptr<Avatar> avatar = node.avatar;
    if (!shop || !avatar || !avatar->avatarDefinition) return;
    auto request = std::make_shared<ShopPurchaseRequest>();
    request->menu = this;
    request->item = avatar->avatarDefinition;
    request->showOpenAnimation = false;
    request->adPlacementId = kAdPlacement;
    const engine::Ref<PopupAvatar> self(this);
    // Holds the avatar, not the node, so the result can be applied even if the pages were rebuilt
    // meanwhile. The manager is told of the purchase and the address is set before Refresh, so the
    // nodes update with both in place.
    request->onFinished = [self, avatar](ShopPurchaseRequest& done) {
        if (!self || !done.result.Success) return;
        if (AvatarManager* avatars = AvatarManager::InstanceIfAwake())
            avatars->OnAvatarPurchased(avatar->avatarDefinition->itemID);
        self->SetAvatarAddress(avatar->avatarDefinition->avatarConfiguration.URL);
        self->Refresh();
    };
    request->onInsufficientFunds = [](ShopPurchaseRequest&, const InsufficientFunds& shortfall) {
        if (MenuManager* menus = MenuManager::Current()) menus->ShowInsufficientFunds(shortfall, {});
    };
    shop->Purchase(std::move(request));
}

void PopupAvatar::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    // A copy is needed, as the device's address is put back below while this value is still to be
    // sent. Opened with A and left with B, the device returns to A and B goes to SetAvatarURL.
    const std::string chosen = DeviceAddress();
    PlayerAccount* account = Account();
    // The popup is pushed over the screen that opened it: leaving pops it, uncovering that screen.
    if (chosen == originalAvatarURL || !account) return PopMenu();
    ShowSpinner(GameEngineLocalization::Translate(kUpdatingText), -1);
    // The device shows the new address once the back end has taken it.
    SetAvatarAddress(originalAvatarURL);
    const engine::Ref<PopupAvatar> self(this);
    account->SetAvatarURL(
        [self] {
            if (!self) return;
            // The spinner stays up until the mission call has ended too, and only then does the
            // popup close.
            self->UpdateMissions([self] {
                if (!self) return;
                self->HideSpinner();
                self->PopMenu();
            });
        },
        chosen);
}

void PopupAvatar::UpdateMissions(std::function<void()> onDone) {
    PlayerAccount* account = Account();
    if (!account || !HasOpenChangeAvatarMission()) {
        if (onDone) onDone();
        return;
    }
    // Both callbacks below need the same function, so it is moved into shared storage that lives
    // as long as either of them.
    auto done = std::make_shared<std::function<void()>>(std::move(onDone));
    account->ExecuteTyped(
        ServerFunctions::PlayerAvatarChanged, NoArguments{},
        [done](const engine::Json&) {
            if (*done) (*done)();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) {
            // A failed mission call continues just like a successful one, so it cannot keep the
            // popup open behind its spinner.
            if (*done) (*done)();
        });
}

}  // namespace courtrover
