/*
 * Simulates asynchronous asset loading and pack downloads on a frame counter. Requests are queued
 * with the tick at which they fall due, and Tick, run in the engine's input phase, completes
 * loads, then pack size queries, then downloads. Loaded assets sit in a cache that counts uses per
 * reference, and an instantiated copy holds its load until ReleaseInstance. Injected failures and
 * delays change these outcomes by asset key or pack name.
 */
#include "engine/assets/Addressables.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace engine {

Addressables::Addressables() {
    // Completions arrive at the start of a frame, before any game code of that frame runs.
    Engine::Current().InputPhase().Subscribe(this, [this] { Tick(); });
}

Addressables::~Addressables() = default;

Addressables& Addressables::Current() {
    return Engine::Current().Service<Addressables>();
}

// The default catalog is loaded only when something first needs one, so a catalog set before that
// takes its place.
void Addressables::EnsureCatalog() {
    if (!catalog_) SetCatalog(AssetCatalog::LoadDefault());
}

const AssetCatalog& Addressables::Catalog() {
    EnsureCatalog();
    return *catalog_;
}

// Pack states are rebuilt from the new catalog, so download progress is lost and pointers from
// FindPack become invalid. Cached assets and queued requests stay.
void Addressables::SetCatalog(AssetCatalog catalog) {
    catalog_ = std::move(catalog);
    packs_.clear();
    for (const auto& pack : catalog_->Packs()) {
        PackRuntime runtime;
        runtime.status.name = pack.name;
        runtime.status.size = pack.size;
        runtime.delivery = pack.delivery;
        // Packs delivered with the install are there from the start.
        if (pack.delivery == AssetPackDelivery::InstallTime) {
            runtime.status.state = AssetPackState::Downloaded;
            runtime.status.downloadedBytes = pack.size;
        }
        packs_.push_back(std::move(runtime));
    }
}

// A delay set for the key wins over the default, even when it is shorter. Negative delays count as
// 0.
int Addressables::DelayFor(const std::string& key) const {
    const auto found = loadDelays_.find(key);
    return std::max(0, found != loadDelays_.end() ? found->second : defaultLoadDelay_);
}

std::shared_ptr<AssetLoad> Addressables::LoadAssetAsync(const AssetReference& reference,
                                                        std::string_view type) {
    EnsureCatalog();
    auto load = std::shared_ptr<AssetLoad>(new AssetLoad(reference, std::string(type)));
    // The extra 1 keeps a load from completing in the tick that requested it: asked for at tick
    // 10, it is due at 11 without a delay and at 13 with a delay of 2.
    load->readyTick_ = tick_ + 1 + DelayFor(reference.RuntimeKey());
    pendingLoads_.push_back(load);
    return load;
}

// Decides a due load's outcome; the first check that fails gives the error. Injected failures come
// before the catalog lookup, so they work for keys the catalog lacks and for assets already
// cached.
void Addressables::CompleteLoad(AssetLoad& load) {
    const std::string& key = load.Reference().RuntimeKey();
    auto fail = [&load](std::string error) { load.Complete({}, std::move(error)); };
    if (load.released_) return fail("released before completion");
    if (const auto injected = loadFailures_.find(key); injected != loadFailures_.end())
        return fail(injected->second);
    const AssetEntry* entry = catalog_->Find(key);
    if (!entry) return fail("no asset with the key \"" + key + "\"");
    if (entry->type != load.RequestedType())
        return fail("\"" + key + "\" is a " + entry->type + ", not a " + load.RequestedType());

    // The lookup creates an empty entry for a new reference, which is why a failing factory has to
    // erase it again.
    Cached& cached = cache_[load.Reference()];
    // The factory runs only for an entry nobody uses yet; further loads of the same reference
    // share its object.
    if (cached.uses <= 0 || !cached.asset) {
        const AssetFactory* factory = AssetFactories::Find(entry->type);
        std::shared_ptr<void> object = factory ? (*factory)(*entry) : nullptr;
        if (!object) {
            cache_.erase(load.Reference());
            return fail("cannot make the " + entry->type + " \"" + key + "\"");
        }
        cached.asset = LoadedAsset{entry->type, std::move(object)};
        cached.uses = 0;
    }
    // Counted before completing, so that code run by the completion already sees the asset as in
    // use.
    ++cached.uses;
    load.Complete(cached.asset, {});
}

