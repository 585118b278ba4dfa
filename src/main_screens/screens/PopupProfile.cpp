/*
 * Shows one player's profile in a popup, from the request for his stats to the widgets they fill.
 * Opening subscribes to the login and account events and asks PlayerAccount for the stats; the
 * reply is kept in playerStats, and ShowProfile rebuilds the rows, team, prizes and buttons from
 * it. After the shared parts the screen splits: the own profile gets the login panel and avatar
 * button, while another player's, or the own in view-only mode, gets equipment, trophies and a
 * read-only achievements list. PlayerId and playerStats are the state the handlers share, and both
 * are dropped once the menu has closed. Replies that arrive later hold a weak self and check it
 * before touching the screen.
 */
#include "main_screens/screens/PopupProfile.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/GameEngineDownload.h"
#include "account/GameEnginePlayerAccountTitleData.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountTitleData.h"
#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/Cloth.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/screens/ClothNode.h"
#include "collection/screens/PopupAvatar.h"
#include "competition/Badge.h"
#include "competition/TrophyManager.h"
#include "competition/screens/MenuTrophy.h"
#include "competition/screens/PanelTrophyEntries.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "main_screens/screens/PopupReportPlayer.h"
#include "main_screens/screens/ProfileStatsRows.h"
#include "match/Team.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/TeamLogo.h"
#include "sdk/playfab/PlayFabEconomyModels.h"
#include "services/GameEngineFacebook.h"
#include "services/screens/PopupFacebook.h"
#include "shop/PlayerAccountTitleDataRankUp.h"
#include "shop/screens/PanelReward.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

constexpr const char* kPlayerStatisticsSource = "PlayerStatistics";

// Null while no account instance is awake, so callers test the result before using it.
PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// An unset reference is skipped, which lets the callers below switch widgets without testing each
// one first.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the button's whole scene object, so its children go with it, rather than just the
// button component.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

std::string Translated(const std::string& text) {
    return GameEngineLocalization::Translate(text);
}

// The name the catalog gives the character, its item name without one; nothing for no character.
std::optional<std::string> CharacterName(const std::string& itemId) {
    const CharacterManager* characters = CharacterManager::InstanceIfAwake();
    const auto definition = characters ? characters->GetCharacterDefinition(itemId) : nullptr;
    if (!definition) return std::nullopt;
    if (definition->_catalogItem && definition->_catalogItem->DisplayName)
        return *definition->_catalogItem->DisplayName;
    return definition->readableName();
}

// Returns a reference in both cases: to the title data's own list, or to a static empty one when
// the account or its title data is not there. The first belongs to the account's title data, so
// use it at once and don't store it.
const std::vector<PlayerAccountTitleDataStatistics::StatisticEntry>& StatisticDefinitions() {
    static const std::vector<PlayerAccountTitleDataStatistics::StatisticEntry> none;
    const PlayerAccount* account = Account();
    if (!account || !account->titleData || !account->titleData->Statistics) return none;
    return account->titleData->Statistics->Statistics;
}

std::shared_ptr<CountryFlags> Flags() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    return profile ? profile->countryFlags : nullptr;
}

}  // namespace

// Templates already assigned are kept; the registry is searched just for the missing ones. The
// timed call is bound to its name here, before ShowProfile starts it and OnMenuClose cancels it by
// that same name.
void PopupProfile::Awake() {
    Menu::Awake();
    if (!templateStatsEntry) templateStatsEntry = engine::Templates::Find(kStatsEntryTemplate);
    if (!templateClothNode) templateClothNode = engine::Templates::Find(kClothNodeTemplate);
    BindInvoke(kUpdateTimeCall, [this] { UpdateTime(); });
}

void PopupProfile::OnMenuOpening() {
    Menu::OnMenuOpening();
    IsEditTeamAllowed = false;
    IsViewOnlyMode = false;
    IsEditTeamClicked = false;
    // The time row of the last showing is forgotten here, so UpdateTime does nothing until
    // AddStatsRows hands it a new one.
    panelStatsEntryTimePlayed = {};
    for (PanelAnimation* rows : {panelAnimationStats.Get(), panelAnimationAchievements.Get()})
        if (rows) rows->ResetPlayOnceOnly();
}

