/*
 * Builds the rules for teams out of the economy's catalog items, teams.json and two entries of the
 * title data, then answers lookups and calculations from them. Load runs the three steps in turn
 * on one object, and the first problem ends it with nullopt and a message naming the file, so
 * callers get complete content or none. The JSON readers share a Checker: they report a problem
 * there and return nullopt, and the code tests Ok() before it uses what they read. Levels are
 * zero-based throughout, and a level above the top reads the last entry.
 */
#include "TeamContent.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "ContentCheck.h"

namespace courtrover::backend {

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMaxAmount = 1'000'000'000;
constexpr size_t kLineUpSize = 5;
// The share of a character's skill added when it plays in its default role; SkillValue rounds the
// addition up.
constexpr float kBoostFactor = 0.05f;

constexpr std::pair<std::string_view, FieldRole> kRoleNames[] = {
    {"Post", FieldRole::Post}, {"Wing", FieldRole::Wing}, {"Guard", FieldRole::Guard}};
// The order carries meaning: the index of a name becomes the character's rarity, which picks the
// row in the stamina tables. A new name in the middle would shift the rows of those after it.
constexpr std::string_view kRarityNames[] = {"Common", "Rare", "Epic", "Legendary", "Mythical"};

// Each kind with the name its items' ids hold and the catalog class of its items, in the order the game
// looks for the names (an id naming two kinds is of the first).
struct ClothKindName {
    ClothKind kind;
    std::string_view name;
    std::string_view itemClass;
};
// Logo, Short and Shoes share one class, so the class alone does not give the kind; the id has to.
constexpr ClothKindName kClothKinds[] = {
    {ClothKind::Logo, "Logo", "ClothDefinition"},
    {ClothKind::Shirt, "Shirt", "ClothShirtDefinition"},
    {ClothKind::Short, "Short", "ClothDefinition"},
    {ClothKind::Shoes, "Shoes", "ClothDefinition"},
    {ClothKind::Ball, "Ball", "ClothBallDefinition"},
    {ClothKind::Celebration, "Celebration", "ClothCelebrationDefinition"},
    {ClothKind::Mascot, "Mascot", "ClothMascotDefinition"},
    {ClothKind::Dunk, "Dunk", "ClothDunkDefinition"},
    {ClothKind::Cheerleader, "Cheerleader", "ClothCheerleaderDefinition"},
};

// Decides only whether LoadCatalog treats an item as cloth. Whether the class fits the kind named
// in the id is tested later, in ReadCloth.
bool IsClothClass(std::string_view itemClass) {
    return std::any_of(std::begin(kClothKinds), std::end(kClothKinds),
                       [&](const ClothKindName& kind) { return kind.itemClass == itemClass; });
}

// Looks for the name anywhere in the id, with case counting. An id such as "Shirt_Ball_01" is a
// Shirt, since Shirt stands before Ball in the table.
const ClothKindName* KindOfId(std::string_view itemId) {
    for (const ClothKindName& kind : kClothKinds)
        if (itemId.find(kind.name) != std::string_view::npos) return &kind;
    return nullptr;
}

// Returns false so that a loader can report and leave in one statement. A null error pointer drops
// the message.
bool Fail(std::string* error, std::string problem) {
    if (error) *error = std::move(problem);
    return false;
}

// The name must match exactly, case included. On nullopt the problem is already in the Checker, so
// callers do not report it again.
std::optional<FieldRole> ReadRole(Checker& check, const Json& parent, const std::string& path,
                                  const char* key) {
    const auto name = check.ReadText(parent, path, key, true);
    if (!name) return std::nullopt;
    for (const auto& [text, role] : kRoleNames)
        if (text == *name) return role;
    check.Fail(Checker::Join(path, key), "expected Post, Wing or Guard");
    return std::nullopt;
}

// Accepts whole numbers from 0 to max. An empty list is a valid result here, so a caller that
// needs entries tests for them itself.
std::optional<std::vector<int64_t>> ReadIntegers(Checker& check, const Json& parent, const std::string& path,
                                                 const char* key, int64_t max) {
    const Json* list = check.Array(parent, path, key, true);
    if (!list) return std::nullopt;
    std::vector<int64_t> numbers;
    for (size_t i = 0; i < list->size(); ++i) {
        // The check comes before get, so that the conversion below only meets an integer within
        // the range.
        check.IntegerValue((*list)[i], Checker::Join(path, key) + "[" + std::to_string(i) + "]", 0, max);
        if (!check.Ok()) return std::nullopt;
        numbers.push_back((*list)[i].get<int64_t>());
    }
    return numbers;
}

// The custom data of a catalog item as an object; an empty object without any.
Json CustomData(const CatalogEntry& item) {
    // The custom data is JSON text inside a JSON string, so it is parsed a second time. Text that
    // does not parse, or is no object, is treated like missing data, and the readers then find
    // their required fields absent.
    const auto found = item.served.find("CustomData");
    if (found == item.served.end() || !found->is_string()) return Json::object();
    auto value = ParseJson(found->get<std::string>());
    return value && value->is_object() ? std::move(*value) : Json::object();
}

// The upgrade table in the catalog's form: per level the cards, price and experience lists, and six base
// attributes that grow by StatsInc a level (an attribute of 0 stays 0).
std::optional<CharacterContent> ReadCharacter(Checker& check, const CatalogEntry& item,
                                              const std::string& path) {
    const Json data = CustomData(item);
    CharacterContent character;
    character.itemId = item.itemId;
    const auto role = ReadRole(check, data, path, "RoleDefault");
    const auto rarity = check.ReadText(data, path, "Rarity", true);
    // Each list is read only while no problem has been found, so the first one is the one
    // reported.
    const auto base = check.Ok() ? ReadIntegers(check, data, path, "Attributes", 1000) : std::nullopt;
    if (check.Ok() && base->size() != 6) check.Fail(path + ".Attributes", "expected six attributes");
    const auto cards = check.Ok() ? ReadIntegers(check, data, path, "Cards", kMaxAmount) : std::nullopt;
    const auto price = check.Ok() ? ReadIntegers(check, data, path, "Price", kMaxAmount) : std::nullopt;
    const auto xp = check.Ok() ? ReadIntegers(check, data, path, "XP", kMaxAmount) : std::nullopt;
    // Optional: without StatsInc the attributes are the same at every level.
    const int64_t statsInc = check.ReadInteger(data, path, "StatsInc", 0, 1000, false).value_or(0);
    // Past this line the role, the rarity and all four lists hold values, which the dereferences
    // below depend on.
    if (!check.Ok()) return std::nullopt;
    const auto rarityAt = std::find(std::begin(kRarityNames), std::end(kRarityNames), *rarity);
    // An empty Cards list is refused because SkillValue needs at least one level to clamp to.
    // Price and XP must be as long as Cards because the loop below reads all three with one index.
    if (rarityAt == std::end(kRarityNames))
        check.Fail(path + ".Rarity", "expected Common, Rare, Epic, Legendary or Mythical");
    else if (cards->empty())
        check.Fail(path + ".Cards", "expected at least one level");
    else if (price->size() != cards->size() || xp->size() != cards->size())
        check.Fail(path, "Cards, Price and XP have one entry per level");
    if (!check.Ok()) return std::nullopt;
    character.roleDefault = *role;
    character.rarity = rarityAt - std::begin(kRarityNames);
    // With a base of 60 and StatsInc 2, level 0 has 60 and level 3 has 66.
    for (size_t level = 0; level < cards->size(); ++level) {
        UpgradeLevel entry{(*cards)[level], (*price)[level], (*xp)[level], {}};
        for (size_t a = 0; a < entry.attributes.size(); ++a)
            entry.attributes[a] = (*base)[a] == 0 ? 0 : (*base)[a] + statsInc * static_cast<int64_t>(level);
        character.upgrades.push_back(entry);
    }
    return character;
}

std::optional<FormationContent> ReadFormation(Checker& check, const CatalogEntry& item,
                                              const std::string& path) {
    const Json data = CustomData(item);
    FormationContent formation;
    formation.itemId = item.itemId;
    formation.minRank = check.ReadInteger(data, path, "MinRank", 0, kMaxAmount, true).value_or(0);
    const Json* positions = check.Ok() ? check.Array(data, path, "Positions", true) : nullptr;
    // The size is settled before the loop, so a formation that is returned has exactly one role
    // per slot, and the index in slotRoles is the slot.
    if (positions && positions->size() != kLineUpSize)
        check.Fail(path + ".Positions", "expected one entry per line-up slot (5)");
    for (size_t i = 0; check.Ok() && i < positions->size(); ++i) {
        const std::string at = path + ".Positions[" + std::to_string(i) + "]";
        if (!(*positions)[i].is_object()) {
            check.Fail(at, "expected an object");
            break;
        }
        if (const auto role = ReadRole(check, (*positions)[i], at, "Position"))
            formation.slotRoles.push_back(*role);
    }
    if (!check.Ok()) return std::nullopt;
    return formation;
}

// Takes the item's own path, not that of its custom data as the other two readers do, because it
// also reports problems with ItemId and ItemClass.
std::optional<ClothContent> ReadCloth(Checker& check, const CatalogEntry& item, const std::string& path) {
    const ClothKindName* kind = KindOfId(item.itemId);
    if (!kind) {
        check.Fail(path + ".ItemId", "names no outfit slot (Logo, Shirt, Short, Shoes, Ball, ...)");
        return std::nullopt;
    }
    // The id and the class must agree: an id naming Shirt with the class ClothDefinition is
    // refused, as that kind needs ClothShirtDefinition.
    if (kind->itemClass != item.itemClass) {
        check.Fail(path + ".ItemClass",
                   "a " + std::string(kind->name) + " item is a " + std::string(kind->itemClass));
        return std::nullopt;
    }
    const Json data = CustomData(item);
    ClothContent cloth{item.itemId, kind->kind, 0};
    // An item without Locked gets 0.
    cloth.locked = check.ReadInteger(data, path + ".CustomData", "Locked", 0, kMaxAmount, false).value_or(0);
    if (!check.Ok()) return std::nullopt;
    return cloth;
}

// Both bounds are required and at least 1, and they may be equal. The zeros put in for unreadable
// numbers never get out, since the failed check returns nullopt.
std::optional<NameLimits> ReadLimits(Checker& check, const Json& parent, const char* key) {
    const Json* limits = check.Object(parent, "", key, true);
    if (!limits) return std::nullopt;
    NameLimits read;
    read.minLength = check.ReadInteger(*limits, key, "MinLength", 1, 1000, true).value_or(0);
    read.maxLength = check.ReadInteger(*limits, key, "MaxLength", 1, 1000, true).value_or(0);
    if (check.Ok() && read.minLength > read.maxLength)
        check.Fail(std::string(key), "MinLength is above MaxLength");
    if (!check.Ok()) return std::nullopt;
    return read;
}

// Tests the form only, not whether the country exists: "DE" and "DEU" pass, "de" and "D" do not.
bool IsCountryCode(const Json& code) {
    if (!code.is_string()) return false;
    const std::string& text = code.get_ref<const std::string&>();
    return (text.size() == 2 || text.size() == 3) &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The code points of a UTF-8 text; nothing when it is not well-formed UTF-8.
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The leading bits of the first byte give the length of the sequence. A continuation byte
        // in this place matches none of the patterns and gets 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // The length test keeps the loop below from reading past the end when the text stops
        // inside a sequence.
        if (length == 0 || at + length > text.size()) return std::nullopt;
        // The shift leaves just the payload bits of the first byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For C3 A9 that is 3, and the next byte makes it (3 << 6) | 0x29 =
        // 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next >> 6) != 0x2) return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // The smallest point that needs each length, indexed by the length. A longer form than
        // needed is refused: C0 80 decodes to 0, which is below 0x80. Surrogates and points above
        // 0x10FFFF are not valid UTF-8 either.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        at += length;
    }
    return points;
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

// Tab and line breaks such as 0x0A are not listed because Problem refuses them as control
// characters first.
bool IsWhiteSpace(char32_t point) {
    return point == 0x20 || point == 0xA0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200A) ||
           point == 0x2028 || point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
}

}  // namespace

