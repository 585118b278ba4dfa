#pragma once

// The one mapping between JSON and the game's records (declared with ENGINE_RECORD, JsonRecord.h), their
// enumerations (ENGINE_ENUM_NAMES, EnumNames.h) and the standard types.
//
// Reading never throws and never gives up on a whole record for one bad member:
// - a missing key keeps the member as it was (its default); unknown keys are ignored;
// - null keeps the member as it was, except that an optional becomes empty and a Json member becomes null;
// - a value that does not fit (wrong type, integer out of range, unknown enumeration name or number) keeps
//   the member as it was and is reported as a MappingProblem with its path ("Items[2].Count");
// - in a list or map, an element that does not fit is reported and left out; a null element is a default one;
// - enumerations by name (in any letter case) or by the number of a named member;
// - numbers sent as text, and the reverse, only where the field's JsonFlags allow it.
// A parsed text can be read in place (JsonElement.h) as well as a Json tree: the same rules, the same
// problems. Writing follows the declaration order of the record's fields; empty optionals are left out (or
// written as null with JsonFlags::NullForAbsent, and everywhere in the value with NullForAbsentEverywhere
// given to ToJson); enumerations are written by name, or by number with EnumsAsNumbers.
//
// Supported types: bool, every integer width, float, double, std::string, named enumerations, records,
// Json (kept as it is), std::optional, std::vector, and std::map / std::unordered_map / OrderedMap with text,
// integer or enumeration keys. Other modules add types by specialising JsonTraits:
//
//     template <> struct engine::JsonTraits<DateTime> {
//         // False (leaving `value` unchanged) when the JSON does not fit; report why with context.Report().
//         static bool Read(const Json& json, DateTime& value, const JsonReadContext& context);
//         static Json Write(const DateTime& value, JsonFlags flags);
//     };
//
// Optional members of a trait: `static constexpr bool kReadsNull = true` to be handed null values, and
// `static bool IsAbsent(const T&)` for values that a record leaves out when writing.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/data/JsonElement.h"
#include "engine/data/JsonFlags.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"

namespace engine {

struct MappingProblem {
    std::string path;  // "Items[2].Count"; empty for the value that was read itself
    std::string message;

    // "Items[2].Count: expected an integer, found a string"
    std::string ToString() const;
};
using MappingProblems = std::vector<MappingProblem>;

// Where a read is and which flags apply. Contexts live on the stack while a value is read and point to their
// parents; the path text is only built when a problem is reported.
class JsonReadContext {
public:
    JsonReadContext(MappingProblems* problems, JsonFlags flags) : problems_(problems), flags_(flags) {}

    JsonFlags Flags() const { return flags_; }
    bool Has(JsonFlags flag) const { return HasFlag(flags_, flag); }

    // A record member, with the flags of that field.
    JsonReadContext Member(std::string_view key, JsonFlags flags) const {
        return {this, key, kNoIndex, flags};
    }
    // A list element or map entry, with the same flags.
    JsonReadContext Element(size_t index) const { return {this, {}, index, flags_}; }
    JsonReadContext Entry(std::string_view key) const { return {this, key, kNoIndex, flags_}; }

    void Report(std::string message) const;
    size_t ProblemCount() const { return problems_ != nullptr ? problems_->size() : 0; }
    std::string Path() const;

private:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);

    JsonReadContext(const JsonReadContext* parent, std::string_view key, size_t index, JsonFlags flags)
        : parent_(parent), key_(key), index_(index), problems_(parent->problems_), flags_(flags) {}

    const JsonReadContext* parent_ = nullptr;
    std::string_view key_;
    size_t index_ = kNoIndex;
    MappingProblems* problems_;
    JsonFlags flags_;
};

// "null", "a boolean", "an integer", "a number", "a string", "an array", "an object".
std::string_view JsonKindName(const Json& value);

// The reading side of a Json tree, as JsonElement.h gives it for a parsed text: a string's text, a scalar as
// a Json, an object's members, an array's elements, and how a record keeps a member until it reads it.
inline std::string_view JsonText(const Json& value) {
    return value.get_ref<const std::string&>();
}
inline const Json& JsonScalar(const Json& value) {
    return value;
}
inline const Json::object_t& JsonMembers(const Json& value) {
    return value.get_ref<const Json::object_t&>();
}
inline const Json::array_t& JsonElements(const Json& value) {
    return value.get_ref<const Json::array_t&>();
}
inline std::reference_wrapper<const Json> JsonHold(const Json& value) {
    return std::cref(value);
}

