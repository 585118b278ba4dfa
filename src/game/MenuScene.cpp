/*
 * Registers the templates of the menu scene, builds its screens on one canvas and wires them to
 * each other and to the menu manager. Registration has to come first, because the builder looks
 * templates up by name and stores what it finds. Many screens are stored on the manager, while
 * some popups are reached through the loading screen or the season screen, and some debug screens
 * through the main menu. Screens that still need wiring are kept as local references and given to
 * the manager at the end.
 */
#include "game/MenuScene.h"

#include "collection/screens/MenuCloth.h"
#include "collection/screens/PlayerCardView.h"
#include "collection/screens/PopupAvatar.h"
#include "collection/screens/PopupPiggyBankLastChance.h"
#include "collection/screens/PopupPiggyBankPoints.h"
#include "collection/screens/PopupPiggyExplode.h"
#include "collection/screens/PopupPromotion.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/MenuStadium.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "competition/screens/MenuTournaments.h"
#include "competition/screens/MenuTrophy.h"
#include "competition/screens/MenuWinStreak.h"
#include "competition/screens/PopUpLevelUp.h"
#include "competition/screens/PopupRewardLeague.h"
#include "competition/screens/SeasonPopups.h"
#include "debug/screens/ButtonDebug.h"
#include "debug/screens/MenuAnimations.h"
#include "debug/screens/MenuDebug.h"
#include "debug/screens/MenuDebugCards.h"
#include "debug/screens/MenuDebugScrollTab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/GameScenes.h"
#include "goals/MissionProgressReminder.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PopupLeaderboard.h"
#include "goals/screens/PopupMissions.h"
#include "goals/screens/PopupTeamEdit.h"
#include "main_screens/screens/MenuDownload.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/MenuMainDialogs.h"
#include "main_screens/screens/PanelOptionsAccount.h"
#include "main_screens/screens/PopupOptions.h"
#include "main_screens/screens/PopupProfile.h"
#include "main_screens/screens/PopupReportPlayer.h"
#include "main_screens/screens/PopupRewardAchievement.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "match_screens/screens/PopupStaminaEmpty.h"
#include "services/screens/PopupAdsConsent.h"
#include "services/screens/PopupFacebook.h"
#include "services/screens/PopupPolicy.h"
#include "services/screens/PopupRate.h"
#include "shop/screens/ButtonPurchase.h"
#include "shop/screens/CardTemplates.h"
#include "shop/screens/DialogConfirmPurchase.h"
#include "shop/screens/DialogGetPremiumIcon.h"
#include "shop/screens/PanelProgressiveRewards.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupCardPackDetails.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupProgressiveRewards.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/PrizeNodeItems.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/Dialog.h"
#include "ui/LayoutBuilder.h"
#include "ui/PanelDownloadAssets.h"
#include "ui/SpawnCoin.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

// Each name is paired with a layout function that is passed by address, not called here. Screens
// with templates of their own register them through their own function, so a new template of such
// a screen belongs there and not in this list.
void RegisterMenuSceneTemplates() {
    LayoutBuilder::RegisterTemplate(kDialogTemplate, &Dialog::Layout);
    LayoutBuilder::RegisterTemplate(kDownloadPanelTemplate, &PanelDownloadAssets::Layout);
    LayoutBuilder::RegisterTemplate(SpawnCoin::kTemplate, &SpawnCoin::Layout);
    LayoutBuilder::RegisterTemplate(ButtonPurchase::kTemplate, &ButtonPurchase::Layout);
    LayoutBuilder::RegisterTemplate(DialogConfirmPurchase::kTemplate, &DialogConfirmPurchase::Layout);
    // The same class supplies two layouts, so each needs its own name; under one name a lookup
    // could not tell them apart.
    LayoutBuilder::RegisterTemplate(DialogConfirmPurchase::kAvatarNodeTemplate,
                                    &DialogConfirmPurchase::AvatarNodeLayout);
    LayoutBuilder::RegisterTemplate(DialogGetPremiumIcon::kTemplate, &DialogGetPremiumIcon::Layout);
    RegisterCardTemplates();
    RegisterPlayerCardTemplates();
    RegisterPrizeNodeTemplates();
    RegisterPackOpenTemplates();
    RegisterShopTemplates();
    MenuCloth::RegisterTemplates();
    MenuTeam::RegisterTemplates();
    PopupTeamEdit::RegisterTemplates();
    PopupAvatar::RegisterTemplates();
    PopupPromotion::RegisterTemplates();
    PopupPiggyBankPoints::RegisterTemplates();
    PopupProfile::RegisterTemplates();
    PanelOptionsAccount::RegisterTemplates();
    PopupOptions::RegisterTemplates();
    MenuDebugScrollTab::RegisterTemplates();
    // BuildMenuScene looks this name up for the main menu's introduction dialog, so both places
    // must use the same constant.
    LayoutBuilder::RegisterTemplate(kCommunityChallengesIntroductionTemplate,
                                    &CommunityChallengesIntroductionLayout);
}

