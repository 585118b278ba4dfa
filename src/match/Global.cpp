/*
 * Runs the match scene from entry to the return to the menu. Start frees memory, switches the game
 * off and loads the characters and a possible trophy through a ResourceLoader; OnContentLoaded
 * switches the game on when the load ends. BackToMenu detaches the callbacks, starts the fade and
 * hands over to a routine, which waits for the fade, releases the models and loads the menu. The
 * object is reached through a cache that Awake fills and OnDestroy empties, while Pause and Resume
 * share the saved time scale.
 */
#include "match/Global.h"

#include <string>

#include "collection/CharacterDefinition.h"
#include "collection/CharacterManager.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "competition/TournamentsManager.h"
#include "competition/TrophyManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineAnimatedCharacterAddressable.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineMemoryManager.h"
#include "framework/GameProfile.h"
#include "framework/SceneTransitionManager.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "services/GameEngineAdsFrameplay.h"
#include "shop/ResourceLoader.h"

namespace courtrover {

namespace {

constexpr const char* kLocationGame = "Game";

// The cache belongs to the run, so that every run starts without one.
struct GlobalCache {
    engine::Ref<Global> cached;
    // Tells a Global that is gone from one not yet looked up, which global() answers differently.
    bool destroyed = false;
};

GlobalCache& Cache() {
    return engine::Engine::Current().Service<GlobalCache>();
}

void SetLocationGame() {
    if (GameEngine* root = GameEngine::Instance()) root->setLocation(kLocationGame);
}

// Empty without a profile or a game mode. An empty value equals no mode, so tests with == fail and
// those with != pass: BackToMenu then treats the match as an ordinary one.
std::optional<GameModeType> CurrentMode() {
    const GameProfile* profile = GameProfile::Instance();
    if (!profile || !profile->gameMode) return std::nullopt;
    return profile->gameMode->gameModeType;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->Owner().SetActive(active);
}

bool HasCharacter(const GameEngineAnimatedCharacterAddressable& character) {
    return character.assetReferenceTemplateAnimatedCharacter.assetReferenceTemplate.RuntimeKeyIsValid();
}

template <class Cloth>
void AddClothCharacter(std::vector<GameEngineAnimatedCharacterAddressable*>& list,
                       const std::shared_ptr<Cloth>& cloth) {
    if (cloth && HasCharacter(cloth->animatedCharacterAddressable))
        list.push_back(&cloth->animatedCharacterAddressable);
}

void AddDefinitions(std::vector<GameEngineAnimatedCharacterAddressable*>& list,
                    const std::vector<std::shared_ptr<CharacterDefinition>>& definitions) {
    for (const auto& definition : definitions) {
        // Listed without the key check that AddClothCharacter makes for mascots and cheerleaders.
        if (definition) list.push_back(&definition->animatedCharacterAddressable);
    }
}

void AddTeamPlayers(std::vector<GameEngineAnimatedCharacterAddressable*>& list, const Team* team) {
    if (!team) return;
    for (const auto& player : team->players) {
        if (player && player->characterDefinition)
            list.push_back(&player->characterDefinition->animatedCharacterAddressable);
    }
}

// Hides the model and lets go of its custom texture and material; LoadMenuAfterBlend does this
// before it releases the loaded characters.
void HideCharacterModel(const engine::Ref<Stick>& stick) {
    if (!stick || !stick->animatedCharacter) return;
    GameEngineAnimatedCharacter& character = *stick->animatedCharacter;
    character.Owner().SetActive(false);
    character.customTexture.reset();
    character.customMaterial.reset();
}

}  // namespace

Global* Global::global() {
    GlobalCache& cache = Cache();
    if (cache.cached) return cache.cached.Get();
    // After destruction the scene is not searched again; callers get null and an error is logged
    // until another Global awakes. If nothing was found but nothing was destroyed, the next call
    // searches anew.
    if (cache.destroyed) {
        engine::Log::Error("Global: Request global after it has been destroyed");
        return nullptr;
    }
    if (engine::SceneObject* object = engine::SceneObject::Find("Global"))
        cache.cached = object->GetComponent<Global>();
    return cache.cached.Get();
}

bool Global::IsDebugHudOpen() const {
    return hud && hud->IsDebugOptionsOpen();
}

void Global::Awake() {
    GlobalCache& cache = Cache();
    cache.cached = this;
    // Clears the mark left by an earlier scene's Global, so that global() works again after
    // Restart.
    cache.destroyed = false;
}

void Global::Start() {
    GameEngineMemoryManager::Instance()->ReleaseMemory(GameEngineMemoryManager::Condition::GameSceneEnter);
    SetLocationGame();
    // The game stays off until OnContentLoaded, so that the match does not run before its
    // characters have been loaded or have failed to load.
    if (game) game->SetEnabled(false);
    if (hud) hud->SetDebugOverlayEnabled(false);
    TeamManager* teams = TeamManager::Instance();
    // A scene started without teams gets debug teams. This has to precede LoadRequiredContent,
    // which collects the characters from the teams.
    if (!teams->teamOwn) teams->BuildDebugTeams();
    ShowBlendFromMenu();
    LoadRequiredContent();
}

void Global::OnDestroy() {
    globalDestroyed = true;
    GlobalCache& cache = Cache();
    // Only the cached object may empty the cache. If a newer Global has already taken it over in
    // Awake, destroying the older one must leave that entry alone.
    if (cache.cached == this) {
        cache.cached.Reset();
        cache.destroyed = true;
    }
}

void Global::Pause() {
    // A second Pause would save the scale 0 set by the first, and Resume would then leave the game
    // frozen.
    if (isPaused) return;
    savedTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    isPaused = true;
}

void Global::Resume() {
    if (!isPaused) return;
    engine::Time::SetTimeScale(savedTimeScale);
    isPaused = false;
    SetLocationGame();
}

void Global::Restart() {
    // Restart can come from a paused match; without this, the scale of 0 could carry over into the
    // reloaded scene.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveScene().Name());
}

void Global::ShowBlendFromMenu() {
    // Both containers and all pictures are first set to a known state, so that at most the picture
    // matching the transition is shown afterwards.
    SetActive(rectTransformBlendFromMenu, true);
    SetActive(rectTransformBlendToMenu, false);
    SetActive(imageBlendToMenu, false);
    SetActive(imageBlendFromLoadingScreen, false);
    SetActive(imageBlendFromMenu, false);
    SetActive(panelAnimationFromMenu, false);
    const SceneTransitionManager* transitions = SceneTransitionManager::Instance();
    if (!transitions) return;
    switch (transitions->from) {
        case TransitionBackground::StadiumBackground:
            if (imageBlendFromMenu) imageBlendFromMenu->SetSprite(transitions->spriteFrom);
            SetActive(imageBlendFromMenu, true);
            break;
        case TransitionBackground::LoadingScreen:
            if (imageBlendFromLoadingScreen) imageBlendFromLoadingScreen->SetSprite(transitions->spriteFrom);
            SetActive(imageBlendFromLoadingScreen, true);
            break;
        case TransitionBackground::BlueBackground:
            // The default menu background belongs to the menu's backgrounds, which draw it themselves.
            SetActive(imageBlendFromMenu, true);
            SetActive(panelAnimationFromMenu, true);
            break;
    }
}

// The pointers refer to members of the definitions and own nothing, so the definitions must
// outlive the list. Duplicates are kept: a character fielded by both teams appears twice, is
// loaded twice and, in LoadMenuAfterBlend, released twice, which keeps the two calls paired.
std::vector<GameEngineAnimatedCharacterAddressable*> Global::CharactersToLoad() const {
    std::vector<GameEngineAnimatedCharacterAddressable*> list;
    const TeamManager* teams = TeamManager::Instance();
    const Team* own = teams->teamOwn.get();
    const Team* opponent = teams->teamOpponent.get();
    AddTeamPlayers(list, own);
    AddTeamPlayers(list, opponent);
    if (own) AddClothCharacter(list, own->clothDefinitionMascot);
    if (opponent) AddClothCharacter(list, opponent->clothDefinitionMascot);
    if (easterEggMascotMode) {
        for (const auto& cloth : ClothManager::Instance()->clothDefinitions) {
            if (!cloth || !cloth->itemID.starts_with("ClothMascot")) continue;
            if (auto* mascot = dynamic_cast<ClothMascotDefinition*>(cloth.get()))
                list.push_back(&mascot->animatedCharacterAddressable);
        }
    }
    if (own) AddClothCharacter(list, own->clothDefinitionCheerleader);
    const CharacterManager* characters = CharacterManager::Instance();
    AddDefinitions(list, characters->refereeDefinitions);
    const std::optional<GameModeType> mode = CurrentMode();
    if (mode == GameModeType::SlamDunk) AddDefinitions(list, characters->slamDunkerDefinitions);
    if (mode == GameModeType::Tutorial) AddDefinitions(list, characters->tutorialPlayerDefinitions);
    return list;
}

void Global::LoadRequiredContent() {
    loader_ = std::make_shared<ResourceLoader>();
    // The tasks are stored in the loader itself, so a shared pointer captured in them would form a
    // cycle and keep the loader alive.
    std::weak_ptr<ResourceLoader> weakLoader = loader_;
    engine::Ref<Global> self(this);
    // Every task reports its end whatever the load gave: a character that fails to load plays with the
    // synthetic rig, a trophy that fails is not shown; neither keeps the match from starting.
    const auto finished = [weakLoader] {
        if (auto loader = weakLoader.lock()) loader->OnFinished();
    };
    if (const std::optional<std::string> trophyID = TournamentsManager::Instance()->GetMatchTrophy()) {
        loader_->Add([self, trophyID = *trophyID, finished] {
            TrophyManager::Instance()->LoadTrophyAsync(
                trophyID,
                [self, finished](engine::SceneObject* trophy, std::shared_ptr<engine::Sprite> sprite) {
                    if (self) {
                        self->trophy3D = trophy;
                        self->trophySprite = std::move(sprite);
                    }
                    finished();
                });
        });
    }
    // Kept in a member because LoadMenuAfterBlend later releases exactly these entries.
    animatedCharacterAddressables = CharactersToLoad();
    for (GameEngineAnimatedCharacterAddressable* character : animatedCharacterAddressables) {
        loader_->Add([character, finished] {
            character->LoadAnimatedCharacter(
                [finished](GameEngineAnimatedCharacterAddressable*) { finished(); });
        });
    }
    // Without tasks nothing would ever report an end through OnFinished, so the match is started
    // directly.
    if (loader_->tasks.empty()) {
        OnContentLoaded();
        return;
    }
    loader_->Run([self] {
        if (self) self->OnContentLoaded();
    });
}

void Global::OnContentLoaded() {
    contentLoaded_ = true;
    if (game) game->SetEnabled(true);
    if (hud) hud->SetDebugOverlayEnabled(true);
    if (animator && !animator->Enabled()) animator->SetEnabled(true);
}

void Global::ShowBlendToMenu() {
    SetActive(rectTransformBlendToMenu, true);
    SetActive(imageBlendToMenu, true);
    SetActive(panelAnimationToMenu, false);
    const SceneTransitionManager* transitions = SceneTransitionManager::Instance();
    if (transitions && imageBlendToMenu) {
        if (transitions->to == TransitionBackground::BlueBackground) {
            SetActive(panelAnimationToMenu, true);
            if (auto* rect = imageBlendToMenu->Owner().GetRectTransform()) {
                rect->SetOffsetMin(engine::Vector2::Zero());
                rect->SetOffsetMax(engine::Vector2::Zero());
            }
        } else if (transitions->to == TransitionBackground::StadiumBackground) {
            imageBlendToMenu->SetSprite(transitions->spriteTo);
        }
    }
    if (!imageBlendToMenu) return;
    if (auto* group = imageBlendToMenu->Owner().GetComponent<engine::CanvasGroup>()) {
        // The fade starts from 0 and lasts kBlendToMenuSeconds, the same time LoadMenuAfterBlend
        // waits, so the two must keep using one constant.
        group->SetAlpha(0);
        engine::Tween::Fade(*group, 1, kBlendToMenuSeconds);
    }
}

void Global::BackToMenu() {
    // Leaving happens once: a second call would start another routine and release the content
    // again. The HUD's flag also makes the game's CheckIsOnline return early, so no offline dialog
    // opens during the fade.
    if (leaving_ || (hud && hud->backToMenuStarted)) return;
    leaving_ = true;
    if (hud) hud->backToMenuStarted = true;
    if (GameProfile* profile = GameProfile::Instance()) profile->startedLevelScene = false;
    ShowBlendToMenu();
    // A match left from the pause still has time scale 0, which must not last into the fade and
    // the menu.
    engine::Time::SetTimeScale(1);
    if (hud) hud->UnregisterCallbacks();
    if (game) game->RemoveDelegates();
    const std::optional<GameModeType> mode = CurrentMode();
    const bool spectating = mode == GameModeType::Spectate;
    if (mode != GameModeType::Tutorial && !spectating && mode != GameModeType::SlamDunk && game &&
        game->fakeUser) {
        game->fakeUser->ResetOpponentTeamAttributes();
    }
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) {
        audio->StopSecondaryBackgroundMusic();
        // The menu music is started here unless the player was spectating or the line-up is still
        // on screen; in those cases the background music is left as it is.
        const bool lineUpShown = game && game->hudLineUp && game->hudLineUp->ActiveInHierarchy();
        if (!spectating && !lineUpShown) {
            audio->PlayBackgroundMusic(true, {}, 1);
            audio->SetBackgroundMusicVolume(1);
        }
    }
    StartRoutine(LoadMenuAfterBlend());
}