// What a record can be read from.
template <typename Source>
concept JsonSource = std::same_as<Source, Json> || std::same_as<Source, JsonElement>;

// The customisation point: no mapping unless specialised (below for the standard types).
template <typename T>
struct JsonTraits {};

template <typename T>
concept JsonMappable = requires(const Json& json, T& value, const T& constValue,
                                const JsonReadContext& context, JsonFlags flags) {
    { JsonTraits<T>::Read(json, value, context) } -> std::same_as<bool>;
    { JsonTraits<T>::Write(constValue, flags) } -> std::convertible_to<Json>;
};

namespace json_detail {

template <typename>
inline constexpr bool kAlwaysFalse = false;

template <typename T>
concept ReadsNull = requires {
    requires JsonTraits<T>::kReadsNull;
};

template <typename T>
concept HasAbsentState = requires(const T& value) {
    { JsonTraits<T>::IsAbsent(value) } -> std::same_as<bool>;
};

// Reads through the trait; a failure the trait did not explain gets a general problem.
template <typename T, JsonSource Source>
bool ReadValue(const Source& json, T& value, const JsonReadContext& context) {
    if constexpr (JsonMappable<T>) {
        if (json.is_null() && !ReadsNull<T>) return true;
        const size_t problemsBefore = context.ProblemCount();
        const bool read = JsonTraits<T>::Read(json, value, context);
        if (!read && context.ProblemCount() == problemsBefore) {
            context.Report("unexpected " + std::string(JsonKindName(json)));
        }
        return read;
    } else {
        static_assert(kAlwaysFalse<T>,
                      "no JSON mapping for this type: declare ENGINE_RECORD or ENGINE_ENUM_NAMES for it, or "
                      "specialise engine::JsonTraits");
        return false;
    }
}

template <typename T>
Json WriteValue(const T& value, JsonFlags flags) {
    if constexpr (JsonMappable<T>) {
        return JsonTraits<T>::Write(value, flags);
    } else {
        static_assert(kAlwaysFalse<T>,
                      "no JSON mapping for this type: declare ENGINE_RECORD or ENGINE_ENUM_NAMES for it, or "
                      "specialise engine::JsonTraits");
        return {};
    }
}

// Integers of every width are read through the widest type and then range-checked.
bool ReadSignedInteger(const Json& json, int64_t& value, int64_t min, int64_t max, std::string_view typeName,
                       const JsonReadContext& context);
bool ReadUnsignedInteger(const Json& json, uint64_t& value, uint64_t max, std::string_view typeName,
                         const JsonReadContext& context);
Json WriteSignedInteger(int64_t value, JsonFlags flags);
Json WriteUnsignedInteger(uint64_t value, JsonFlags flags);

// Text as an integer: optional white space around, an optional sign, decimal digits and nothing else.
std::optional<int64_t> ParseSignedText(std::string_view text);
std::optional<uint64_t> ParseUnsignedText(std::string_view text);

template <typename T>
constexpr std::string_view IntegerTypeName() {
    constexpr bool isSigned = std::is_signed_v<T>;
    switch (sizeof(T)) {
        case 1:
            return isSigned ? "int8" : "uint8";
        case 2:
            return isSigned ? "int16" : "uint16";
        case 4:
            return isSigned ? "int32" : "uint32";
        default:
            return isSigned ? "int64" : "uint64";
    }
}

bool ReadEnumNumber(const Json& json, int64_t& number, std::string_view typeName,
                    const JsonReadContext& context);
void ReportUnknownEnumName(std::string_view name, std::string_view typeName, const JsonReadContext& context);
void ReportUnknownEnumNumber(int64_t number, std::string_view typeName, const JsonReadContext& context);

}  // namespace json_detail

template <typename T>
concept JsonInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <>
struct JsonTraits<bool> {
    static bool Read(const Json& json, bool& value, const JsonReadContext& context);
    static bool Read(const JsonElement& json, bool& value, const JsonReadContext& context) {
        return Read(JsonScalar(json), value, context);
    }
    static Json Write(bool value, JsonFlags flags);
};