// The season road with its popups, each built once over the menu canvas.
static MenuSeason& BuildSeasonScreens(engine::Transform& canvas) {
    // The popups are built on the canvas, beside the season screen and not inside it, which is why
    // the season screen is given a pointer to each.
    auto& season = LayoutBuilder::Build<MenuSeason>(canvas);
    season.popupSeasonPassUpcoming = &LayoutBuilder::Build<PopupSeasonPassUpcoming>(canvas);
    season.popupSeasonPassStartOfSeason = &LayoutBuilder::Build<PopupSeasonPassStartOfSeason>(canvas);
    season.popupSeasonPassInfo = &LayoutBuilder::Build<PopupSeasonPassInfo>(canvas);
    season.popupSeasonPassPurchase = &LayoutBuilder::Build<PopupSeasonPassPurchase>(canvas);
    season.popupSeasonPassEndOfSeason = &LayoutBuilder::Build<PopupSeasonPassEndOfSeason>(canvas);
    season.popupSeasonPassEndOfSeasonUpSell = &LayoutBuilder::Build<PopupSeasonPassEndOfSeasonUpSell>(canvas);
    season.popupSeasonPassRankUp = &LayoutBuilder::Build<PopupSeasonPassRankUp>(canvas);
    return season;
}

// The designers' and testers' screens, opened from the hub's debug buttons.
static void BuildDebugScreens(engine::Transform& canvas, MenuManager& manager, MenuMain& main) {
    // The debug screens end up in three places: this one on the manager, the cards on the main
    // menu, and the other two on the buttons that open them.
    manager.MenuAnimations = &LayoutBuilder::Build<MenuAnimations>(canvas);
    main.menuDebugCards = &LayoutBuilder::Build<MenuDebugCards>(canvas);
    // A debug button may be absent from the main menu; its screen is then not built at all, so no
    // other code can count on that screen existing.
    if (main.buttonDebugImages) main.buttonDebugImages->menu = &LayoutBuilder::Build<MenuDebug>(canvas);
    if (main.buttonDebugTabs) main.buttonDebugTabs->menu = &LayoutBuilder::Build<MenuDebugScrollTab>(canvas);
}

const engine::Template* DownloadPanelTemplate() {
    // Looked up on each call and not cached, so a call made before the templates are registered
    // does not fix an empty result for later calls.
    return engine::Templates::Find(kDownloadPanelTemplate);
}

