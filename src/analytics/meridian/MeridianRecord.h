#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analytics/meridian/MeridianTypes.h"
#include "framework/Json.h"

namespace Tallpine::MeridianEvents {

enum class FieldKind { Text, Int, Long, Real, Bool, List };

// One field of a record, as the schema table gives it.
struct FieldSchema {
    std::string_view name;  // Pascal case, as the messages name it
    std::string_view key;   // the JSON key
    FieldKind kind;
    bool required;
    int maxLength;  // UTF-16 code units; 0 for none
};

// How a record checks itself before it is handed over: most check presence and length; `Init` first takes
// its platform from the defaults; `ClientInit` takes every value from the defaults and checks nothing.
enum class FillKind { Checked, Init, ClientInit };

struct RecordSchema {
    std::string_view className;
    std::string_view eventName;
    std::span<const FieldSchema> fields;
    FillKind fill = FillKind::Checked;
};

// Lists are held as given, not copied.
using List = std::shared_ptr<const Core::JsonValue::List>;
using FieldValue = std::variant<std::string, int32_t, int64_t, double, bool, List>;

// What every generated record is: one value per field, a mask of the fields given a value, the checks
// at hand-over, and the JSON of the given fields in key order.
class MeridianRecord {
public:
    const RecordSchema& RecordLayout() const { return *schema_; }
    uint64_t WasSet() const { return wasSet_; }
    bool IsSet(int bit) const { return (wasSet_ >> bit) & 1U; }

    // Checks the record, then calls `cb`; always false (the client-init record may call back later).
    bool Fill(const std::function<void()>& cb);
    // The members of the given fields, without braces.
    std::string Serialize() const;
    void Queue();
    bool MaybeQueue(uint32_t queuePercentage);
    void TransmitWithResponse(Meridian::TransmitResponseCallback callback);

    // The full class name, the record's text form.
    std::string ToString() const { return std::string(schema_->className); }

protected:
    explicit MeridianRecord(const RecordSchema& schema);

    // The setters' rules: texts and lists refuse null and empty values with a message, numbers and booleans
    // take anything; a value given twice warns and wins.
    void Store(int bit, FieldKind kind, FieldValue value);
    void StoreNull(int bit);
    template <typename T>
    const T& Get(int bit) const {
        return std::get<T>(values_[static_cast<size_t>(bit)]);
    }

private:
    void CheckFields() const;
    void Refuse(int bit, bool isNull) const;
    // Fills what is unset from the defaults; waits for the two asked of the device, then calls `cb`.
    using HandOver = std::function<void(const MeridianRecord&)>;
    bool FillThen(HandOver handOver);
    std::string BracedJson() const;
    static void FillFromDefaults(std::shared_ptr<MeridianRecord> record, HandOver handOver, int deviceIdAsks);

    const RecordSchema* schema_;
    uint64_t wasSet_ = 0;
    std::vector<FieldValue> values_;
};

}  // namespace Tallpine::MeridianEvents