template <JsonInteger T>
struct JsonTraits<T> {
    template <JsonSource Source>
    static bool Read(const Source& json, T& value, const JsonReadContext& context) {
        if constexpr (std::is_signed_v<T>) {
            int64_t wide = 0;
            if (!json_detail::ReadSignedInteger(JsonScalar(json), wide, std::numeric_limits<T>::min(),
                                                std::numeric_limits<T>::max(),
                                                json_detail::IntegerTypeName<T>(), context)) {
                return false;
            }
            value = static_cast<T>(wide);
        } else {
            uint64_t wide = 0;
            if (!json_detail::ReadUnsignedInteger(JsonScalar(json), wide, std::numeric_limits<T>::max(),
                                                  json_detail::IntegerTypeName<T>(), context)) {
                return false;
            }
            value = static_cast<T>(wide);
        }
        return true;
    }
    static Json Write(T value, JsonFlags flags) {
        if constexpr (std::is_signed_v<T>) {
            return json_detail::WriteSignedInteger(value, flags);
        } else {
            return json_detail::WriteUnsignedInteger(value, flags);
        }
    }
};

// A float is stored in Json as the double with the same shortest decimal text (0.1f as 0.1, not as
// 0.100000001490116), so every writer prints the digits the float would print.
template <>
struct JsonTraits<float> {
    static bool Read(const Json& json, float& value, const JsonReadContext& context);
    static bool Read(const JsonElement& json, float& value, const JsonReadContext& context) {
        return Read(JsonScalar(json), value, context);
    }
    static Json Write(float value, JsonFlags flags);
};

template <>
struct JsonTraits<double> {
    static bool Read(const Json& json, double& value, const JsonReadContext& context);
    static bool Read(const JsonElement& json, double& value, const JsonReadContext& context) {
        return Read(JsonScalar(json), value, context);
    }
    static Json Write(double value, JsonFlags flags);
};

template <>
struct JsonTraits<std::string> {
    static bool Read(const Json& json, std::string& value, const JsonReadContext& context);
    static bool Read(const JsonElement& json, std::string& value, const JsonReadContext& context) {
        if (json.is_string()) {
            value.assign(json.text());
            return true;
        }
        return Read(JsonScalar(json), value, context);
    }
    static Json Write(const std::string& value, JsonFlags flags);
};

template <>
struct JsonTraits<Json> {
    static constexpr bool kReadsNull = true;
    static bool Read(const Json& json, Json& value, const JsonReadContext&) {
        value = json;
        return true;
    }
    static bool Read(const JsonElement& json, Json& value, const JsonReadContext&) {
        value = json.ToJson();
        return true;
    }
    static Json Write(const Json& value, JsonFlags) { return value; }
};

// By name (any letter case) or by a number that is one of the named values; the number's text too with
// NumbersFromText.
template <NamedEnum E>
struct JsonTraits<E> {
    template <JsonSource Source>
    static bool Read(const Source& json, E& value, const JsonReadContext& context) {
        constexpr std::string_view typeName = EnumTypeName<E>();
        if (json.is_string()) {
            const std::string_view name = JsonText(json);
            if (auto named = EnumFromNameIgnoringCase<E>(name)) {
                value = *named;
                return true;
            }
            if (!context.Has(JsonFlags::NumbersFromText) || !json_detail::ParseSignedText(name)) {
                json_detail::ReportUnknownEnumName(name, typeName, context);
                return false;
            }
        }
        int64_t number = 0;
        if (!json_detail::ReadEnumNumber(JsonScalar(json), number, typeName, context)) return false;
        using Underlying = std::underlying_type_t<E>;
        if (!std::in_range<Underlying>(number) || !IsNamedValue(static_cast<E>(number))) {
            json_detail::ReportUnknownEnumNumber(number, typeName, context);
            return false;
        }
        value = static_cast<E>(number);
        return true;
    }
    static Json Write(E value, JsonFlags flags) {
        if (!HasFlag(flags, JsonFlags::EnumsAsNumbers)) {
            if (auto name = EnumToName(value)) return std::string(*name);
        }
        return JsonTraits<std::underlying_type_t<E>>::Write(static_cast<std::underlying_type_t<E>>(value),
                                                            flags);
    }
};