// Levels outside the table are clamped to its ends, so a negative level counts as 0. The upgrades
// must not be empty, which ReadCharacter ensures for loaded characters. Attributes that add up to
// 423 average 70.5, which rounds to the even 70.
int64_t CharacterContent::SkillValue(int64_t level, std::optional<FieldRole> slotRole) const {
    const UpgradeLevel& entry = upgrades[static_cast<size_t>(
        std::clamp<int64_t>(level, 0, static_cast<int64_t>(upgrades.size()) - 1))];
    int64_t total = 0;
    for (const int64_t attribute : entry.attributes)
        total += attribute;
    // Rounded as the game rounds its cards: the float average, half to even (the default rounding mode).
    const auto skill = static_cast<int64_t>(std::nearbyint(static_cast<float>(total) / 6.0f));
    // An empty slotRole never equals a role, so a character without a slot gets the plain skill.
    if (slotRole != roleDefault) return skill;
    // Rounding up gives any positive skill at least one point: 70 gains 3.5, taken as 4, and
    // becomes 74.
    return skill + static_cast<int64_t>(std::ceil(kBoostFactor * static_cast<float>(skill)));
}

// Returns the second half of a sentence, for the caller to put after the name of the field;
// nullopt means the name is acceptable.
std::optional<std::string> NameLimits::Problem(std::string_view name) const {
    const auto points = CodePoints(name);
    if (!points) return "is not UTF-8 text";
    int64_t units = 0;
    for (const char32_t point : *points) {
        if (IsControl(point)) return "holds a control character";
        // The length is counted in UTF-16 units, not in bytes or code points. Three letters and
        // U+1F3C0 make 5 units, though they are four code points.
        units += point > 0xFFFF ? 2 : 1;
    }
    if (units < minLength || units > maxLength)
        return "must have " + std::to_string(minLength) + " to " + std::to_string(maxLength) + " characters";
    // This would also be true of an empty name, but a minimum of 1 or more, as ReadLimits demands,
    // has already refused that one above.
    if (std::all_of(points->begin(), points->end(), IsWhiteSpace)) return "is only white space";
    return std::nullopt;
}

