#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "analytics/meridian/MeridianEventSchema.h"
#include "analytics/meridian/MeridianRecord.h"

namespace Tallpine::MeridianEvents {

inline constexpr bool Required = true;
inline constexpr bool Optional = false;

// The stored type of each value kind, and what its setter takes.
template <FieldKind Kind>
struct KindTraits;
template <>
struct KindTraits<FieldKind::Text> {
    using Stored = std::string;
};
template <>
struct KindTraits<FieldKind::Int> {
    using Stored = int32_t;
};
template <>
struct KindTraits<FieldKind::Long> {
    using Stored = int64_t;
};
template <>
struct KindTraits<FieldKind::Real> {
    using Stored = double;
};
template <>
struct KindTraits<FieldKind::Bool> {
    using Stored = bool;
};
template <>
struct KindTraits<FieldKind::List> {
    using Stored = List;
};

// Only texts and lists take null; for the others it is a type nobody can make, so that 0 stays a number.
struct NotNullable {
    NotNullable() = delete;
};
template <FieldKind Kind>
using NullArgument =
    std::conditional_t<Kind == FieldKind::Text || Kind == FieldKind::List, std::nullptr_t, NotNullable>;

#define MERIDIAN_BIT(Name, key, kind, required, maxLength) Name,

// Read property, write property and presence query of one field. Texts and lists also take null, which
// their setters refuse with the record's message.
#define MERIDIAN_ACCESSORS(Name, key, kind, required, maxLength)                       \
    const KindTraits<FieldKind::kind>::Stored& Name() const {                          \
        return Get<KindTraits<FieldKind::kind>::Stored>(static_cast<int>(Bits::Name)); \
    }                                                                                  \
    void Set##Name(KindTraits<FieldKind::kind>::Stored value) {                        \
        Store(static_cast<int>(Bits::Name), FieldKind::kind, std::move(value));        \
    }                                                                                  \
    void Set##Name(NullArgument<FieldKind::kind>) {                                    \
        StoreNull(static_cast<int>(Bits::Name));                                       \
    }                                                                                  \
    bool Is##Name##Set() const {                                                       \
        return IsSet(static_cast<int>(Bits::Name));                                    \
    }

#define MERIDIAN_DECLARE_RECORD(Record, eventName, fillKind)              \
    class Record : public MeridianRecord {                                \
    public:                                                               \
        enum class Bits : int { MERIDIAN_FIELDS_##Record(MERIDIAN_BIT) }; \
        static const RecordSchema& Schema();                              \
        Record() : MeridianRecord(Schema()) {}                            \
        MERIDIAN_FIELDS_##Record(MERIDIAN_ACCESSORS)                      \
    };

MERIDIAN_RECORDS(MERIDIAN_DECLARE_RECORD)

#undef MERIDIAN_DECLARE_RECORD
#undef MERIDIAN_ACCESSORS
#undef MERIDIAN_BIT

// Every record's schema, in the table's order.
std::span<const RecordSchema* const> AllRecordSchemas();

}  // namespace Tallpine::MeridianEvents