template <typename T>
struct JsonTraits<std::optional<T>> {
    static constexpr bool kReadsNull = true;
    template <JsonSource Source>
    static bool Read(const Source& json, std::optional<T>& value, const JsonReadContext& context) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        if (!value.has_value()) {
            // Read in place; a value that does not fit leaves the optional empty again.
            if (json_detail::ReadValue(json, value.emplace(), context)) return true;
            value.reset();
            return false;
        }
        T read = *value;
        if (!json_detail::ReadValue(json, read, context)) return false;
        value = std::move(read);
        return true;
    }
    static Json Write(const std::optional<T>& value, JsonFlags flags) {
        return value.has_value() ? json_detail::WriteValue(*value, flags) : Json();
    }
    static bool IsAbsent(const std::optional<T>& value) { return !value.has_value(); }
};

// A record shared by reference: reading never leaves it empty and never changes the object behind it, so
// that whoever else holds the old one keeps it as it was. A value is read into a new object (null gives a
// default one, also as a list element); one that does not fit leaves the pointer as it was. Empty, it is
// written as null.
template <typename T>
struct JsonTraits<std::shared_ptr<T>> {
    static constexpr bool kReadsNull = true;
    template <JsonSource Source>
    static bool Read(const Source& json, std::shared_ptr<T>& value, const JsonReadContext& context) {
        if (json.is_null()) {
            if (!value) value = std::make_shared<T>();
            return true;
        }
        auto read = value ? std::make_shared<T>(*value) : std::make_shared<T>();
        if (!json_detail::ReadValue(json, *read, context)) return false;
        value = std::move(read);
        return true;
    }
    static Json Write(const std::shared_ptr<T>& value, JsonFlags flags) {
        return value ? json_detail::WriteValue(*value, flags) : Json();
    }
    static bool IsAbsent(const std::shared_ptr<T>& value) { return !value; }
};

template <typename T, typename Allocator>
struct JsonTraits<std::vector<T, Allocator>> {
    template <JsonSource Source>
    static bool Read(const Source& json, std::vector<T, Allocator>& value, const JsonReadContext& context) {
        if (!json.is_array()) {
            context.Report("expected an array, found " + std::string(JsonKindName(json)));
            return false;
        }
        std::vector<T, Allocator> read;
        read.reserve(json.size());
        size_t i = 0;
        for (const auto& element : JsonElements(json)) {
            if constexpr (std::is_same_v<T, bool>) {
                bool flag = false;
                if (json_detail::ReadValue(element, flag, context.Element(i))) read.push_back(flag);
            } else if (!json_detail::ReadValue(element, read.emplace_back(), context.Element(i))) {
                // Read in place; an element that does not fit is taken out again.
                read.pop_back();
            }
            ++i;
        }
        value = std::move(read);
        return true;
    }
    static Json Write(const std::vector<T, Allocator>& value, JsonFlags flags) {
        Json array = Json::array();
        for (const auto& element : value)
            array.push_back(json_detail::WriteValue(element, flags));
        return array;
    }
};

// How map keys travel: JSON object keys are always text.
template <typename K>
struct JsonKey;

template <>
struct JsonKey<std::string> {
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
    static std::string Write(const std::string& key) { return key; }
};

template <JsonInteger K>
struct JsonKey<K> {
    static std::optional<K> Read(std::string_view text) {
        if constexpr (std::is_signed_v<K>) {
            const auto number = json_detail::ParseSignedText(text);
            if (!number || !std::in_range<K>(*number)) return std::nullopt;
            return static_cast<K>(*number);
        } else {
            const auto number = json_detail::ParseUnsignedText(text);
            if (!number || !std::in_range<K>(*number)) return std::nullopt;
            return static_cast<K>(*number);
        }
    }
    static std::string Write(K key) { return std::to_string(key); }
};

template <NamedEnum K>
struct JsonKey<K> {
    static std::optional<K> Read(std::string_view text) {
        if (auto named = EnumFromNameIgnoringCase<K>(text)) return named;
        const auto number = json_detail::ParseSignedText(text);
        if (!number || !std::in_range<std::underlying_type_t<K>>(*number)) return std::nullopt;
        const auto value = static_cast<K>(*number);
        return IsNamedValue(value) ? std::optional<K>(value) : std::nullopt;
    }
    static std::string Write(K key) {
        if (auto name = EnumToName(key)) return std::string(*name);
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    }
};

