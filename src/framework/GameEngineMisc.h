#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/DateTime.h"

namespace courtrover {

// Helpers that many screens share: remaining-time texts, versions, short ids, small text clean-ups and the
// removal of generated children. Durations are whole seconds.
class GameEngineMisc {
public:
    static constexpr std::string_view GUID_CHARS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // The largest non-zero unit and the next smaller one: "2D, 5H", "3H, 20M", "1M, 30S", "45S". The smaller
    // unit shows as 1 when it is 0 but something below it is left ("2D, 1H" for 2 days and 30 minutes), and
    // is left out when nothing below the largest unit remains ("4H"). Below one second: expiredText.
    // A negative duration counts as 0.
    static std::string SecondsToRemainingTimeStringShort(int seconds, std::string_view expiredText);
    // The same without commas: "2D 5H".
    static std::string SecondsToRemainingTimeStringShortNoSeparators(int seconds,
                                                                     std::string_view expiredText);
    // Seconds from the synchronised server time until utcTime, or -1 when there is no time or it has
    // passed; timeRemaining gets their short form, "NOW" when none are left.
    static double GetTimeUntilStringShort(std::optional<engine::DateTime> utcTime,
                                          std::string& timeRemaining);
    // "3 Days, 04:05:06", "1 Day, 00:00:10", "04:05:06". A negative duration counts as 0.
    static std::string SecondsToReadableString(int seconds);
    // The price of skipping a wait: seconds ÷ secondsPerOnePrice, rounded up; 0 for a rate of 0 or less.
    static int SecondsToPrice(int seconds, int secondsPerOnePrice);

    // Versions are two to four non-negative integers separated by dots, compared part by part; a missing
    // part is lower than any present one ("1.2" < "1.2.0"). Nothing when either text is no such version.
    static std::optional<int> CompareVersions(std::string_view a, std::string_view b);
    // The build's game version (its build configuration's) against `version`; false when either cannot be
    // compared (logged).
    static bool IsVersionGreaterOrEqual(std::string_view version);
    static bool IsVersionGreater(std::string_view version);
    static bool IsVersionLowerOrEqual(std::string_view version);
    // Where the synchronised server time comes from; until set, the engine clock's UTC time.
    static void SetServerTimeSource(std::function<engine::DateTime()> source);

    // Whether one item of the comma-separated list (spaces removed) equals match, ignoring case.
    static bool CommaSeparatedStringMatches(std::string_view str, std::string_view match);
    static std::string AddStringList(std::string_view list, std::string_view item);

    // 32 lower-case hexadecimal digits of the text's UTF-8 bytes.
    static std::string MD5(std::string_view strToEncrypt);
    // A new random GUID in its 36-character form, or 8 characters of GUID_CHARS; both from the secure
    // random source, as short ids name things other players see.
    static std::string MiniGuid(bool guidFormat);

    // Runs of spaces become one space.
    static std::string RemoveMultipleWhitespaces(std::string_view text);
    // Spaces (only the space character) removed at both ends.
    static std::string RemoveLeadingAndTailingWhitespaces(std::string_view text);
    // "st", "nd", "rd" or "th" for the number's decimal text ("th" for 11, 12 and 13).
    static std::string GetOrdinalSuffix(int num);

    using ChildFilter = std::function<bool(engine::Transform& child)>;
    // Deactivates and destroys every child that onValidate accepts (all without it), after 0.1 s with
    // delayedDestroyBugWorkaround, else at the end of the frame; with unlink every child is then detached at
    // once. Returns how many were destroyed.
    static int DestroyChildObjects(engine::Transform& transform, bool unlink,
                                   bool delayedDestroyBugWorkaround, const ChildFilter& onValidate = {});
    // The same for the children that carry a T; with unlink only the destroyed children are detached.
    template <class T>
    static int DestroyChildObjectsOfType(engine::Transform& transform, bool unlink,
                                         bool delayedDestroyBugWorkaround,
                                         const ChildFilter& onValidate = {}) {
        return DestroyChildren(
            transform, unlink, delayedDestroyBugWorkaround, onValidate,
            [](engine::Transform& child) { return child.Owner().GetComponent<T>() != nullptr; });
    }

    // False for an absent or destroyed object; a component counts while its scene object exists.
    template <class T>
    static bool IsSafeToPerformOnThis(const engine::Ref<T>& obj) {
        T* target = obj.Get();
        if (target == nullptr) return false;
        if constexpr (std::is_base_of_v<engine::Component, T>) return target->Owner().IsAlive();
        return true;
    }

private:
    static int DestroyChildren(engine::Transform& transform, bool unlink, bool delayed,
                               const ChildFilter& onValidate, const ChildFilter& ofType);
};

}  // namespace courtrover
