/*
 * Holds one analytics event as typed values plus a bit mask, and turns the given ones into JSON
 * for the client. A field's index in the schema is also its bit in the mask and its slot in the
 * value list. Setters pass through Store or StoreNull, which keep null and empty input out.
 * Sending goes through FillThen, which completes or checks the record by the schema's fill kind,
 * then passes it to a function that serializes and sends it. For client init this works on a copy
 * and may finish on a later main-thread turn.
 */
#include "analytics/meridian/MeridianRecord.h"

#include "analytics/meridian/MeridianDefaults.h"
#include "analytics/meridian/MeridianJson.h"
#include "analytics/meridian/MeridianLogger.h"
#include "engine/text/Utf.h"
#include "framework/MainThreadDispatcher.h"

namespace Tallpine::MeridianEvents {

namespace {

// An empty device id is asked again on the next main-thread turn, but not for ever.
constexpr int kMaxDeviceIdAsks = 10;

MeridianLogger& Log() {
    return Meridian::Singleton::instance().Logger();
}

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

// The variant must hold the alternative of its kind from the start: Get and the length check call
// std::get, which throws on any other. The list starts as an empty one rather than a null pointer,
// so reading an unset list can still dereference it. The explicit integer types keep Int and Long
// on separate alternatives.
FieldValue InitialValue(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
            return std::string();
        case FieldKind::Int:
            return int32_t{0};
        case FieldKind::Long:
            return int64_t{0};
        case FieldKind::Real:
            return 0.0;
        case FieldKind::Bool:
            return false;
        case FieldKind::List:
            return std::make_shared<const Core::JsonValue::List>();
    }
    return std::string();
}

void AppendValue(std::string& out, const FieldValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, List>) {
                out += MeridianJson::Serialize(*v);
            } else {
                out += MeridianJson::Serialize(Core::JsonValue(v));
            }
        },
        value);
}

// What the client-init record takes for a field its sender left unset.
FieldValue DefaultOf(std::string_view name) {
    using D = MeridianDefaults;
    if (name == "BundleId") return D::BundleId();
    if (name == "ClientGameVersion") return D::ClientGameVersion();
    if (name == "ClientModuleVersion") return D::ClientModuleVersion();
    if (name == "DeviceArchitecture") return D::DeviceArchitecture();
    if (name == "DeviceDisplayHeight") return D::DeviceDisplayHeight();
    if (name == "DeviceDisplayWidth") return D::DeviceDisplayWidth();
    if (name == "DeviceLanguage") return D::DeviceLanguage();
    if (name == "DeviceName") return D::DeviceName();
    if (name == "DeviceNrCores") return D::DeviceNrCores();
    if (name == "DeviceRam") return D::DeviceRam();
    if (name == "OsVersion") return D::OsVersion();
    if (name == "Platform") return D::Platform();
    if (name == "Timezone") return D::Timezone();
    if (name == "VendorId") return D::VendorId();
    // The empty text doubles as "no default": FillFromDefaults skips it before looking at the
    // field's kind, so a name not listed above stays unset even when it is a number.
    return std::string();
}

}  // namespace

// The schema is kept by pointer, so it must outlive the record and its copies. The mask has 64
// bits, which limits a schema to 64 fields.
MeridianRecord::MeridianRecord(const RecordSchema& schema) : schema_(&schema) {
    values_.reserve(schema.fields.size());
    for (const FieldSchema& field : schema.fields)
        values_.push_back(InitialValue(field.kind));
}

