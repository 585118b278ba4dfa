/*
 * Collects helpers for time texts, version checks, comma-separated lists, ids, text clean-up and
 * the removal of child objects. Countdown texts start from a server time that can be plugged in
 * through one shared source, with the engine's UTC clock as the fallback. The version checks
 * compare the build's game version with a given text through one parser and answer false when
 * either cannot be read. Both ways of removing children end in DestroyChildren, which filters,
 * deactivates, destroys and optionally unlinks.
 */
#include "framework/GameEngineMisc.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/NewGuid.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/TextUtil.h"
#include "engine/text/Utf.h"
#include "framework/GameEngine.h"

namespace courtrover {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

std::function<engine::DateTime()>& ServerTimeSource() {
    // Held inside the function so that it exists at first use, whatever the order in which other
    // statics are set up.
    static std::function<engine::DateTime()> source;
    return source;
}

engine::DateTime ServerTime() {
    const auto& source = ServerTimeSource();
    // An empty source counts as not set.
    return source ? source() : engine::Time::UtcNow();
}

std::string Two(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// A version's parts; a missing part is -1, lower than any present one.
std::optional<std::array<int, 4>> ParseVersion(std::string_view text) {
    std::array<int, 4> parts{-1, -1, -1, -1};
    const std::vector<std::string> items = engine::Split(text, '.');
    if (items.size() < 2 || items.size() > 4) return std::nullopt;
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        // Digits only; from_chars alone would let a minus sign through, and a negative part could
        // pass for a missing one.
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), parts[i]);
        // Also turns away a number too large for an int.
        if (error != std::errc() || end != item.data() + item.size()) return std::nullopt;
    }
    return parts;
}

// Version texts come from title data; the log shows a bounded part of them.
std::string Quoted(std::string_view text) {
    constexpr size_t kShown = 40;
    const std::string shown = engine::SubstringUtf16(text, 0, kShown);
    // The copy has fewer bytes than the text just when something was cut off, and then the dots
    // are added.
    return "'" + shown + (shown.size() < text.size() ? "...'" : "'");
}

std::optional<int> CompareGameVersionWith(std::string_view version) {
    const std::string& gameVersion = GameEngine::buildConfiguration().gameVersion;
    // The game's version is the left side, so 1 means that the game is newer than the given
    // version.
    const auto order = GameEngineMisc::CompareVersions(gameVersion, version);
    if (!order) {
        engine::Log::Warning("GameEngineMisc: cannot compare the versions " + Quoted(gameVersion) + " and " +
                             Quoted(version));
    }
    return order;
}

// One character of GUID_CHARS per byte below the largest multiple of its length, so that every character is
// equally likely.
std::optional<std::string> SecureShortId(size_t length) {
    const size_t alphabet = GameEngineMisc::GUID_CHARS.size();
    // With an alphabet of 62 characters, for example, 256 / 62 * 62 is 248. Bytes 248 to 255 are
    // then skipped, as they would favour the first 8 characters.
    const size_t limit = 256 / alphabet * alphabet;
    std::string id;
    // Skipped bytes can leave the id short, so new blocks are drawn until it is full.
    while (id.size() < length) {
        std::array<uint8_t, 32> bytes{};
        if (!engine::FillSecureRandom(bytes)) return std::nullopt;
        for (uint8_t byte : bytes) {
            if (byte < limit && id.size() < length) id.push_back(GameEngineMisc::GUID_CHARS[byte % alphabet]);
        }
    }
    return id;
}

// Destroys its object after a delay, on scaled time like every timed call.
class DelayedDestroy : public engine::Component {
public:
    void Schedule(float delay) {
        // The action is bound to its name before Invoke asks for that name.
        BindInvoke("DestroyOwner", [this] { engine::Destroy(Owner()); });
        Invoke("DestroyOwner", delay);
    }
};

constexpr float kDelayedDestroySeconds = 0.1f;

}  // namespace