// A running redeem keeps the popup open through a relogin. Otherwise the enlarged picture is
// hidden first and the popup closes.
void PopupProfile::OnReloginRequested() {
    Menu::OnReloginRequested();
    if (isRedeemingAchievement) return;
    SetShown(panelPopupProfileImage, false);
    PopMenu();
}

// The stats come through a callback, so ShowStats has to cope with playerStats still being empty:
// it then hides the achievements button, and ShowProfile decides on it again when the reply
// arrives.
void PopupProfile::OnMenuOpen() {
    Menu::OnMenuOpen();
    Subscribe(true);
    SetShown(panelPopupProfileImage, false);
    UpdateProfile();
    ShowStats();
    isRedeemingAchievement = false;
    isAnimatingAchievement = false;
    UpdateLogin();
}

// The clock stops as closing begins, whereas the stats and the player id stay until OnMenuClosed,
// when the popup is gone.
void PopupProfile::OnMenuClose() {
    Menu::OnMenuClose();
    CancelInvoke(kUpdateTimeCall);
}

void PopupProfile::OnMenuClosed() {
    Menu::OnMenuClosed();
    playerStats.reset();
    // Without this reset the next opening that sets no id would show the previous player instead
    // of the own profile.
    PlayerId.reset();
    Subscribe(false);
    DestroyPicture();
}

// Both events are unsubscribed first even when subscribing, so repeated calls leave one handler
// per event and a single login never refreshes the profile twice.
void PopupProfile::Subscribe(bool on) {
    PlayerAccount::onPlayerLogin.UnsubscribeAll(this);
    PlayerAccount::onAccountInfoUpdated.UnsubscribeAll(this);
    if (!on) return;
    PlayerAccount::onPlayerLogin.Subscribe(this, [this] {
        HideSpinner();
        UpdateProfile();
    });
    PlayerAccount::onAccountInfoUpdated.Subscribe(this, [this] { UpdateProfile(); });
}

// False until the stats have arrived, and false for the local player too in view-only mode. Code
// that must know whose numbers are shown, whatever the mode, tests isLocalUser directly instead.
bool PopupProfile::IsOwnProfile() const {
    return playerStats && playerStats->profile && playerStats->profile->isLocalUser && !IsViewOnlyMode;
}

// An explicit PlayerId wins, even if it happens to be the local player's. The result is empty when
// neither an id nor an account is there, which OnReportClicked relies on to open nothing.
std::string PopupProfile::ShownPlayerId() const {
    if (PlayerId) return *PlayerId;
    const PlayerAccount* account = Account();
    return account ? account->userProfile.userPlayerAccountID : std::string();
}

// Swaps the content for the updating indicator until ShowProfile swaps them back. Login and
// account events end up here as well, so the call is ignored while the popup is closed or a redeem
// is running, and the list being animated is not replaced underneath it.
void PopupProfile::UpdateProfile() {
    if (!IsOpen() || isRedeemingAchievement) return;
    PlayerAccount* account = Account();
    if (!account) return;
    SetShown(panelContent, false);
    SetShown(updatingIndicator, true);
    engine::Ref<PopupProfile> self(this);
    // The id is copied at the time of the request. If player A is asked for and the popup is
    // reopened for B before the reply, A no longer equals PlayerId and the reply is dropped.
    const std::optional<std::string> asked = PlayerId;
    account->GetPlayerStats(asked,
                            [self, asked](PlayerAccountPlayerStats& stats) {
                                // A reply for a player the screen no longer shows is late.
                                if (!self || self->PlayerId != asked) return;
                                self->playerStats = stats;
                                self->ShowProfile();
                            },
                            {});
}