// The scene argument is not used, as the objects are created without naming a scene. The order is
// manager and templates, then screens, then the links between screens, then the manager's
// remaining fields, because the links read pointers stored earlier.
void BuildMenuScene(engine::Scene&) {
    // This code gives the object no component and keeps no reference to it, so its name is all
    // that others can find it by.
    engine::SceneObject::Create(kMenuObjectName);
    engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
    auto& manager = MenuManager::AddTo(engine::SceneObject::Create("MenuManager"));
    manager.isMainMenu = true;
    // A template and not a built screen: unlike the screen pointers below, it is there to be
    // copied when a dialog is wanted.
    manager.Dialog = engine::Templates::Find(kDialogTemplate);
    manager.DialogConfirmPurchaseTemplate = engine::Templates::Find(DialogConfirmPurchase::kTemplate);
    // The loading screen, the main menu and the download screen are kept as references, because
    // later lines set fields on them before the manager receives them.
    auto& loading = LayoutBuilder::Build<MenuLoading>(canvas);
    auto& main = LayoutBuilder::Build<MenuMain>(canvas);
    main.dialogCommunityChallengesIntroduction =
        engine::Templates::Find(kCommunityChallengesIntroductionTemplate);
    auto& download = LayoutBuilder::Build<MenuDownload>(canvas);
    loading.templateDownloadPanel = DownloadPanelTemplate();
    download.templateDownloadPanel = DownloadPanelTemplate();
    // The policy popup is handed to the loading screen; the manager gets no pointer to it here.
    loading.popupPolicy = &LayoutBuilder::Build<PopupPolicy>(canvas);
    // In many of these lines one word names both a field of the manager and a type. That works
    // because this function is not a member of MenuManager, where the field would hide the type.
    manager.PopupAdsConsent = &LayoutBuilder::Build<PopupAdsConsent>(canvas);
    manager.PopupRate = &LayoutBuilder::Build<PopupRate>(canvas);
    manager.PopupFacebook = &LayoutBuilder::Build<PopupFacebook>(canvas);
    manager.MenuMatch = &LayoutBuilder::Build<MenuMatch>(canvas);
    // Stored before backToMenus is filled further down, which reads this field and MenuGameMode;
    // moved below it, the list would take whatever the field held before.
    manager.MenuMatchResult = &LayoutBuilder::Build<MenuMatchResult>(canvas);
    manager.MenuGameMode = &LayoutBuilder::Build<MenuGameMode>(canvas);
    manager.MenuWinStreak = &LayoutBuilder::Build<MenuWinStreak>(canvas);
    manager.PopupMissions = &LayoutBuilder::Build<PopupMissions>(canvas);
    manager.PopupLeaderboard = &LayoutBuilder::Build<PopupLeaderboard>(canvas);
    manager.MenuStadium = &LayoutBuilder::Build<MenuStadium>(canvas);
    manager.MenuTournaments = &LayoutBuilder::Build<MenuTournaments>(canvas);
    manager.MenuTournamentGrid = &LayoutBuilder::Build<MenuTournamentGrid>(canvas);
    manager.MenuTrophy = &LayoutBuilder::Build<MenuTrophy>(canvas);
    manager.PopupStaminaEmpty = &LayoutBuilder::Build<PopupStaminaEmpty>(canvas);
    manager.PopupCardPack = &LayoutBuilder::Build<PopupCardPack>(canvas);
    manager.PopupShop = &LayoutBuilder::Build<PopupShop>(canvas);
    manager.PopupPackOpen = &LayoutBuilder::Build<PopupPackOpen>(canvas);
    // The type is spelled PopUpLevelUp and the field PopupLevelUp, so a search for one does not
    // find the other.
    manager.PopupLevelUp = &LayoutBuilder::Build<PopUpLevelUp>(canvas);
    manager.PopupRewardLeague = &LayoutBuilder::Build<PopupRewardLeague>(canvas);
    manager.PopupCardPackDetails = &LayoutBuilder::Build<PopupCardPackDetails>(canvas);
    // The main menu's panel is linked to this same instance further down, so it has to be stored
    // before that link is made.
    manager.PopupProgressiveRewards = &LayoutBuilder::Build<PopupProgressiveRewards>(canvas);
    manager.MenuCloth = &LayoutBuilder::Build<MenuCloth>(canvas);
    manager.MenuTeam = &LayoutBuilder::Build<MenuTeam>(canvas);
    manager.PopupTeamEdit = &LayoutBuilder::Build<PopupTeamEdit>(canvas);
    // Builds the season screen and its seven popups at this place in the order; the popups are
    // reached through the season screen, not the manager.
    manager.MenuSeason = &BuildSeasonScreens(canvas);
    manager.PopupAvatar = &LayoutBuilder::Build<PopupAvatar>(canvas);
    manager.PopupPromotion = &LayoutBuilder::Build<PopupPromotion>(canvas);
    manager.PopupPiggyExplode = &LayoutBuilder::Build<PopupPiggyExplode>(canvas);
    manager.PopupPiggyBankPoints = &LayoutBuilder::Build<PopupPiggyBankPoints>(canvas);
    // Field and type differ here too: the field name leaves out the word Bank.
    manager.PopupPiggyLastChance = &LayoutBuilder::Build<PopupPiggyBankLastChance>(canvas);
    manager.PopupProfile = &LayoutBuilder::Build<PopupProfile>(canvas);
    manager.PopupReportPlayer = &LayoutBuilder::Build<PopupReportPlayer>(canvas);
    manager.PopupRewardAchievement = &LayoutBuilder::Build<PopupRewardAchievement>(canvas);
    manager.PopupOptions = &LayoutBuilder::Build<PopupOptions>(canvas);
    // Last, so that it slides over every screen the menus show.
    manager.MissionProgressReminder = &LayoutBuilder::Build<MissionProgressReminder>(canvas);
    // Needs the main menu already built, as it reads the menu's debug buttons and stores a screen
    // in it.
    BuildDebugScreens(canvas, manager, main);
    // The main menu's entry keeps the ladder popup's countdown and updating view current.
    if (main.panelProgressiveRewards)
        main.panelProgressiveRewards->popupProgressiveRewards = manager.PopupProgressiveRewards;
    // The screens a stadium scene returns to: the result screen after a match, the carousel after the
    // slam-dunk game.
    loading.backToMenus = {engine::Ref<GameEngineMenu>(&main),
                           engine::Ref<GameEngineMenu>(manager.MenuMatchResult),
                           engine::Ref<GameEngineMenu>(manager.MenuGameMode)};
    // Handed over only now, so nothing above this point can reach these three screens through the
    // manager.
    manager.MenuLoading = &loading;
    manager.MenuMain = &main;
    manager.MenuDownload = &download;
    // The field is spelled this way in MenuManager. It points at the same screen as MenuLoading,
    // which makes the loading screen the first one.
    manager.intialMenu = &loading;
}

}  // namespace courtrover::game