namespace {

// The entry of a table by rarity (row) and level (column); a level past its row reads the row's last entry.
int64_t TableEntry(const std::vector<std::vector<int64_t>>& table, const CharacterContent& character,
                   int64_t level) {
    // A rarity without a row gives 0, as do an empty row and a negative level. In a row of 10, 20,
    // 30, level 1 reads 20 and level 7 reads 30.
    if (character.rarity >= static_cast<int64_t>(table.size())) return 0;
    const auto& row = table[static_cast<size_t>(character.rarity)];
    if (row.empty() || level < 0) return 0;
    return row[static_cast<size_t>(std::min<int64_t>(level, static_cast<int64_t>(row.size()) - 1))];
}

}  // namespace

// Gives 0 when the title data has no table for this, since the table is then empty.
int64_t StaminaRules::Maximum(const CharacterContent& character, int64_t level) const {
    return TableEntry(maxStamina, character, level);
}

int64_t StaminaRules::RefillCost(const CharacterContent& character, int64_t level) const {
    return TableEntry(refillCost, character, level);
}

std::optional<TeamContent> TeamContent::Load(const std::string& dataDirectory, const EconomyContent& economy,
                                             const TitleData& titleData, std::string* error) {
    TeamContent content;
    const fs::path root(dataDirectory);
    // The chain stops at the first step that fails, so the error holds that step's message and
    // later files are not looked at.
    if (!content.LoadCatalog((root / "catalog.json").string(), economy, error) ||
        !content.LoadTeams((root / "teams.json").string(), error) ||
        !content.LoadTitleData((root / "title").string(), titleData, error))
        return std::nullopt;
    return content;
}