// Rebuilds the whole screen from playerStats and may run several times in one showing, so old rows
// and cards are cleared before new ones are added. The common parts come first; the own profile
// then returns early, and the rest is for the view of another player or the view-only mode.
void PopupProfile::ShowProfile() {
    if (!playerStats) return;
    SetShown(panelContent, true);
    SetShown(updatingIndicator, false);
    PlayerAccount* account = Account();
    if (account && playerStats->profile && labelUserName && imageProfilePicture)
        account->SetProfile(*playerStats->profile, *labelUserName, *imageProfilePicture, {},
                            imageCountry.Get(), {}, false);
    ClearStatsRows();

    std::string timePlayed;
    // Whether the numbers are the local player's, regardless of view-only mode. It therefore
    // differs from IsOwnProfile: a view-only own profile still gets the running clock and the
    // achievements button but follows the other player's layout below.
    const bool local = playerStats->profile && playerStats->profile->isLocalUser;
    if (local) {
        // Just a placeholder for the row's text: UpdateTime writes the account's running total as
        // soon as the rows exist. Another player's time is fixed, so it is formatted once from his
        // stats.
        timePlayed = "00:00";
    } else {
        timePlayed = GameEngineMisc::SecondsToReadableString(playerStats->TotalPlayedSeconds);
    }
    const PlayerAccountProfile* profile = playerStats->profile.get();
    ProfileStatsRows::Sources sources;
    // The source string of a statistic picks the lookup: "PlayerStatistics" goes to the player
    // statistics, anything else to the user statistics, and without an account the value is 0. The
    // lambda holds raw pointers, one of them into playerStats, so the sources must not outlive
    // this call.
    sources.statistic = [account, profile](const std::string& key, const std::string& source) {
        if (!account) return 0;
        return source == kPlayerStatisticsSource ? account->GetPlayerStatisticValue(key, 0, profile)
                                                 : account->GetUserStatisticValue(key, 0, profile);
    };
    sources.characterName = &CharacterName;
    AddStatsRows(ProfileStatsRows::Rows(*playerStats, timePlayed, StatisticDefinitions(), sources));
    // The timer starts after AddStatsRows because UpdateTime writes into the row made there. The
    // direct call fills the row now rather than half a second later.
    if (local) {
        UpdateTime();
        InvokeRepeating(kUpdateTimeCall, kTimePlayedPeriod, kTimePlayedPeriod);
    }
    ShowTeam();

    SetShown(panelLogin, false);
    SetShown(panelEquipment, false);
    SetShown(buttonAchievements, local);
    UpdateAchievementsBadge();
    UpdateTrophiesButton();
    UpdateReportButton();
    UpdateNextLevelPrizes();
    for (const auto* header : {&headerStats, &headerAchievements, &headerEquipment, &headerTrophies})
        SetShown(*header, false);
    SetShown(buttonAvatar, false);

    // The headers follow whichever panel is active, so a refresh caused by a login event leaves
    // the player on the tab he was reading.
    if (IsOwnProfile()) {
        UpdateLogin();
        SetShown(buttonAvatar, true);
        SetShown(headerStats, panelStats && panelStats->Owner().ActiveSelf());
        SetShown(headerAchievements, panelAchievements && panelAchievements->ActiveSelf());
        return;
    }
    SetShown(panelLogin, false);
    SetShown(panelEquipment, true);
    // TeamConfiguration is free-form JSON, so end() stands for a missing "Cloth" as well as for a
    // value that is no object. A kind that is absent or not a string is skipped: with a shirt and
    // a ball set, two ids reach AddClothCard.
    const auto cloth = playerStats->TeamConfiguration.is_object()
                           ? playerStats->TeamConfiguration.find("Cloth")
                           : playerStats->TeamConfiguration.end();
    for (const char* kind : {"Shirt", "Short", "Shoes", "Ball"})
        if (cloth != playerStats->TeamConfiguration.end() && cloth->is_object() && cloth->contains(kind) &&
            (*cloth)[kind].is_string())
            AddClothCard((*cloth)[kind].get<std::string>());
    // Another player's trophies, as a strip under his statistics; its header only over trophies shown.
    if (auto* strip = panelTrophies ? panelTrophies->GetComponent<PanelTrophyEntries>() : nullptr) {
        SetShown(panelTrophies, true);
        strip->Fill(*playerStats);
        SetShown(headerTrophies, strip->scrollContent && !strip->scrollContent->Children().empty());
    }
    SetShown(headerStats, true);
    SetShown(headerEquipment, true);
    ShowAchievementsViewOnly();
    // Another player's rows come after the tab was shown: they grow in now.
    for (PanelAnimation* rows : {panelAnimationStats.Get(), panelAnimationAchievements.Get()}) {
        // The play-once mark has to be cleared first, as ShowStats already ran the animation when
        // the popup opened, before these rows existed.
        if (!rows) continue;
        rows->ResetPlayOnceOnly();
        rows->Animate({}, {});
    }
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

// Without a team the name, strength and country code become empty texts and the logo loader is
// given null, so the last player's team does not linger in them.
void PopupProfile::ShowTeam() {
    const Team* team = playerStats ? playerStats->team.get() : nullptr;
    if (labelTeamName) labelTeamName->SetText(team ? team->teamName : std::string());
    if (labelTeamStrength)
        labelTeamStrength->SetText(team ? std::to_string(team->GetOverallSkillAverage(true)) : std::string());
    if (team && panelStars) panelStars->SetFromTeam(*team, 0, true);
    LoadTeamLogo(imageLogo.Get(), team);
    const std::string code = team ? team->teamCountryCode : std::string();
    if (labelTeamCountry) labelTeamCountry->SetText(CountryFlags::GetCountryNameForCountryCode(code));
    if (imageTeamCountry) {
        const auto flags = Flags();
        // The flag lookup is skipped for an empty code. With no flag the image is hidden, since an
        // image without a sprite would otherwise stay in the layout.
        const auto flag = flags && !code.empty() ? flags->GetFlagWithIsoCode(code) : nullptr;
        imageTeamCountry->SetSprite(flag);
        imageTeamCountry->Owner().SetActive(flag != nullptr);
    }
}

// The panel is hidden first and shown again on the last line, so each early return (no profile, no
// title data, no prizes for that rank) leaves it hidden.
void PopupProfile::UpdateNextLevelPrizes() {
    SetShown(panelNextLevel, false);
    if (!panelNextLevelRewards) return;
    // At once, so that a refresh never shows the last player's prizes beside the new ones.
    while (panelNextLevelRewards->ChildCount() > 0)
        engine::DestroyImmediate(panelNextLevelRewards->GetChild(0)->Owner());
    const PlayerAccount* account = Account();
    if (!playerStats || !playerStats->profile || !account || !account->titleData ||
        !account->titleData->RankUpCardPacks)
        return;
    // The packs are stored as JSON text and parsed on each refresh. A player of rank 4 is looked
    // up as rank 5; past the last rank with content the lookup gives nothing and the panel stays
    // hidden.
    const auto rankUp = engine::FromJson<PlayerAccountTitleDataRankUp>(*account->titleData->RankUpCardPacks);
    const auto content = rankUp.GetRankUpContent(playerStats->profile->rank() + 1, true);
    if (!content || content->empty()) return;
    for (const CardPackContent& prize : *content) {
        PanelReward& widget = PanelReward::AddTo(*panelNextLevelRewards, {kNextLevelPrizeWidth, 90});
        widget.Set(prize);
        if (widget.layoutElement) widget.layoutElement->SetPreferredWidth(kNextLevelPrizeWidth);
    }
    SetShown(panelNextLevel, true);
}

// Empties both the statistics and the equipment, so that a refresh does not add a second set of
// rows and cards below the first. The time row's reference is dropped before its object is
// destroyed.
void PopupProfile::ClearStatsRows() {
    panelStatsEntryTimePlayed = {};
    if (!panelStats) return;
    // At once, so that the new rows count their places from 1.
    while (panelStats->ChildCount() > 0)
        engine::DestroyImmediate(panelStats->GetChild(0)->Owner());
    engine::Transform* equipment = panelEquipment ? &panelEquipment->GetTransform() : nullptr;
    // Takes child 0 until none is left, because the others move up with each removal. It ends only
    // if the child is gone at once; a deferred destroy would leave the count unchanged and loop
    // forever.
    while (equipment && equipment->ChildCount() > 0)
        engine::DestroyImmediate(equipment->GetChild(0)->Owner());
}

// Adds nothing for a cloth the manager doesn't know or that is not eligible, so the equipment can
// hold fewer cards than the team has clothes set.
void PopupProfile::AddClothCard(const std::string& clothID) {
    const ClothManager* clothes = ClothManager::InstanceIfAwake();
    const auto definition = clothes ? clothes->GetClothDefinition(clothID) : nullptr;
    if (!definition || !definition->IsEligible() || !panelEquipment || !templateClothNode) return;
    engine::Transform& parent = panelEquipment->GetTransform();
    engine::SceneObject& made = engine::Instantiate(*templateClothNode, &parent);
    made.SetName("Node" + std::to_string(parent.ChildCount()));
    ClothNode* node = made.GetComponent<ClothNode>();
    if (!node) return;
    node->SetPreview(std::make_shared<Cloth>(definition));
    // The card is for display: no lock, no new mark and, below, no selection frames, whatever
    // state the local player's own copy of this cloth is in.
    node->SetLocked(false, 0);
    node->SetNew(false);
    SetShown(node->imageSelected, false);
    SetShown(node->imageFrameSelected, false);
}

void PopupProfile::AddStatsRows(const std::vector<ProfileStatsRow>& rows) {
    // Rich text that sets the note in smaller type behind the title. With the key left
    // untranslated, an averaged row titled "Aces" reads "Aces (AVG. 5 GAMES)", the bracket at 60%
    // size.
    const std::string averaged = " <size=60%>(" + Translated(kAveragedGamesText) + ")</size>";
    for (size_t i = 0; i < rows.size(); ++i) {
        const ProfileStatsRow& row = rows[i];
        PanelStatsEntry* entry = AddStatsEntry(
            Translated(row.title) + (row.averaged ? averaged : std::string()), row.value, i % 2 == 1);
        // The first row is taken to be the time played, so ProfileStatsRows has to keep it at the
        // front. If another row came first, UpdateTime would overwrite its value twice a second.
        if (i == 0) panelStatsEntryTimePlayed = entry;
    }
}

PanelStatsEntry* PopupProfile::AddStatsEntry(const std::string& header, const std::string& value,
                                             bool isOdd) {
    if (!panelStats || !templateStatsEntry) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*templateStatsEntry, panelStats.Get());
    // The new row is already a child when it is counted, so names run from Node1 upwards.
    made.SetName("Node" + std::to_string(panelStats->ChildCount()));
    PanelStatsEntry* entry = made.GetComponent<PanelStatsEntry>();
    if (!entry) return nullptr;
    if (entry->labelHeader) entry->labelHeader->SetText(header);
    if (entry->labelValue) entry->labelValue->SetText(value);
    for (const auto& highlight : {entry->imageHighlightLeft, entry->imageHighlightRight})
        if (highlight) highlight->SetEnabled(isOdd);
    return entry;
}

