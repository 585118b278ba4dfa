/*
 * Builds the translated, ticked line that tells a player what a season pass perk gives. Every perk
 * is a DescribedPerk held in a function-local static, so it is made on first use and shared for
 * the rest of the run. FindByName leads from a perk key to its instance, and GetDescription
 * translates the instance's text before it puts in the value from the SeasonPerk.
 */
#include "competition/SeasonPassPerk.h"

#include <array>
#include <charconv>

#include "competition/SeasonsManager.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {

constexpr const char* kCheck = "<sprite=\"Currency\" name=\"Checkmark\">";

// The translation keys hold the value's colour tag and its "{0}", so that a language may place the value.
std::string Highlighted(const std::string& text) {
    return "<color=#f8DE04>" + text + "</color>";
}

// The search goes on behind the inserted value, so a value that itself held "{0}" could not loop
// for ever, and each placeholder in the text is filled. With "1.5", "{0}X" becomes "1.5X".
std::string ReplacedValue(std::string text, const std::string& value) {
    const std::string placeholder = "{0}";
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// A perk described by its translated key and a tick, its value (as valueText writes it) in place of "{0}".
class DescribedPerk final : public SeasonPassPerk {
public:
    using ValueText = std::string (*)(int32_t value);

    // Without a valueText the perk's Value is ignored and the line stays as translated.
    DescribedPerk(const char* name, std::string key, ValueText valueText = nullptr)
        : name_(name), key_(std::move(key)), valueText_(valueText) {}

    std::string Name() const override { return name_; }
    std::string GetDescription(const SeasonPerk& perk) const override {
        const std::string line = Translate(key_) + " " + kCheck;
        return valueText_ ? ReplacedValue(line, valueText_(perk.Value)) : line;
    }

private:
    // Kept as a pointer, not copied: the characters must outlive the instance.
    const char* name_;
    std::string key_;
    ValueText valueText_;
};

std::string Whole(int32_t value) {
    return std::to_string(value);
}

}  // namespace

std::string PerkFactorText(int32_t percent) {
    char digits[32];
    // Dividing by 100.0 keeps the fraction that an integer division would drop: 125 gives "1.25".
    // to_chars ignores the locale, so the separator is a point, and it writes no terminating zero,
    // which is why the string ends at written.ptr. Even "-21474836.48" fits the buffer easily.
    const auto written = std::to_chars(digits, digits + sizeof digits, percent / 100.0);
    return std::string(digits, written.ptr);
}

std::string SeasonPassPerk::Translate(const std::string& text) {
    return GameEngineLocalization::Translate(text);
}

const SeasonPassPerk& SeasonPassPerk::GoldenFrame() {
    static const DescribedPerk perk(SeasonsManager::Perks::GoldenFrame, "GOLDEN PLAYER PROFILE");
    return perk;
}

const SeasonPassPerk& SeasonPassPerk::CardPackBonus() {
    static const DescribedPerk perk(SeasonsManager::Perks::CardpackBonus,
                                    Highlighted("{0}") + " EXTRA CARDS IN ALL PACKS", &Whole);
    return perk;
}

const SeasonPassPerk& SeasonPassPerk::PremiumIcon() {
    static const DescribedPerk perk(SeasonsManager::Perks::PremiumIcon, "PREMIUM GAME ICON");
    return perk;
}

const SeasonPassPerk& SeasonPassPerk::HoopPackHoops() {
    static const DescribedPerk perk(SeasonsManager::Perks::HoopPacksPercentage,
                                    Highlighted("{0}") + "% POINTS TO CLAIM THE POINT MISSIONS", &Whole);
    return perk;
}

const SeasonPassPerk& SeasonPassPerk::VictoryPackUnlockSpeedUp() {
    // The X is highlighted together with the value: 150 goes through PerkFactorText and reads
    // "1.5X".
    static const DescribedPerk perk(SeasonsManager::Perks::VictoryPackUnlockSpeedUp,
                                    "VICTORY PACK OPEN TIME SPEED-UP " + Highlighted("{0}X"),
                                    &PerkFactorText);
    return perk;
}

const SeasonPassPerk& SeasonPassPerk::DuplicatesToGemsExchange() {
    static const DescribedPerk perk(SeasonsManager::Perks::DuplicatesToGemsExchange,
                                    "GEMS FOR DUPLICATE ITEMS");
    return perk;
}

const SeasonPassPerk* SeasonPassPerk::FindByName(const std::string& name) {
    const std::array<const SeasonPassPerk*, 6> perks = {&GoldenFrame(),
                                                        &CardPackBonus(),
                                                        &PremiumIcon(),
                                                        &HoopPackHoops(),
                                                        &VictoryPackUnlockSpeedUp(),
                                                        &DuplicatesToGemsExchange()};
    for (const SeasonPassPerk* perk : perks)
        if (perk->Name() == name) return perk;
    return nullptr;
}

}  // namespace courtrover