// The items come from the economy, already loaded; the file path serves only to name the source in
// an error. Items of other classes are passed over.
bool TeamContent::LoadCatalog(const std::string& catalogFile, const EconomyContent& economy,
                              std::string* error) {
    Checker check;
    const auto& items = economy.Items();
    for (size_t i = 0; i < items.size() && check.Ok(); ++i) {
        const CatalogEntry& item = items[i];
        const std::string path = "Items[" + std::to_string(i) + "]";
        if (item.itemClass == "CharacterDefinition") {
            if (auto character = ReadCharacter(check, item, path + ".CustomData"))
                characters_.emplace(item.itemId, std::move(*character));
        } else if (item.itemClass == "FormationDefinition") {
            if (auto formation = ReadFormation(check, item, path + ".CustomData"))
                formations_.emplace(item.itemId, std::move(*formation));
        } else if (IsClothClass(item.itemClass)) {
            if (auto cloth = ReadCloth(check, item, path)) clothes_.emplace(item.itemId, std::move(*cloth));
        }
    }
    if (!check.Ok()) return Fail(error, catalogFile + ": " + check.Problem());
    return true;
}

// The limits go into the members only after all checks pass, while country codes are added as they
// are read. After a failure the object is therefore partly filled and must be dropped, as Load
// does.
bool TeamContent::LoadTeams(const std::string& teamsFile, std::string* error) {
    const auto value = ReadJsonFile(teamsFile, error);
    if (!value) return false;
    Checker check;
    if (!value->is_object()) check.Fail("", "expected an object");
    const auto name = check.Ok() ? ReadLimits(check, *value, "TeamName") : std::nullopt;
    const auto shortName = check.Ok() ? ReadLimits(check, *value, "TeamNameShort") : std::nullopt;
    const Json* countries = check.Ok() ? check.Array(*value, "", "CountryCodes", true) : nullptr;
    for (size_t i = 0; countries && i < countries->size() && check.Ok(); ++i) {
        if (!IsCountryCode((*countries)[i]))
            check.Fail("CountryCodes[" + std::to_string(i) + "]", "expected two or three capital letters");
        else
            countries_.insert((*countries)[i].get<std::string>());
    }
    if (!check.Ok()) return Fail(error, teamsFile + ": " + check.Problem());
    teamName_ = *name;
    teamNameShort_ = *shortName;
    return true;
}