namespace json_detail {

// Maps of every kind replace what they held with the object's entries (a value that is not an object leaves
// the map untouched), a later duplicate key replacing an earlier one (in place for OrderedMap), and write in
// their own iteration order.
template <typename Map>
struct JsonMapTraits {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    template <JsonSource Source>
    static bool Read(const Source& json, Map& value, const JsonReadContext& context) {
        if (!json.is_object()) {
            context.Report("expected an object, found " + std::string(JsonKindName(json)));
            return false;
        }
        // Past the kind check the read cannot fail as a whole, so the old entries go now and each entry is
        // read straight into its place.
        value.clear();
        if constexpr (requires { value.reserve(json.size()); }) value.reserve(json.size());
        for (const auto& [keyText, element] : JsonMembers(json)) {
            const JsonReadContext entryContext = context.Entry(keyText);
            auto key = JsonKey<Key>::Read(keyText);
            if (!key) {
                entryContext.Report("the key does not fit the map's key type");
                continue;
            }
            auto [slot, added] = value.try_emplace(std::move(*key));
            if (!added) {
                // A later duplicate replaces the earlier value only when it reads.
                Value entry{};
                if (ReadValue(element, entry, entryContext)) slot->second = std::move(entry);
            } else if (!ReadValue(element, slot->second, entryContext)) {
                // Copied out first: erasing may move the entry the key lives in.
                const Key unfit = slot->first;
                value.erase(unfit);
            }
        }
        return true;
    }
    static Json Write(const Map& value, JsonFlags flags) {
        Json object = Json::object();
        // Made at full size: an ordered object copies all it holds each time it grows.
        object.get_ref<Json::object_t&>().reserve(value.size());
        for (const auto& [key, element] : value)
            object[JsonKey<Key>::Write(key)] = WriteValue(element, flags);
        return object;
    }
};

}  // namespace json_detail

template <typename K, typename V, typename Compare, typename Allocator>
struct JsonTraits<std::map<K, V, Compare, Allocator>>
    : json_detail::JsonMapTraits<std::map<K, V, Compare, Allocator>> {};

template <typename K, typename V, typename Hash, typename Equal, typename Allocator>
struct JsonTraits<std::unordered_map<K, V, Hash, Equal, Allocator>>
    : json_detail::JsonMapTraits<std::unordered_map<K, V, Hash, Equal, Allocator>> {};

template <typename K, typename V, typename Hash, typename Equal>
struct JsonTraits<OrderedMap<K, V, Hash, Equal>> : json_detail::JsonMapTraits<OrderedMap<K, V, Hash, Equal>> {
};

namespace json_detail {

// The record's keys in declaration order, and which field a key names (the field count when none does).
template <JsonRecordType T>
struct RecordKeys {
    static constexpr size_t kCount = std::tuple_size_v<std::decay_t<decltype(kJsonRecord<T>.fields)>>;
    static constexpr auto kKeys =
        std::apply([](const auto&... field) { return std::array<std::string_view, kCount>{field.key...}; },
                   kJsonRecord<T>.fields);

    static size_t FieldOf(std::string_view key) {
        for (size_t i = 0; i < kCount; ++i) {
            if (kKeys[i].size() == key.size() && (key.empty() || kKeys[i][0] == key[0]) && kKeys[i] == key)
                return i;
        }
        return kCount;
    }
};

template <typename Record, typename Field, typename Held>
void ReadField(const std::optional<Held>& member, Record& record, const Field& field, JsonFlags recordFlags,
               const JsonReadContext& context) {
    if (!member) return;
    using Source = std::remove_cvref_t<std::unwrap_reference_t<Held>>;
    ReadValue(static_cast<const Source&>(*member), record.*(field.member),
              context.Member(field.key, recordFlags | field.flags));
}

template <typename Record, typename Field>
void WriteField(Json& object, const Record& record, const Field& field, JsonFlags recordFlags) {
    using Member = typename Field::MemberType;
    const Member& member = record.*(field.member);
    const JsonFlags flags = recordFlags | field.flags;
    if constexpr (HasAbsentState<Member>) {
        if (JsonTraits<Member>::IsAbsent(member)) {
            if (HasFlag(flags, JsonFlags::NullForAbsent) ||
                HasFlag(flags, JsonFlags::NullForAbsentEverywhere))
                object[std::string(field.key)] = nullptr;
            return;
        }
    }
    object[std::string(field.key)] = WriteValue(member, flags);
}

}  // namespace json_detail

