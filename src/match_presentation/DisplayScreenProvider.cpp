/*
 * Writes match figures onto the stadium screens. Scores and fouls come from the team results held
 * by TeamManager, while clock, shot clock and period are copied as finished text from the HUD's
 * labels. Nothing here refreshes by itself: after Init the screens keep their text until an update
 * method is called. Labels that are not set are skipped throughout, so a screen may carry just
 * some of them.
 */
#include "match_presentation/DisplayScreenProvider.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/TeamLogo.h"

namespace courtrover {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The text a HUD label shows now; empty without the label.
std::string TextOf(const engine::Ref<engine::Text>& label) {
    return label ? label->GetText() : std::string();
}

// The count function picks the figure from a team's result, which lets scores and fouls share this
// code. The sides are written independently: if one team is missing, its label keeps its old text.
template <class Count>
void WriteTeams(const engine::Ref<engine::Text>& own, const engine::Ref<engine::Text>& opponent,
                Count count) {
    const TeamManager* teams = TeamManager::Instance();
    if (teams->teamOwn) Write(own, std::to_string(count(teams->teamOwn->teamResult)));
    if (teams->teamOpponent) Write(opponent, std::to_string(count(teams->teamOpponent->teamResult)));
}

// Switches the whole scene object that carries the component, not the component alone.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->Owner().SetActive(active);
}

}  // namespace

void DisplayScreenProvider::Init() {
    for (const auto* label : {&labelScoreOwn, &labelScoreOpponent, &labelFoulsOwn, &labelFoulsOpponent})
        Write(*label, "0");
    Write(labelGameTime, "0:0");
    Write(labelShotClock, "24");
    Write(labelPeriod, "1st");
}

void DisplayScreenProvider::UpdateScore() {
    WriteTeams(labelScoreOwn, labelScoreOpponent, [](const TeamResult& result) { return result.Score(); });
}

void DisplayScreenProvider::UpdateFouls() {
    WriteTeams(labelFoulsOwn, labelFoulsOpponent, [](const TeamResult& result) { return result.FoulCount; });
}

void DisplayScreenProvider::UpdateClock() {
    const HUD* hud = HUD::Current();
    // Without a HUD the screen keeps its last clock text, whereas a HUD that lacks a label blanks
    // the matching one here, since TextOf then returns an empty string.
    if (!hud) return;
    Write(labelGameTime, TextOf(hud->labelTime));
    Write(labelShotClock, TextOf(hud->labelShotClock));
    Write(labelPeriod, TextOf(hud->labelPeriod));
}

// The period stays visible. The two emptied labels fill again with the next UpdateClock.
void DisplayScreenProvider::SwitchOff() {
    Write(labelGameTime, "");
    Write(labelShotClock, "");
}

void DisplayScreenProvider::Enable(bool enable) {
    for (const auto& plane : displayScreenPlanes)
        SetActive(plane, enable);
    SetActive(camera, enable);
    SetActive(canvas, enable);
}

// Shares its two labels with UpdateClock, so whichever is called last decides what they show.
void DisplayScreenProvider::UpdateDunks(int32_t dunks) {
    Write(labelGameTime, GameEngineLocalization::Translate("DUNKS"));
    Write(labelShotClock, std::to_string(dunks));
}

void DisplayScreen::Init() {
    const TeamManager* teams = TeamManager::Instance();
    // The pointer handed over is null when the team is not set.
    LoadTeamLogo(imageLogoLeft.Get(), teams->teamOwn.get());
    LoadTeamLogo(imageLogoRight.Get(), teams->teamOpponent.get());
    Write(labelScore, "0 : 0");
}

void DisplayScreen::UpdateScore() {
    const TeamManager* teams = TeamManager::Instance();
    // Both scores form one string, such as "12 - 9", so one missing team leaves the label
    // unchanged.
    if (!teams->teamOwn || !teams->teamOpponent) return;
    Write(labelScore, std::to_string(teams->teamOwn->teamResult.Score()) + " - " +
                          std::to_string(teams->teamOpponent->teamResult.Score()));
}

}  // namespace courtrover
