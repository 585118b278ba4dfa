/*
 * Builds the constant schema of each record and the list of them all, by expanding the same record
 * table that declares the classes in the header. A record's constructor passes its schema to
 * MeridianRecord.
 */
#include "analytics/meridian/MeridianEvents.h"

#include <array>

namespace Tallpine::MeridianEvents {

// Fields expand here in the same order as in the Bits enum, so a field's Bits value is also its
// index in the schema.
#define MERIDIAN_FIELD_SCHEMA(Name, key, kind, required, maxLength) \
    FieldSchema{#Name, key, FieldKind::kind, required, maxLength},

// The rows end in an unused entry, so that a record without fields still has an array.
#define MERIDIAN_DEFINE_SCHEMA(Record, eventName, fillKind)                                                  \
    const RecordSchema& Record::Schema() {                                                                   \
        static constexpr FieldSchema kFields[] = {MERIDIAN_FIELDS_##Record(MERIDIAN_FIELD_SCHEMA)            \
                                                      FieldSchema{}};                                        \
        static constexpr RecordSchema kSchema{"Tallpine.MeridianEvents." #Record, eventName,                 \
                                              std::span<const FieldSchema>(kFields, std::size(kFields) - 1), \
                                              FillKind::fillKind};                                           \
        return kSchema;                                                                                      \
    }

// A record of three fields gets four array entries and a span of three.
MERIDIAN_RECORDS(MERIDIAN_DEFINE_SCHEMA)

#define MERIDIAN_SCHEMA_OF(Record, eventName, fillKind) &Record::Schema(),

std::span<const RecordSchema* const> AllRecordSchemas() {
    // Static, because the returned span only points into this array.
    static const std::array kAll = {MERIDIAN_RECORDS(MERIDIAN_SCHEMA_OF)};
    return kAll;
}

}  // namespace Tallpine::MeridianEvents
