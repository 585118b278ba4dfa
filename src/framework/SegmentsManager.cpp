/*
 * Keeps a local mirror of the player's segment values and passes it between the user data and
 * GameEngineCobalt. OnUserDataReceived parses the delivered record, seeds the mirror and hands it
 * on; UpdateCobaltSegments works the other way, storing changed values and sending them through
 * PlayerAccount. GetCobaltSegment answers from the mirror alone. A reset of the account empties
 * it.
 */
#include "framework/SegmentsManager.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

namespace {

// The read-only record "Segments" the back end keeps: the mirror and the debug overrides set there.
struct SegmentsConfiguration {
    std::optional<engine::OrderedMap<std::string, std::string>> Cobalt;
    std::optional<engine::OrderedMap<std::string, std::string>> Overrides;
};
ENGINE_RECORD(SegmentsConfiguration, Cobalt, Overrides);

GameEngineCobalt::Values ToValues(const engine::OrderedMap<std::string, std::string>& map) {
    return {map.begin(), map.end()};
}

// Order does not matter, since each entry is looked up by key. The size test catches removed keys:
// a mirror of a=1, b=2 would otherwise match values holding just a=1.
bool SameValues(const GameEngineCobalt::Values& mirror, const GameEngineCobalt::Values& values) {
    if (mirror.size() != values.size()) return false;
    return std::all_of(values.begin(), values.end(), [&](const auto& entry) {
        const std::string* mirrored = GameEngineCobalt::Find(mirror, entry.first);
        return mirrored != nullptr && *mirrored == entry.second;
    });
}

}  // namespace

// The mirror is seeded only while it is empty, so it must be dropped with the account or the next
// player would keep the old values.
void SegmentsManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
}

void SegmentsManager::OnUserDataReceived(const std::optional<UserDataTexts>&,
                                         const std::optional<UserDataTexts>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto segments = userReadOnlyData->find("Segments");
    if (segments == userReadOnlyData->end()) return;
    const std::optional<SegmentsConfiguration> configuration =
        engine::FromJsonText<SegmentsConfiguration>(segments->second);
    if (!configuration) {
        engine::Log::Warning("SegmentsManager: read-only \"Segments\" is not a JSON text");
        return;
    }
    // The first delivery of a login seeds the mirror; later ones bring only their overrides.
    if (!segmentsCobalt && configuration->Cobalt) segmentsCobalt = ToValues(*configuration->Cobalt);
    GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
    // The mirror is seeded before this test, so GetCobaltSegment can answer even while there is no
    // GameEngineCobalt.
    if (cobalt == nullptr) return;
    // A delivery without overrides leaves the ones set earlier untouched.
    if (configuration->Overrides) cobalt->SetDebugOverrides(ToValues(*configuration->Overrides));
    cobalt->UpdateFromUserData(segmentsCobalt);
}

void SegmentsManager::UpdateCobaltSegments(const std::optional<GameEngineCobalt::Values>& values) {
    if (!values) return;
    if (segmentsCobalt && SameValues(*segmentsCobalt, *values)) return;
    // Stored before the request goes out, so a second call with the same values stops at the
    // comparison above and sends nothing.
    segmentsCobalt = *values;
    // The request carries the whole set, not the difference.
    engine::Json mirror = engine::Json::object();
    for (const auto& [key, value] : *values)
        mirror[key] = value;
    // Nothing waits for the upload: a lost one is sent again with the next change.
    if (PlayerAccount* account = PlayerAccount::Instance())
        account->ExecuteTyped(ServerFunctions::SegmentsUpdateCobalt, SegmentsUpdateCobaltRequest{mirror}, {},
                              {});
}

// The default stands in for a missing mirror or a missing key; a key stored with an empty text
// gives that empty text.
std::string SegmentsManager::GetCobaltSegment(const std::string& key, const std::string& defaultValue) const {
    if (!segmentsCobalt) return defaultValue;
    const std::string* value = GameEngineCobalt::Find(*segmentsCobalt, key);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace courtrover
