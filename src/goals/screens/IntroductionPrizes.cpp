/*
 * Chooses prizes in three passes: the first grade's rewards, then kinds not yet listed from the
 * later grades, then currency rewards from the last grade backwards while places remain. It works
 * on pointers into the caller's grades, which also tell one reward from an equal one, and copies
 * the chosen rewards at the end.
 */
#include "goals/screens/IntroductionPrizes.h"

#include <algorithm>

namespace courtrover {

namespace {

bool IsCurrency(const CardPackContent& reward) {
    return !reward.Currency.empty();
}

// A reward of a kind already shown: the same currency, or the same sub type.
bool KindShown(const std::vector<const CardPackContent*>& listed, const CardPackContent& reward) {
    // Amounts play no part: two rewards of the same currency are one kind.
    return std::any_of(listed.begin(), listed.end(), [&](const CardPackContent* shown) {
        if (IsCurrency(reward)) return shown->Currency == reward.Currency;
        return !reward.SubType.empty() && shown->SubType == reward.SubType;
    });
}

}  // namespace

std::vector<CardPackContent> PickIntroductionPrizes(
    const std::vector<PlayerAccountTitleDataCommunityChallenges::Challenge::Grade>& grades, size_t count) {
    std::vector<const CardPackContent*> listed;
    if (grades.empty()) return {};
    for (const CardPackContent& reward : grades.front().Rewards)
        listed.push_back(&reward);
    for (size_t g = 1; g < grades.size() && listed.size() < count; ++g)
        for (const CardPackContent& reward : grades[g].Rewards) {
            if (listed.size() >= count) break;
            // A reward with neither currency nor sub type cannot be matched to a kind, so it is
            // listed while there is room.
            const bool hasKind = IsCurrency(reward) || !reward.SubType.empty();
            if (!hasKind || !KindShown(listed, reward)) listed.push_back(&reward);
        }
    // Adds at most one reward per grade. With a count of 4, grades {CN, A} and {CN, B} list CN, A
    // and B first; this pass then adds the second grade's CN, a different object from the first.
    for (size_t g = grades.size(); g-- > 0 && listed.size() < count;) {
        const auto& rewards = grades[g].Rewards;
        const auto found = std::find_if(rewards.begin(), rewards.end(), [&](const CardPackContent& reward) {
            const bool listedAlready = std::find(listed.begin(), listed.end(), &reward) != listed.end();
            return reward.Currency == "GM" || (reward.Currency == "CN" && !listedAlready);
        });
        if (found != rewards.end()) listed.push_back(&*found);
    }
    std::vector<CardPackContent> prizes;
    for (const CardPackContent* reward : listed)
        prizes.push_back(*reward);
    return prizes;
}

}  // namespace courtrover