// The released_ flag lets each load be released once: a second call returns false and leaves the
// count alone.
bool Addressables::Release(const std::shared_ptr<AssetLoad>& load) {
    if (!load || load->released_) return false;
    load->released_ = true;
    if (!load->IsDone()) return true;  // it will complete without taking a use
    const auto found = cache_.find(load->Reference());
    if (found == cache_.end()) return true;
    // The entry goes with its last use, so the next load of this reference runs the factory again.
    if (--found->second.uses <= 0) cache_.erase(found);
    return true;
}

// Loads still waiting for their tick are not counted; a use begins when the load completes.
int Addressables::UseCount(const AssetReference& reference) const {
    const auto found = cache_.find(reference);
    return found != cache_.end() ? found->second.uses : 0;
}

bool Addressables::IsLoaded(const AssetReference& reference) const {
    return UseCount(reference) > 0;
}

// Loads the template, then makes the copy inside the load's completion. The operation fails with
// the load's error, or when the parent is gone by then.
std::shared_ptr<InstantiateOperation> Addressables::InstantiateAsync(const AssetReference& reference,
                                                                     Transform* parent) {
    auto operation = std::shared_ptr<InstantiateOperation>(new InstantiateOperation());
    auto load = LoadAssetAsync<Template>(reference);
    Ref<Transform> parentRef(parent);
    // Remembered separately because an empty parentRef alone cannot tell "no parent was asked for"
    // from "the parent was destroyed".
    const bool hadParent = parent != nullptr;
    // The callback lives inside the load, so it must not own it.
    std::weak_ptr<AssetLoad> weakLoad = load;
    load->WhenDone([this, operation, weakLoad, parentRef, hadParent](AssetLoad& done) {
        // This succeeds during completion because Tick holds the due loads in its own list while
        // it completes them.
        auto load = weakLoad.lock();
        const auto source = done.ResultAs<const Template>();
        if (!source) return operation->Complete({}, done.Error());
        // A parent destroyed meanwhile leaves nowhere to put the copy.
        if (hadParent && !parentRef) {
            // The load has succeeded and taken a use by now, so that use is given back.
            Release(load);
            return operation->Complete({}, "the parent was destroyed");
        }
        SceneObject& copy = Instantiate(*source, parentRef.Get());
        // Keeping the load here keeps its use of the template until ReleaseInstance looks it up by
        // the copy's id.
        instances_[copy.InstanceId()] = load;
        operation->Complete(Ref<SceneObject>(copy), {});
    });
    return operation;
}

bool Addressables::ReleaseInstance(SceneObject& instance) {
    const auto found = instances_.find(instance.InstanceId());
    if (found == instances_.end()) return false;
    // Copied out before the erase, which destroys the map's own pointer. With the entry gone
    // first, a repeated call for this instance returns false.
    auto load = found->second;
    instances_.erase(found);
    Destroy(instance);
    Release(load);
    return true;
}

// The pointer leads into packs_ and holds only until SetCatalog rebuilds that list.
Addressables::PackRuntime* Addressables::FindPack(std::string_view name) {
    EnsureCatalog();
    for (auto& pack : packs_) {
        if (pack.status.name == name) return &pack;
    }
    return nullptr;
}

std::vector<AssetPackStatus> Addressables::Packs() {
    EnsureCatalog();
    std::vector<AssetPackStatus> packs;
    for (const auto& pack : packs_)
        packs.push_back(pack.status);
    return packs;
}

std::optional<AssetPackStatus> Addressables::Pack(std::string_view name) {
    if (const PackRuntime* pack = FindPack(name)) return pack->status;
    return std::nullopt;
}