// Runs from the repeating timer, so it has to tolerate a row that was just cleared or an account
// that is gone; it then leaves the text alone until the next tick.
void PopupProfile::UpdateTime() {
    const PlayerAccount* account = Account();
    if (!panelStatsEntryTimePlayed || !panelStatsEntryTimePlayed->labelValue || !account) return;
    panelStatsEntryTimePlayed->labelValue->SetText(
        GameEngineMisc::SecondsToReadableString(account->GetPlayedSecondsTotal()));
}

// Compares ids rather than asking IsOwnProfile, so the button stays hidden for the local player in
// view-only mode too, and also when his own id was passed as PlayerId. With no account and no
// PlayerId both sides are empty and it is hidden as well.
void PopupProfile::UpdateReportButton() {
    const PlayerAccount* account = Account();
    const std::string local = account ? account->userProfile.userPlayerAccountID : std::string();
    SetShown(buttonReport, ShownPlayerId() != local);
}

// Called after each link, unlink or login, so the panel goes away once the Facebook account is
// linked and comes back when it is unlinked.
void PopupProfile::UpdateLogin() {
    if (IsViewOnlyMode) {
        SetShown(panelLogin, false);
        return;
    }
    const PlayerAccount* account = Account();
    // The panel's one action is the Facebook link: none where the platform has no Facebook.
    SetShown(panelLogin, GameEngineFacebook::IsSupported() &&
                             !(account && account->userProfile.IsFacebookAccountAndLoggedIn()));
    SetShown(ButtonAppleSignin, false);
}

