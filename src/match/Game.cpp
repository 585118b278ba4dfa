/*
 * Answers small questions about the running match, such as distances, control, score and time
 * left, and builds its characters. Characters are known by their index in stick; StickAt resolves
 * an index and yields nothing for -1 or an empty entry. CreateStickmen has to run first: it fills
 * stick and gives the characters their side, player and timers. CreateAnimatedCharacters then
 * applies the formations and gives those same characters their models. Who has the ball and whom
 * the user controls is shared state, changed here through RemoveHasBall and SetCtrl.
 */
#include "match/Game.h"
#include "match/Recorder.h"

#include <cmath>
#include <string>

#include "collection/CharacterDefinition.h"
#include "collection/ClothDefinition.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"

namespace courtrover {

namespace {

bool DemoMode() {
    return GameProfile::IsAwake() && GameProfile::Instance()->demo;
}

const engine::Template* StickTemplate() {
    const engine::Template* found = engine::Templates::Find("Stick");
    if (!found) engine::Log::Error("Game: no \"Stick\" template");
    return found;
}

Stick* MakeStick(const engine::Template& source, const std::string& name, engine::Vector3 position) {
    engine::SceneObject& object = engine::Instantiate(source, position, engine::Quaternion::Identity());
    object.SetName(name);
    Stick* stick = object.GetComponent<Stick>();
    // Target and position start equal, so the character has nowhere to run until another target is
    // set. A template without a Stick component gives null, though its object exists.
    if (stick) stick->pos3d = stick->runTo = position;
    return stick;
}

// The template of a cosmetic's character model, once loaded.
template <class T>
const engine::Template* CosmeticTemplate(const std::shared_ptr<T>& cloth) {
    return cloth ? cloth->animatedCharacterAddressable.templateAnimatedCharacter.get() : nullptr;
}

}  // namespace

float Game::deltaTime() {
    return engine::Time::DeltaTime();
}

float Game::deltaTimeFactor() {
    return engine::Time::DeltaTime() * 60.0f;
}

Game* Game::Current() {
    Global* root = Global::global();
    return root ? root->game.Get() : nullptr;
}

Stick* Game::StickAt(int32_t index) const {
    // The signed index is tested before the cast, which would turn -1 into a huge position.
    if (index < 0 || index >= static_cast<int32_t>(stick.size())) return nullptr;
    return stick[static_cast<size_t>(index)].Get();
}

int32_t Game::CompareHeight(const Stick& a, const Stick& b) {
    const auto height = [](const Stick& stick) {
        const CharacterDefinition* character = stick.characterDefinition();
        return character ? character->characterConfiguration.Height : 0.0;
    };
    // The difference is cut to whole hundredths: heights 2.25 and 2.00 give 200 - 225 = -25, so a
    // comes first. A character without a definition counts as height 0 and sorts behind the
    // others.
    return static_cast<int32_t>(height(b) * 100 - height(a) * 100);
}

int32_t Game::CompareRunTargetX(const Stick& a, const Stick& b) {
    // Absolute values treat both halves of the court alike: a at -14 and b at 10 give 10 - 14 =
    // -4, a first. The cut to an integer makes 12.9 and 12.1 a tie.
    return static_cast<int32_t>(std::abs(b.runTo.x) - std::abs(a.runTo.x));
}

float Game::dist2Sticks(const Stick& a, const Stick& b) {
    return distance(a.pos3d.x, a.pos3d.z, b.pos3d.x, b.pos3d.z);
}

float Game::dist2Sticks(int32_t a, int32_t b) const {
    const Stick* first = StickAt(a);
    const Stick* second = StickAt(b);
    // A missing character gives 0, the same as two characters on one spot.
    return first && second ? dist2Sticks(*first, *second) : 0;
}

float Game::distToBall(const Stick& who) const {
    if (!ball) return 0;
    return distance(who.pos3d.x, who.pos3d.z, ball->x(), ball->z());
}

float Game::distToBasket(int32_t who) const {
    const Stick* character = StickAt(who);
    if (!character) return 0;
    return distToBasket(who, character->pos3d.x, character->pos3d.y, character->pos3d.z);
}

float Game::distToRunTo(const Stick& who) {
    return distance(who.pos3d.x, who.pos3d.z, who.runTo.x, who.runTo.z);
}

float Game::distToPos(const Stick& who, engine::Vector3 point) {
    return distance(who.pos3d.x, who.pos3d.z, point.x, point.z);
}

bool Game::IsNear3PointLine(int32_t who, float addBlocks) const {
    // addBlocks widens the limit by 3 m each: with 1 it is 12.3 + 3 = 15.3 m.
    return distToBasket(who) < DIST3POINTER + BLOCKX * addBlocks;
}

engine::Vector3 Game::MoveDirection(engine::Vector3 start, engine::Vector3 end, float distance) {
    const float length = (end - start).Magnitude();
    // Equal points have no direction and would divide by zero below.
    if (length <= 0) return start;
    // The distance is not limited to the stretch: from x = 0 toward x = 10, 3 gives 3 and 15 gives
    // 15, past the end.
    return start + (end - start) * (distance / length);
}

float Game::ScaleValue(bool clamped, float value, float from, float to, float outFrom, float outTo) {
    if (from == to) return outTo;
    // 0.25 from 0..1 onto 10..20 gives 12.5; unclamped, 2 goes on to 30.
    float result = outFrom + (value - from) * (outTo - outFrom) / (to - from);
    if (clamped) {
        // The output range may run downwards, so its bounds are sorted before the clamp.
        const float low = engine::Mathf::Min(outFrom, outTo);
        const float high = engine::Mathf::Max(outFrom, outTo);
        result = engine::Mathf::Clamp(result, low, high);
    }
    return result;
}

float Game::RandomValue() {
    return engine::Random::Value();
}

float Game::RandomRange(float min, float max) {
    return min <= max ? engine::Random::Range(min, max) : engine::Random::Range(max, min);
}

bool Game::HasCtrl(int32_t who) const {
    // hasCtrl is -1 while nobody is controlled, so without the test for a negative index
    // HasCtrl(-1) would be true then.
    return !DemoMode() && who >= 0 && hasCtrl == who;
}

bool Game::HasCtrl(const Stick* check) const {
    if (DemoMode() || !check) return false;
    return hasCtrl == check->KI;
}

void Game::SetCtrl(int32_t who, bool resetJoy) {
    Stick* character = StickAt(who);
    // A refused call changes nothing: the present character stays controlled when the new one is
    // missing or an opponent, or in demo mode.
    if (who == -1 || !character || character->teamSide == TeamSide::Team2 || DemoMode()) return;
    if (resetJoy) {
        // The remembered run point and the button's hold time belong to the character controlled
        // before, and would otherwise carry over to the new one.
        joyRunTo = engine::Vector2::Zero();
        if (joypad) joypad->buttonPressTime = 0;
    }
    evalCtrl = 0;
    hasCtrl = who;
    character->SetSprintValueForUser();
}

void Game::RemoveHasBall() {
    // Taken before hasBall is cleared. A second call in a row finds no holder and leaves hadBall
    // at -1 as well.
    hadBall = hasBall;
    hasBall = -1;
    getBall = -1;
}

bool Game::IsFirstPersonCamActive() const {
    // Asked by every character each frame: the root taken at waking, while it lives, is the one the lookup
    // would find again.
    const Global* root = global ? global.Get() : Global::global();
    return root && root->cameras && root->cameras->IsFirstPersonCameraEnabled();
}

float Game::UserNeedsHelpToWinSkillWinLimit() const {
    return gamePlay.UserNeedsHelpToWinSkillWinLimitInUse();
}

float Game::TimeLeftThisPeriod() const {
    // Periods beyond the table use its last entry, 58 minutes.
    const size_t entry =
        static_cast<size_t>(engine::Mathf::Clamp(period, 0, static_cast<int32_t>(timeTable.size()) - 1));
    // In period 1 with time at 72000, (24 * 3600 - 72000) / 60 leaves 240 game seconds.
    return (static_cast<float>(timeTable[entry]) * 3600 - time) / 60;
}

int32_t Game::TeamScore(TeamSide team) const {
    const Team* side = TeamOf(team);
    return side ? side->teamResult.Score() : 0;
}

Team* Game::TeamOf(TeamSide side) const {
    // The team holder's teams, which the characters' cards were drawn from: a line-up slot without a card
    // leaves its character without a team, never the side.
    if (!TeamManager::IsAwake()) return nullptr;
    const TeamManager& teams = *TeamManager::Instance();
    if (side == TeamSide::Team1) return teams.teamOwn.get();
    if (side == TeamSide::Team2) return teams.teamOpponent.get();
    return nullptr;
}

bool Game::NeedsHelpToWin(int32_t who, bool withRandom) const {
    const Stick* character = StickAt(who);
    if (isTutor || !character) return false;
    const float w = character->CalcWinFactor();
    const bool onASide = character->teamSide == TeamSide::Team1 || character->teamSide == TeamSide::Team2;
    if (onASide && w > 0) {
        const TeamSide other = character->teamSide == TeamSide::Team1 ? TeamSide::Team2 : TeamSide::Team1;
        // The lead ends the help at the margin itself: with a margin of 3, a side at 45 to 42 gets
        // none.
        if (TeamScore(character->teamSide) >= TeamScore(other) + NeedsHelpScoreDifference(who)) return false;
    }
    // The chance stays between 0.1 and 0.9: a win factor of 0.5 helps in half the draws, and one
    // of 0 or less still in a tenth.
    if (withRandom) return RandomValue() < ScaleValue(true, w, 0, 1, 0.1f, 0.9f);
    return w > 0;
}

void Game::PlayRecordableAudioClip(const std::shared_ptr<engine::AudioClip>& clip,
                                   engine::Vector3 /*position*/, float volume) const {
    if (!clip) return;
    // Recorded before the audio component is looked up, so the replay has the clip even when
    // nothing plays it now.
    if (recorder) recorder->RecordAudioClip(clip, volume, 0);
    // The sound plays at the world's origin: the position does not place it.
    if (GameEngineAudio* audio = GameEngineAudio::Instance())
        audio->PlayOneShot(clip, engine::Vector3::Zero(), volume);
}

AtmosphereView* Game::Atmosphere() const {
    return global ? global->atmosphereManager.Get() : nullptr;
}

void Game::RemoveDelegates() {
    if (GameProfile* profile = GameProfile::Instance()) {
        profile->test1vs1 = false;
        profile->testDontSteal = false;
    }
}

void Game::OnPlayback(bool playbackMode) {
    // The live scene is saved before the recorded frames show and put back before play goes on.
    if (recorder) {
        if (playbackMode) {
            recorder->SaveObjects();
        } else {
            recorder->RestoreObjects();
        }
    }
    for (const auto& character : stick) {
        if (character) character->OnPlayback(playbackMode);
    }
    if (referee) referee->OnPlayback(playbackMode);
    if (ball) ball->OnPlayback(playbackMode);
    // Set last: while the calls above run, the flag still holds the previous mode.
    playbackModeActive = playbackMode;
}

void Game::CreateStickmen(Team* own, Team* opponent) {
    const engine::Template* source = StickTemplate();
    // Leaves before anything is cleared, so without a template the existing characters stay.
    if (!source) return;
    stick.clear();
    // A character that could not be made keeps its place as an empty entry, so that index and
    // character still match for the rest.
    for (int32_t a = 0; a < stickCountAll; ++a)
        stick.emplace_back(MakeStick(*source, "Stick" + std::to_string(a), {0, 0, 0}));

    referee = MakeStick(*source, "Referee", {0, 0, 0});
    mascots.clear();
    cheerleaders.clear();
    // The first mascot paces across the court during the intro, the second waits in a corner.
    mascots.emplace_back(MakeStick(*source, "Mascot1", {-4 * BLOCKX, 0, -0.5f * BLOCKZ}));
    mascots.emplace_back(MakeStick(*source, "Mascot2", {-HALFX, 0, HALFZ + BLOCKZ}));
    // Overrides the target MakeStick set to the start position: the walk goes from x = -12 to x =
    // 12.
    if (mascots[0]) mascots[0]->runTo = {4 * BLOCKX, 0, -0.5f * BLOCKZ};
    // The three stand 2.25 m apart, at x = -2.25, 0 and 2.25.
    for (int i = 0; i < 3; ++i)
        cheerleaders.emplace_back(
            MakeStick(*source, "Cheerleader" + std::to_string(i + 1),
                      {0.75f * BLOCKX * static_cast<float>(i) - 0.75f * BLOCKX, 0, -1.333f * BLOCKZ}));
    std::vector<engine::Ref<Stick>> extras{referee};
    extras.insert(extras.end(), mascots.begin(), mascots.end());
    extras.insert(extras.end(), cheerleaders.begin(), cheerleaders.end());
    for (const auto& extra : extras) {
        if (!extra) continue;
        // Lies outside the indices of the court characters, so StickAt(KI) finds no player for
        // these extras.
        extra->KI = 99;
        extra->BrainDestroy();
        // An empty player, so that the pointer is set although no team card belongs to the extra.
        extra->player = std::make_shared<Player>();
        extra->doStand();
    }

    for (int32_t a = 0; a < static_cast<int32_t>(stick.size()); ++a) {
        Stick* character = stick[static_cast<size_t>(a)].Get();
        if (!character) continue;
        // Staggers the timers: character 0 starts at 0 and character 9 at 0.135, so they do not
        // all come due together.
        character->life = character->timerEvalRun = 0.015f * static_cast<float>(a);
        character->KI = a;
        // With five to a team, 0 to 4 and 10 to 14 are Team 1, and the remaining indices Team 2.
        const bool teamOne = a < stickCountTeam || (a >= 2 * stickCountTeam && a < 3 * stickCountTeam);
        character->teamSide = teamOne ? TeamSide::Team1 : TeamSide::Team2;
        Team* team = teamOne ? own : opponent;
        // The place within the team: index 7 is the opponent's slot 2.
        const int32_t slot = a % stickCountTeam;
        if (team && slot < Team::maxPlayers && team->players[static_cast<size_t>(slot)]) {
            character->player = team->players[static_cast<size_t>(slot)];
        } else {
            // No team, or no card in the slot, still gives the character a player object.
            character->player = std::make_shared<Player>();
        }
        // The two teams start out facing opposite ways.
        character->rot3d = teamOne ? 0.0f : 180.0f;
        character->active = a < stickCount;
        character->SetInspectorName();
        character->doStand();
    }
}

void Game::CreateAnimatedCharacters(Team* own, Team* opponent) {
    // Sets base positions and roles from the teams' formations before models and brains are made.
    ApplyFormations();
    // The tutorial takes precedence when isSlamDunk is set too.
    const Stick::CharacterType playerType = isTutor      ? Stick::CharacterType::TutorPlayer
                                            : isSlamDunk ? Stick::CharacterType::SlamDunker
                                                         : Stick::CharacterType::Player;
    for (const auto& character : stick) {
        if (!character) continue;
        character->CreateAnimatedCharacter(playerType, nullptr);
        character->BrainInitialize();
    }
    if (referee) referee->CreateAnimatedCharacter(Stick::CharacterType::Referee, nullptr);
    for (size_t i = 0; i < mascots.size(); ++i) {
        // The first mascot wears the user team's cosmetic and the second the opponent's. Without a
        // team or a loaded model, null is passed instead of a template.
        const Team* team = i == 0 ? own : opponent;
        if (mascots[i])
            mascots[i]->CreateAnimatedCharacter(
                Stick::CharacterType::Mascot, team ? CosmeticTemplate(team->clothDefinitionMascot) : nullptr);
    }
    // The cheerleaders all take their model from the user's team; the opponent's choice is not
    // read.
    for (const auto& cheerleader : cheerleaders) {
        if (cheerleader)
            cheerleader->CreateAnimatedCharacter(
                Stick::CharacterType::Cheerleader,
                own ? CosmeticTemplate(own->clothDefinitionCheerleader) : nullptr);
    }
}

}  // namespace courtrover