// Accepts an asset's key or a pack's own name, and the asset wins if both match. No value means
// the key is neither.
std::optional<std::string> Addressables::ResolvePack(std::string_view key) {
    EnsureCatalog();
    if (const AssetEntry* entry = catalog_->Find(key)) return entry->pack;
    if (catalog_->FindPack(key)) return std::string(key);
    return std::nullopt;
}

// Gives what is still to fetch: a pack of 100 bytes with 30 downloaded gives 70. An unknown key
// gives 0 as well, so 0 does not prove that the asset exists.
int64_t Addressables::GetDownloadSize(const AssetReference& reference) {
    const auto packName = ResolvePack(reference.RuntimeKey());
    const PackRuntime* pack = packName ? FindPack(*packName) : nullptr;
    if (!pack || pack->status.state == AssetPackState::Downloaded) return 0;
    return pack->status.size - pack->status.downloadedBytes;
}

// An unknown key is not refused here: the operation is queued unresolved and fails at the next
// tick, so callers get every outcome the same way.
std::shared_ptr<DownloadOperation> Addressables::DownloadDependenciesAsync(const AssetReference& reference) {
    const auto pack = ResolvePack(reference.RuntimeKey());
    auto download =
        std::shared_ptr<DownloadOperation>(new DownloadOperation(reference.RuntimeKey(), pack.value_or("")));
    download->resolved_ = pack.has_value();
    download->readyTick_ = tick_ + 1;
    downloads_.push_back(download);
    const PackRuntime* runtime = pack ? FindPack(*pack) : nullptr;
    // Raised after the download is queued, and only for a known pack that is not yet downloaded.
    if (runtime && runtime->status.state != AssetPackState::Downloaded) packRequested.Raise(*pack);
    return download;
}

std::shared_ptr<PackSizeOperation> Addressables::GetPackDownloadSizeAsync(std::string_view pack) {
    EnsureCatalog();
    auto query = std::shared_ptr<PackSizeOperation>(new PackSizeOperation(std::string(pack)));
    query->readyTick_ = tick_ + 1 + std::max(0, packSizeDelay_);
    sizeQueries_.push_back(query);
    return query;
}

// Due queries are moved to their own list before any is answered, so code run by an answer may ask
// again without disturbing the loop. The new query is due at the next tick at the earliest.
void Addressables::AnswerPackSizes() {
    std::vector<std::shared_ptr<PackSizeOperation>> due;
    std::erase_if(sizeQueries_, [&](const std::shared_ptr<PackSizeOperation>& query) {
        if (query->readyTick_ > tick_) return false;
        due.push_back(query);
        return true;
    });
    for (auto& query : due) {
        if (const auto injected = packSizeFailures_.find(query->Pack());
            injected != packSizeFailures_.end()) {
            query->Complete(0, injected->second);
            continue;
        }
        const PackRuntime* pack = FindPack(query->Pack());
        const bool pending = pack && pack->status.state != AssetPackState::Downloaded;
        // The second argument is the error code, 0 for success. An unknown or fully downloaded
        // pack answers with size 0 and no error.
        query->Complete(pending ? pack->status.size - pack->status.downloadedBytes : 0, 0);
    }
}

void Addressables::AdvanceDownloads() {
    // Downloads of one pack share its bytes: the pack moves once per frame, however many wait on it.
    std::vector<PackRuntime*> moved;
    // A copy is walked because completing a download can run code that adds to downloads_, which
    // would invalidate the loop's iterators.
    auto snapshot = downloads_;
    for (auto& download : snapshot) {
        if (download->readyTick_ > tick_) continue;
        if (!download->resolved_) {
            download->Complete(DownloadStatus::Failed, "no asset with the key \"" + download->Key() + "\"");
            continue;
        }
        PackRuntime* pack = FindPack(download->Pack());
        if (!pack) {  // an asset in no pack is part of the build
            download->Complete(DownloadStatus::Succeeded, {});
            continue;
        }
        AssetPackStatus& status = pack->status;
        if (status.state == AssetPackState::Downloaded) {
            download->Update(download->TotalBytes(), download->TotalBytes());
            download->Complete(DownloadStatus::Succeeded, {});
            continue;
        }
        // With a pack of 100 bytes at 40 per frame and two downloads waiting, the pack goes 40,
        // 80, 100; without this check it would reach 80 in the first frame.
        if (std::find(moved.begin(), moved.end(), pack) == moved.end()) {
            moved.push_back(pack);
            AdvancePack(*pack);
        }
        download->Update(status.downloadedBytes, status.size);
        if (status.state == AssetPackState::Failed) {
            download->Complete(DownloadStatus::Failed, status.error);
        } else if (status.state == AssetPackState::Downloaded) {
            download->Complete(DownloadStatus::Succeeded, {});
        }
    }
    // Removal waits until the loop is over and goes by IsDone, so downloads added meanwhile stay
    // queued.
    std::erase_if(downloads_, [](const auto& download) { return download->IsDone(); });
}

