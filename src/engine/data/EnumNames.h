#pragma once

// The names of an enumeration's members, declared once next to the enumeration and used wherever a member
// travels as text (JSON records, build settings, logs):
//
//     enum class CardPackType : int32_t { Unknown = 0, AdsCardPack = 1, VictoryCardPack = 2 };
//     ENGINE_ENUM_NAMES(CardPackType, Unknown, AdsCardPack, VictoryCardPack);
//
// Write it at namespace scope in the enumeration's namespace (for a nested enumeration, the namespace of the
// enclosing class, naming it Outer::Inner), after the enumeration. The table is found by argument-dependent
// lookup, so it costs nothing where it is not used.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/data/PreprocessorForEach.h"
#include "engine/text/Ascii.h"

namespace engine {

template <typename E>
struct EnumTag {};

template <typename E>
struct EnumNameEntry {
    E value;
    std::string_view name;
};

template <typename E, size_t N>
struct EnumNameTable {
    std::string_view typeName;
    std::array<EnumNameEntry<E>, N> entries;
};

template <typename E, typename... Entries>
constexpr EnumNameTable<E, sizeof...(Entries)> MakeEnumNameTable(std::string_view typeName,
                                                                 Entries... entries) {
    return {typeName, {entries...}};
}

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EngineEnumNames(EnumTag<E>{});
};

template <NamedEnum E>
inline constexpr auto kEnumNames = EngineEnumNames(EnumTag<E>{});

namespace enum_detail {

template <typename Table>
constexpr bool NamesAreUnique(const Table& table) {
    for (size_t i = 0; i < table.entries.size(); ++i) {
        for (size_t j = i + 1; j < table.entries.size(); ++j) {
            if (table.entries[i].name == table.entries[j].name) return false;
        }
    }
    return true;
}

}  // namespace enum_detail

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return kEnumNames<E>.typeName;
}

// The name of the first member with this value; nothing for a value without a name.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumToName(E value) {
    for (const auto& entry : kEnumNames<E>.entries) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : kEnumNames<E>.entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// An exact match first, then one that differs only in ASCII letter case ("adscardpack"), as the platform's
// enumeration readers accept.
template <NamedEnum E>
constexpr std::optional<E> EnumFromNameIgnoringCase(std::string_view name) {
    if (auto exact = EnumFromName<E>(name)) return exact;
    for (const auto& entry : kEnumNames<E>.entries) {
        if (EqualsAsciiIgnoreCase(entry.name, name)) return entry.value;
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool IsNamedValue(E value) {
    return EnumToName(value).has_value();
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(Type, ...)                                                                       \
    [[maybe_unused]] constexpr auto EngineEnumNames(::engine::EnumTag<Type>) {                             \
        using EngineEnumSelf [[maybe_unused]] = Type;                                                      \
        return ::engine::MakeEnumNameTable<Type>(#Type,                                                    \
                                                 ENGINE_PP_FOR_EACH(ENGINE_ENUM_NAME_ENTRY, __VA_ARGS__)); \
    }                                                                                                      \
    static_assert(::engine::enum_detail::NamesAreUnique(EngineEnumNames(::engine::EnumTag<Type>{})),       \
                  "ENGINE_ENUM_NAMES(" #Type "): a name is listed twice")

#define ENGINE_ENUM_NAME_ENTRY(Name)          \
    ::engine::EnumNameEntry<EngineEnumSelf> { \
        EngineEnumSelf::Name, #Name           \
    }
