/*
 * Loads assets asynchronously and shares them through a reference-counted cache. A load goes
 * through AfterDelay to LoadOne, which takes a use of a cached entry or has StartLoad ask the
 * engine; the completion then passes through Settle, which caches the asset or gives it back.
 * Release takes a use away, and at 0 the entry is handed back at once or kept until
 * FreeUnusedAddressables. inFlight_ joins the two sides: it records loads under way and the
 * releases that came before their assets. LoadTemplate bypasses both maps and keeps its loads in
 * templateLoads_.
 */
#include "framework/GameEngineAddressables.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "framework/BackgroundManager.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineBuildSettings.h"

namespace courtrover {

namespace {

// Checked by LoadOne before it starts an engine load and by HandBack before it releases one, so a
// new asset kind has to be added here for both.
bool IsLoadableType(std::string_view type) {
    return type == engine::AssetTypeName<engine::Sprite>::value ||
           type == engine::AssetTypeName<engine::Texture2D>::value ||
           type == engine::AssetTypeName<engine::Material>::value ||
           type == engine::AssetTypeName<engine::Template>::value;
}

engine::Addressables& Platform() {
    return engine::Addressables::Current();
}

}  // namespace

// A hit adds a use that the caller must give back through Release. A miss gives an empty asset,
// and a type mismatch throws before the count changes.
engine::LoadedAsset GameEngineAddressables::GetCached(const engine::AssetReference& assetReference,
                                                      std::string_view type) {
    const auto found = cacheAssetReference.find(assetReference);
    if (found == cacheAssetReference.end()) return {};
    GameEngineAddressablesCachedAsset& cached = found->second;
    if (cached.obj.type != type) {
        throw std::runtime_error("GameEngineAddressables: \"" + assetReference.RuntimeKey() +
                                 "\" is cached as a " + cached.obj.type + ", not a " + std::string(type));
    }
    // A kept entry at 0 uses comes back to 1; an entry is never below 0.
    cached.referenceCount = std::max(cached.referenceCount, 0) + 1;
    return cached.obj;
}

// Takes over a finished load. The entry keeps a single engine load however many uses it has: when
// two loads of one reference both finish, the first creates the entry at 1, the second raises it
// to 2 and its own load is released.
engine::LoadedAsset GameEngineAddressables::AddCached(const engine::AssetReference& assetReference,
                                                      const std::shared_ptr<engine::AssetLoad>& load) {
    if (!load || load->Status() != engine::AssetLoadStatus::Succeeded) return {};
    if (cacheAssetReference.contains(assetReference)) {
        engine::LoadedAsset cached;
        try {
            cached = GetCached(assetReference, load->RequestedType());
        } catch (...) {
            // The cached entry is of another type, so this load gets no owner and must be released
            // before the error goes on.
            Platform().Release(load);
            throw;
        }
        Platform().Release(load);
        return cached;
    }
    cacheAssetReference.emplace(assetReference, GameEngineAddressablesCachedAsset{load->Result(), 1, load});
    return load->Result();
}

void GameEngineAddressables::StartLoad(const engine::AssetReference& assetReference, std::string_view type,
                                       Completion completion) {
    // Counted before the engine is asked, so that a completion arriving at once already finds its
    // record in Settle.
    ++inFlight_[assetReference].loads;
    auto load = Platform().LoadAssetAsync(assetReference, type);
    engine::Ref<GameEngineAddressables> self(this);
    // The callback holds the load weakly; a strong pointer in a callback stored by the load would
    // keep the load alive through itself.
    std::weak_ptr<engine::AssetLoad> weakLoad = load;
    load->WhenDone([self, weakLoad, completion = std::move(completion)](engine::AssetLoad&) {
        auto finished = weakLoad.lock();
        if (!finished) return;
        // With the service gone (the application quits) nobody holds the asset: hand it straight back.
        if (!self) {
            engine::Addressables::Current().Release(finished);
            return;
        }
        completion(finished);
    });
}

// Has to run once for each load begun by StartLoad, failed ones included, or inFlight_ would keep
// counting it. Example: with 2 loads under way and 1 release owed, the first completion leaves 1
// and 0 and hands its asset back; the second erases the record and caches its asset with 1 use.
engine::LoadedAsset GameEngineAddressables::Settle(const engine::AssetReference& assetReference,
                                                   const std::shared_ptr<engine::AssetLoad>& load) {
    bool owed = false;
    if (const auto found = inFlight_.find(assetReference); found != inFlight_.end()) {
        InFlight& inFlight = found->second;
        inFlight.loads = std::max(0, inFlight.loads - 1);
        if (inFlight.releasesOwed > 0) {
            owed = true;
            --inFlight.releasesOwed;
        }
        // Owed releases stay at or below the loads still to come, the same bound Release checks
        // before it adds one.
        inFlight.releasesOwed = std::min(inFlight.releasesOwed, inFlight.loads);
        if (inFlight.loads == 0) inFlight_.erase(found);
    }
    if (!load || load->Status() != engine::AssetLoadStatus::Succeeded) return {};
    if (owed) {
        // The caller gave this use back before it arrived.
        Platform().Release(load);
        return {};
    }
    return AddCached(assetReference, load);
}

// Calls done on each early exit as well, since LoadAsync counts these calls. The wrapper's
// onLoaded runs when an asset is delivered, which includes the empty asset of a failed load, but
// not after a type error.
void GameEngineAddressables::LoadOne(const std::shared_ptr<GameEngineAddressablesAssetReference>& wrapper,
                                     const OnDownloadProgress& onDownloadProgress,
                                     std::function<void()> done) {
    if (!wrapper || !wrapper->assetReference()) return done();
    const engine::AssetReference assetReference = *wrapper->assetReference();
    const std::string type(wrapper->GetResourceType());
    auto deliver = [wrapper, done](engine::LoadedAsset asset) {
        // Set before onLoaded and done, as both may read the asset from the wrapper.
        wrapper->obj = std::move(asset);
        if (wrapper->onLoaded) wrapper->onLoaded(*wrapper);
        done();
    };
    try {
        if (auto cached = GetCached(assetReference, type)) return deliver(std::move(cached));
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        return done();
    }
    if (!IsLoadableType(type)) {
        engine::Log::Warning("GameEngineAddressable: LoadAsync with invalid type");
        return done();
    }
    if (onDownloadProgress) onDownloadProgress(assetReference.RuntimeKey());
    StartLoad(assetReference, type,
              [this, assetReference, deliver, done](const std::shared_ptr<engine::AssetLoad>& load) {
                  engine::LoadedAsset asset;
                  try {
                      asset = Settle(assetReference, load);
                  } catch (const std::exception& error) {
                      engine::Log::Error(error.what());
                      return done();
                  }
                  deliver(std::move(asset));
              });
}

void GameEngineAddressables::LoadAsync(const References& references, std::function<void()> onDone,
                                       OnDownloadProgress onDownloadProgress) {
    if (references.empty()) {
        if (onDone) onDone();
        return;
    }
    // Starts at the full size before any load begins, because cached references finish inside the
    // loop below. With 3 references of which 2 are cached, the count drops to 1 in the loop and
    // the last completion brings it to 0.
    auto outstanding = std::make_shared<size_t>(references.size());
    auto finishOne = [outstanding, onDone = std::move(onDone)] {
        if (*outstanding == 0) return;  // every reference reports once; this guards the count regardless
        if (--*outstanding == 0 && onDone) onDone();
    };
    // The list is captured by value, since the caller's vector may be gone when a delayed action
    // runs.
    AfterDelay([this, references, finishOne, onDownloadProgress = std::move(onDownloadProgress)] {
        for (const auto& wrapper : references)
            LoadOne(wrapper, onDownloadProgress, finishOne);
    });
}

// Cached uses are taken before releases are owed to loads under way. With neither a use nor an
// unclaimed load, the call does nothing.
void GameEngineAddressables::Release(const engine::AssetReference& assetReference, bool instant) {
    if (const auto found = cacheAssetReference.find(assetReference);
        found != cacheAssetReference.end() && found->second.referenceCount > 0) {
        if (--found->second.referenceCount != 0) return;
        if (ReleasesNow(instant)) HandBack(assetReference);
        return;
    }
    // No use to give back yet: when a load of the reference is under way, its use is given back on arrival.
    if (const auto found = inFlight_.find(assetReference);
        found != inFlight_.end() && found->second.loads > found->second.releasesOwed) {
        ++found->second.releasesOwed;
    }
}

void GameEngineAddressables::Release(const References& references, bool instant) {
    for (const auto& wrapper : references) {
        if (!wrapper || !wrapper->assetReference() || !wrapper->assetReference()->RuntimeKeyIsValid())
            continue;
        Release(*wrapper->assetReference(), instant);
    }
}

// Without build settings the development switch applies. A false result leaves the entry cached at
// 0 uses, where GetCached can revive it without a new load.
bool GameEngineAddressables::ReleasesNow(bool instant) const {
    if (instant) return true;
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    const auto buildType = settings ? settings->buildType : GameEngineBuildSettings::BuildType::Development;
    if (buildType == GameEngineBuildSettings::BuildType::Development)
        return releaseImmediatelyForDevelopmentBuild;
    return releaseImmediatelyForReleaseBuild;
}

// Drops the entry whatever its count, so callers must have seen it reach 0.
void GameEngineAddressables::HandBack(const engine::AssetReference& assetReference) {
    const auto found = cacheAssetReference.find(assetReference);
    if (found == cacheAssetReference.end()) return;
    if (IsLoadableType(found->second.obj.type)) {
        Platform().Release(found->second.load);
    } else {
        engine::Log::Info("GameEngineAddressable: Unknown type to release " + found->second.obj.type);
    }
    cacheAssetReference.erase(found);
}

void GameEngineAddressables::LoadTemplate(
    const engine::AssetReference& assetReference,
    std::function<void(std::shared_ptr<const engine::Template>)> onDone) {
    AfterDelay([this, assetReference, onDone = std::move(onDone)] {
        auto load = Platform().LoadAssetAsync<engine::Template>(assetReference);
        engine::Ref<GameEngineAddressables> self(this);
        std::weak_ptr<engine::AssetLoad> weakLoad = load;
        load->WhenDone([self, weakLoad, onDone](engine::AssetLoad& done) {
            auto finished = weakLoad.lock();
            if (!self) {
                if (finished) engine::Addressables::Current().Release(finished);
                return;
            }
            auto loaded = done.ResultAs<const engine::Template>();
            // Stored before onDone runs, so that onDone may already call ReleaseTemplate.
            if (loaded && finished) self->templateLoads_.push_back(finished);
            if (onDone) onDone(loaded);
        });
    });
}

// Finds the load by the template it produced. Two loads that gave the same template have two
// entries, and each call removes one of them.
void GameEngineAddressables::ReleaseTemplate(const std::shared_ptr<const engine::Template>& obj) {
    if (!obj) return;
    const auto found = std::find_if(templateLoads_.begin(), templateLoads_.end(), [&](const auto& load) {
        return load->template ResultAs<const engine::Template>() == obj;
    });
    if (found == templateLoads_.end()) return;
    Platform().Release(*found);
    templateLoads_.erase(found);
}

// Collects the references first, because HandBack erases from the map and would invalidate the
// iterator of a loop over it.
void GameEngineAddressables::FreeUnusedAddressables() {
    std::vector<engine::AssetReference> unused;
    for (const auto& [reference, cached] : cacheAssetReference) {
        if (cached.referenceCount == 0) unused.push_back(reference);
    }
    for (const auto& reference : unused)
        HandBack(reference);
}

// A reference that fails to load still counts as done, so onDone does not mean that all the
// content is there.
void GameEngineAddressables::DownloadRequiredContent(const std::string& loginStage, int iteration,
                                                     std::function<void()> onDone) {
    References list;
    BackgroundManager::Instance()->AddRequiredDownloadableContent(loginStage, iteration, list);
    // The loaded assets keep their use for the whole run.
    LoadAsync(list, std::move(onDone), [](const std::string&) {});
}

// Answers in milliseconds although its sources are in seconds, and drops the fraction: 0.0305 s
// gives 30. A running autoplay with delays on replaces the fixed value.
float GameEngineAddressables::GetAsyncLoadDelayTime() const {
    float seconds = automatedPlayLoadDelaySeconds;
    if (const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running();
        autoplay && autoplay->delayAssetLoading)
        seconds = autoplay->GetAssetLoadingDelay();
    // Written as a negation so that NaN, like zero and negative values, means no delay.
    if (!(seconds > 0)) return 0;
    return std::trunc(seconds * 1000.0f);
}

// Without a delay the action runs inside this call, so a caller's onDone can run before its
// LoadAsync returns.
void GameEngineAddressables::AfterDelay(std::function<void()> action) {
    const float milliseconds = GetAsyncLoadDelayTime();
    if (milliseconds <= 0) return action();
    StartRoutine(DelayThen(milliseconds / 1000.0f, std::move(action)));
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
engine::Routine GameEngineAddressables::DelayThen(float seconds, std::function<void()> action) {
    co_await engine::WaitRealSeconds(seconds);
    action();
}

// An entry kept without uses also gives 0, and loads under way are not counted.
int32_t GameEngineAddressables::ReferenceCount(const engine::AssetReference& assetReference) const {
    const auto found = cacheAssetReference.find(assetReference);
    return found != cacheAssetReference.end() ? found->second.referenceCount : 0;
}

}  // namespace courtrover
