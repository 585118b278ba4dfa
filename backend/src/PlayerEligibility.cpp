/*
 * Turns a feature record into admission rules and tests a player against them. Read gathers every
 * member through one Checker and hands back rules only if none failed. Admits holds no rules of
 * its own: it asks Refusal for a reason, and an empty one means yes, so the two cannot disagree.
 */
#include "PlayerEligibility.h"

#include <algorithm>

#include "ContentCheck.h"

namespace courtrover::backend {

namespace {

constexpr int64_t kHighestRank = 1'000'000;

std::vector<std::string> ReadIds(Checker& check, const Json& record, const char* key) {
    const Json* ids = check.Array(record, "", key, false);
    if (!ids) return {};
    check.Texts(*ids, key, 0);
    // The conversion would throw on an element that is not a text, so it waits for the check.
    return check.Ok() ? ids->get<std::vector<std::string>>() : std::vector<std::string>();
}

bool Listed(const std::vector<std::string>& ids, std::string_view playerId) {
    return std::find(ids.begin(), ids.end(), playerId) != ids.end();
}

}  // namespace

std::optional<PlayerEligibility> PlayerEligibility::Read(const Json* record, std::string* problem) {
    PlayerEligibility rules;
    // The defaults have `disabled` set, so these rules refuse every player.
    if (!record) return rules;
    Checker check;
    if (!record->is_object()) check.Fail("", "expected an object");
    if (check.Ok()) {
        rules.disabled = check.ReadBool(*record, "", "Disabled");
        rules.minRank = check.ReadInteger(*record, "", "MinRank", 0, kHighestRank, false).value_or(0);
        rules.maxRank = check.ReadInteger(*record, "", "MaxRank", 0, kHighestRank, false).value_or(0);
        // A null list is the client's "none" as well.
        for (auto [key, ids] :
             {std::pair{"TestUsers", &rules.testUsers}, std::pair{"DisableUsers", &rules.disableUsers}}) {
            const auto found = record->find(key);
            if (found != record->end() && !found->is_null()) *ids = ReadIds(check, *record, key);
        }
    }
    if (!check.Ok()) {
        if (problem) *problem = check.Problem();
        return std::nullopt;
    }
    return rules;
}

bool PlayerEligibility::Admits(std::string_view playerId, int64_t rank) const {
    return Refusal(playerId, rank).empty();
}

std::string PlayerEligibility::Refusal(std::string_view playerId, int64_t rank) const {
    // The first rule that fails gives the reason. Both bounds are inclusive: 5 and 10 admit ranks
    // 5 through 10.
    if (disabled) return "is switched off";
    if (minRank > 0 && rank < minRank)
        return "begins at rank " + std::to_string(minRank) + " (the player is at rank " +
               std::to_string(rank) + ")";
    if (maxRank > 0 && rank > maxRank)
        return "ends at rank " + std::to_string(maxRank) + " (the player is at rank " + std::to_string(rank) +
               ")";
    if (!testUsers.empty() && !Listed(testUsers, playerId)) return "is for listed accounts only";
    // Tested after the test accounts, so an account on both lists is refused.
    if (Listed(disableUsers, playerId)) return "is not for this account";
    return "";
}

}  // namespace courtrover::backend