template <JsonRecordType T>
struct JsonTraits<T> {
    template <JsonSource Source>
    static bool Read(const Source& json, T& value, const JsonReadContext& context) {
        if (!json.is_object()) {
            context.Report("expected an object, found " + std::string(JsonKindName(json)));
            return false;
        }
        // One walk over the object finds every field's member (the last, should a parsed text repeat a key,
        // as a Json tree of it keeps the last value); the fields are then read in declaration order, so that
        // problems are reported in that order.
        using Keys = json_detail::RecordKeys<T>;
        using Held = decltype(JsonHold(json));
        std::array<std::optional<Held>, Keys::kCount> members{};
        for (const auto& [key, member] : JsonMembers(json)) {
            const size_t field = Keys::FieldOf(key);
            if (field < Keys::kCount) members[field].emplace(JsonHold(member));
        }
        constexpr auto& record = kJsonRecord<T>;
        const auto readFields = [&]<size_t... I>(std::index_sequence<I...>) {
            (json_detail::ReadField(members[I], value, std::get<I>(record.fields), record.flags, context),
             ...);
        };
        readFields(std::make_index_sequence<Keys::kCount>{});
        return true;
    }
    static Json Write(const T& value, JsonFlags flags) {
        constexpr auto& record = kJsonRecord<T>;
        // The flags of the field that holds this record stay outside it, except a writer's choice for all.
        const JsonFlags recordFlags = HasFlag(flags, JsonFlags::NullForAbsentEverywhere)
                                          ? record.flags | JsonFlags::NullForAbsentEverywhere
                                          : record.flags;
        Json object = Json::object();
        object.get_ref<Json::object_t&>().reserve(std::tuple_size_v<std::decay_t<decltype(record.fields)>>);
        std::apply(
            [&](const auto&... field) { (json_detail::WriteField(object, value, field, recordFlags), ...); },
            record.fields);
        return object;
    }
};

// Reads `json` onto `value` (members the JSON does not give keep their values). Problems are appended to
// `problems` when given. True when nothing was reported.
template <typename T, JsonSource Source>
bool FromJson(const Source& json, T& value, MappingProblems* problems = nullptr) {
    MappingProblems local;
    MappingProblems& sink = problems != nullptr ? *problems : local;
    const size_t before = sink.size();
    json_detail::ReadValue(json, value, JsonReadContext(&sink, JsonFlags::None));
    return sink.size() == before;
}

// A value-initialised T with `json` read onto it.
template <typename T, JsonSource Source>
T FromJson(const Source& json, MappingProblems* problems = nullptr) {
    T value{};
    FromJson(json, value, problems);
    return value;
}

namespace json_detail {

// The text's JSON, or nothing with a problem reported when it is not JSON.
inline std::optional<Json> ParseReported(std::string_view text, MappingProblems* problems) {
    std::optional<Json> json = ParseJson(text);
    if (!json && problems != nullptr) problems->push_back({"", "not a JSON text"});
    return json;
}

}  // namespace json_detail

namespace json_detail {

// Reads the text onto `value`; false, reported, when the text is not JSON. The value is filled straight from
// the parsed text; only a text the fast parser refuses is read through a Json tree (whose parser may still
// take it).
template <typename T>
bool ReadText(std::string_view text, T& value, MappingProblems* problems) {
    if (const std::shared_ptr<const JsonDocument> document = JsonDocument::Parse(text)) {
        FromJson(document->Root(), value, problems);
        return true;
    }
    const std::optional<Json> json = ParseReported(text, problems);
    if (!json) return false;
    FromJson(*json, value, problems);
    return true;
}

}  // namespace json_detail

// Nothing when the text is not JSON (reported as a problem); otherwise as FromJson.
template <typename T>
std::optional<T> FromJsonText(std::string_view text, MappingProblems* problems = nullptr) {
    T value{};
    if (!json_detail::ReadText(text, value, problems)) return std::nullopt;
    return value;
}

// Reads the text onto `value` as FromJson does; a text that is not JSON leaves it alone and is reported.
// True when nothing was reported.
template <typename T>
bool FromJsonText(std::string_view text, T& value, MappingProblems* problems = nullptr) {
    MappingProblems local;
    MappingProblems& sink = problems != nullptr ? *problems : local;
    const size_t before = sink.size();
    return json_detail::ReadText(text, value, &sink) && sink.size() == before;
}

template <typename T>
Json ToJson(const T& value, JsonFlags flags = JsonFlags::None) {
    return json_detail::WriteValue(value, flags);
}

}  // namespace engine