// Moves a pack on by one frame's bytes. A failed pack keeps its bytes, so a later download resumes
// from there once the injected failure is cleared.
void Addressables::AdvancePack(PackRuntime& pack) {
    AssetPackStatus& status = pack.status;
    int64_t limit = status.size;
    if (const auto injected = downloadFailures_.find(status.name); injected != downloadFailures_.end()) {
        if (status.downloadedBytes >= injected->second.afterBytes) {
            status.state = AssetPackState::Failed;
            status.error = injected->second.error;
            return;
        }
        // Stops the pack exactly at the failure point for one frame. With size 100, failure after
        // 50 and 40 bytes per frame it goes 40, 50, then fails in the third frame; with failure
        // after 100 it finishes first.
        limit = std::min(limit, injected->second.afterBytes);
    }
    status.state = AssetPackState::Downloading;
    status.error.clear();
    status.downloadedBytes = std::min(limit, status.downloadedBytes + downloadBytesPerFrame_);
    if (status.downloadedBytes >= status.size) status.state = AssetPackState::Downloaded;
}

// The counter moves first, so a request made since the last tick without a delay is due now. Due
// loads leave pendingLoads_ before any completes, so a callback can request more loads, which wait
// for a later tick.
void Addressables::Tick() {
    ++tick_;
    EnsureCatalog();
    std::vector<std::shared_ptr<AssetLoad>> due;
    std::erase_if(pendingLoads_, [&](const std::shared_ptr<AssetLoad>& load) {
        if (load->readyTick_ > tick_) return false;
        due.push_back(load);
        return true;
    });
    for (auto& load : due)
        CompleteLoad(*load);
    AnswerPackSizes();
    AdvanceDownloads();
}

// Applies to every load of the key that completes from now on, including those already queued,
// until the failures are cleared.
void Addressables::InjectLoadFailure(std::string key, std::string error) {
    loadFailures_[std::move(key)] = std::move(error);
}

void Addressables::InjectDownloadFailure(std::string pack, std::string error, int64_t afterBytes) {
    // A negative afterBytes counts as 0, which fails the pack before it receives any bytes.
    downloadFailures_[std::move(pack)] = {std::move(error), std::max<int64_t>(0, afterBytes)};
}

void Addressables::InjectPackSizeFailure(std::string pack, int errorCode) {
    packSizeFailures_[std::move(pack)] = errorCode;
}

// Delays and download speed stay as set. A pack that already failed keeps that state until another
// download moves it.
void Addressables::ClearInjectedFailures() {
    loadFailures_.clear();
    downloadFailures_.clear();
    packSizeFailures_.clear();
}

void Addressables::SetPackSizeDelayFrames(int frames) {
    packSizeDelay_ = frames;
}

void Addressables::SetLoadDelayFrames(std::string key, int frames) {
    loadDelays_[std::move(key)] = frames;
}

void Addressables::SetDefaultLoadDelayFrames(int frames) {
    defaultLoadDelay_ = frames;
}

void Addressables::SetDownloadBytesPerFrame(int64_t bytes) {
    // At least 1 byte per frame, since at 0 an unfinished download would never end.
    downloadBytesPerFrame_ = std::max<int64_t>(1, bytes);
}

}  // namespace engine