// Usable before the stats have loaded, as the tests on playerStats show. It hides the trophies
// strip, which ShowProfile turns on again when the stats of another player arrive.
void PopupProfile::ShowStats() {
    if (panelStats) panelStats->Owner().SetActive(true);
    SetShown(headerStats, true);
    SetShown(panelAchievements, false);
    SetShown(headerAchievements, false);
    SetShown(panelTrophies, false);
    SetShown(buttonAchievements, playerStats && playerStats->profile && playerStats->profile->isLocalUser);
    SetShown(buttonStats, false);
    if (panelAnimationStats) panelAnimationStats->Animate({}, {});
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void PopupProfile::OnStatsClicked() {
    mainmenu::Click();
    ShowStats();
}

void PopupProfile::OnAchievementsClicked() {
    mainmenu::Click();
    ShowAchievements();
}

void PopupProfile::OnTrophiesClicked() {
    mainmenu::Click();
    MenuManager* menus = MenuManager::Current();
    if (!menus || !playerStats || !playerStats->profile || !playerStats->profile->isLocalUser) return;
    // Back from the cabinet the new trophies have been seen.
    auto parameters = std::make_shared<MenuParameters>();
    // The weak reference is tested because the cabinet may outlive this popup.
    parameters->onClosed = [self = engine::Ref<PopupProfile>(this)] {
        if (self) self->UpdateTrophiesButton();
    };
    menus->ShowMenu(menus->MenuTrophy.Get(), parameters);
}

// TrophyManager holds the local player's trophies, so the button needs a local profile as well as
// at least one collected trophy; another player's trophies come from his stats in ShowProfile.
void PopupProfile::UpdateTrophiesButton() {
    const bool local = playerStats && playerStats->profile && playerStats->profile->isLocalUser;
    const TrophyManager* trophies = TrophyManager::Instance();
    SetShown(buttonTrophies, local && trophies && trophies->CountCollectedTrophies() > 0);
    if (badgeTrophies) badgeTrophies->Set(trophies ? trophies->CountNewTrophies() : 0, "", true);
}

void PopupProfile::OnBackClicked() {
    mainmenu::Click();
    // Back works in two steps: with the enlarged picture open the first press closes just the
    // picture, and the next one leaves the profile.
    if (panelPopupProfileImage && panelPopupProfileImage->ActiveSelf()) {
        panelPopupProfileImage->SetActive(false);
        return;
    }
    // The profile is pushed over the screen it was opened from, which is on top again once it goes.
    PopMenu();
}

void PopupProfile::OnTeamDetailsClicked() {
    if (!IsOwnProfile() || !IsEditTeamAllowed) return;
    mainmenu::Click();
    // Set before the pop, so whoever opened the popup can already read it while the popup closes.
    // It stays set after closing and is cleared at the next opening.
    IsEditTeamClicked = true;
    PopMenu();
}

void PopupProfile::OnReportClicked() {
    mainmenu::Click();
    const std::string shown = ShownPlayerId();
    MenuManager* manager = MenuManager::Current();
    if (shown.empty() || !manager || !manager->PopupReportPlayer) return;
    // The report popup must know its player before it is pushed. Nothing opens when the id is
    // empty.
    manager->PopupReportPlayer->SetPlayFabId(shown);
    manager->PushMenu(manager->PopupReportPlayer.Get());
}

// One button for both directions: a linked account is unlinked, otherwise the popup offering the
// Facebook login opens. Either way the panel is updated only after success.
void PopupProfile::OnFacebookClicked() {
    mainmenu::Click();
    PlayerAccount* account = Account();
    if (!account) return;
    engine::Ref<PopupProfile> self(this);
    if (account->userProfile.IsFacebookAccountAndLoggedIn()) {
        account->LoginFlowUnlink(this, LoginMethod::Facebook, [self](bool unlinked) {
            if (self && unlinked) self->UpdateLogin();
        });
        return;
    }
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->PopupFacebook) return;
    manager->PopupFacebook->ShowIncentivisedFacebookLogin(
        this,
        [self](const GameEnginePlayerAccountLoginResult&) {
            if (self) self->UpdateLogin();
        },
        {}, true);
}

