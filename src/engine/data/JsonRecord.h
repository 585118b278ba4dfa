#pragma once

// Declaring how a wire record maps to JSON. Records are plain structs whose member names are the JSON keys;
// the declaration lists the members in the order they are written:
//
//     struct MatchConfiguration {
//         std::string MatchID;
//         int32_t EntryFee = 0;
//         std::optional<Opponent> Opponent;
//     };
//     ENGINE_RECORD(MatchConfiguration, MatchID, EntryFee, Opponent);
//
// When a field needs flags or a key that is not its member name, list the fields one by one:
//
//     ENGINE_RECORD_FIELDS(Reply, engine::JsonFlags::None,
//                          ENGINE_FIELD(Count, engine::JsonFlags::NumbersFromText),
//                          ENGINE_FIELD_KEY(EventName, "event_name"));
//
// ENGINE_RECORD_WITH_FLAGS(Type, flags, members...) gives every field the record's flags. Write the
// declaration at namespace scope in the record's namespace (for a nested record, the enclosing class's
// namespace, naming it Outer::Inner), right after the struct. Members inherited from a base struct may be
// listed too. A member named like its own type needs the type's qualified name in the struct
// (`ns::Opponent Opponent;`), as C++ does not let a member change what the bare name means. This header is
// light: the reading and writing live in JsonMapping.h.

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/data/JsonFlags.h"
#include "engine/data/PreprocessorForEach.h"

namespace engine {

template <typename T>
struct JsonRecordTag {};

template <typename Owner, typename Member>
struct JsonField {
    using OwnerType = Owner;
    using MemberType = Member;
    std::string_view key;
    Member Owner::*member;
    JsonFlags flags = JsonFlags::None;
};

// Owner is given explicitly so that members of a base struct (Member Base::*) belong to the record.
template <typename Owner, typename Member, typename Base>
requires std::is_base_of_v<Base, Owner> &&
    (!std::is_function_v<Member>)constexpr JsonField<Owner, Member> Field(std::string_view key,
                                                                          Member Base::*member,
                                                                          JsonFlags flags = JsonFlags::None) {
    return {key, member, flags};
}

template <typename Owner, typename... Fields>
struct JsonRecordDescription {
    JsonFlags flags;
    std::tuple<Fields...> fields;
};

template <typename Owner, typename... Members>
constexpr JsonRecordDescription<Owner, JsonField<Owner, Members>...> MakeJsonRecord(
    JsonFlags flags, JsonField<Owner, Members>... fields) {
    return {flags, {fields...}};
}

template <typename T>
concept JsonRecordType = requires {
    EngineJsonRecord(JsonRecordTag<T>{});
};

template <JsonRecordType T>
inline constexpr auto kJsonRecord = EngineJsonRecord(JsonRecordTag<T>{});

// Whether the record has a field under that key.
template <JsonRecordType T>
constexpr bool RecordHasKey(std::string_view key) {
    return std::apply([key](const auto&... field) { return ((field.key == key) || ...); },
                      kJsonRecord<T>.fields);
}

namespace json_detail {

template <typename Description>
constexpr bool RecordKeysAreUnique(const Description& description) {
    return std::apply(
        [](const auto&... field) {
            const std::string_view keys[] = {std::string_view{}, field.key...};
            constexpr size_t count = sizeof...(field) + 1;
            for (size_t i = 1; i < count; ++i) {
                for (size_t j = i + 1; j < count; ++j) {
                    if (keys[i] == keys[j]) return false;
                }
            }
            return true;
        },
        description.fields);
}

}  // namespace json_detail

}  // namespace engine

#define ENGINE_RECORD(Type, ...) \
    ENGINE_RECORD_WITH_FLAGS(Type, ::engine::JsonFlags::None __VA_OPT__(, ) __VA_ARGS__)

#define ENGINE_RECORD_WITH_FLAGS(Type, Flags, ...) \
    ENGINE_RECORD_FIELDS(Type, Flags __VA_OPT__(, ) ENGINE_PP_FOR_EACH(ENGINE_FIELD, __VA_ARGS__))

#define ENGINE_RECORD_FIELDS(Type, Flags, ...)                                                         \
    [[maybe_unused]] constexpr auto EngineJsonRecord(::engine::JsonRecordTag<Type>) {                  \
        using EngineRecordSelf [[maybe_unused]] = Type;                                                \
        return ::engine::MakeJsonRecord<Type>(Flags __VA_OPT__(, ) __VA_ARGS__);                       \
    }                                                                                                  \
    static_assert(                                                                                     \
        ::engine::json_detail::RecordKeysAreUnique(EngineJsonRecord(::engine::JsonRecordTag<Type>{})), \
        "ENGINE_RECORD(" #Type "): two fields have the same key")

// Inside ENGINE_RECORD_FIELDS: a member under its own name, or under another key, with optional flags.
#define ENGINE_FIELD(Member, ...) \
    ::engine::Field<EngineRecordSelf>(#Member, &EngineRecordSelf::Member __VA_OPT__(, ) __VA_ARGS__)
#define ENGINE_FIELD_KEY(Member, Key, ...) \
    ::engine::Field<EngineRecordSelf>(Key, &EngineRecordSelf::Member __VA_OPT__(, ) __VA_ARGS__)