// Both entries may be absent: the rank table then stays empty and the stamina rules keep their
// defaults. The folder is used only in messages, as the data comes from titleData.
bool TeamContent::LoadTitleData(const std::string& titleFolder, const TitleData& titleData,
                                std::string* error) {
    if (const Json* progression = titleData.Find("PlayerProgression")) {
        Checker check;
        const Json* levels =
            progression->is_object() ? check.Array(*progression, "", "Levels", true) : nullptr;
        if (!progression->is_object()) check.Fail("", "expected an object");
        for (size_t i = 0; levels && i < levels->size() && check.Ok(); ++i) {
            const std::string at = "Levels[" + std::to_string(i) + "]";
            if (!(*levels)[i].is_object()) {
                check.Fail(at, "expected an object");
                break;
            }
            rankXp_.push_back(check.ReadInteger((*levels)[i], at, "XP", 0, INT32_MAX, true).value_or(0));
        }
        if (!check.Ok())
            return Fail(error,
                        (fs::path(titleFolder) / "PlayerProgression.json").string() + ": " + check.Problem());
    }
    if (const Json* stamina = titleData.Find("Stamina")) {
        Checker check;
        // Collected in a local and moved into the member at the end, so a faulty entry leaves
        // stamina_ as it was.
        StaminaRules rules;
        if (!stamina->is_object()) check.Fail("", "expected an object");
        if (check.Ok())
            rules.secondsPerUnit =
                check.ReadInteger(*stamina, "", "SecondsForUnitRefresh", 0, kMaxAmount, false).value_or(0);
        // The two tables have the same form, one row per rarity and one column per level, and
        // either may be missing.
        for (const auto& [key, table] :
             {std::pair{"MaxStamina", &rules.maxStamina}, std::pair{"RefillCost", &rules.refillCost}}) {
            const Json* rows = check.Ok() ? check.Array(*stamina, "", key, false) : nullptr;
            for (size_t i = 0; rows && i < rows->size() && check.Ok(); ++i) {
                const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
                if (!(*rows)[i].is_array()) {
                    check.Fail(at, "expected a list of numbers");
                    break;
                }
                // ReadIntegers looks its list up by key in an object, so the bare row is wrapped
                // in an object with the single key Row.
                const Json wrapped = {{"Row", (*rows)[i]}};
                if (auto row = ReadIntegers(check, wrapped, at, "Row", kMaxAmount)) table->push_back(*row);
            }
        }
        if (!check.Ok())
            return Fail(error, (fs::path(titleFolder) / "Stamina.json").string() + ": " + check.Problem());
        stamina_ = std::move(rules);
    }
    return true;
}

// Unknown ids give nullptr. The pointer leads into this object's own map, so it must not outlive
// the content; Formation and Cloth work the same way.
const CharacterContent* TeamContent::Character(std::string_view itemId) const {
    const auto found = characters_.find(itemId);
    return found == characters_.end() ? nullptr : &found->second;
}

const FormationContent* TeamContent::Formation(std::string_view itemId) const {
    const auto found = formations_.find(itemId);
    return found == formations_.end() ? nullptr : &found->second;
}

const ClothContent* TeamContent::Cloth(std::string_view itemId) const {
    const auto found = clothes_.find(itemId);
    return found == clothes_.end() ? nullptr : &found->second;
}

// With the table 0, 100, 300, an xp of 50 is rank 0, 100 is rank 1 and 500 is rank 2. The scan
// starts at the second entry, so the first is never compared and the result cannot drop below 0.
int64_t TeamContent::RankOf(int64_t xp) const {
    // As the game reads its rank table: the level before the first one whose XP is above, else the last.
    for (size_t i = 1; i < rankXp_.size(); ++i)
        if (rankXp_[i] > xp) return static_cast<int64_t>(i) - 1;
    // The size is made signed before the subtraction, so an empty table gives -1 and not a huge
    // number. The maximum then makes the answer 1 for a table with no entry or just one.
    return std::max<int64_t>(static_cast<int64_t>(rankXp_.size()) - 1, 1);
}

// Scans as RankOf does, so both agree on which rank comes next: with 0, 100, 300 and an xp of 120,
// 180 are missing. At the last rank, or without a table, there is nothing left to reach and the
// answer is 0.
int64_t TeamContent::XpMissingForNextRank(int64_t xp) const {
    for (size_t i = 1; i < rankXp_.size(); ++i)
        if (rankXp_[i] > xp) return rankXp_[i] - xp;
    return 0;
}

}  // namespace courtrover::backend