engine::Routine Global::LoadMenuAfterBlend() {
    co_await engine::WaitSeconds(kBlendToMenuSeconds);
    // The boards' adverts end with the match scene.
    if (GameEngineAdsFrameplay* adverts = GameEngineAdsFrameplay::InstanceIfAwake()) adverts->StopSession();
    if (game) {
        // The characters on the court, the referee, the mascots and the cheerleaders are hidden
        // first, since their models come from the content released further down.
        for (const auto& stick : game->stick)
            HideCharacterModel(stick);
        HideCharacterModel(game->referee);
        for (const auto& mascot : game->mascots)
            HideCharacterModel(mascot);
        for (const auto& cheerleader : game->cheerleaders)
            HideCharacterModel(cheerleader);
    }
    TrophyManager::Instance()->ReleaseUnusedAddressables();
    if (weather) weather->ReleaseUnusedAddressables();
    // The exchange empties the member before the first release, so no pointer to a released
    // character stays in the list.
    for (GameEngineAnimatedCharacterAddressable* character : std::exchange(animatedCharacterAddressables, {}))
        character->Release();
    // Memory is freed after the releases, when the match content is no longer held by this list,
    // and before the menu scene needs room for its own.
    GameEngineMemoryManager::Instance()->ReleaseMemory(GameEngineMemoryManager::Condition::MenuSceneLoading);
    SceneTransitionManager::Instance()->LoadMenu();
}

}  // namespace courtrover