// Only logs; the value and the mask stay as they were. A required field gives an error, an
// optional one a warning, and null is tested before the kind, so a null list is reported as null,
// not as empty.
void MeridianRecord::Refuse(int bit, bool isNull) const {
    const FieldSchema& field = schema_->fields[static_cast<size_t>(bit)];
    const bool list = field.kind == FieldKind::List;
    const std::string name = "Field " + Quoted(field.name);
    if (field.required) {
        Log().Error(isNull ? name +
                                 " is required, it cannot be set as null. 'null' values are omitted from "
                                 "transmission"
                    : list ? name +
                                 " is required, it cannot be set as empty List. Empty list values are "
                                 "omitted from transmission"
                           : name +
                                 " is required, it cannot be set as empty string. Empty string values are "
                                 "omitted from transmission");
    } else {
        Log().Warning(isNull ? name +
                                   " is optional, setting as 'null' is unecessary since 'null' values are "
                                   "omitted from transmission"
                      : list ? name +
                                   " is optional, setting as empty List is unecessary since empty List "
                                   "values are omitted from transmission"
                             : name +
                                   " is optional, setting as empty string is unecessary since empty "
                                   "string values are omitted from transmission");
    }
}

// Null does not clear a field: a value stored earlier stays and is still sent. For numbers and
// booleans the call does nothing, not even log.
void MeridianRecord::StoreNull(int bit) {
    const FieldKind kind = schema_->fields[static_cast<size_t>(bit)].kind;
    if (kind == FieldKind::Text || kind == FieldKind::List) Refuse(bit, true);
}

// `kind` must match the alternative inside `value`, or std::get throws. Refusals return before
// anything is written, so an earlier value survives a later empty one.
void MeridianRecord::Store(int bit, FieldKind kind, FieldValue value) {
    if (kind == FieldKind::Text && std::get<std::string>(value).empty()) return Refuse(bit, false);
    if (kind == FieldKind::List) {
        const List& list = std::get<List>(value);
        if (!list) return Refuse(bit, true);
        if (list->empty()) return Refuse(bit, false);
    }
    if (IsSet(bit))
        Log().Warning("Field " + Quoted(schema_->fields[static_cast<size_t>(bit)].name) +
                      " was already set, overwriting");
    values_[static_cast<size_t>(bit)] = std::move(value);
    // The 64-bit one matters for bits past 31, where shifting a 32-bit one is undefined. Storing
    // bit 3 into an empty mask gives 8.
    wasSet_ |= uint64_t{1} << bit;
}

// Problems are logged but do not hold the record back.
void MeridianRecord::CheckFields() const {
    for (size_t bit = 0; bit < schema_->fields.size(); ++bit) {
        const FieldSchema& field = schema_->fields[bit];
        // The init record's platform comes from the defaults and is not checked.
        if (schema_->fill == FillKind::Init && field.name == "Platform") continue;
        if (field.required && !IsSet(static_cast<int>(bit)))
            Log().Warning("Field " + Quoted(field.name) + " is required but wasn't set");
        if (field.kind == FieldKind::Text && field.maxLength > 0 &&
            engine::Utf16Length(std::get<std::string>(values_[bit])) > static_cast<size_t>(field.maxLength))
            Log().Warning("Field " + Quoted(field.name) + " is too big, maximum size is " +
                          std::to_string(field.maxLength));
    }
}

bool MeridianRecord::Fill(const std::function<void()>& cb) {
    return FillThen([cb](const MeridianRecord&) {
        if (cb) cb();
    });
}

bool MeridianRecord::FillThen(HandOver handOver) {
    if (schema_->fill == FillKind::ClientInit) {
        // The copy is taken here because the caller's record may be gone before the device
        // answers. Nothing done to the original afterwards reaches what is sent.
        FillFromDefaults(std::make_shared<MeridianRecord>(*this), std::move(handOver), 0);
        return false;
    }
    if (schema_->fill == FillKind::Init) {
        for (size_t bit = 0; bit < schema_->fields.size(); ++bit)
            if (schema_->fields[bit].name == "Platform" && !IsSet(static_cast<int>(bit)))
                Store(static_cast<int>(bit), FieldKind::Text, MeridianDefaults::Platform());
    }
    CheckFields();
    handOver(*this);
    return false;
}

std::string MeridianRecord::BracedJson() const {
    return "{" + Serialize() + "}";
}