// Shows at most two units. For example, 45 gives "45S", 3600 gives "1H" and 7325 (2 h, 2 min, 5 s)
// gives "2H, 2M".
std::string GameEngineMisc::SecondsToRemainingTimeStringShort(int seconds, std::string_view expiredText) {
    if (seconds < 1) return std::string(expiredText);
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds / kSecondsPerHour % 24;
    const int minutes = seconds / kSecondsPerMinute % 60;
    const int secs = seconds % 60;
    // The largest unit, the next one, and whether anything is left below the next one.
    struct Unit {
        int value;
        const char* letter;
    };
    const std::array<Unit, 4> units{{{days, "D"}, {hours, "H"}, {minutes, "M"}, {secs, "S"}}};
    size_t largest = 0;
    // Ends within the array, because at least one second is left and so some unit is not zero.
    while (units[largest].value == 0)
        ++largest;
    std::string text = std::to_string(units[largest].value) + units[largest].letter;
    // Seconds have no smaller unit to follow them.
    if (largest + 1 == units.size()) return text;
    const Unit& next = units[largest + 1];
    bool restBelowNext = false;
    for (size_t i = largest + 2; i < units.size(); ++i)
        restBelowNext = restBelowNext || units[i].value != 0;
    if (next.value >= 2) return text + ", " + std::to_string(next.value) + next.letter;
    // A remainder below an empty second unit is shown as 1 of that unit: 3605 seconds give "1H,
    // 1M", not "1H".
    if (next.value == 1 || restBelowNext) return text + ", 1" + next.letter;
    return text;
}

std::string GameEngineMisc::SecondsToRemainingTimeStringShortNoSeparators(int seconds,
                                                                          std::string_view expiredText) {
    // Turns "2H, 5M" into "2H 5M". Commas in expiredText are removed as well.
    return engine::Replace(SecondsToRemainingTimeStringShort(seconds, expiredText), ",", "");
}

double GameEngineMisc::GetTimeUntilStringShort(std::optional<engine::DateTime> utcTime,
                                               std::string& timeRemaining) {
    // Stays -1 for a missing or past time, which makes the text "NOW".
    double seconds = -1;
    if (utcTime) {
        const engine::DateTime now = ServerTime();
        if (*utcTime >= now) seconds = (*utcTime - now).TotalSeconds();
    }
    // The text uses whole seconds while the exact value is returned: with 0.4 seconds left the
    // text is already "NOW" and the result is 0.4.
    const double whole = std::trunc(seconds);
    // Converting a double beyond the int range is undefined, so far-off times are capped first.
    const int shown = whole > INT32_MAX ? INT32_MAX : static_cast<int>(whole);
    timeRemaining = SecondsToRemainingTimeStringShort(shown, "NOW");
    return seconds;
}

std::string GameEngineMisc::SecondsToReadableString(int seconds) {
    // Negative input is shown as "00:00:00".
    if (seconds < 0) seconds = 0;
    const int days = seconds / kSecondsPerDay;
    // The clock covers what is left below a day: 90061 seconds give "1 Day, 01:01:01".
    const std::string clock = Two(seconds / kSecondsPerHour % 24) + ":" +
                              Two(seconds / kSecondsPerMinute % 60) + ":" + Two(seconds % 60);
    if (days > 1) return std::to_string(days) + " Days, " + clock;
    if (days == 1) return "1 Day, " + clock;
    return clock;
}

int GameEngineMisc::SecondsToPrice(int seconds, int secondsPerOnePrice) {
    // Guards the division; without a valid rate the price is 0.
    if (secondsPerOnePrice <= 0) return 0;
    // Rounded up in exact arithmetic: a float quotient would lose whole seconds on long waits.
    const int64_t quotient = seconds / secondsPerOnePrice;
    // At 60 seconds per unit, 60 seconds cost 1 and 61 cost 2.
    return static_cast<int>(seconds % secondsPerOnePrice > 0 ? quotient + 1 : quotient);
}

std::optional<int> GameEngineMisc::CompareVersions(std::string_view a, std::string_view b) {
    const auto left = ParseVersion(a);
    const auto right = ParseVersion(b);
    if (!left || !right) return std::nullopt;
    for (size_t i = 0; i < left->size(); ++i) {
        // The first differing part decides, compared as numbers: "1.10" is above "1.9". A missing
        // part is lower than a zero, so "1.2" is below "1.2.0".
        if ((*left)[i] != (*right)[i]) return (*left)[i] < (*right)[i] ? -1 : 1;
    }
    return 0;
}

bool GameEngineMisc::IsVersionGreaterOrEqual(std::string_view version) {
    const auto order = CompareGameVersionWith(version);
    // An unreadable version gives false here and in the two checks below, so a false answer does
    // not prove the opposite relation.
    return order && *order >= 0;
}

bool GameEngineMisc::IsVersionGreater(std::string_view version) {
    const auto order = CompareGameVersionWith(version);
    return order && *order > 0;
}

bool GameEngineMisc::IsVersionLowerOrEqual(std::string_view version) {
    const auto order = CompareGameVersionWith(version);
    return order && *order <= 0;
}

void GameEngineMisc::SetServerTimeSource(std::function<engine::DateTime()> source) {
    // Passing an empty function goes back to the engine's clock.
    ServerTimeSource() = std::move(source);
}

