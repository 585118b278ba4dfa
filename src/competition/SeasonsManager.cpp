#include "competition/SeasonsManager.h"

#include <algorithm>
#include <charconv>

#include "account/TitleDataRecord.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

bool SeasonsManager::IsPerkActive(const std::string& perk) const {
    if (!joinedSeason || !joinedSeason->IsPremium || !activeSeason ||
        activeSeason->ID != joinedSeason->SeasonID)
        return false;
    const auto& perks = activeSeason->Perks;
    return perks && std::find(perks->begin(), perks->end(), perk) != perks->end();
}

int32_t SeasonsManager::GetPerkValue(const std::string& perk, int32_t defaultValue) const {
    const SeasonConfiguration* playing =
        joinedSeason && joinedSeason->IsPremium ? GetPlayingSeason() : nullptr;
    if (!playing || !playing->SeasonPerks) return defaultValue;
    const auto& perks = *playing->SeasonPerks;
    const auto found =
        std::find_if(perks.begin(), perks.end(), [&](const SeasonPerk& entry) { return entry.Name == perk; });
    return found == perks.end() ? defaultValue : found->Value;
}

const SeasonConfiguration* SeasonsManager::GetPlayingSeason() const {
    if (!joinedSeason || !activeSeason || activeSeason->ID != joinedSeason->SeasonID) return nullptr;
    return &*activeSeason;
}

namespace {

constexpr const char* kCheckLine = "<space=20><sprite=\"Currency\" name=\"Checkmark\">\n";
constexpr const char* kHighlight = "<color=#F8DE04>";
constexpr const char* kPlain = "<color=#FFFFFF>";

std::string T(const char* text) {
    return GameEngineLocalization::Translate(text);
}

// A percentage as a factor in its shortest decimal form: 200 reads "2", 150 "1.5".
std::string AsFactor(int32_t percent) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, percent / 100.0);
    return std::string(digits, written.ptr);
}

// The line of one perk; empty for a perk the pass does not describe.
std::string PerkLine(const SeasonPerk& perk) {
    const std::string value = std::to_string(perk.Value);
    if (perk.Name == "GoldenFrame") return T("GOLDEN PLAYER PROFILE") + kCheckLine;
    if (perk.Name == "CardpackBonus")
        return kHighlight + value + "%" + kPlain + " " + T("EXTRA CARDS IN ALL PACKS") + kCheckLine;
    if (perk.Name == "VictoryPackUnlockSpeedUp")
        return T("VICTORY PACK OPEN TIME SPEED-UP") + " " + kHighlight + AsFactor(perk.Value) + "X" + kPlain +
               kCheckLine;
    if (perk.Name == "HoopPacksPercentage")
        return kHighlight + value + kPlain + T("% POINTS TO CLAIM THE POINT MISSIONS") + kCheckLine;
    return {};
}

// The season's perks with their values; a season that names its perks only gives them without one.
std::vector<SeasonPerk> PerksOf(const SeasonConfiguration& season) {
    if (season.SeasonPerks) return *season.SeasonPerks;
    std::vector<SeasonPerk> named;
    if (season.Perks)
        for (const std::string& name : *season.Perks)
            named.push_back({name, 0});
    return named;
}

}  // namespace

std::vector<std::string> SeasonsManager::GetPerksDescription(bool upcoming) const {
    const SeasonConfiguration* season = IsSeasonAvailable() && !upcoming ? GetPlayingSeason() : nullptr;
    if (!season) return {};
    const std::vector<SeasonPerk> perks = PerksOf(*season);
    if (perks.empty()) return {};
    std::vector<std::string> lines;
    for (const SeasonPerk& perk : perks)
        if (std::string line = PerkLine(perk); !line.empty()) lines.push_back(std::move(line));
    lines.push_back(T("BONUS RANK") + kCheckLine);
    lines.push_back(T("GET ALL UNLOCKED REWARDS IMMEDIATELY") + kCheckLine);
    return lines;
}

void SeasonsManager::OnTitleDataReceived() {
    seasonsConfiguration = ReadTitleDataRecord<SeasonsConfiguration>(&PlayerAccountTitleData::Seasons);
}

}  // namespace courtrover