std::string MeridianRecord::Serialize() const {
    std::string out;
    // The separator stays empty until a member has been written, so skipped fields leave no stray
    // comma: with fields 0 and 2 of three given, one comma results.
    const char* separator = "";
    for (size_t bit = 0; bit < schema_->fields.size(); ++bit) {
        if (!IsSet(static_cast<int>(bit))) continue;
        out += separator;
        out += '"';
        out += schema_->fields[bit].key;
        out += "\":";
        AppendValue(out, values_[bit]);
        separator = ",";
    }
    return out;
}

// The lambda uses its `record` argument, not `this`, because for client init that is the copy.
void MeridianRecord::Queue() {
    FillThen([](const MeridianRecord& record) {
        Meridian::Singleton::instance().Queue(std::string(record.schema_->eventName), record.BracedJson());
    });
}

// The percentage is asked first, so a record left out costs no checks or messages. True means
// Queue ran, not that the event has already been handed to the client.
bool MeridianRecord::MaybeQueue(uint32_t queuePercentage) {
    if (!Meridian::Singleton::instance().ShouldQueue(queuePercentage)) return false;
    Queue();
    return true;
}

void MeridianRecord::TransmitWithResponse(Meridian::TransmitResponseCallback callback) {
    FillThen([callback = std::move(callback)](const MeridianRecord& record) {
        Meridian::Singleton::instance().TransmitWithResponse(std::string(record.schema_->eventName),
                                                             record.BracedJson(), callback);
    });
}

// The record filled here is a copy the continuations own: the sender drops its own once handed over.
void MeridianRecord::FillFromDefaults(std::shared_ptr<MeridianRecord> record, HandOver handOver,
                                      int deviceIdAsks) {
    int trackingBit = -1;
    int deviceIdBit = -1;
    const auto& fields = record->schema_->fields;
    for (size_t index = 0; index < fields.size(); ++index) {
        const int bit = static_cast<int>(index);
        const std::string_view name = fields[index].name;
        if (name == "AdvertisingTrackingEnabled") {
            trackingBit = bit;
            continue;
        }
        if (name == "DeviceId") {
            deviceIdBit = bit;
            continue;
        }
        if (record->IsSet(bit)) continue;
        FieldValue value = DefaultOf(name);
        // A default the device cannot give (an empty text) stays unset: an empty text is left out of the
        // record anyway, and storing it would only warn on every run.
        if (const auto* text = std::get_if<std::string>(&value); text && text->empty()) continue;
        record->Store(bit, fields[index].kind, std::move(value));
    }
    // Starts another pass from the top through the main-thread dispatcher. The captured shared
    // pointer keeps the copy alive between passes.
    auto again = [record, handOver](int asks) {
        Core::MainThreadDispatcher::Invoke(
            [record, handOver, asks] { FillFromDefaults(record, handOver, asks); }, false);
    };
    if (trackingBit >= 0 && !record->IsSet(trackingBit)) {
        MeridianDefaults::AdvertisingTrackingEnabled(
            [record, trackingBit, again, deviceIdAsks](bool enabled) {
                record->Store(trackingBit, FieldKind::Bool, enabled);
                again(deviceIdAsks);
            });
        return;
    }
    if (deviceIdBit >= 0 && !record->IsSet(deviceIdBit)) {
        // The count starts at 0; ten empty answers bring it to 10, and that pass ends without
        // calling the hand-over.
        if (deviceIdAsks >= kMaxDeviceIdAsks) {
            Log().Error("The device id stayed empty after " + std::to_string(kMaxDeviceIdAsks) +
                        " requests, client init not sent");
            return;
        }
        MeridianDefaults::DeviceId([record, deviceIdBit, again, deviceIdAsks](const std::string& id) {
            // Store refuses an empty id and leaves the bit clear, which is what makes the next
            // pass ask again.
            record->Store(deviceIdBit, FieldKind::Text, id);
            again(deviceIdAsks + 1);
        });
        return;
    }
    // The hand-over reads the copy, which now holds every value.
    handOver(*record);
}

}  // namespace Tallpine::MeridianEvents
