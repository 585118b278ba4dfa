#include "analytics/meridian/MeridianEvents.h"

#include <array>

namespace Tallpine::MeridianEvents {

#define MERIDIAN_FIELD_SPEC(Name, key, kind, required, maxLength) \
    FieldSpec{#Name, key, FieldKind::kind, required, maxLength},

// The rows end in an unused entry, so that a record without fields still has an array.
#define MERIDIAN_DEFINE_SCHEMA(Record, eventName, fillKind)                                                 \
    const RecordSpec& Record::Schema() {                                                                    \
        static constexpr FieldSpec kFields[] = {MERIDIAN_FIELDS_##Record(MERIDIAN_FIELD_SPEC) FieldSpec{}}; \
        static constexpr RecordSpec kSpec{"Tallpine.MeridianEvents." #Record, eventName,                    \
                                          std::span<const FieldSpec>(kFields, std::size(kFields) - 1),      \
                                          FillKind::fillKind};                                              \
        return kSpec;                                                                                       \
    }

MERIDIAN_RECORDS(MERIDIAN_DEFINE_SCHEMA)

#define MERIDIAN_SCHEMA_OF(Record, eventName, fillKind) &Record::Schema(),

std::span<const RecordSpec* const> AllRecordSpecs() {
    static const std::array kAll = {MERIDIAN_RECORDS(MERIDIAN_SCHEMA_OF)};
    return kAll;
}

}  // namespace Tallpine::MeridianEvents