bool GameEngineMisc::CommaSeparatedStringMatches(std::string_view str, std::string_view match) {
    if (str.empty()) return false;
    // Spaces are removed from the list but not from match, which must come without them. "US, de"
    // matches "DE".
    for (const std::string& item : engine::Split(engine::Replace(str, " ", ""), ',')) {
        if (engine::EqualsOrdinalIgnoreCase(item, match)) return true;
    }
    return false;
}

std::string GameEngineMisc::AddStringList(std::string_view list, std::string_view item) {
    // No leading comma for the first item. Items are appended as they are, with no check for
    // duplicates.
    if (list.empty()) return std::string(item);
    return std::string(list) + "," + std::string(item);
}

std::string GameEngineMisc::MD5(std::string_view strToEncrypt) {
    return engine::Md5Hex(strToEncrypt);
}

std::string GameEngineMisc::MiniGuid(bool guidFormat) {
    if (guidFormat) return engine::NewGuid().ToString();
    constexpr size_t kLength = 8;
    // Normal path: eight characters from the secure source.
    if (auto id = SecureShortId(kLength)) return *std::move(id);
    // A short id is no secret: without the secure source the game's generator still gives one.
    engine::Log::Error(
        "GameEngineMisc: the secure random source failed; the short id uses the game's generator");
    std::string id;
    for (size_t i = 0; i < kLength; ++i)
        id.push_back(
            GUID_CHARS[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(GUID_CHARS.size())))]);
    return id;
}

std::string GameEngineMisc::RemoveMultipleWhitespaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // Only the space character is collapsed; tabs and line feeds stay. A leading run shrinks
        // to one space and is not removed.
        if (c == ' ' && !result.empty() && result.back() == ' ') continue;
        result.push_back(c);
    }
    return result;
}

std::string GameEngineMisc::RemoveLeadingAndTailingWhitespaces(std::string_view text) {
    return std::string(engine::Trim(text, ' '));
}

std::string GameEngineMisc::GetOrdinalSuffix(int num) {
    const std::string digits = std::to_string(num);
    // Checked before the last digit, since 11, 12 and 13 take "th" where 21, 22 and 23 do not: 112
    // gives "th", 121 gives "st".
    for (std::string_view teen : {"11", "12", "13"}) {
        if (digits.ends_with(teen)) return "th";
    }
    switch (digits.back()) {
        case '1':
            return "st";
        case '2':
            return "nd";
        case '3':
            return "rd";
        default:
            return "th";
    }
}

int GameEngineMisc::DestroyChildObjects(engine::Transform& transform, bool unlink,
                                        bool delayedDestroyBugWorkaround, const ChildFilter& onValidate) {
    // The empty type filter lets children of any kind through and also selects the full detach
    // when unlinking.
    return DestroyChildren(transform, unlink, delayedDestroyBugWorkaround, onValidate, {});
}

int GameEngineMisc::DestroyChildren(engine::Transform& transform, bool unlink, bool delayed,
                                    const ChildFilter& onValidate, const ChildFilter& ofType) {
    // Deactivating a child runs its hooks, which may change the children: work on a list taken first.
    std::vector<engine::Ref<engine::Transform>> children(transform.Children().begin(),
                                                         transform.Children().end());
    std::vector<engine::Ref<engine::Transform>> destroyed;
    for (const auto& reference : children) {
        engine::Transform* child = reference.Get();
        // A hook of an earlier child may have destroyed this one; it is then neither handled nor
        // counted.
        if (child == nullptr) continue;
        if (ofType && !ofType(*child)) continue;
        if (onValidate && !onValidate(*child)) continue;
        engine::SceneObject& object = child->Owner();
        // Deactivated at once in both modes, so a child waiting for its delayed destruction is
        // already out of play.
        object.SetActive(false);
        if (delayed) {
            object.AddComponent<DelayedDestroy>().Schedule(kDelayedDestroySeconds);
        } else {
            engine::Destroy(object);
        }
        destroyed.push_back(reference);
    }
    // Without a type filter all children are detached, including those that onValidate spared.
    if (unlink && !ofType) transform.DetachChildren();
    if (unlink && ofType) {
        // With a type filter only the children destroyed here are unlinked, and the others keep
        // their parent.
        for (const auto& reference : destroyed) {
            engine::Transform* child = reference.Get();
            // The reference may be empty by now, or a hook may have moved the child to another
            // parent, which is left as it is.
            if (child != nullptr && child->Parent() == &transform) child->SetParent(nullptr);
        }
    }
    return static_cast<int>(destroyed.size());
}

}  // namespace courtrover