// Success updates the login panel; an error is ignored here and leaves the panel as it was.
void PopupProfile::OnAppleSignInClicked() {
    mainmenu::Click();
    PlayerAccount* account = Account();
    if (!account) return;
    engine::Ref<PopupProfile> self(this);
    account->LoginFlowLinkOrLogin(
        std::make_shared<LoginRequest>(LoginMethod::Apple, engine::Ref<engine::Component>(this)),
        [self](const GameEnginePlayerAccountLoginResult&) {
            if (self) self->UpdateLogin();
        },
        [](const GameEnginePlayerAccountError&) {});
}

// On the own profile the picture leads to the avatar choice. For another player, or in view-only
// mode, it is enlarged: the small picture appears at once and the larger one replaces it when its
// download ends.
void PopupProfile::OnProfileImageClicked() {
    mainmenu::Click();
    if (!playerStats || !playerStats->profile) return;
    MenuManager* manager = MenuManager::Current();
    if (IsOwnProfile()) {
        if (manager && manager->PopupAvatar) manager->PushMenu(manager->PopupAvatar.Get());
        return;
    }
    if (!panelPopupProfileImage || !imagePopupProfileImage) return;
    panelPopupProfileImage->SetActive(true);
    imagePopupProfileImage->SetSprite(imageProfilePicture ? imageProfilePicture->GetSprite() : nullptr);
    // Comes after the small sprite is set, so the image no longer shows the previous large picture
    // when this screen gives up its texture.
    DestroyPicture();
    const auto& title = playerStats->profile->userAccountInfo.TitleInfo;
    const std::string small = title ? title->AvatarUrl.value_or("") : std::string();
    // An address containing "width=128&height=128" has that part replaced with the 512 sizes. An
    // address without it stays equal to the small one, so no download starts and the small picture
    // remains.
    std::string large = small;
    if (const size_t at = large.find(kSmallPicture); at != std::string::npos)
        large.replace(at, std::string_view(kSmallPicture).size(), kLargePicture);
    GameEngineDownload* download = GameEngineDownload::InstanceIfAwake();
    if (large == small || !download) return;
    // The id is also copied into the callback, so a later click or DestroyPicture changing the
    // field does not alter what that download is compared with.
    texturePlayerId = ShownPlayerId();
    engine::Ref<PopupProfile> self(this);
    download->DownloadImage(
        large,
        [self, wanted = texturePlayerId](std::shared_ptr<engine::Texture2D> texture,
                                         GameEngineCache::Result) {
            // A picture of a player the screen no longer shows is dropped.
            if (!texture || !self || !self->IsOpen() || self->ShownPlayerId() != wanted) return;
            self->texturePopupProfileImage = texture;
            if (self->imagePopupProfileImage)
                self->imagePopupProfileImage->SetSprite(engine::Sprite::Create(texture));
        },
        GameEngineCache::Request::None());
}

// Gives up this screen's share of the texture and the id with it, so the two stay in step. Called
// on closing and before another picture is requested.
void PopupProfile::DestroyPicture() {
    texturePopupProfileImage.reset();
    texturePlayerId.clear();
}

}  // namespace courtrover
