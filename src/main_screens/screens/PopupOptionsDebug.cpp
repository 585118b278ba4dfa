// The debug page of the options: the game profile's switches, each a row whose button shows its value and
// flips it, filled only outside Production builds (where the switches read their defaults and the rows are
// hidden), and the start of automated play when the popup closes with it chosen.

#include <array>

#include "debug/Autoplay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "main_screens/screens/PanelOptionNode.h"
#include "main_screens/screens/PopupOptions.h"

namespace courtrover {

namespace {

using Switch = GameEngineSerializableDebugValue<bool> GameProfile::*;

struct DebugSwitch {
    const char* row;
    const char* title;
    Switch value;
    const char* on = "ON";
    const char* off = "OFF";
};

const std::array<DebugSwitch, 21>& DebugSwitches() {
    static const std::array<DebugSwitch, 21> switches{{
        {"ButtonDebugMenus", "MENUS", &GameProfile::debugMenus, "SHOW", "HIDE"},
        {"ButtonDebugCloth", "CLOTH", &GameProfile::debugCloth},
        {"ButtonDebugAvatars", "AVATARS", &GameProfile::debugAvatars},
        {"ButtonDebugPlayer", "PLAYER", &GameProfile::debugPlayer},
        {"ButtonDebugTiers", "STADIUMS", &GameProfile::debugStadiums},
        {"ButtonDebugTrophies", "TROPHIES", &GameProfile::debugTrophies},
        {"ButtonDebugFormations", "FORMATIONS", &GameProfile::debugFormations},
        {"ButtonDebugXP", "RANK", &GameProfile::debugRank},
        {"ButtonDebugCards", "CARDS", &GameProfile::debugCards},
        {"ButtonDebugMission", "MISSIONS", &GameProfile::debugMissions},
        {"ButtonDebugMatchCreator", "MATCH CREATOR", &GameProfile::debugMatchCreator},
        {"ButtonDebugMatchSimulation", "MATCH SIMULATION", &GameProfile::debugMatchSimulation},
        {"ButtonDebugGatcha", "GATCHA", &GameProfile::debugGatcha},
        {"ButtonDebugLeaderboards", "LEADERBOARDS", &GameProfile::debugLeaderboards},
        {"ButtonDebugDisableFrameplay", "DISABLE FRAMEPLAY", &GameProfile::debugDisableFrameplay},
        {"ButtonDebugTournamentRoundSimulation", "TOURNAMENTS", &GameProfile::debugTournaments},
        {"ButtonDebugWinStreak", "WIN STREAK", &GameProfile::debugWinStreak},
        {"ButtonDebugCommunityChallenges", "COMMUNITY CHALLENGES", &GameProfile::debugCommunityChallenges},
        {"ButtonDebugPiggyBank", "PIGGY BANK", &GameProfile::debugPiggyBank},
        {"ButtonDebugHoopPacks", "HOOP PACKS", &GameProfile::debugHoopPacks},
        {"ButtonDebugSceneLoad", "SCENE LOAD", &GameProfile::debugSceneLoad},
    }};
    return switches;
}

}  // namespace

size_t PopupOptions::DebugSwitchCount() {
    return DebugSwitches().size();
}

const char* PopupOptions::DebugSwitchRow(size_t index) {
    return DebugSwitches()[index].row;
}

const char* PopupOptions::DebugSwitchTitle(size_t index) {
    return DebugSwitches()[index].title;
}

PanelOptionNodeButton* PopupOptions::DebugRow(const char* name) const {
    engine::Transform* row = panelOptionsNode ? panelOptionsNode->Find(name) : nullptr;
    return row ? row->Owner().GetComponent<PanelOptionNodeButton>() : nullptr;
}

// The header and the rows stand only outside Production builds.
void PopupOptions::ShowDebugRows(bool shown) {
    if (engine::Transform* header = panelOptionsNode ? panelOptionsNode->Find(kDebugHeader) : nullptr)
        header->Owner().SetActive(shown);
    for (const DebugSwitch& entry : DebugSwitches())
        if (PanelOptionNodeButton* row = DebugRow(entry.row)) row->Owner().SetActive(shown);
}

void PopupOptions::UpdateDebugOptions() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile) return;
    for (const DebugSwitch& entry : DebugSwitches())
        if (PanelOptionNodeButton* row = DebugRow(entry.row))
            row->SetLabel(
                GameEngineLocalization::Translate((profile->*entry.value).value() ? entry.on : entry.off));
}

void PopupOptions::OnDebugSwitchClicked(size_t index) {
    mainmenu::Click();
    GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile || index >= DebugSwitches().size()) return;
    auto& value = profile->*DebugSwitches()[index].value;
    value.setValue(!value.value());
    UpdateOptions();
}

void PopupOptions::StartAutoplay() {
    if (Autoplay* autoplay = Autoplay::InstanceIfAwake()) autoplay->EnableAutoplay();
}

}  // namespace courtrover
